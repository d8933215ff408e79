#!/usr/bin/env bash
# End-to-end wardrobe on the real server, on both regions: try on, buy with
# gold, wear and leave (the record holds the outfit); complete a copy from
# pieces; one draw and a ten-draw; the saved record changes by exactly the
# prices, the pack and the mileage, and only upwards in wear.
#   tests/e2e/wardrobe.sh OUT_DIR      (HEMLINE_BUILD_DIR: the build folder, default build)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${HEMLINE_BUILD_DIR:-$root/build}"
out="${1:?usage: wardrobe.sh OUT_DIR}"
rm -rf "$out"
mkdir -p "$out"
source "$here/lib.sh"

e2e_pack_tables
e2e_start_server
db="$out/server/game.db"

# wardrobe_play NAME DEVICE LANG SCRIPT: e2e_play with the system language that picks the region.
wardrobe_play() {
  local name="$1" device="$2" lang="$3" script="$4"
  mkdir -p "$out/$name"
  (cd "$out/$name" && env -u LC_ALL -u LC_MESSAGES LANG="$lang" "$build/app/hemline" --headless \
     --data-dir "$out/$device" --content "$build/content" --server "http://127.0.0.1:$port" --script "$script") \
    >"$out/$name.log" 2>&1 || { echo "$name failed:" >&2; tail -n 20 "$out/$name.log" >&2; exit 1; }
}
# record USER_ID: the saved record's JSON.
record() { python3 -c 'import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute("select data from records where user_id=?", (int(sys.argv[2]),)).fetchone()[0])' "$db" "$1"; }
check() { python3 "$here/wardrobe_check.py" "$@" || { echo "wardrobe: record check '$1' failed" >&2; exit 1; }; }

for region in KR GB; do
  lang=C.UTF-8
  [[ "$region" == KR ]] && lang=ko_KR.UTF-8
  dev="device_$region"
  wardrobe_play "first_$region" "$dev" "$lang" "$here/first_start.bot"
  # The newest account is this device's.
  user="$(python3 -c 'import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute("select max(user_id) from records").fetchone()[0])' "$db")"
  [[ "$user" =~ ^[0-9]+$ ]] || { echo "no record for $region" >&2; exit 1; }
  record "$user" >"$out/${region}_0.json"

  wardrobe_play "fitting_$region" "$dev" "$lang" "$here/wardrobe_fitting.bot"
  record "$user" >"$out/${region}_1.json"
  check bought "$out/${region}_0.json" "$out/${region}_1.json"

  # The operator hands the player ten pieces of the bought top (as a support
  # grant would); the next login loads them.
  python3 - "$db" "$user" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
data = json.loads(db.execute("select data from records where user_id=?", (int(sys.argv[2]),)).fetchone()[0])
data["dicWearData"]["11001"]["havePieceCount"] = 10
# and a bottom held up to its sold-out count with three pieces over
data["dicWearData"]["12001"] = {"id": 12001, "getCount": 5, "sendCount": 0, "havePieceCount": 3}
db.execute("update records set data=? where user_id=?", (json.dumps(data, ensure_ascii=False), int(sys.argv[2])))
db.commit()
PY
  # One ticket by the admin tool's mail: with the ten of a new player, one draw and ten.
  "$build/tools/hemline-tool" server --storage "sqlite:$db" mail send --to "$user" --title "Draw ticket" \
    --message "One more ticket for the draw machine" --reward 20:102:1 >>"$out/admin.log"
  record "$user" >"$out/${region}_2.json"
  wardrobe_play "gacha_$region" "$dev" "$lang" "$here/wardrobe_pieces_gacha.bot"
  record "$user" >"$out/${region}_3.json"
  check drawn "$out/${region}_2.json" "$out/${region}_3.json"
  for shot in fitting_$region/fitting_try_on fitting_$region/fitting_buy_popup fitting_$region/fitting_bought_worn \
              gacha_$region/fitting_pieces_popup gacha_$region/gacha_machine gacha_$region/gacha_chances \
              gacha_$region/gacha_one gacha_$region/gacha_ten gacha_$region/gacha_detail gacha_$region/mailbox \
              gacha_$region/gacha_ticket_pack; do
    [[ -s "$out/$shot.png" ]] || { echo "missing screenshot $shot.png" >&2; exit 1; }
  done
done
echo "wardrobe e2e: ok (screenshots in $out)"
