#!/usr/bin/env bash
# Builds docs/screenshots/lobby.png from a run of tests/e2e/lobby.sh:
#   tests/e2e/lobby.sh OUT && docs/screenshots/make_lobby_sheet.sh OUT
set -euo pipefail
out="${1:?usage: make_lobby_sheet.sh E2E_OUT_DIR}"
here="$(cd "$(dirname "$0")" && pwd)"
args=()
add() { args+=(-label "$2" "$out/$1"); }
add tour/lobby_day.png "Lobby by day (GB)"
add night/lobby_night.png "Lobby by night (GB)"
add sheet_kr/char_picker.png "Character picker (KR)"
add sheet_kr/stage.png "Stage carousel (KR)"
add tour/episode_list.png "Episode list (GB)"
add buy/condition_buy.png "Side story: buy (GB)"
add sheet_kr/condition.png "Side story: condition (KR)"
add buy/calls_owned.png "Calls (GB)"
add sheet_kr/calls.png "Calls (KR)"
add sheet_kr/ending.png "Ending (KR)"
montage "${args[@]}" -font NanumGothic -pointsize 22 -geometry 288x512+8+8 -tile 5x2 -background '#f6eef0' "$here/lobby.png"
echo "wrote $here/lobby.png"
