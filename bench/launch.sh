#!/usr/bin/env bash
# launch.sh BUILD_DIR WORK_DIR [SAMPLES]: wall time from the launch of
# `hemline --headless` to the title being ready to touch (its tap label shown),
# with the sample game's tables and with the generated large set, each served
# by the real server on loopback. "first" is a new device (download, unpack,
# load); "again" is the same device launched again. Medians of SAMPLES runs.
# CONTENT (default BUILD_DIR/content) and LARGE_SET (default: generated with
# this build's tool) let two builds be compared on the same bytes.
set -euo pipefail
build="$(cd "$1" && pwd)" out="$2" samples="${3:-7}"
content="${CONTENT:-$build/content}"
here="$(cd "$(dirname "$0")/../tests/e2e" && pwd)"
rm -rf "$out" && mkdir -p "$out"
source "$here/lib.sh"

printf 'until Scene_Title/TitleButton/TapLabel 60\nquit\n' >"$out/title.bot"
large="${LARGE_SET:-$out/large}"
[[ -n "${LARGE_SET:-}" ]] || "$build/tools/hemline-tool" tables gen-large "$large" --scale 1 2>>"$out/pack.log"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
launch_ms() {  # launch_ms DEVICE: one launch to the title, in milliseconds
  local start end
  start=$(date +%s%N)
  (cd "$out" && "$build/app/hemline" --headless --data-dir "$out/$1" --content "$content" \
     --server "http://127.0.0.1:$port" --script "$out/title.bot") >>"$out/game.log" 2>&1 \
    || { echo "launch failed:" >&2; tail -n 20 "$out/game.log" >&2; exit 1; }
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

measure() {  # measure LABEL TABLE_DIR
  local label="$1" tables="$2" package i first="" again=""
  for package in com_hemline_game com_hemline_game_gb; do
    mkdir -p "$out/archive/live/$package"
    "$build/tools/hemline-tool" tables pack "$tables" "$out/archive/live/$package/template_0_1_0.zip" 2>>"$out/pack.log"
  done
  e2e_start_server
  for i in $(seq 1 "$samples"); do
    rm -rf "$out/device-$label"
    first+="$(launch_ms "device-$label")"$'\n'
    again+="$(launch_ms "device-$label")"$'\n'
  done
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  printf '%-14s first start %6s ms   launched again %6s ms\n' "$label" \
    "$(printf '%s' "$first" | median)" "$(printf '%s' "$again" | median)"
}

measure sample "$content"
measure large "$large"
