#!/usr/bin/env bash
# Branch coverage of the sample game's stories: every script previewed headless once per option
# of each of its choices (the others taking option 0), with the factor gates failing and then
# passing, recorded with --coverage; then, with the whole-game run's recording when given,
# `hemline-tool story coverage` prints the report, writes OUT_DIR/coverage.html and fails when a
# main-story row was shown by no run.
#   scripts/story_coverage.sh OUT_DIR [MORE_COVERAGE_FILES...]   (HEMLINE_BUILD_DIR: default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HEMLINE_BUILD_DIR:-$root/build}"
out="${1:?usage: story_coverage.sh OUT_DIR [MORE_COVERAGE_FILES...]}"
shift
mkdir -p "$out"
previews="$out/previews.tsv"
rm -f "$previews"
gates_fail=(--factor 1=0 --factor 2=0 --factor 3=0 --factor 4=0)
gates_pass=(--factor 1=9999 --factor 2=9999 --factor 3=9999 --factor 4=9999)
runs_file="$out/runs.txt"
: >"$runs_file"
for file in "$build"/content/scripts/*.json; do
  name="$(basename "$file" .json)"
  # Only the story screen's scripts (the social network's threads have no talk types).
  python3 -c 'import json,sys; r=json.load(open(sys.argv[1])); sys.exit(0 if r and "talkType" in r[0] else 1)' "$file" || continue
  # The options of each choice row, in row order: "2 3" for a script with a two- and a three-way choice.
  read -r -a options <<<"$(python3 -c 'import json,sys; print(" ".join(str(len(r["ment"].split("|"))) for r in json.load(open(sys.argv[1])) if "|" in r.get("ment", "")))' "$file")"
  runs=("")
  for ((j = 0; j < ${#options[@]}; j++)); do
    for ((k = 1; k < options[j]; k++)); do
      picks=()
      for ((i = 0; i <= j; i++)); do picks+=("$([[ $i == "$j" ]] && echo "$k" || echo 0)"); done
      runs+=("$(IFS=,; echo "${picks[*]}")")
    done
  done
  for picks in "${runs[@]}"; do
    echo "--story $name ${picks:+--choices $picks} ${gates_fail[*]}" >>"$runs_file"
    echo "--story $name ${picks:+--choices $picks} ${gates_pass[*]}" >>"$runs_file"
  done
done
# Up to four previews at a time; each appends whole lines to the one recording.
jobs="$(nproc)"
((jobs > 4)) && jobs=4
xargs -P "$jobs" -L 1 "$build/app/hemline" --headless --content "$build/content" --coverage "$previews" \
  <"$runs_file" >"$out/previews.log" 2>&1 || { echo "a story preview failed:" >&2; tail -n 5 "$out/previews.log" >&2; exit 1; }
"$build/tools/hemline-tool" story coverage "$previews" "$@" --content "$build/content" --en --html "$out/coverage.html" \
  --require-all mainstory_ | tee "$out/coverage.txt"
