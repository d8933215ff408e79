#!/usr/bin/env bash
# End-to-end: the store, the shopping mall and the social network against the
# real server (SQLite in a temporary folder). After each run the player's saved
# record is read back from the server's database and checked. The bot's
# `clock` command moves the game clock to get past delivery times and waits.
#   tests/e2e/sns_mall_store.sh OUT_DIR      (HEMLINE_BUILD_DIR: the build folder, default build)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${HEMLINE_BUILD_DIR:-$root/build}"
out="${1:?usage: sns_mall_store.sh OUT_DIR}"
rm -rf "$out"
mkdir -p "$out"
source "$here/lib.sh"

e2e_pack_tables
e2e_start_server
db="$out/server/game.db"

# record USER_ID PYTHON_EXPR: evaluates the expression over the saved record `r`; fails the run when false.
record() {
  python3 - "$db" "$1" "$2" <<'PY'
import json, sqlite3, sys
db, user, expr = sys.argv[1], int(sys.argv[2]), sys.argv[3]
row = sqlite3.connect(db).execute("select data from records where user_id = ?", (user,)).fetchone()
r = json.loads(row[0]) if row else {}
posts = {p["dataId"]: p for c in r.get("dicCharData", {}).values() for p in c.get("snsPostDataList", [])}
if not eval(expr, {"r": r, "posts": posts}):
    sys.exit(f"record check failed: {expr}\n{json.dumps(r)[:2000]}")
PY
}

mark="$(e2e_log_mark)"
e2e_play first device "$here/first_start.bot"
user="$(e2e_log_since "$mark" | e2e_user_of /userdata/load_data 1)"
[[ -n "$user" ]] || { echo "no login of the first start" >&2; exit 1; }
record "$user" 'r["Gold"] == 3000 and r["Ticket"] == 10 and r["storeMileage"] == 0'

# Store: a ticket for 300 gold (+1 ticket, +3 points), the opening package (+20 tickets,
# +10,000 gold, +100 points), then the first gift (30 points: 500 gold).
e2e_play store device "$here/sns_mall_store_store.bot"
record "$user" 'r["dicBuyShopItemCount"] == {"2001": 1, "1001": 1} and r["storeMileage"] == 103'
record "$user" 'r["getMileageRewardPoint"] == 30 and r["Ticket"] == 31 and r["Gold"] == 3000 - 300 + 10000 + 500'

# A spare wear copy for the mall: three copies of a grade-1 top (the new player owns one of each base
# item), and a shop 10 experience short of level 3, the first level that opens new goods.
python3 - "$db" "$user" <<'PY'
import json, sqlite3, sys
c = sqlite3.connect(sys.argv[1])
data = json.loads(c.execute("select data from records where user_id = ?", (int(sys.argv[2]),)).fetchone()[0])
data["dicWearData"]["11001"] = {"id": 11001, "getCount": 3, "sendCount": 0, "havePieceCount": 0}
data["shoppingMallExp"] = 140
c.execute("update records set data = ? where user_id = ?", (json.dumps(data), int(sys.argv[2])))
c.commit()
PY

e2e_play mall_send device "$here/sns_mall_store_mall_send.bot"
record "$user" 'r["parcelDataList"][0]["wearId"] == 11001 and r["parcelDataList"][0]["timestamp"] > 0'
record "$user" 'r["parcelDataList"][1] == {"timestamp": 0.0, "wearId": 11001} and r["shoppingMallExp"] == 140'

# The delivery (600 s for grade 1) arrived while the game was closed: collectable at once.
e2e_play mall_collect device "$here/sns_mall_store_mall_collect.bot"
record "$user" 'r["parcelDataList"][0] == {"timestamp": 0.0, "wearId": 0} and r["shoppingMallExp"] == 155'
record "$user" 'not r["isShoppingmMallLvUp"] and not r["isShoppingMallRewardLvUp"]'
record "$user" 'r["dicWearData"]["11001"]["sendCount"] == 1 and r["Gold"] == 13200 + 150'

# Social network: a coupon brings a new post (its toast), then read the waiting comment of the first,
# answer the second reply, skip the 300 s wait for 50 gold.
"$build/tools/hemline-tool" server --storage "sqlite:$db" coupon add --code E2EPOST --reward 60:1002:1 >/dev/null
e2e_play sns device "$here/sns_mall_store_sns.bot"
record "$user" '1002 in posts and posts[1001]["openIdx"] == 5 and posts[1001]["dicSelectIdx"].get("3") == 1'
record "$user" 'r["Gold"] == 13350 - 50'

# The same screens in Korean, for a second player on the Korean server.
mark="$(e2e_log_mark)"
E2E_LANG=ko_KR.UTF-8 e2e_play first_kr device_kr "$here/first_start.bot"
E2E_LANG=ko_KR.UTF-8 e2e_play korean device_kr "$here/sns_mall_store_korean.bot"
grep -q '"connectServer": *"KR"' "$out/device_kr/preferences.json" || { echo "the Korean run is not on the KR server" >&2; exit 1; }

for shot in store/store_packages store/store_sheet store/store_gift mall_send/mall_sent mall_collect/mall_arrived \
            mall_collect/mall_collected mall_collect/mall_lvup_mail sns/sns_toast sns/sns_feed sns/sns_reply_choice sns/sns_skip_confirm korean/store_tickets; do
  [[ -s "$out/$shot.png" ]] || { echo "missing screenshot $shot.png" >&2; exit 1; }
done
echo "e2e sns-mall-store: ok (screenshots in $out)"
