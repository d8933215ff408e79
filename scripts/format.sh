#!/usr/bin/env bash
# Applies the house style (.clang-format) to our own C++: the engine, the game's
# layers, the server, the tools, tests, benchmarks and fuzz targets. content/
# (the sample game and its generators) and build folders are left alone, and
# include order is kept as written.
#   scripts/format.sh           format in place
#   scripts/format.sh --check   list the files that would change; exit 1 if any
#   scripts/format.sh --tidy    the naming check (.clang-tidy) over our sources,
#                               with the compile commands of HEMLINE_BUILD_DIR (default build)
#   scripts/format.sh [--check|--tidy] FILE...   only those files
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mode="apply"
case "${1:-}" in
  --check) mode="check"; shift ;;
  --tidy) mode="tidy"; shift ;;
esac

ours=(platform common tables data ads ui net frame story screens app server tools tests bench fuzz)
if [ "$#" -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- "${ours[@]/%//*.h}" "${ours[@]/%//*.cpp}" | sort -u)
fi
[ "${#files[@]}" -gt 0 ] || { echo "format.sh: no files" >&2; exit 0; }

case "$mode" in
  apply)
    clang-format -i --style=file "${files[@]}"
    echo "format.sh: formatted ${#files[@]} files"
    ;;
  check)
    changed=0
    for f in "${files[@]}"; do
      if ! clang-format --style=file "$f" | cmp -s - "$f"; then
        echo "$f"
        changed=1
      fi
    done
    exit "$changed"
    ;;
  tidy)
    build="${HEMLINE_BUILD_DIR:-$root/build}"
    [ -f "$build/compile_commands.json" ] || { echo "format.sh: no $build/compile_commands.json (configure first)" >&2; exit 1; }
    sources=()
    for f in "${files[@]}"; do [[ "$f" == *.cpp ]] && sources+=("$f"); done
    clang-tidy -p "$build" --quiet "${sources[@]}"
    ;;
esac
