#!/usr/bin/env bash
# server.sh SERVER_BINARY WORK_DIR: login, load_data and save_data (50 KB record)
# under wrk on loopback for SQLite with group commit, SQLite with one commit per
# save, and PostgreSQL with 16 connections; prints the figures side by side.
# PostgreSQL: HEMLINE_BENCH_PG_URL, or a private cluster started with scripts/postgres.sh.
set -euo pipefail
server="$1" work="$2"
here="$(cd "$(dirname "$0")" && pwd)"
duration="${BENCH_SECONDS:-5}" connections="${BENCH_CONNECTIONS:-64}" players="${BENCH_PLAYERS:-64}"
rm -rf "$work" && mkdir -p "$work"

pid=""
stop_server() { if [ -n "$pid" ]; then kill -TERM "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; pid=""; fi; }
trap 'stop_server; type pg_stop >/dev/null 2>&1 && pg_stop' EXIT

start_server() {  # start_server NAME ARGS...
  local name="$1"; shift
  "$server" --listen 127.0.0.1:0 --data-dir "$work/$name" --access-log "" --workers 64 "$@" 2>"$work/$name.err" &
  pid=$!
  for _ in $(seq 1 500); do
    port="$(grep -o 'listening on 127.0.0.1:[0-9]*' "$work/$name.err" 2>/dev/null | grep -o '[0-9]*$' || true)"
    [ -n "$port" ] && return 0
    sleep 0.02
  done
  echo "server $name did not start:"; cat "$work/$name.err"; exit 1
}

run_wrk() {  # run_wrk ROUTE -> "rps p99"
  ROUTE="$1" PLAYERS="$work/players.txt" wrk -t4 -c"$connections" -d"${duration}s" -s "$here/server.lua" "http://127.0.0.1:$port" \
    | awk '/^RESULT/ { split($2,a,"="); split($3,b,"="); split($4,c,"="); print a[2], b[2], c[2] }'
}

declare -A rps p99
bench() {  # bench NAME ARGS...
  local name="$1"; shift
  start_server "$name" "$@"
  python3 "$here/server_players.py" "$port" "$players" "$work/players.txt"
  for route in login save load; do
    read -r r p e < <(run_wrk "$route")
    rps[$name,$route]="$r"; p99[$name,$route]="$p"
    [ "$e" = "0" ] || echo "note: $name $route had $e socket errors"
  done
  stop_server
}

bench sqlite_group --storage "sqlite:$work/group.db" --group-commit true
bench sqlite_single --storage "sqlite:$work/single.db" --group-commit false
pg_url="${HEMLINE_BENCH_PG_URL:-}"
if [ -z "$pg_url" ]; then
  source "$here/../scripts/postgres.sh"
  HEMLINE_TEST_PG_PORT="${BENCH_PG_PORT:-55480}" pg_start "$work/pg" >/dev/null
  pg_url="$HEMLINE_TEST_PG_URL"
fi
bench postgresql --storage "$pg_url?schema=bench_$$" --pg-connections 16

printf "\n%-10s | %-22s | %-22s | %-22s | %s\n" route "sqlite group commit" "sqlite commit per save" "postgresql (16 conn)" "group/single"
printf "%-10s | %-22s | %-22s | %-22s | %s\n" "" "req/s    p99 ms" "req/s    p99 ms" "req/s    p99 ms" "req/s ratio"
for route in login load save; do
  ratio="$(awk -v a="${rps[sqlite_group,$route]}" -v b="${rps[sqlite_single,$route]}" 'BEGIN { printf "%.2fx", (b > 0 ? a / b : 0) }')"
  printf "%-10s | %9s %10s | %9s %10s | %9s %10s | %s\n" "$route" \
    "${rps[sqlite_group,$route]}" "${p99[sqlite_group,$route]}" "${rps[sqlite_single,$route]}" "${p99[sqlite_single,$route]}" \
    "${rps[postgresql,$route]}" "${p99[postgresql,$route]}" "$ratio"
done
echo "($connections connections, ${duration}s per run, $players players, full sync on every engine)"
