#!/usr/bin/env bash
# End-to-end over the lobby and the story selection screens: the real server
# (SQLite) and the real game, headless. After the first start, the second start
# tours the lobby, the stage carousel, the sub-story screen and the calls; then,
# with episodes 1 and 2 read in the saved record, a side story and a call are
# bought with gold and played, and the saved record is checked after each step.
#   tests/e2e/lobby.sh OUT_DIR      (HEMLINE_BUILD_DIR: the build folder, default build)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${HEMLINE_BUILD_DIR:-$root/build}"
out="${1:?usage: lobby.sh OUT_DIR}"
rm -rf "$out"
mkdir -p "$out"
source "$here/lib.sh"

fail() { echo "lobby e2e: $*" >&2; exit 1; }
shots() {  # shots DIR NAME...: every screenshot was written
  local dir="$1" shot
  shift
  for shot in "$@"; do [[ -s "$out/$dir/$shot.png" ]] || fail "missing screenshot $dir/$shot.png"; done
}
# record EXPR: evaluates a Python expression over the saved record `r` (the device's only player).
record() {
  python3 - "$out/server/game.db" "$1" <<'PY'
import json, sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute("select data from records").fetchall()
assert len(rows) == 1, "expected one saved record, found %d" % len(rows)
r = json.loads(rows[0][0])
s = lambda name: r["dicStoryData"].get(name, {})
value = eval(sys.argv[2])
print(value)
sys.exit(0 if value is True else 1)
PY
}
pref() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get(sys.argv[2]))' "$out/device/preferences.json" "$1"; }

e2e_pack_tables
e2e_start_server
e2e_play first device "$here/first_start.bot"

# The tour: nothing it does may spend or unlock anything.
e2e_play tour device "$here/lobby_tour.bot"
shots tour lobby_day char_picker lobby_char2 stage episode_list stage_ep2 story_ep1 substory condition_navi calls_locked
[[ "$(pref standingCharId)" == 2 ]] || fail "the chosen standing character was not kept"
[[ "$(pref ReadMainStoryIdx)" == 1 ]] || fail "starting episode 1 did not remember it"
record 'r["Gold"] == 3000 and s("mainstory_1").get("isHave") is True and not s("mainstory_3")' >/dev/null \
  || fail "the tour changed the record"

# Episodes 1 and 2 read (2 with one of its three choices made), and 3 opened, as the story
# player leaves them; the server is down meanwhile.
kill "$server_pid"; wait "$server_pid" 2>/dev/null || true
python3 - "$out/server/game.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
uid, data = db.execute("select user_id, data from records").fetchone()
r = json.loads(data)
entry = lambda have, done, picks={}: {"dicStoryIdxSelect": picks, "isComplete": done, "isGetStoryCompleteReward": done,
                                     "isGetStoryPerfectReward": False, "isHave": have, "selectCharIdList": []}
r["dicStoryData"].update({"mainstory_1": entry(True, True), "mainstory_2": entry(True, True, {"12": [1]}),
                          "mainstory_3": entry(True, False)})
db.execute("update records set data = ? where user_id = ?", (json.dumps(r), uid))
db.commit()
PY
e2e_start_server
e2e_play buy device "$here/lobby_buy.bot"
shots buy stage_ep2_read stage_ep3 substory_open condition_buy substory_owned story_substory calls_open call_buy calls_owned story_call
record 's("substory_2_1").get("isHave") is True' >/dev/null || fail "the side story was not saved as owned"
record 's("call_2_1").get("isHave") is True' >/dev/null || fail "the call was not saved as owned"
record 'r["Gold"] == 3000 - 1500 - 800' >/dev/null || fail "gold: expected 700 after the two purchases, got $(record 'r["Gold"]' || true)"
# Each purchase reached the server's currency log once.
spent="$(python3 -c 'import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute("select count(*) from cash_log where change_amount in (\"1500\", \"800\")").fetchone()[0])' "$out/server/game.db")"
[[ "$spent" == 2 ]] || fail "expected two spending entries in the currency log, found $spent"

# The lobby after a night scene of the story.
python3 - "$out/device/preferences.json" <<'PY'
import json, sys
p = json.load(open(sys.argv[1])); p["MainSceneIsNight"] = 1
json.dump(p, open(sys.argv[1], "w"), indent=1)
PY
e2e_play night device "$here/lobby_night.bot"
shots night lobby_night

# A Korean device, for the screens in the other language (the ending through the developer panel).
mkdir -p "$out/device_kr"
printf '{"connectServer": "KR"}\n' >"$out/device_kr/preferences.json"
e2e_play first_kr device_kr "$here/first_start.bot"
e2e_play sheet_kr device_kr "$here/lobby_sheet.bot" --cheats
shots sheet_kr lobby char_picker stage episode_list condition calls ending ending_back
echo "lobby e2e: ok (screenshots in $out)"
