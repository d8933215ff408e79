#!/usr/bin/env bash
# Rebuilds the contact sheets in docs/art from a built content folder.
#   docs/art/make_sheets.sh [BUILD_DIR]     (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
built="$build/content"
sheets="$root/docs/art"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

"$build/content-work/hemline-artgen" --content "$root/content" --art "$root/content/art" --out "$built" \
  --lists "$tmp/lists" --sheets "$tmp" >/dev/null

# Small palettes keep every sheet well under 200 KB.
shrink() { convert "$1" -resize "$2" -colors "${4:-160}" "PNG8:$3"; }
shrink "$tmp/characters.png" 1200x "$sheets/characters.png"
shrink "$tmp/outfits.png" 760x "$sheets/outfits.png"
shrink "$tmp/faces.png" 1000x "$sheets/faces.png"

img="$built/Images"
montage -background '#fff8f2' -geometry 288x256+6+6 -tile 6x \
  "$img"/BG/2_Story/bg*.png "$tmp/bg.png"
shrink "$tmp/bg.png" 900x "$sheets/backgrounds.png" 96

montage -background '#fff8f2' -geometry 128x128+6+6 -tile 10x \
  "$img"/UI/3_item/*.png "$img"/UI/1_Main/1_Public/Public_grade_*.png "$img"/UI/1_Main/1_Public/Public_profile_c*.png \
  "$img"/UI/2_Story/1_Story/Story_tag_name_*.png "$img"/UI/1_Main/2_Main/Main_btn_*.png "$img"/UI/1_Main/1_Public/Public_btn_*.png \
  "$img"/UI/1_Main/1_Public/Public_icon_*.png "$tmp/icons.png"
shrink "$tmp/icons.png" 1100x "$sheets/icons.png"

montage -background '#fff8f2' -geometry 256x192+6+6 -tile 6x \
  "$img"/CH/2_Illust/*.png "$img"/UI/4_Thumbnail/Main_story/main_story_[0-9]*.png "$img"/UI/2_Story/4_Minicut/*.png \
  "$img"/UI/4_Thumbnail/Item_story/*.png "$img"/UI/4_Thumbnail/Talk/*.png "$img"/UI/4_Thumbnail/Fitting_room/thumb_wear_1000*.png \
  "$tmp/story.png"
shrink "$tmp/story.png" 700x "$sheets/story.png" 64
ls -l "$sheets"/*.png
