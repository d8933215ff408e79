#!/usr/bin/env bash
# Builds docs/screenshots/sns-mall-store.png from a run of tests/e2e/sns_mall_store.sh:
#   tests/e2e/sns_mall_store.sh OUT && docs/screenshots/make_sns_mall_store_sheet.sh OUT
set -euo pipefail
out="${1:?usage: make_sns_mall_store_sheet.sh E2E_OUT_DIR}"
here="$(cd "$(dirname "$0")" && pwd)"
args=()
add() { args+=(-label "$2" "$out/$1"); }
add sns/sns_toast.png "New post toast (GB)"
add sns/sns_profile.png "Profile (GB)"
add sns/sns_feed_new_post.png "New post in the feed (GB)"
add sns/sns_illust.png "Close-up (GB)"
add sns/sns_countdown.png "Thread: countdown (GB)"
add sns/sns_reply_choice.png "Thread: reply choice (GB)"
add sns/sns_skip_confirm.png "Skip a wait (GB)"
add sns/sns_thread_end.png "Answered thread (GB)"
add korean/sns_feed.png "Feed (KR)"
add mall_send/mall_sent.png "Mall: travelling, placed, locked"
add mall_collect/mall_arrived.png "Mall: arrived (GB)"
add mall_collect/mall_level_up.png "Level-up notice (GB)"
add mall_collect/mall_lvup_mail.png "Level-up mail (GB)"
add mall_collect/mall_collected.png "Mall at level 3 (GB)"
add korean/mall.png "Mall (KR)"
add korean/sns_profile.png "Profile (KR)"
add korean/store_packages.png "Store: packages (KR)"
add store/store_packages.png "Store: packages (GB)"
add store/store_tickets.png "Store: tickets (GB)"
add store/store_sheet.png "Buy sheet (GB)"
add store/store_package_bought.png "Package sold out (GB)"
add store/store_gift.png "Gift claimed (GB)"
add korean/store_tickets.png "Store: tickets (KR)"
add korean/store_gold.png "Store: gold (KR)"
montage "${args[@]}" -font NanumGothic -pointsize 18 -geometry 240x427+6+6 -tile 8x3 -background '#f6eef0' \
  "$here/sns-mall-store.png"
echo "wrote $here/sns-mall-store.png"
