#!/usr/bin/env bash
# End-to-end: the real server (SQLite in a temporary folder, the packed sample
# tables on the archive path) on a free loopback port, and the real game
# headless with the bot scripts. First start: guest login, terms and name, the
# first story. Second start of the same data folder: straight into the lobby,
# where a coupon's gold shows in the top bar and its grant sound plays.
#   tests/e2e/run.sh OUT_DIR      (HEMLINE_BUILD_DIR: the build folder, default build)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${HEMLINE_BUILD_DIR:-$root/build}"
out="${1:?usage: run.sh OUT_DIR}"
rm -rf "$out"
mkdir -p "$out"
source "$here/lib.sh"

e2e_pack_tables
e2e_start_server
# The second start redeems it: 500 gold through the reward popup, the sound and the top bar.
"$build/tools/hemline-tool" server --storage "sqlite:$out/server/game.db" coupon add --code E2EGOLD \
  --reward 20:101:500 >>"$out/admin.log" 2>&1

e2e_play first device "$here/first_start.bot"
for shot in logo title login_popup name_popup first_story; do
  [[ -s "$out/first/$shot.png" ]] || { echo "missing screenshot $shot.png" >&2; exit 1; }
done
grep -q '"path":"/userdata/save_data","result":1' "$out/access.log" || { echo "no record was saved" >&2; exit 1; }

e2e_play second device "$here/second_start.bot"
for shot in lobby coupon_reward lobby_after_coupon; do
  [[ -s "$out/second/$shot.png" ]] || { echo "missing screenshot $shot.png" >&2; exit 1; }
done
# The second start logged in again and loaded the record it had saved: no new account.
[[ "$(grep -c '"path":"/auth/login","result":1' "$out/access.log")" -eq 2 ]] || { echo "expected two logins" >&2; exit 1; }
# The desktop analytics service recorded the logins in the data folder.
grep -q '"event":"af_login"' "$out/device/analytics.jsonl" || { echo "no analytics events were written" >&2; exit 1; }
echo "e2e: ok (screenshots in $out)"
