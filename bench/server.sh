#!/usr/bin/env bash
# server.sh SERVER_BINARY WORK_DIR SLOW_SYNC_SHIM: hemline-server under wrk on loopback.
#
# Every save writes a record that differs from the last (see server.lua) and every
# answer other than result 1 fails the run. The server is pinned to BENCH_SERVER_CPUS
# (one core by default, so the figures are per core) and wrk to BENCH_CLIENT_CPUS.
# Passes:
#   1. login, registration, save and load: SQLite group commit, SQLite one commit
#      per save, PostgreSQL (16 connections);
#   2. saves again, both SQLite modes, on a simulated slow disk: the shim sleeps
#      BENCH_SLOW_SYNC_US (2000) after every fsync; the syncs are counted in every pass;
#   3. BENCH_WAL_SECONDS (60; 300 for the full run, 0 skips) of saves at full speed
#      (server on BENCH_WAL_CPUS): the write-ahead log's peak size, then a SIGKILL and
#      the time until the restarted server answers.
# A request unanswered after BENCH_TIMEOUT (10) seconds is a socket error. All the load
# comes from one address, so the per-address connection bound is off.
# PostgreSQL: HEMLINE_BENCH_PG_URL, or a private cluster started with scripts/postgres.sh.
set -euo pipefail
server="$1" work="$2" shim="$3"
here="$(cd "$(dirname "$0")" && pwd)"
duration="${BENCH_SECONDS:-5}" connections="${BENCH_CONNECTIONS:-64}" players="${BENCH_PLAYERS:-64}"
server_cpus="${BENCH_SERVER_CPUS:-0}" client_cpus="${BENCH_CLIENT_CPUS:-1-3}" wal_cpus="${BENCH_WAL_CPUS:-0-1}"
slow_us="${BENCH_SLOW_SYNC_US:-2000}" wal_seconds="${BENCH_WAL_SECONDS:-60}"
rm -rf "$work" && mkdir -p "$work"

