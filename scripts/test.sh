#!/usr/bin/env bash
# Builds everything and runs every test suite (unit, integration, end-to-end).
# Starts a private PostgreSQL for the server's tests and stops it afterwards.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HEMLINE_BUILD_DIR:-$root/build}"
jobs="${HEMLINE_JOBS:-$(nproc)}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${HEMLINE_CMAKE_ARGS:-}
cmake --build "$build" -j "$jobs"

# A throwaway PostgreSQL cluster; its address reaches the tests through HEMLINE_TEST_PG_URL.
source "$root/scripts/postgres.sh"
pg_start "$build/pgtest"
trap 'pg_stop' EXIT

cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 900
