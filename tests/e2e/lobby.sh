#!/usr/bin/env bash
# End-to-end over the lobby and the story selection screens: the real server
# (SQLite) and the real game, headless. After the first start, the second start
# tours the lobby, the stage carousel, the sub-story screen and the calls; the
# next reads episodes 1 and 2 to their ends with a choice each; the next buys a
# side story with gold and reads it, and buys and takes a call. The saved record
# on the server is checked after each run.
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
# set_pref DEVICE KEY INT: a device preference, written while the game is not running.
set_pref() {
  python3 - "$out/$1/preferences.json" "$2" "$3" <<'PY'
import json, sys
p = json.load(open(sys.argv[1])); p[sys.argv[2]] = int(sys.argv[3])
json.dump(p, open(sys.argv[1], "w"), indent=1)
PY
}

e2e_pack_tables
e2e_start_server
e2e_play first device "$here/first_start.bot"

# The tour: nothing it does may spend or unlock anything. The prologue ended at night;
# the lobby is shown as after a day scene (the story player writes this preference).
set_pref device MainSceneIsNight 0
e2e_play tour device "$here/lobby_tour.bot"
shots tour lobby_day char_picker lobby_char2 stage episode_list stage_ep2 story_ep1 substory condition_navi calls_locked
[[ "$(pref standingCharId)" == 2 ]] || fail "the chosen standing character was not kept"
[[ "$(pref ReadMainStoryIdx)" == 1 ]] || fail "starting episode 1 did not remember it"
record 'r["Gold"] == 3000 and s("mainstory_1").get("isHave") is True and not s("mainstory_3")' >/dev/null \
  || fail "the tour changed the record"

# Episodes 1 and 2 read to their ends through the story player, a choice in each.
e2e_play read device "$here/lobby_read.bot"
shots read ep1_done ep2_open ep2_story ep2_done ep3_open
record 's("mainstory_1").get("isComplete") is True and s("mainstory_2").get("isComplete") is True' >/dev/null \
  || fail "the episodes were not saved as read"
record 'len(s("mainstory_2").get("dicStoryIdxSelect", {})) == 1' >/dev/null || fail "episode 2's choice was not saved"
record 's("mainstory_3").get("isHave") is True and not s("mainstory_3").get("isComplete")' >/dev/null \
  || fail "reading episode 2 did not open episode 3"
# The completion rewards of the two episodes, in gold, from the table.
read_gold="$(python3 - "$root/content/tables/stageList.json" <<'PY'
import json, sys
rows = {r["id"]: r for r in json.load(open(sys.argv[1]))}
gold = 3000
for sid in ("1", "2"):
    r = rows[sid]
    for t, ref, n in zip(r["completeRewardTypeList"].split(","), r["completeRewardRefIdList"].split(","), r["completeRewardCountList"].split(",")):
        if t == "20" and ref == "101":
            gold += int(n)
print(gold)
PY
)"
record "r['Gold'] == $read_gold" >/dev/null || fail "gold after the two episodes: expected $read_gold, got $(record 'r["Gold"]' || true)"

e2e_play buy device "$here/lobby_buy.bot"
shots buy substory_open condition_buy substory_owned story_substory substory_read calls_open call_buy calls_owned story_call call_talk calls_read
record 's("substory_2_1").get("isHave") is True and s("substory_2_1").get("isComplete") is True' >/dev/null \
  || fail "the side story was not saved as owned and read"
record 's("call_2_1").get("isHave") is True and s("call_2_1").get("isComplete") is True' >/dev/null \
  || fail "the call was not saved as owned and taken"
record "r['Gold'] == $read_gold - 1500 - 800" >/dev/null || fail "gold: expected $((read_gold - 2300)) after the two purchases, got $(record 'r["Gold"]' || true)"
# Each purchase reached the server's currency log once.
spent="$(python3 -c 'import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute("select count(*) from cash_log where change_amount in (\"1500\", \"800\")").fetchone()[0])' "$out/server/game.db")"
[[ "$spent" == 2 ]] || fail "expected two spending entries in the currency log, found $spent"

# The lobby after a night scene of the story.
set_pref device MainSceneIsNight 1
e2e_play night device "$here/lobby_night.bot"
shots night lobby_night

# A Korean device, for the screens in the other language (the ending through the developer panel).
mkdir -p "$out/device_kr"
printf '{"connectServer": "KR"}\n' >"$out/device_kr/preferences.json"
e2e_play first_kr device_kr "$here/first_start.bot"
# Enough of Ian's clothes for his ending to be open on the ending screen (the server is down meanwhile).
kill "$server_pid"; wait "$server_pid" 2>/dev/null || true
python3 - "$out/server/game.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
uid, data = db.execute("select user_id, data from records order by user_id desc limit 1").fetchone()
r = json.loads(data)
for wear in (21002, 21003, 22002):
    r["dicWearData"][str(wear)] = {"id": wear, "getCount": 1, "sendCount": 0, "havePieceCount": 0}
db.execute("update records set data = ? where user_id = ?", (json.dumps(r), uid))
db.commit()
PY
e2e_start_server
set_pref device_kr MainSceneIsNight 0
e2e_play sheet_kr device_kr "$here/lobby_sheet.bot" --cheats
shots sheet_kr lobby char_picker stage episode_list condition calls ending ending_back
echo "lobby e2e: ok (screenshots in $out)"
