#!/usr/bin/env bash
# End-to-end offerwalls against hemline-server's two stand-in providers: offer
# points become gold exactly once although the game is killed between the
# spend and the grant, and again between the grant and its save.
#   tests/e2e/offerwall.sh OUT_DIR      (HEMLINE_BUILD_DIR: the build folder, default build)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${HEMLINE_BUILD_DIR:-$root/build}"
out="${1:?usage: offerwall.sh OUT_DIR}"
rm -rf "$out"
mkdir -p "$out"
source "$here/lib.sh"
fail() { echo "offerwall: $*" >&2; exit 1; }
db="$out/server/game.db"
saved() {
  python3 - "$db" "$1" "$2" <<'PY'
import json, sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT data FROM records WHERE user_id = ?", (int(sys.argv[3]),)).fetchone()
print(json.dumps(json.loads(row[0]).get(sys.argv[2], "")) if row else "")
PY
}
offer_logs() { "$build/tools/hemline-tool" server --storage "sqlite:$db" cash-log "$1" | grep -c '오퍼월' || true; }
# e2e_killed NAME SCRIPT POINT: a run that must end at the kill point.
e2e_killed() {
  local name="$1" script="$2" point="$3"
  mkdir -p "$out/$name"
  local rc=0
  (cd "$out/$name" && env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 HEMLINE_KILL_AT="$point" "$build/app/hemline" --headless \
     --data-dir "$out/device" --content "$build/content" --server "http://127.0.0.1:$port" --script "$script") \
    >"$out/$name.log" 2>&1 || rc=$?
  [[ $rc -ne 0 ]] && grep -q "killed at $point" "$out/$name.log" || { tail -n 20 "$out/$name.log" >&2; fail "$name did not die at $point"; }
}

e2e_pack_tables
e2e_start_server
e2e_play first device "$here/first_start.bot"
user="$(e2e_user_of /userdata/save_data 1 <"$out/access.log")"
[[ -n "$user" ]] || fail "the first start saved no record"
gold0="$(saved Gold "$user")"

# 200 + 50 points, spent into a receipt, and the game dies before the grant.
e2e_killed earn "$here/offer_earn.bot" offerwall-spent
grep -q '"path":"/testofferwall/tapjoy/spend","result":1' "$out/access.log" || fail "the points were not spent"
[[ "$(saved Gold "$user")" -eq "$gold0" ]] || fail "gold changed before the grant"

# The next start finds the open receipt and grants it once.
e2e_play collect device "$here/offer_collect.bot"
[[ "$(saved Gold "$user")" -eq $((gold0 + 250)) ]] || fail "saved gold $(saved Gold "$user"), expected $((gold0 + 250))"
[[ "$(offer_logs "$user")" -eq 1 ]] || fail "expected one offerwall entry in the currency log"

# Nothing more on the next start; then 100 points more, and a death after the grant.
e2e_killed tapjoy "$here/offer_tapjoy.bot" offerwall-granted
[[ "$(saved Gold "$user")" -eq $((gold0 + 250)) ]] || fail "the grant before the death was saved or doubled"
[[ "$(saved offerwallReceiptList "$user")" == "[]" ]] || fail "the first receipt was not confirmed: $(saved offerwallReceiptList "$user")"

e2e_play collect2 device "$here/offer_collect.bot"
[[ "$(saved Gold "$user")" -eq $((gold0 + 350)) ]] || fail "saved gold $(saved Gold "$user"), expected $((gold0 + 350))"
[[ "$(offer_logs "$user")" -eq 2 ]] || fail "expected two offerwall entries in the currency log"
for shot in earn/offerwall earn/offer_list collect/offer_reward tapjoy/nothing_waiting; do
  [[ -s "$out/$shot.png" ]] || fail "missing screenshot $shot.png"
done
echo "offerwall: ok (screenshots in $out)"
