#!/usr/bin/env bash
# region.sh OUT_DIR: a first start picks the server region from the system
# language (Korean -> "KR", anything else -> "GB") before the logo asks for it,
# and keeps it in the preferences. No server is needed: the choice comes first.
set -euo pipefail
out="$1"
build="${HEMLINE_BUILD_DIR:-build}"
rm -rf "$out"
mkdir -p "$out"
printf 'wait 2\nquit\n' >"$out/wait.bot"
for case in "ko_KR.UTF-8 KR" "en_GB.UTF-8 GB" "C.UTF-8 GB"; do
  read -r locale want <<<"$case"
  data="$out/data-${locale%%.*}"
  env -u LC_MESSAGES LANG="$locale" LC_ALL="$locale" "$build/app/hemline" --headless --data-dir "$data" \
    --content "$build/content" --server "http://127.0.0.1:9" --script "$out/wait.bot" >"$out/${locale%%.*}.log" 2>&1
  got="$(sed -n 's/.*"connectServer": *"\([A-Z]*\)".*/\1/p' "$data/preferences.json")"
  if [[ "$got" != "$want" ]]; then
    echo "region: $locale chose '$got', expected $want" >&2
    exit 1
  fi
done
echo "region: ok"
