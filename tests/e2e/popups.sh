#!/usr/bin/env bash
# End-to-end mailbox and coupon against the real server: a mail sent with
# `hemline-tool server mail send` shows in the mailbox and receiving it raises
# the saved gold once; a coupon added with the admin tool, typed (with odd
# bytes) into the coupon popup, grants its tickets once and its second use is
# refused as used; the stand-in rewarded video pays once when watched to the end.
#   tests/e2e/popups.sh OUT_DIR      (HEMLINE_BUILD_DIR: the build folder, default build)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${HEMLINE_BUILD_DIR:-$root/build}"
out="${1:?usage: popups.sh OUT_DIR}"
rm -rf "$out"
mkdir -p "$out"
source "$here/lib.sh"
fail() { echo "popups: $*" >&2; exit 1; }
db="$out/server/game.db"
admin() { "$build/tools/hemline-tool" server --storage "sqlite:$db" "$@"; }
# saved MEMBER USER: a member of the user's saved record, read from the server's database.
saved() {
  python3 - "$db" "$1" "$2" <<'PY'
import json, sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT data FROM records WHERE user_id = ?", (int(sys.argv[3]),)).fetchone()
print(json.loads(row[0]).get(sys.argv[2], "") if row else "")
PY
}

e2e_pack_tables
e2e_start_server

e2e_play first device "$here/first_start.bot"
user="$(e2e_user_of /userdata/save_data 1 <"$out/access.log")"
[[ -n "$user" ]] || fail "the first start saved no record"
gold_before="$(saved Gold "$user")"
tickets_before="$(saved Ticket "$user")"

admin mail send --to "$user" --title "E2E gift" --message "for you" --reward 20:101:777 >/dev/null
admin coupon add --code "쿠폰-E2E#7 ü" --reward 20:102:3 >/dev/null

mark="$(e2e_log_mark)"
e2e_play mail device "$here/popups_mail.bot"
log="$(e2e_log_since "$mark")"
[[ "$(grep -c '"path":"/mail/mail_delete","result":1' <<<"$log")" -eq 1 ]] || fail "the mail was not received exactly once"
[[ "$(saved Gold "$user")" -eq $((gold_before + 777)) ]] || fail "saved gold $(saved Gold "$user"), expected $((gold_before + 777))"
[[ "$(grep -c '"path":"/coupon/use","result":1' <<<"$log")" -eq 1 ]] || fail "the coupon was not used exactly once"
grep -q '"path":"/coupon/check","result":-75' <<<"$log" || fail "the second use was not refused as used (-75)"
[[ "$(saved Ticket "$user")" -eq $((tickets_before + 3)) ]] || fail "saved tickets $(saved Ticket "$user"), expected $((tickets_before + 3))"
[[ "$(admin cash-log "$user" | grep -c '쿠폰')" -eq 1 ]] || fail "expected one coupon entry in the currency log"
for shot in mailbox mail_reward mailbox_after settings coupon_typed coupon_reward coupon_used; do
  [[ -s "$out/mail/$shot.png" ]] || fail "missing screenshot $shot.png"
done

# No ad ever ready: the toast, and no spinner or clip left up.
e2e_play no_ad device "$here/popups_no_ad.bot" --ads-never-ready
# The stand-in video: watched to the end it pays 300 gold once; the cool-down then holds the button.
gold_before="$(saved Gold "$user")"
e2e_play ad device "$here/popups_ad.bot" --ad-seconds 3
[[ "$(saved Gold "$user")" -eq $((gold_before + 300)) ]] || fail "saved gold $(saved Gold "$user") after the ad, expected $((gold_before + 300))"
[[ "$(admin cash-log "$user" | grep -c '광고 시청 보상')" -eq 1 ]] || fail "expected one ad entry in the currency log"
for shot in ad/ad_sheet ad/ad_clip ad/ad_reward ad/ad_cooldown no_ad/no_ad; do
  [[ -s "$out/$shot.png" ]] || fail "missing screenshot $shot.png"
done
echo "popups: ok (screenshots in $out)"
