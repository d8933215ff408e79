#!/usr/bin/env bash
# Regenerates the screen gallery: the whole-game run played twice (English on the global server,
# Korean on the Korean one) and the game's --gallery of popups, cut down to small JPEGs in
# docs/screens/en and docs/screens/ko, with docs/screens/README.md listing them.
#   docs/screens/make.sh [BUILD_DIR]      (needs ImageMagick's convert; with chromium, the coverage page too)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# SECTION|NAME|SHOT: SHOT is a whole-game screenshot (SESSION/FILE) or gallery:FILE from --gallery.
screens=(
  "Start|Logo|first/logo" "Start|Title and table download|first/title" "Start|Login|first/login_popup"
  "Start|Heroine's name|first/name_popup" "Start|First story|first/first_story" "Start|First choice|first/first_choice"
  "Start|Chat in a story|first/first_chat"
  "Lobby|Lobby|mail_settings/lobby" "Lobby|Mailbox|mail_settings/mailbox" "Lobby|Mail received|mail_settings/mail_reward"
  "Lobby|Settings|mail_settings/settings" "Lobby|Coupon reward|mail_settings/coupon_reward"
  "Main story|Episode carousel|episodes_1_9/stage_1" "Main story|Episode choice|episodes_1_9/choice_1_0"
  "Main story|Episode resumed at its row|episodes_10_18/resumed_10" "Main story|Last episode|episodes_10_18/last_18"
  "Main story|Ending selection|episodes_10_18/ending" "Main story|Ending|episodes_10_18/ending_last"
  "Side stories and calls|Side stories|side_call/substory" "Side stories and calls|Buying a side story|side_call/condition_buy"
  "Side stories and calls|Side story choice|side_call/substory_choice" "Side stories and calls|Calls|side_call/calls_owned"
  "Side stories and calls|A call|side_call/call" "Side stories and calls|A call's choice|side_call/call_choice"
  "Store|Packages|store/store_packages" "Store|Tickets|store/store_tickets" "Store|Purchase sheet|store/store_sheet"
  "Store|Points gift|store/store_gift"
  "Shopping mall|Parcel sent|parcel_send/mall_sent" "Shopping mall|Parcel arrived|parcel_collect/mall_arrived"
  "Shopping mall|Parcel collected|parcel_collect/mall_collected"
  "Social network|Profile|sns/sns_profile" "Social network|Post thread|sns/sns_feed" "Social network|Reply choice|sns/sns_reply_choice"
  "Social network|Thread answered|sns/sns_thread_end"
  "Wardrobe|Fitting room purchase|fitting/fitting_buy" "Wardrobe|Outfit worn|fitting/fitting_worn"
  "Wardrobe|Draw machine|gacha/gacha" "Wardrobe|One draw|gacha/gacha_one" "Wardrobe|Ten draws|gacha/gacha_ten"
)
for p in RewardPopup PostPopup CouponPopup SettingsPopup CodePopup StoreReviewPopup AlarmPopup PermissionPopup TutorialPopup \
         TutorialPopup.Guide IllustPopup SelectPopup GoodsEventPopup SliderReviewPopup TimeRewardPopup SliderADPopup \
         OfferwallPopup popup_buy popup_confirm popup_notice popup_reward popup_sheet popup_closed_only loading spinner \
         toast_normal toast_sns topbar_base topbar_text; do
  screens+=("Popups, top bars and toasts|$p|gallery:$p")
done

HEMLINE_BUILD_DIR="$build" bash "$root/tests/e2e/whole_game.sh" "$tmp/en" >/dev/null
E2E_LANG=ko_KR.UTF-8 HEMLINE_BUILD_DIR="$build" bash "$root/tests/e2e/whole_game.sh" "$tmp/ko" >/dev/null
"$build/app/hemline" --headless --content "$build/content" --gallery "$tmp/gallery" >/dev/null

rm -rf "$here/en" "$here/ko"
mkdir -p "$here/en" "$here/ko"
index="$here/README.md"
{
  echo "# Screens"
  echo
  echo "Every screen and popup of the game in English and Korean, drawn headless from the whole-game"
  echo "run (\`tests/e2e/whole_game.sh\`) and the game's \`--gallery\`. Regenerate with \`docs/screens/make.sh\`."
} >"$index"
section=""
for entry in "${screens[@]}"; do
  IFS='|' read -r sec name shot <<<"$entry"
  file="$(tr 'A-Z ' 'a-z_' <<<"$name" | tr -cd 'a-z0-9_.')"
  for lang in en ko; do
    if [[ "$shot" == gallery:* ]]; then src="$tmp/gallery/${shot#gallery:}_$lang.png"
    else src="$tmp/$lang/$shot.png"; fi
    [[ -s "$src" ]] || { echo "make.sh: missing screenshot $src" >&2; exit 1; }
    convert "$src" -resize 270x -quality 82 "$here/$lang/$file.jpg"
  done
  if [[ "$sec" != "$section" ]]; then
    section="$sec"
    printf '\n## %s\n\n| | English | Korean |\n|---|---|---|\n' "$sec" >>"$index"
  fi
  printf '| %s | ![%s](en/%s.jpg) | ![%s](ko/%s.jpg) |\n' "$name" "$name" "$file" "$name" "$file" >>"$index"
done
# The writers' coverage page over the previews and the English run, when a headless Chromium is at hand.
if command -v chromium >/dev/null; then
  HEMLINE_BUILD_DIR="$build" bash "$root/scripts/story_coverage.sh" "$tmp/coverage" "$tmp/en/coverage.tsv" >/dev/null
  chromium --headless --no-sandbox --disable-gpu --window-size=900,1200 --screenshot="$tmp/coverage.png" \
    "file://$tmp/coverage/coverage.html" >/dev/null 2>&1
  convert "$tmp/coverage.png" -resize 600x -quality 85 "$here/coverage.jpg"
  printf '\n## Story coverage\n\n`scripts/story_coverage.sh` over the previews and the whole-game run:\n\n![Story coverage](coverage.jpg)\n' >>"$index"
fi
echo "wrote $index and $(ls "$here/en" | wc -l) pictures per language"
