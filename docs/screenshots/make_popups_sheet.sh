#!/usr/bin/env bash
# Draws the settings, utility, reward, mail, event and ad popups from the UI
# gallery into one contact sheet per language:
#   docs/screenshots/make_popups_sheet.sh [BUILD_DIR]
# writes docs/screenshots/game_popups_ko.png and game_popups_en.png.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../../build}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
"$build/app/hemline" --headless --content "$build/content" --gallery "$tmp" >/dev/null
popups=(RewardPopup PostPopup CouponPopup SettingsPopup CodePopup StoreReviewPopup AlarmPopup PermissionPopup
        TutorialPopup TutorialPopup.Guide IllustPopup SelectPopup GoodsEventPopup SliderReviewPopup TimeRewardPopup
        SliderADPopup OfferwallPopup)
for lang in ko en; do
  args=()
  for p in "${popups[@]}"; do args+=(-label "$p" "$tmp/${p}_$lang.png"); done
  montage "${args[@]}" -font NanumGothic -pointsize 20 -geometry 216x384+6+6 -tile 9x2 -background '#f6eef0' \
    "$here/game_popups_$lang.png"
  echo "wrote $here/game_popups_$lang.png"
done
