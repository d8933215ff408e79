#!/usr/bin/env bash
# The story screen's contact sheet (docs/screenshots/story.png): real headless
# frames of the sample game, each opened with the writer's preview on one row
# of one script, assembled with ImageMagick's montage.
#   scripts/story_sheet.sh [BUILD_DIR] [OUT_PNG]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
out="${2:-$root/docs/screenshots/story.png}"
command -v montage >/dev/null || { echo "story_sheet: needs ImageMagick's montage" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# label | script | row position | seconds before the shot | region
frames=(
  "caption (type 10)|ending_1|0|2.5|KR"
  "narration|ending_1|1|6|KR"
  "left, centred|ending_1|2|6|KR"
  "box|ending_1|3|6|KR"
  "right|mainstory_1|5|6|GB"
  "shout (type 1)|mainstory_0|19|3|KR"
  "thought (99)|mainstory_10|39|6|KR"
  "choice|mainstory_0|12|2|GB"
  "chat with a picture|mainstory_0|33|3|KR"
  "voice call|call_1_1|1|6|KR"
  "voice call, heroine|call_1_1|2|6|GB"
  "choice in a call|call_1_1|6|2|KR"
  "video call|call_1_2|1|6|KR"
  "sepia|mainstory_15|6|3|KR"
  "minicut|ending_3|4|3|KR"
  "item picture|ending_1|8|3|KR"
  "particles (hearts)|mainstory_18|20|0.75|KR"
  "kept particles (confetti)|mainstory_18|14|2.5|KR"
  "three characters, focus|mainstory_14|2|3|KR"
  "three characters, focus|mainstory_14|2|3|GB"
)
args=()
i=0
for f in "${frames[@]}"; do
  IFS='|' read -r label script row wait region <<<"$f"
  i=$((i + 1))
  name="$(printf 'f%02d' "$i")"
  printf 'wait %s\nshot %s.png\nquit\n' "$wait" "$name" >"$work/$name.bot"
  (cd "$work" && "$build/app/hemline" --headless --content "$build/content" --story "$script" --row "$row" \
     --region "$region" --script "$work/$name.bot" >/dev/null 2>"$work/$name.log") ||
    { echo "story_sheet: $script row $row failed:" >&2; cat "$work/$name.log" >&2; exit 1; }
  args+=(-label "$label ($region)" "$work/$name.png")
done
montage "${args[@]}" -font "$(ls "$build"/content/fonts/*.ttf | head -n1)" -tile 5x -geometry 288x512+8+8 -pointsize 18 -background '#f4eef2' "$out"
echo "story_sheet: $out"