pid=""
stop_server() { if [ -n "$pid" ]; then kill -TERM "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; pid=""; fi; }
trap 'stop_server; type pg_stop >/dev/null 2>&1 && pg_stop' EXIT

wait_listening() {  # wait_listening ERRFILE -> sets port
  for _ in $(seq 1 3000); do
    port="$(grep -o 'listening on 127.0.0.1:[0-9]*' "$1" 2>/dev/null | grep -o '[0-9]*$' || true)"
    [ -n "$port" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  echo "server did not start:"; cat "$1"; exit 1
}

start_server() {  # start_server NAME SYNC_US CPUS ARGS...
  local name="$1" us="$2" cpus="$3"; shift 3
  LD_PRELOAD="$shim" SLOW_SYNC_US="$us" SLOW_SYNC_COUNT_FILE="$work/$name.syncs" taskset -c "$cpus" \
    "$server" --listen 127.0.0.1:0 --data-dir "$work/$name" --access-log "" --workers 64 --max-connections-per-address 0 \
    "$@" 2>"$work/$name.err" &
  pid=$!
  wait_listening "$work/$name.err"
}

commits() {  # storage commits so far, from /metrics
  curl -s "http://127.0.0.1:$port/metrics" | awk '/^hemline_commit_writes_count/ { print $2 }'
}

run_wrk() {  # run_wrk ROUTE SECONDS -> "rps p99 errors failures"
  ROUTE="$1" PLAYERS="$work/players.txt" taskset -c "$client_cpus" \
    wrk -t4 -c"$connections" -d"$2s" --timeout "${BENCH_TIMEOUT:-10}s" -s "$here/server.lua" "http://127.0.0.1:$port" \
    | awk '/^RESULT/ { for (i = 2; i <= 5; i++) { split($i, kv, "="); printf "%s ", kv[2] } print "" }'
}

declare -A rps p99 syncs saves
bench() {  # bench NAME SYNC_US ROUTES ARGS...
  local name="$1" us="$2" routes="$3"; shift 3
  start_server "$name" "$us" "$server_cpus" "$@"
  python3 "$here/server_players.py" "$port" "$players" "$work/players.txt"
  local before after
  for route in $routes; do
    before="$(commits)"
    read -r r p e f < <(run_wrk "$route" "$duration")
    after="$(commits)"
    rps[$name,$route]="$r"; p99[$name,$route]="$p"
    if [ "$e" != "0" ] || [ "$f" != "0" ]; then
      echo "FAILED: $name $route: $e socket errors, $f answers other than result 1" >&2
      exit 1
    fi
    [ "$route" = save ] && saves[$name]="$(awk -v r="$r" -v d="$duration" 'BEGIN { printf "%d", r * d }')"
    [ -n "$before" ] && [ -n "$after" ] && echo "  $name $route: $((after - before)) commits" >&2
  done
  stop_server
  syncs[$name]="$(cat "$work/$name.syncs" 2>/dev/null || echo '?')"
}

echo "pass 1: machine disk (server on cpu $server_cpus, wrk on $client_cpus)" >&2
bench sqlite_group 0 "login register save load" --storage "sqlite:$work/group.db" --group-commit true
bench sqlite_single 0 "login register save load" --storage "sqlite:$work/single.db" --group-commit false
pg_url="${HEMLINE_BENCH_PG_URL:-}"
if [ -z "$pg_url" ]; then
  source "$here/../scripts/postgres.sh"
  HEMLINE_TEST_PG_PORT="${BENCH_PG_PORT:-55480}" pg_start "$work/pg" >/dev/null
  pg_url="$HEMLINE_TEST_PG_URL"
fi
bench postgresql 0 "login register save load" --storage "$pg_url?schema=bench_$$" --pg-connections 16
echo "pass 2: slow disk, ${slow_us} us per sync" >&2
bench slow_group "$slow_us" "save" --storage "sqlite:$work/slow_group.db" --group-commit true
bench slow_single "$slow_us" "save" --storage "sqlite:$work/slow_single.db" --group-commit false

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", (b > 0 ? a / b : 0) }'; }
printf "\n%-9s | %-20s | %-20s | %-20s | %s\n" route "sqlite group commit" "sqlite commit/save" "postgresql (16 conn)" "group/single"
printf "%-9s | %-20s | %-20s | %-20s | %s\n" "" "req/s    p99 ms" "req/s    p99 ms" "req/s    p99 ms" "req/s"
for route in login register load save; do
  printf "%-9s | %9s %10s | %9s %10s | %9s %10s | %s\n" "$route" \
    "${rps[sqlite_group,$route]}" "${p99[sqlite_group,$route]}" "${rps[sqlite_single,$route]}" "${p99[sqlite_single,$route]}" \
    "${rps[postgresql,$route]}" "${p99[postgresql,$route]}" "$(ratio "${rps[sqlite_group,$route]}" "${rps[sqlite_single,$route]}")"
done
printf "%-9s | %9s %10s | %9s %10s | %-20s | %s\n" "save slow" "${rps[slow_group,save]}" "${p99[slow_group,save]}" \
  "${rps[slow_single,save]}" "${p99[slow_single,save]}" "(${slow_us} us per sync)" "$(ratio "${rps[slow_group,save]}" "${rps[slow_single,save]}")"
echo "syncs by the server process per pass (all routes): group ${syncs[sqlite_group]}, single ${syncs[sqlite_single]};" \
  "slow disk saves ${saves[slow_group]} in ${syncs[slow_group]} syncs (group), ${saves[slow_single]} in ${syncs[slow_single]} (single)"
echo "($connections connections, ${duration}s per run, $players players, every save a changed 50 KB record, full sync on every engine," \
  "server on cpu $server_cpus)"

if [ "$wal_seconds" -gt 0 ]; then
  echo "pass 3: ${wal_seconds}s of saves at full speed (server on cpus $wal_cpus)" >&2
  start_server wal 0 "$wal_cpus" --storage "sqlite:$work/wal.db" --group-commit true
  python3 "$here/server_players.py" "$port" "$players" "$work/players.txt"
  wal="$work/wal.db-wal"
  ( peak=0; while kill -0 "$pid" 2>/dev/null; do
      s="$(stat -c %s "$wal" 2>/dev/null || echo 0)"; [ "$s" -gt "$peak" ] && peak="$s" && echo "$peak" >"$work/wal.peak"
      sleep 0.1; done ) &
  sampler=$!
  run_wrk save "$wal_seconds" >"$work/wal.wrk" &
  load=$!
  sleep $((wal_seconds - wal_seconds / 10))
  kill -KILL "$pid"; wait "$pid" 2>/dev/null || true; pid=""
  wait "$sampler" 2>/dev/null || true
  wal_at_kill="$(stat -c %s "$wal" 2>/dev/null || echo 0)"
  wait "$load" 2>/dev/null || true
  started="$(date +%s.%N)"
  start_server wal_restart 0 "$wal_cpus" --storage "sqlite:$work/wal.db" --group-commit true
  until curl -sf "http://127.0.0.1:$port/healthz" >/dev/null; do sleep 0.01; done
  restart="$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')"
  stop_server
  read -r wal_rps _ _ wal_failures <"$work/wal.wrk"
  [ "$wal_failures" = "0" ] || { echo "FAILED: $wal_failures saves answered other than result 1 before the kill" >&2; exit 1; }
  printf "write-ahead log over %ss of saves (%s saves/s averaged over the run, the kill included): peak %s bytes (limit %s), %s bytes at the kill;" \
    "$wal_seconds" "$wal_rps" "$(cat "$work/wal.peak" 2>/dev/null || echo 0)" "$((64 << 20))" "$wal_at_kill"
  printf " restart to first answer %ss; database %s bytes\n" "$restart" "$(stat -c %s "$work/wal.db")"
fi
