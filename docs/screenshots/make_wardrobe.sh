#!/usr/bin/env bash
# Redraws docs/screenshots/wardrobe.png from the wardrobe end-to-end run:
# the fitting room's tabs with a dressed lead, goods in each button state, the
# purchase popups, the mailed ticket, the draw machine, one and ten results and
# the chance table, on the Korean and the global server.
#   docs/screenshots/make_wardrobe.sh [BUILD_DIR]     (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
HEMLINE_BUILD_DIR="$build" bash "$root/tests/e2e/wardrobe.sh" "$out/run" >/dev/null
r="$out/run"
shots=(
  fitting_KR/fitting_tab0 fitting_KR/fitting_bought_worn fitting_KR/fitting_tab2 fitting_KR/fitting_tab3
  fitting_KR/fitting_tab4 fitting_KR/fitting_tab5 fitting_KR/fitting_tab6
  fitting_GB/fitting_try_on fitting_GB/fitting_buy_popup gacha_GB/fitting_pieces_popup gacha_KR/fitting_sell_pieces
  gacha_KR/fitting_sold_pieces fitting_GB/fitting_touch gacha_GB/gacha_ticket_pack
  gacha_KR/gacha_machine gacha_KR/gacha_chances gacha_KR/gacha_box gacha_KR/gacha_one
  gacha_KR/mailbox gacha_GB/gacha_ten gacha_GB/gacha_detail
)
files=()
for s in "${shots[@]}"; do files+=("$r/$s.png"); done
montage -background '#fff8f2' -geometry 240x427+6+6 -tile 7x "${files[@]}" "$out/sheet.png"
convert "$out/sheet.png" -colors 200 "PNG8:$root/docs/screenshots/wardrobe.png"
ls -l "$root/docs/screenshots/wardrobe.png"
