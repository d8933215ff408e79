#!/usr/bin/env bash
# End-to-end account binding against the real server and the local test sign-in
# provider: a guest binds to the provider account "mina" and, after the restart
# and on a fresh data folder, the provider login reaches the same record;
# another guest binding "mina" (which now has data) is told "desc_900038".
#   tests/e2e/bind.sh OUT_DIR      (HEMLINE_BUILD_DIR: the build folder, default build)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${HEMLINE_BUILD_DIR:-$root/build}"
out="${1:?usage: bind.sh OUT_DIR}"
rm -rf "$out"
mkdir -p "$out"
source "$here/lib.sh"
fail() { echo "bind: $*" >&2; exit 1; }

e2e_pack_tables
e2e_start_server

# 1. A guest saves a record, binds it to "mina", restarts and signs in with the provider.
mark="$(e2e_log_mark)"
e2e_play guest guest_device "$here/bind_guest.bot" --bind-popup
guest_log="$(e2e_log_since "$mark")"
guest_user="$(e2e_user_of /userdata/save_data 1 <<<"$guest_log")"
[[ -n "$guest_user" ]] || fail "the guest's record was not saved"
[[ "$(e2e_user_of /auth/bind_login 1 <<<"$guest_log")" == "$guest_user" ]] || fail "the guest account was not bound"
after_bind="$(sed -n '/"path":"\/auth\/bind_login"/,$p' <<<"$guest_log")"
[[ "$(e2e_user_of /userdata/load_data 1 <<<"$after_bind")" == "$guest_user" ]] ||
  fail "after the restart the provider login did not load the guest's record"
[[ -s "$out/guest/lobby_after_bind.png" ]] || fail "missing screenshot lobby_after_bind.png"

# 2. A fresh data folder: the provider login reaches the same record.
mark="$(e2e_log_mark)"
e2e_play provider provider_device "$here/bind_provider_login.bot"
provider_log="$(e2e_log_since "$mark")"
[[ "$(e2e_user_of /userdata/load_data 1 <<<"$provider_log")" == "$guest_user" ]] ||
  fail "the provider login on a fresh device did not reach the bound record"

# 3. Another guest binds "mina", which already has data: refused with its notice.
mark="$(e2e_log_mark)"
e2e_play taken taken_device "$here/bind_taken.bot" --bind-popup
taken_log="$(e2e_log_since "$mark")"
other_user="$(e2e_user_of /userdata/save_data 1 <<<"$taken_log")"
[[ -n "$other_user" && "$other_user" != "$guest_user" ]] || fail "the second guest has no record of its own"
[[ "$(e2e_user_of /auth/bind_login -88 <<<"$taken_log")" == "$other_user" ]] ||
  fail "binding an account with data was not refused with -88"
text="$(sed -n 's/.*"KEY": "desc_900038".*"English": "\([^"]*\)".*/\1/p' "$root/content/texts/textDescriptionList.json")"
[[ -n "$text" ]] || fail "no English text for desc_900038"
grep -qF "hemline: notice: $text" "$out/taken.log" || fail "the player was not shown desc_900038 ($text)"
[[ -s "$out/taken/bind_taken.png" ]] || fail "missing screenshot bind_taken.png"
echo "bind: ok (screenshots in $out)"
