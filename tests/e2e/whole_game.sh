#!/usr/bin/env bash
# The whole game, played: a fresh install against a fresh hemline-server, from the first start
# through the operator's mail and a coupon, the settings, every main episode in order (with the
# game closed in the middle of one and resumed at its row), the ending of the lead the mailed
# outfits qualify, a side story, a call, the store, a parcel sent and collected, the social
# network, the fitting room and the draw machine. The saved record is read back from the server's storage and checked at each milestone.
#   tests/e2e/whole_game.sh OUT_DIR [sqlite|postgres]
# (HEMLINE_BUILD_DIR: the build folder, default build; postgres needs HEMLINE_TEST_PG_URL and
# skips, exit 0, without it)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${HEMLINE_BUILD_DIR:-$root/build}"
out="${1:?usage: whole_game.sh OUT_DIR [sqlite|postgres]}"
engine="${2:-sqlite}"
bots="$here/whole_game"
rm -rf "$out"
mkdir -p "$out"
source "$here/lib.sh"
fail() { echo "whole game ($engine): $*" >&2; exit 1; }
started=$SECONDS

case "$engine" in
  sqlite) storage="sqlite:$out/server/game.db" ;;
  postgres)
    [[ -n "${HEMLINE_TEST_PG_URL:-}" ]] || { echo "whole game (postgres): skipped, HEMLINE_TEST_PG_URL is not set"; exit 0; }
    # A database of its own, made afresh, so that other tests on the same cluster leave its one record alone.
    db="hemline_whole_game"
    psql -q -d "$HEMLINE_TEST_PG_URL" -c "DROP DATABASE IF EXISTS $db" -c "CREATE DATABASE $db" >/dev/null
    storage="${HEMLINE_TEST_PG_URL%/*}/$db"
    ;;
  *) fail "unknown storage engine $engine" ;;
esac
export E2E_STORAGE="$storage"

