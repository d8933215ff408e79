#!/usr/bin/env bash
# End-to-end: the real server (SQLite in a temporary folder, the packed sample
# tables on the archive path) on a free loopback port, and the real game
# headless with the bot scripts. First start: guest login, terms and name, the
# first story. Second start of the same data folder: straight into the lobby.
#   tests/e2e/run.sh OUT_DIR      (HEMLINE_BUILD_DIR: the build folder, default build)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${HEMLINE_BUILD_DIR:-$root/build}"
out="${1:?usage: run.sh OUT_DIR}"
rm -rf "$out"
mkdir -p "$out/server" "$out/archive"

# The table archive, for both regions' packages, at the path the game asks for.
version="0.1.0"
for package in com_hemline_game com_hemline_game_gb; do
  mkdir -p "$out/archive/live/$package"
  "$build/tools/hemline-tool" tables pack "$build/content" "$out/archive/live/$package/template_${version//./_}.zip" \
    2>>"$out/pack.log"
done

"$build/app/hemline-server" --listen 127.0.0.1:0 --data-dir "$out/server" --storage "sqlite:$out/server/game.db" \
  --archive-dir "$out/archive" --access-log "$out/access.log" 2>"$out/server.log" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT

port=""
for _ in $(seq 1 100); do
  port="$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$out/server.log" | head -n1)"
  [[ -n "$port" ]] && break
  kill -0 "$server_pid" 2>/dev/null || { cat "$out/server.log" >&2; exit 1; }
  sleep 0.1
done
[[ -n "$port" ]] || { echo "server did not report its port" >&2; exit 1; }

play() {  # play NAME SCRIPT
  mkdir -p "$out/$1"
  (cd "$out/$1" && LANG=C.UTF-8 "$build/app/hemline" --headless --data-dir "$out/device" \
     --content "$build/content" --server "http://127.0.0.1:$port" --script "$2") >"$out/$1.log" 2>&1 || {
    echo "$1 failed:" >&2
    tail -n 20 "$out/$1.log" >&2
    exit 1
  }
}

play first "$here/first_start.bot"
for shot in logo title login_popup name_popup first_story; do
  [[ -s "$out/first/$shot.png" ]] || { echo "missing screenshot $shot.png" >&2; exit 1; }
done
grep -q '"path":"/userdata/save_data","result":1' "$out/access.log" || { echo "no record was saved" >&2; exit 1; }

play second "$here/second_start.bot"
[[ -s "$out/second/lobby.png" ]] || { echo "missing screenshot lobby.png" >&2; exit 1; }
# The second start logged in again and loaded the record it had saved: no new account.
[[ "$(grep -c '"path":"/auth/login","result":1' "$out/access.log")" -eq 2 ]] || { echo "expected two logins" >&2; exit 1; }
echo "e2e: ok (screenshots in $out)"
