#!/usr/bin/env bash
# The suites that guard memory (the engine's core and toolkit, tables, the
# record and rules, the network client) built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and run. The whole unit run under the sanitizers
# does not fit CI's time on two cores; these are the suites that parse outside
# input and own the most pointers. The data suite also runs the record tool.
#   HEMLINE_SANITIZE_BUILD_DIR  the build folder (default: <HEMLINE_BUILD_DIR or build>-asan)
#   HEMLINE_JOBS                parallel jobs (default: every core)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HEMLINE_BUILD_DIR:-$root/build}"
asan="${HEMLINE_SANITIZE_BUILD_DIR:-${build%/}-asan}"
jobs="${HEMLINE_JOBS:-$(nproc)}"
suites=(platform tables data net)

cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEMLINE_SANITIZE=ON \
  -DHEMLINE_WERROR=ON -DHEMLINE_BUILD_BENCH=OFF >/dev/null
cmake --build "$asan" -j "$jobs" --target "${suites[@]/#/test_}" hemline-tool content
cd "$asan"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
label="$(IFS='|'; echo "^(${suites[*]})\$")"
ctest --output-on-failure -j "$jobs" --timeout 900 -L "$label"
