#!/usr/bin/env bash
# Builds everything and runs every test suite (unit, integration, end-to-end).
# Starts a private PostgreSQL for the server's tests and stops it afterwards.
#   HEMLINE_BUILD_DIR   the build folder (default build); the fuzz build goes next to it, in <it>-fuzz
#   HEMLINE_JOBS        parallel jobs (default: every core)
#   HEMLINE_TEST_PG_PORT  the test cluster's port (default: a free one)
#   HEMLINE_CMAKE_ARGS  more options for the main build's cmake
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HEMLINE_BUILD_DIR:-$root/build}"
fuzz_build="${build%/}-fuzz"
jobs="${HEMLINE_JOBS:-$(nproc)}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHEMLINE_FUZZ_BUILD_DIR="$fuzz_build" ${HEMLINE_CMAKE_ARGS:-}
cmake --build "$build" -j "$jobs"

# Fuzz targets need clang's libFuzzer: a second, smaller build of just those.
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHEMLINE_FUZZ=ON -DHEMLINE_BUILD_TESTS=OFF -DHEMLINE_BUILD_BENCH=OFF >/dev/null
cmake --build "$fuzz_build" -j "$jobs" --target fuzzers

# A throwaway PostgreSQL cluster; its address reaches the tests through HEMLINE_TEST_PG_URL.
source "$root/scripts/postgres.sh"
pg_start "$build/pgtest"
trap 'pg_stop' EXIT

cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 900
