#!/usr/bin/env bash
# pg_start DIR / pg_stop: a private PostgreSQL cluster on a local port for tests.
# Sourced by scripts/test.sh; exports HEMLINE_TEST_PG_URL.

pg_bindir() {
  local d
  d="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
  echo "$d"
}

pg_start() {
  local dir="$1" bin port user
  bin="$(pg_bindir)"
  if [ -z "$bin" ]; then
    echo "postgres.sh: PostgreSQL is not installed (run scripts/setup.sh)" >&2
    return 1
  fi
  port="${HEMLINE_TEST_PG_PORT:-55432}"
  rm -rf "$dir"
  mkdir -p "$dir"
  user="$(id -un)"
  PG_RUN=()
  if [ "$(id -u)" -eq 0 ]; then
    # initdb refuses to run as root; the cluster belongs to the postgres account.
    chown postgres "$dir"
    PG_RUN=(runuser -u postgres --)
    user=postgres
  fi
  "${PG_RUN[@]}" "$bin/initdb" -D "$dir/data" -A trust -U "$user" >"$dir/initdb.log" 2>&1
  "${PG_RUN[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
    -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c max_connections=200 -c fsync=on" start >/dev/null
  "${PG_RUN[@]}" "$bin/createdb" -h 127.0.0.1 -p "$port" -U "$user" hemline_test
  PG_DIR="$dir"
  PG_BIN="$bin"
  export HEMLINE_TEST_PG_URL="postgresql://$user@127.0.0.1:$port/hemline_test"
  echo "postgres.sh: test database at $HEMLINE_TEST_PG_URL"
}

pg_stop() {
  if [ -n "${PG_DIR:-}" ]; then
    "${PG_RUN[@]}" "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -m fast stop >/dev/null 2>&1 || true
    PG_DIR=""
  fi
}
