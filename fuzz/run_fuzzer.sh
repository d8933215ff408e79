#!/usr/bin/env bash
# run_fuzzer.sh BINARY CORPUS_DIR SECONDS: a bounded libFuzzer run for CTest.
# Exits 77 (skipped) when the fuzz build is absent, e.g. a plain gcc build.
set -euo pipefail
bin="$1" corpus="$2" seconds="${3:-20}"
[ -x "$bin" ] || { echo "no fuzz build at $bin (scripts/test.sh makes one); skipped"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
[ -d "$corpus" ] && cp -r "$corpus"/. "$work"/ 2>/dev/null || true
# libFuzzer's own exit code for a finding is 77, which CTest would read as
# "skipped": make a finding fail, and keep the crashing input in the build folder.
artifacts="$(dirname "$bin")/artifacts"
mkdir -p "$artifacts"
"$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -error_exitcode=1 -artifact_prefix="$artifacts/" "$work"
