# Shared by the end-to-end scripts: the table archive, the real server on a free
# loopback port, and headless game runs. Source it after setting `out`, `here`
# and `build`; it stops the server when the script exits.

# The table archive, for both regions' packages, at the path the game asks for.
e2e_pack_tables() {
  local version="0.1.0" package
  mkdir -p "$out/archive"
  for package in com_hemline_game com_hemline_game_gb; do
    mkdir -p "$out/archive/live/$package"
    "$build/tools/hemline-tool" tables pack "$build/content" "$out/archive/live/$package/template_${version//./_}.zip" \
      2>>"$out/pack.log"
  done
}

# Starts hemline-server (SQLite in $out/server, or the storage URL in E2E_STORAGE) on a free port; sets `port`.
e2e_start_server() {
  mkdir -p "$out/server"
  "$build/app/hemline-server" --listen 127.0.0.1:0 --data-dir "$out/server" --storage "${E2E_STORAGE:-sqlite:$out/server/game.db}" \
    --archive-dir "$out/archive" --access-log "$out/access.log" --test-signin true 2>"$out/server.log" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT
  port=""
  local _
  for _ in $(seq 1 100); do
    port="$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$out/server.log" | head -n1)"
    [[ -n "$port" ]] && break
    kill -0 "$server_pid" 2>/dev/null || { cat "$out/server.log" >&2; exit 1; }
    sleep 0.1
  done
  [[ -n "$port" ]] || { echo "server did not report its port" >&2; exit 1; }
}

# e2e_play NAME DEVICE SCRIPT [GAME FLAGS...]: one headless run of the game (system language
# $E2E_LANG, default C.UTF-8) with
# the data folder $out/DEVICE; screenshots land in $out/NAME, its log in $out/NAME.log.
e2e_play() {
  local name="$1" device="$2" script="$3"
  shift 3
  mkdir -p "$out/$name"
  (cd "$out/$name" && env -u LC_ALL -u LC_MESSAGES LANG="${E2E_LANG:-C.UTF-8}" "$build/app/hemline" --headless --data-dir "$out/$device" \
     --content "$build/content" --server "http://127.0.0.1:$port" --script "$script" "$@") >"$out/$name.log" 2>&1 || {
    echo "$name failed:" >&2
    tail -n 20 "$out/$name.log" >&2
    exit 1
  }
}

# Lines of the access log so far, to look at one run's requests alone.
e2e_log_mark() { wc -l <"$out/access.log"; }
# e2e_log_since MARK: the access log after that mark.
e2e_log_since() { tail -n "+$(($1 + 1))" "$out/access.log"; }
# e2e_user_of PATH RESULT: the user id of the first such request in the access-log lines on stdin.
e2e_user_of() { grep "\"path\":\"$1\",\"result\":$2" | head -n1 | sed -n 's/.*"user_id":"\([^"]*\)".*/\1/p'; }
