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
for shot in logo title login_popup name_popup first_story first_choice first_chat lobby_after_story; do
  [[ -s "$out/first/$shot.png" ]] || { echo "missing screenshot $shot.png" >&2; exit 1; }
done
grep -q '"path":"/userdata/save_data","result":1' "$out/access.log" || { echo "no record was saved" >&2; exit 1; }
# The first story was read to the end: the saved record marks it read with the choice
# made, episode 1 is open (the prologue has no stage row of its own, so it pays no
# episode reward), and the device forgot the story's saved position.
python3 - "$out/server/game.db" "$out/device/preferences.json" <<'PY'
import json, sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute("SELECT data FROM records").fetchall()
assert len(rows) == 1, f"expected one saved record, found {len(rows)}"
stories = json.loads(rows[0][0]).get("dicStoryData", {})
first, second = stories.get("mainstory_0", {}), stories.get("mainstory_1", {})
assert first.get("isComplete") is True, f"mainstory_0 is not read: {first}"
assert first.get("dicStoryIdxSelect", {}).get("12") == [0], f"the choice at row 13 is not recorded: {first}"
assert second.get("isHave") is True, f"mainstory_1 is not unlocked: {second}"
prefs = open(sys.argv[2], encoding="utf-8").read()
assert "mainstory_0_idx" not in prefs, "the finished story's saved position is still on the device"
PY

# Resume: a new device leaves the first story once row 12 has completed; the story
# opened again on that device (the writer's preview over its preferences) shows row 12 first.
e2e_play resume device_resume "$here/resume_story.bot"
grep -q '"mainstory_0_idx": *11' "$out/device_resume/preferences.json" ||
  { echo "the device did not save row 12 as the place to resume" >&2; exit 1; }
mkdir -p "$out/resumed"
(cd "$out/resumed" && "$build/app/hemline" --headless --data-dir "$out/device_resume" --content "$build/content" \
   --story mainstory_0 --script "$here/resume_check.bot" --trace trace.txt) >"$out/resumed.log" 2>&1 ||
  { echo "resumed story failed:" >&2; tail -n 20 "$out/resumed.log" >&2; exit 1; }
[[ "$(head -n1 "$out/resumed/trace.txt")" == $'12\t-' ]] ||
  { echo "the resumed story did not reopen at row 12: $(head -n1 "$out/resumed/trace.txt")" >&2; exit 1; }
[[ -s "$out/resumed/resumed.png" ]] || { echo "missing screenshot resumed.png" >&2; exit 1; }

e2e_play second device "$here/second_start.bot"
for shot in lobby coupon_reward lobby_after_coupon; do
  [[ -s "$out/second/$shot.png" ]] || { echo "missing screenshot $shot.png" >&2; exit 1; }
done
# The second start logged in again and loaded the record it had saved: no new account
# (three logins: the first device twice, the resume device once).
[[ "$(grep -c '"path":"/auth/login","result":1' "$out/access.log")" -eq 3 ]] || { echo "expected three logins" >&2; exit 1; }
# The desktop analytics service recorded the logins in the data folder.
grep -q '"event":"af_login"' "$out/device/analytics.jsonl" || { echo "no analytics events were written" >&2; exit 1; }
echo "e2e: ok (screenshots in $out)"