admin() { "$build/tools/hemline-tool" server --storage "$storage" "$@" >>"$out/admin.log"; }
checks=0
# record MILESTONE EXPR...: the saved record meets every expression (see whole_game_record.py).
record() {
  local line
  line="$(python3 "$here/whole_game_record.py" "$storage" "$build/tools/hemline-tool" "$build/content" "$@")" || exit 1
  echo "$line"
  checks=$((checks + $# ))
}
# saved EXPR: prints the expression's value over the saved record.
saved() { python3 "$here/whole_game_record.py" "$storage" "$build/tools/hemline-tool" "$build/content" --print "$1"; }
pref() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get(sys.argv[2]))' "$out/device/preferences.json" "$1"; }
sessions=()
played=()
# play NAME DEVICE SCRIPT: one session, its story rows and options recorded for the coverage report.
play() { e2e_play "$1" "$2" "$3" --coverage "$out/coverage.tsv"; sessions+=("$1"); played+=("$3"); }

e2e_pack_tables
e2e_start_server

# 1. First start: guest login, terms, the name, the prologue read with its one choice.
play first device "$here/first_start.bot"
user="$(e2e_user_of /userdata/save_data 1 <"$out/access.log")"
[[ -n "$user" ]] || fail "the first start saved no record"
record first_start 's("mainstory_0").get("isComplete") is True' 's("mainstory_0")["dicStoryIdxSelect"] == {"12": [0]}' \
  's("mainstory_1").get("isHave") is True' 'r["Gold"] == 3000 and r["Ticket"] == 10'

# 2. The operator's gifts: 2,000 gold, two spare copies of a grade-1 top to send, and two grade-3
# outfits of lead 1 that lift her charm to her happy ending's demand; a coupon of 5 tickets.
admin mail send --to "$user" --title "Welcome" --message "From the shop street" --reward 20:101:2000 \
  --reward 10:11001:2 --reward 10:11003:1 --reward 10:12003:1
admin coupon add --code WHOLEGAME --reward 20:102:5
mark="$(e2e_log_mark)"
play mail_settings device "$bots/mail_settings.bot"
[[ "$(e2e_log_since "$mark" | grep -c '"path":"/mail/mail_delete","result":1')" -eq 1 ]] || fail "the mail was not received exactly once"
[[ "$(e2e_log_since "$mark" | grep -c '"path":"/coupon/use","result":1')" -eq 1 ]] || fail "the coupon was not used exactly once"
record mail_and_coupon 'r["Gold"] == 5000 and r["Ticket"] == 15' 'r["dicWearData"]["11001"]["getCount"] == 2' \
  'r["dicWearData"]["11003"]["getCount"] == 1 and r["dicWearData"]["12003"]["getCount"] == 1'
volume="$(pref VolBGM)"
[[ "$volume" != None && "$volume" != 1 && "$volume" != 1.0 ]] || fail "the music volume was not changed: $volume"

# 3. Episodes 1-9 in order, option 0 at each choice; each pays its completion reward once.
python3 "$here/whole_game_episodes.py" --title --from-lobby --episodes 1-9 >"$out/episodes_1_9.bot"
play episodes_1_9 device "$out/episodes_1_9.bot"
record episodes_1_9 'all(s(f"mainstory_{n}").get("isComplete") and s(f"mainstory_{n}").get("isGetStoryCompleteReward") for n in range(1, 10))' \
  's("mainstory_10").get("isHave") is True and not s("mainstory_10").get("isComplete")' \
  'r["Gold"] == 5000 + stage_rewards(range(1, 10))[0] and r["Ticket"] == 15 + stage_rewards(range(1, 10))[1]' \
  's("mainstory_1")["dicStoryIdxSelect"] == {"16": [0], "36": [0]}'

# 4. Episode 10 left at its choice: the game closes there and keeps the row on the device.
python3 "$here/whole_game_episodes.py" --title --from-lobby --episodes 10-10 --quit-at-choice >"$out/episode_10_quit.bot"
play episode_10_quit device "$out/episode_10_quit.bot"
row="$(pref mainstory_10_idx)"
[[ "$row" =~ ^[0-9]+$ && "$row" -gt 0 ]] || fail "episode 10's row was not kept: $row"
[[ "$(pref VolBGM)" == "$volume" ]] || fail "the music volume was not kept across the restart: $(pref VolBGM)"
record episode_10_left 'not s("mainstory_10").get("isComplete")' 'r["Gold"] == 5000 + stage_rewards(range(1, 10))[0]'

# 5. The game started again: episode 10 opens on its choice, then 10-18 and the ending screen.
python3 "$here/whole_game_episodes.py" --title --from-lobby --resumed --episodes 10-18 | grep -vx quit >"$out/episodes_10_18.bot"
cat "$bots/ending.bot" >>"$out/episodes_10_18.bot"
play episodes_10_18 device "$out/episodes_10_18.bot"
[[ "$(pref mainstory_10_idx)" == None ]] || fail "the finished episode's row is still saved"
record main_story_and_ending 'all(s(f"mainstory_{n}").get("isComplete") for n in range(0, 19))' \
  'r["Gold"] == 5000 + stage_rewards(range(1, 20))[0] and r["Ticket"] == 15 + stage_rewards(range(1, 20))[1]' \
  's("ending_1").get("isHave") is True and s("ending_1").get("isComplete") is True' \
  'not any(s(f"ending_{n}").get("isHave") for n in (2, 3, 4))'
# 6. A side story bought with gold and read, a call bought and taken.
play side_call device "$bots/side_call.bot"
gold="$(saved 'r["Gold"]')"
record side_story_and_call 's("substory_2_1").get("isHave") is True and s("substory_2_1").get("isComplete") is True' \
  's("call_2_1").get("isHave") is True and s("call_2_1").get("isComplete") is True' \
  'r["Gold"] == 5000 + stage_rewards(range(1, 20))[0] - 1500 - 800'
gold="$(saved 'r["Gold"]')"

# 7. The store: a ticket for 300 gold, the opening package (20 tickets, 10,000 gold, 100 points),
# then the first gift of the points track (500 gold).
play store device "$here/sns_mall_store_store.bot"
record store 'r["dicBuyShopItemCount"] == {"2001": 1, "1001": 1} and r["storeMileage"] == 103' \
  "r[\"Gold\"] == $gold - 300 + 10000 + 500" 'r["getMileageRewardPoint"] == 30'
gold=$((gold - 300 + 10000 + 500))

# 8. A parcel: a mailed spare top sent from the mall, collected after its delivery time.
play parcel_send device "$bots/parcel_send.bot"
record parcel_sent 'r["parcelDataList"][0]["wearId"] == 11001 and r["parcelDataList"][0]["timestamp"] > 0' \
  "r[\"Gold\"] == $gold"
play parcel_collect device "$bots/parcel_collect.bot"
record parcel_collected 'r["parcelDataList"][0] == {"timestamp": 0.0, "wearId": 0}' \
  'r["dicWearData"]["11001"]["sendCount"] == 1' "r[\"Gold\"] > $gold and r[\"shoppingMallExp\"] > 0"

# 9. The social network: a comment read, a reply chosen, a wait skipped for 50 gold.
gold="$(saved 'r["Gold"]')"
play sns device "$bots/sns.bot"
record social_network 'posts(1001)["openIdx"] == 5 and posts(1001)["dicSelectIdx"].get("3") == 1' "r[\"Gold\"] == $gold - 50"

# 10. The fitting room: a bottom bought for 1,200 gold and worn.
gold="$(saved 'r["Gold"]')"
play fitting device "$bots/fitting.bot"
record fitting_room "r[\"Gold\"] == $gold - 1200" 'r["dicWearData"]["12001"]["getCount"] == 1' \
  '12001 in (r["dicCharData"]["1"] if isinstance(r["dicCharData"], dict) else r["dicCharData"][0])["equipWearList"]'

# 11. The draw machine: one draw and ten for 1 + 10 tickets and 5 + 60 mileage, every prize in the wardrobe.
tickets="$(saved 'r["Ticket"]')"
mileage="$(saved 'r.get("gachaMileage", 0)')"
wear_before="$(saved 'sum(w["getCount"] + w["havePieceCount"] for w in r["dicWearData"].values())')"
play gacha device "$bots/gacha.bot"
record gacha "r[\"Ticket\"] == $tickets - 11" "r[\"gachaMileage\"] == $mileage + 65" \
  "sum(w[\"getCount\"] + w[\"havePieceCount\"] for w in r[\"dicWearData\"].values()) > $wear_before + 1"

# Every screen a bot waited for was shown; the record lists the scripts read to the end.
screens="$(grep -ho '^until Scene_[A-Za-z_]*' "${played[@]}" | sed 's/^until //' | sort -u | tr '\n' ' ')"
completed="$(saved '" ".join(sorted((k for k, v in r["dicStoryData"].items() if v.get("isComplete")), key=lambda k: (k.rstrip("0123456789"), int(k.rsplit("_", 1)[1]))))')"
"$build/tools/hemline-tool" story coverage "$out/coverage.tsv" --content "$build/content" --en \
  --html "$out/coverage.html" >"$out/coverage.txt" || fail "the coverage report failed"
main_rows="$(grep '^mainstory_' "$out/coverage.txt" | sed 's/^[^:]*: \([0-9]*\)\/\([0-9]*\).*/\1 \2/' | awk '{s += $1; t += $2} END {print s "/" t}')"
echo "whole game ($engine): ok in $((SECONDS - started)) s"
echo "  sessions (${#sessions[@]}): ${sessions[*]}"
echo "  screens visited ($(wc -w <<<"$screens")): $screens"
echo "  scripts completed ($(wc -w <<<"$completed")): $completed"
echo "  main-story rows shown: $main_rows (the rest on branches not taken; $out/coverage.txt)"
echo "  record checks passed: $checks"
