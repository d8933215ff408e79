#!/usr/bin/env bash
# pg_start DIR / pg_stop: a private PostgreSQL cluster on a local port for tests.
# Sourced by scripts/test.sh; exports HEMLINE_TEST_PG_URL. The port is
# HEMLINE_TEST_PG_PORT when set, else a free one (so that parallel runs and a
# PostgreSQL already on the machine do not collide).

pg_bindir() {
  local d
  d="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
  echo "$d"
}

# A loopback port nobody listens on now.
pg_free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

pg_start() {
  local dir="$1" bin port user attempt
  bin="$(pg_bindir)"
  if [ -z "$bin" ]; then
    echo "postgres.sh: PostgreSQL is not installed (run scripts/setup.sh)" >&2
    return 1
  fi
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
  # A free port can be taken between the look and the start: try another then.
  for attempt in 1 2 3 4 5; do
    port="${HEMLINE_TEST_PG_PORT:-$(pg_free_port)}"
    if "${PG_RUN[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
      -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c max_connections=200 -c fsync=on" start >/dev/null; then
      break
    fi
    if [ -n "${HEMLINE_TEST_PG_PORT:-}" ] || [ "$attempt" -eq 5 ]; then
      echo "postgres.sh: the test cluster does not start on port $port (see $dir/server.log)" >&2
      return 1
    fi
  done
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
