#!/usr/bin/env bash
# Builds the game and its server, starts a local server (SQLite) and plays the
# game in a window. Stops the server when the game ends.
#   HEMLINE_BUILD_DIR    build folder (default: build)
#   HEMLINE_PLAY_LISTEN  server address (default: 127.0.0.1:8080)
#   extra arguments go to the game, e.g. scripts/play.sh --window 450x800
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HEMLINE_BUILD_DIR:-$root/build}"
jobs="${HEMLINE_JOBS:-$(nproc)}"
listen="${HEMLINE_PLAY_LISTEN:-127.0.0.1:8080}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${HEMLINE_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "$jobs" --target hemline content hemline-server hemline-tool

server_pid=""
stop_server() {
  if [[ -n "$server_pid" ]] && kill -0 "$server_pid" 2>/dev/null; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
}
trap stop_server EXIT

server="$build/app/hemline-server"
# The game downloads its tables at every start: pack the sample tables where the
# server hosts them (both regions' packages, the game's version).
archive="$build/play/archive"
for package in com_hemline_game com_hemline_game_gb; do
  mkdir -p "$archive/live/$package"
  "$build/tools/hemline-tool" tables pack "$build/content" "$archive/live/$package/template_0_1_0.zip" 2>/dev/null
done
if [[ -x "$server" ]]; then
  mkdir -p "$build/play/server"
  "$server" --data-dir "$build/play/server" --listen "$listen" --archive-dir "$archive" --test-signin true >"$build/play/server.log" 2>&1 &
  server_pid=$!
  sleep 0.5
  if kill -0 "$server_pid" 2>/dev/null; then
    echo "server: http://$listen (log: $build/play/server.log)"
  else
    echo "server did not start (see $build/play/server.log); playing without it" >&2
    server_pid=""
  fi
else
  echo "no server built yet; playing without it" >&2
fi

"$build/app/hemline" --content "$build/content" --server "http://$listen" "$@"
