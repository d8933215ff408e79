// The game API over real HTTP: every route's answer, the global checks, sessions
// and save generations.
#include <gtest/gtest.h>

#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

using nlohmann::json;

// The guest id is the account key: the first login with it creates the account, and a second
// client sending the same id gets the same user_id. A different random id must lead to a different
// user_id.
TEST_P(ServerTest, GuestLoginCreatesOnceAndReturnsTheSameAccount) {
  const std::string guest = RandomGuestId();
  GameClient first(port()), again(port());
  json a = first.Login("guest", guest);
  ASSERT_EQ(a["result"], 1) << a;
  // These five fields are strings, is_block included: it carries "Y" or "N" rather than a JSON
  // boolean.
  for (const char* field : {"access_token", "user_id", "user_nick", "is_block", "block_message"})
    EXPECT_TRUE(a["res_data"][field].is_string()) << field;
  EXPECT_EQ(a["res_data"]["is_block"], "N");
  EXPECT_EQ(again.Login("guest", guest)["res_data"]["user_id"], first.userId);
  GameClient other(port());
  EXPECT_NE(other.Login("guest", RandomGuestId())["res_data"]["user_id"], first.userId);
}

// Each header case changes one header of an otherwise working player, so the result can only come
// from that header. The "<drop>" cases expect -68, while a package that is present but not
// accepted gets -66.
TEST_P(ServerTest, GlobalChecksComeBeforeTheRoute) {
  GameClient player = NewPlayer();
  struct Case {
    const char* header;
    const char* value;
    int result;
  } cases[] = {
      {"package", "<drop>", -68},     {"device_uuid", "<drop>", -68},  {"app_ver", "<drop>", -68},
      {"device_type", "<drop>", -68}, {"access_token", "<drop>", -68}, {"package", "com.other.game", -66},
  };
  for (const auto& c : cases) {
    // The probe is a fresh copy, so it keeps the player's session and an override from one case
    // does not carry over to the next.
    GameClient probe = player;
    probe.headerOverrides[c.header] = c.value;
    EXPECT_EQ(probe.Call("/mail/mail_load", {{"USER_ID", player.userId}})["result"], c.result)
        << c.header << "=" << c.value;
  }
  // This client never logs in, so the call shows two things: the second package name is accepted,
  // and /util/time answers without a session.
  GameClient global(port(), "com.hemline.game_gb");
  EXPECT_EQ(global.Call("/util/time", {{"CLI_DATE", "2024-01-01 00:00:00"}})["result"], 1);

  // Maintenance is server state, not client state. It has to be switched off again before the
  // version cases, which could otherwise be answered by -99.
  admin->SetMaintenance(true, "back at 10:00");
  json closed = player.Call("/userdata/load_data", {{"USER_ID", player.userId}, {"CHANNEL", 1}});
  EXPECT_EQ(closed["result"], -99);
  EXPECT_EQ(closed["res_data"]["message"], "back at 10:00");
  admin->SetMaintenance(false, "");

  // Versions compare part by part as numbers, not as text: 1.9.9 is below 1.10.0 because 9 < 10,
  // although "9" sorts after "1". A missing part counts as zero, so 1.10 equals 1.10.0 and passes.
  admin->SetMinVersion("1.10.0");
  for (auto [version, result] :
       std::vector<std::pair<std::string, int>>{{"1.9.9", -97}, {"1.10", 1}, {"1.10.0", 1}, {"2.0", 1}}) {
    GameClient c(port(), "com.hemline.game", version);
    // An empty CLI_DATE is accepted here, whereas leaving the field out is refused with -67 in the
    // next test: the field must be present but may be empty.
    EXPECT_EQ(c.Call("/util/time", {{"CLI_DATE", ""}})["result"], result) << version;
  }
}

// The calls go out with a valid session, so -67 has to come from the check of the body. The last
// case sends USER_ID as the number 1 and still expects -67, not -98: the type is checked before
// the id is compared with the session.
TEST_P(ServerTest, MissingOrMistypedFieldsAreRefusedPerRoute) {
  GameClient p = NewPlayer();
  const json id = p.userId;
  // The type rules differ per route. /log/user_cash_log wants CHANGE_AMOUNT as numeric text, so
  // both "ten" and the number 10 fail, while /rank/rank_regist wants RANK_POINT as a number and
  // refuses "9".
  struct Case {
    const char* path;
    json body;
  } cases[] = {
      {"/auth/login", {{"LOGIN_TYPE", "guest"}}},
      {"/auth/login", {{"LOGIN_TYPE", "X"}, {"AUTH_ID", RandomGuestId()}}},
      {"/auth/login", {{"LOGIN_TYPE", "guest"}, {"AUTH_ID", "short"}}},
      {"/auth/login", {{"LOGIN_TYPE", 1}, {"AUTH_ID", RandomGuestId()}}},
      {"/userdata/load_data", {{"USER_ID", id}}},
      {"/userdata/load_data", {{"USER_ID", id}, {"CHANNEL", "1"}}},
      {"/userdata/save_data", {{"USER_ID", id}, {"USER_DATA", "{}"}, {"DATA_VERSION", 1}, {"CHANNEL", 1}}},
      {"/userdata/save_data", {{"USER_ID", id}, {"USER_DATA", json::array()}, {"DATA_VERSION", 1}, {"CHANNEL", 1}}},
      {"/userdata/save_data", {{"USER_ID", id}, {"USER_DATA", json::object()}, {"DATA_VERSION", "1"}, {"CHANNEL", 1}}},
      {"/mail/mail_delete", {{"USER_ID", id}, {"DELETE_MAILS", json::array()}}},
      {"/mail/mail_delete", {{"USER_ID", id}, {"DELETE_MAILS", {"1"}}}},
      {"/mail/mail_read", {{"USER_ID", id}}},
      {"/coupon/check", {{"USER_ID", id}, {"COUPON_ID", 5}}},
      {"/util/time", json::object()},
      {"/common/notice", {{"COUNT", "3"}}},
      {"/log/user_cash_log",
       {{"USER_ID", id},
        {"TAG", "t"},
        {"CASH_TYPE", "c"},
        {"CHANGE_AMOUNT", "ten"},
        {"AMOUNT", "1"},
        {"EXP", ""},
        {"CHANNEL", 1}}},
      {"/log/user_cash_log",
       {{"USER_ID", id},
        {"TAG", "t"},
        {"CASH_TYPE", "c"},
        {"CHANGE_AMOUNT", 10},
        {"AMOUNT", "1"},
        {"EXP", ""},
        {"CHANNEL", 1}}},
      {"/rank/rank_regist",
       {{"USER_ID", id}, {"NICK", "n"}, {"RANK_TAG", "Default"}, {"CHANNEL", 1}, {"RANK_POINT", "9"}}},
      {"/userinfo/regist_nick", {{"USER_ID", id}, {"USER_NICK", ""}}},
      {"/mail/mail_load", {{"USER_ID", 1}}},
  };
  for (const auto& c : cases) {
    json answer = p.Call(c.path, c.body);
    EXPECT_EQ(answer["result"], -67) << c.path << " " << c.body << " -> " << answer;
  }
  // These bodies never reach the field checks of a route: empty, not JSON, valid JSON that is not
  // an object, cut short, and a complete object followed by more text. The last one shows that the
  // whole body has to parse, not just its start.
  for (const char* raw : {"", "not json", "[1,2]", "\"text\"", "{\"USER_ID\":", "{\"a\":1}{"}) {
    HttpResult r = p.Raw("/mail/mail_load", raw);
    EXPECT_EQ(r.Json()["result"], -67) << raw;
  }
}

// The session token decides who is acting, and the USER_ID in the body must belong to it. B first
// gets a record, a coupon and a mail, so a call that wrongly went through would have something to
// change.
TEST_P(ServerTest, ASessionOnlyActsForItsOwnPlayer) {
  GameClient a = NewPlayer(), b = NewPlayer();
  ASSERT_EQ(b.Save({{"coins", 7}})["result"], 1);
  ASSERT_TRUE(admin->AddCoupon({"ONLYB", {{"20", "101", "5"}}, 0, 1, 0}));
  const int64_t mail = admin->SendMail({b.userId, "t", "m", {{"20", "101", "1"}}, 0, 4102444800});

  GameClient forged = a;  // A's token, B's id
  forged.userId = b.userId;
  // The forged client also carries B's current save version. Without it, save_data could refuse
  // the call as stale with -69 and the session check would go untested.
  forged.version = b.version;
  const json bid = b.userId;
  // The bodies are complete and correctly typed, so -67 cannot hide the expected -98.
  for (auto [path, body] : std::vector<std::pair<std::string, json>>{
           {"/userdata/load_data", {{"USER_ID", bid}, {"CHANNEL", 1}}},
           {"/userdata/save_data",
            {{"USER_ID", bid}, {"USER_DATA", {{"coins", 0}}}, {"DATA_VERSION", b.version}, {"CHANNEL", 1}}},
           {"/mail/mail_load", {{"USER_ID", bid}}},
           {"/mail/mail_delete", {{"USER_ID", bid}, {"DELETE_MAILS", {mail}}}},
           {"/coupon/use", {{"USER_ID", bid}, {"COUPON_ID", "ONLYB"}}},
           {"/auth/delete", {{"USER_ID", bid}, {"CHANNEL", 1}}},
       }) {
    EXPECT_EQ(forged.Call(path, body)["result"], -98) << path;
  }
  GameClient noToken = b;
  // The three tokens are an empty one, a made-up one in token form, and B's own token with its
  // last character replaced. That character becomes '1' if it was '0' and '0' otherwise, so the
  // result is certain to differ from the real token.
  for (const std::string& bad : std::vector<std::string>{
           "", "s1.1.99999999999.00", b.token.substr(0, b.token.size() - 1) + (b.token.back() == '0' ? "1" : "0")}) {
    noToken.token = bad;
    EXPECT_EQ(noToken.Call("/mail/mail_load", {{"USER_ID", bid}})["result"], -98) << bad;
  }
  // Nothing of B's changed: record, mail and coupon are all still there.
  json loaded = b.Load();
  EXPECT_EQ(loaded["res_data"]["DATA"], (json{{"coins", 7}}));
  EXPECT_EQ(b.Call("/mail/mail_load", {{"USER_ID", bid}})["res_data"].size(), 1u);
  // The coupon allows one use per player, so success here proves that the forged call did not use
  // it up.
  EXPECT_EQ(b.Call("/coupon/use", {{"USER_ID", bid}, {"COUPON_ID", "ONLYB"}})["result"], 1);
}

// A later load hands out a higher version, and a save counts only with the newest one. The phone
// loads and saves twice, the tablet loads, and from then on the phone's version is refused with
// -69 until it loads again.
TEST_P(ServerTest, TheLaterLoadWinsAndAStaleSaveChangesNothing) {
  const std::string guest = RandomGuestId();
  GameClient phone(port()), tablet(port());
  phone.Login("guest", guest);
  tablet.Login("guest", guest);
  json first = phone.Load();
  EXPECT_EQ(first["res_data"]["DATA"], json::object());  // a new player
  ASSERT_EQ(phone.Save({{"step", 1}})["result"], 1);
  ASSERT_EQ(phone.Save({{"step", 2}})["result"], 1);  // the version stays valid for many saves
  ASSERT_EQ(tablet.Load()["res_data"]["DATA"], (json{{"step", 2}}));
  EXPECT_GT(tablet.version, phone.version);
  // The tablet has not saved anything yet: its load alone is enough to make the phone's version
  // stale.
  json stale = phone.Save({{"step", 99}});
  EXPECT_EQ(stale["result"], -69);
  // The tablet's version still works after the phone's refused save, so a refusal does not move
  // the version on.
  ASSERT_EQ(tablet.Save({{"step", 3}})["result"], 1);
  GameClient check(port());
  check.Login("guest", guest);
  EXPECT_EQ(check.Load()["res_data"]["DATA"], (json{{"step", 3}}));
  // A version of -1 gets the same -69 as an outdated one; it does not switch the check off.
  GameClient never = phone;
  never.version = -1;
  EXPECT_EQ(never.Save({{"step", 5}})["result"], -69);
}

// Three kinds of oversized or malformed save are tried after a good one, and the closing load must
// still return the good record.
TEST_P(ServerTest, RecordsOverTheLimitOrNotObjectsAreNotStored) {
  GameClient p = NewPlayer();
  ASSERT_EQ(p.Save({{"keep", true}})["result"], 1);
  // The blob has 300 * 1024 = 307200 characters against a limit of 262144. It is over the record
  // limit yet small enough to reach the route, which answers in JSON and names the limit.
  json big = {{"blob", std::string(300 * 1024, 'x')}};  // the test server's limit is 256 KiB
  json answer = p.Save(big);
  EXPECT_EQ(answer["result"], -67);
  EXPECT_NE(answer["res_data"]["message"].get<std::string>().find("262144"), std::string::npos);
  // Far beyond the body limit: refused at the HTTP layer, and the server keeps serving.
  HttpResult huge = p.Raw("/userdata/save_data", std::string(2 * 1024 * 1024, '{'));
  // Only the HTTP status is compared, because a refusal at this layer need not carry the game's
  // JSON answer.
  EXPECT_NE(huge.status, 200);
  // The 5000 brackets are never closed, so the body is invalid JSON as well as deeply nested. It
  // must come back as an ordinary -67.
  std::string deep(5000, '[');
  EXPECT_EQ(p.Raw("/userdata/save_data", "{\"USER_DATA\":" + deep + "}").Json()["result"], -67);
  EXPECT_EQ(p.Load()["res_data"]["DATA"], (json{{"keep", true}}));
}

// The strings mix SQL quoting, placeholders, a path, Hangul and a control character. They go
// through the record, coupon, log and login routes and must be handled as plain text in each.
TEST_P(ServerTest, HostileStringsAreStoredVerbatimNeverExecuted) {
  GameClient p = NewPlayer();
  const std::vector<std::string> hostile = {"'; DROP TABLE records; --", "\" OR 1=1 --", "$1 $$ \\x00 %s %n",
                                            "../../etc/passwd", "한글 ✓ \u0001"};
  // The length has to be given: built from the literal alone, the string would end at the NUL
  // after three characters instead of holding all eight.
  const std::string nul("nul\0byte", 8);
  json record = {{"nul", nul}};
  for (size_t i = 0; i < hostile.size(); ++i) record["k" + std::to_string(i)] = hostile[i];
  // Record keys are stored as well as values, so one of the strings is also used as a key.
  record[hostile[0]] = hostile[1];
  // The record may contain a NUL inside a JSON string, unlike the log's TAG further down, which is
  // refused for it.
  ASSERT_EQ(p.Save(record)["result"], 1);
  EXPECT_EQ(p.Load()["res_data"]["DATA"], record);

  for (const auto& s : hostile) {
    // -77 is the answer for an unknown code, so the text was looked up literally and matched no
    // coupon.
    EXPECT_EQ(p.Call("/coupon/check", {{"USER_ID", p.userId}, {"COUPON_ID", s}})["result"], -77);
    EXPECT_EQ(p.Call("/log/user_cash_log", {{"USER_ID", p.userId},
                                            {"TAG", s},
                                            {"CASH_TYPE", s},
                                            {"CHANGE_AMOUNT", "-5"},
                                            {"AMOUNT", "10"},
                                            {"EXP", s},
                                            {"CHANNEL", 1}})["result"],
              1);
    // The random suffix makes the guest id new to the server while keeping the special characters
    // at its start.
    GameClient guest(port());
    EXPECT_EQ(guest.Login("guest", s + RandomGuestId())["result"], 1);
  }
  // A NUL cannot be kept in every engine's text columns: refused rather than cut short.
  EXPECT_EQ(p.Call("/log/user_cash_log", {{"USER_ID", p.userId},
                                          {"TAG", nul},
                                          {"CASH_TYPE", ""},
                                          {"CHANGE_AMOUNT", "1"},
                                          {"AMOUNT", "1"},
                                          {"EXP", ""},
                                          {"CHANNEL", 1}})["result"],
            -67);
  auto log = admin->CashLog(p.userId, 100);
  // One row per string, five in all: the refused entry with the NUL must not have left a row
  // behind.
  ASSERT_EQ(log.size(), hostile.size());
  for (size_t i = 0; i < hostile.size(); ++i) EXPECT_EQ(log[i].tag, hostile[i]);
  // The bytes FF and FE never occur in UTF-8. The whole body is refused although they sit in a
  // field this route does not need.
  EXPECT_EQ(p.Raw("/mail/mail_load", "{\"USER_ID\":\"" + p.userId + "\",\"x\":\"\xff\xfe\"}").Json()["result"], -67);
  EXPECT_EQ(p.Load()["res_data"]["DATA"], record);
}

// Listing, reading and deleting are separate steps. Reading works once and then gives -79, but
// leaves the mail in the box, so deleting it afterwards still succeeds; a second delete gives -78.
TEST_P(ServerTest, MailIsListedOnceAndReceivedOnce) {
  GameClient p = NewPlayer(), other = NewPlayer();
  const int64_t direct = admin->SendMail({p.userId, "Gift", "For you", {{"20", "101", "500"}}, 0, 4102444800});
  // An empty user id addresses the mail to everyone, so it shows up for both players here.
  const int64_t bundle = admin->SendMail({"", "Sale", "Everyone", {{"0", "5", "2"}}, 0, 4102444800});
  // The last value is the expiry time. 1000 is long past, so this mail is left out and two of the
  // three sent are listed.
  admin->SendMail({p.userId, "Old", "expired", {{"20", "101", "1"}}, 0, 1000});
  json list = p.Call("/mail/mail_load", {{"USER_ID", p.userId}});
  ASSERT_EQ(list["result"], 1);
  ASSERT_EQ(list["res_data"].size(), 2u) << list;
  // The reference points into list, which must stay unchanged while m is in use. The mail sent
  // first comes first.
  const json& m = list["res_data"][0];
  EXPECT_EQ(m["MAIL_NO"], direct);
  EXPECT_EQ(m["EXPIRE_END_DT"].get<std::string>().size(), 19u);  // yyyy-MM-dd HH:mm:ss
  EXPECT_EQ(m["MAIL_INFO"]["title"], "Gift");
  EXPECT_EQ(m["MAIL_INFO"]["message"], "For you");
  // The reward fields come back as strings, the count included. json::array states that a
  // one-element array is meant instead of leaving the nested braces to be interpreted.
  EXPECT_EQ(m["MAIL_INFO"]["item"], (json::array({{{"key", "20"}, {"detail_key", "101"}, {"count", "500"}}})));
  EXPECT_EQ(list["res_data"][1]["MAIL_INFO"]["item"][0]["key"], "0");
  EXPECT_EQ(other.Call("/mail/mail_load", {{"USER_ID", other.userId}})["res_data"].size(), 1u);  // only the one to all

  EXPECT_EQ(p.Call("/mail/mail_read", {{"USER_ID", p.userId}, {"READ_MAILS", {direct}}})["result"], 1);
  EXPECT_EQ(p.Call("/mail/mail_read", {{"USER_ID", p.userId}, {"READ_MAILS", {direct}}})["result"], -79);
  EXPECT_EQ(p.Call("/mail/mail_delete", {{"USER_ID", p.userId}, {"DELETE_MAILS", {direct}}})["result"], 1);
  EXPECT_EQ(p.Call("/mail/mail_delete", {{"USER_ID", p.userId}, {"DELETE_MAILS", {direct}}})["result"], -78);
  // All or nothing: a list with one gone mail leaves the other one in the box.
  EXPECT_EQ(p.Call("/mail/mail_delete", {{"USER_ID", p.userId}, {"DELETE_MAILS", {bundle, direct}}})["result"], -78);
  // The shared mail is still listed because the mixed delete before it failed as a whole.
  EXPECT_EQ(p.Call("/mail/mail_load", {{"USER_ID", p.userId}})["res_data"].size(), 1u);
  EXPECT_EQ(other.Call("/mail/mail_delete", {{"USER_ID", other.userId}, {"DELETE_MAILS", {direct}}})["result"], -78);
  // Deleting a mail sent to everyone removes it for this player only: p can still delete it in the
  // next line.
  EXPECT_EQ(other.Call("/mail/mail_delete", {{"USER_ID", other.userId}, {"DELETE_MAILS", {bundle}}})["result"], 1);
  EXPECT_EQ(p.Call("/mail/mail_delete", {{"USER_ID", p.userId}, {"DELETE_MAILS", {bundle}}})["result"], 1);
}

TEST_P(ServerTest, CouponCodesFollowTheirLimits) {
  GameClient p = NewPlayer(), q = NewPlayer();
  // After the code and its rewards come the limit over all players, the limit per player and the
  // expiry time. A zero total limit or a zero expiry means none.
  ASSERT_TRUE(admin->AddCoupon({"WELCOME", {{"20", "102", "3"}, {"10", "7", "1"}}, 0, 1, 0}));
  ASSERT_TRUE(admin->AddCoupon({"OLD", {{"20", "101", "1"}}, 0, 1, 1000}));
  ASSERT_TRUE(admin->AddCoupon({"TWICE", {{"20", "101", "1"}}, 0, 2, 0}));
  ASSERT_TRUE(admin->AddCoupon({"FIRST1", {{"20", "101", "1"}}, 1, 1, 0}));
  // An existing code cannot be added again, and the rewards checked below are still those of the
  // first one.
  ASSERT_FALSE(admin->AddCoupon({"WELCOME", {{"20", "101", "1"}}, 0, 1, 0}));
  auto check = [&](GameClient& c, const char* code) {
    return c.Call("/coupon/check", {{"USER_ID", c.userId}, {"COUPON_ID", code}})["result"].get<int>();
  };
  auto use = [&](GameClient& c, const char* code) {
    return c.Call("/coupon/use", {{"USER_ID", c.userId}, {"COUPON_ID", code}});
  };
  EXPECT_EQ(check(p, "NOPE"), -77);
  EXPECT_EQ(check(p, "welcome"), -77);  // codes are exact
  EXPECT_EQ(check(p, "OLD"), -76);
  // Checking does not spend the coupon: the use that follows still succeeds.
  EXPECT_EQ(check(p, "WELCOME"), 1);
  json used = use(p, "WELCOME");
  ASSERT_EQ(used["result"], 1);
  EXPECT_EQ(used["res_data"]["resResult"]["COUPON_ITEM"],
            (json::array({{{"key", "20"}, {"detail_key", "102"}, {"count", "3"}},
                          {{"key", "10"}, {"detail_key", "7"}, {"count", "1"}}})));
  EXPECT_EQ(check(p, "WELCOME"), -75);
  EXPECT_EQ(use(p, "WELCOME")["result"], -75);
  EXPECT_EQ(use(q, "WELCOME")["result"], 1);  // per player
  EXPECT_EQ(use(p, "TWICE")["result"], 1);
  EXPECT_EQ(use(p, "TWICE")["result"], 1);
  // The per-player limit is 2, so two uses answer 1 and the third answers -75.
  EXPECT_EQ(use(p, "TWICE")["result"], -75);
  // FIRST1 allows a single use over all players. Once p has taken it, q gets -75 without having
  // used it, the same code as for a player's own limit.
  EXPECT_EQ(use(p, "FIRST1")["result"], 1);
  EXPECT_EQ(use(q, "FIRST1")["result"], -75);  // the global limit
  EXPECT_EQ(use(q, "OLD")["result"], -76);
}

// Binding links a guest account to a provider account, so a later provider login reaches the same
// user id and record. An account takes one binding, and a provider account belongs to one player.
TEST_P(ServerTest, BindingAGuestToAProviderAccount) {
  GameClient guest = NewPlayer();
  ASSERT_EQ(guest.Save({{"progress", 42}})["result"], 1);
  // The test provider issues a token for one login type and account. Login and binding take this
  // token as AUTH_ID, not the account name.
  auto providerToken = [&](const std::string& type, const std::string& account) {
    json r = HttpPost(port(), "/testprovider/signin", json{{"LOGIN_TYPE", type}, {"ACCOUNT", account}}.dump()).Json();
    return r["res_data"]["token"].get<std::string>();
  };
  auto bind = [&](GameClient& c, const std::string& type, const std::string& token) {
    return c.Call("/auth/bind_login", {{"LOGIN_TYPE", type}, {"AUTH_ID", token}, {"USER_ID", c.userId}})["result"]
        .get<int>();
  };
  const std::string alice = providerToken("G", "alice");
  EXPECT_EQ(bind(guest, "G", "forged-token"), -98);
  EXPECT_EQ(bind(guest, "G", providerToken("F", "alice")), -98);  // a token is for one provider only
  EXPECT_EQ(bind(guest, "guest", RandomGuestId()), -85);
  // Success after three refusals shows that a failed attempt leaves the guest unbound.
  ASSERT_EQ(bind(guest, "G", alice), 1);
  EXPECT_EQ(bind(guest, "F", providerToken("F", "alice")), -87);

  GameClient google(port());
  ASSERT_EQ(google.Login("G", alice)["result"], 1);
  EXPECT_EQ(google.userId, guest.userId);
  google.Load();
  EXPECT_EQ(google.Load()["res_data"]["DATA"], (json{{"progress", 42}}));
  // -87 is about the player's account, which is bound already. The -88 further down is the other
  // side: the provider account belongs to another player.
  EXPECT_EQ(bind(google, "A", providerToken("A", "bob")), -87);

  GameClient bob(port());
  ASSERT_EQ(bob.Login("A", providerToken("A", "bob"))["result"], 1);  // bob has his own account now
  GameClient guest2 = NewPlayer();
  EXPECT_EQ(bind(guest2, "A", providerToken("A", "bob")), -88);
  EXPECT_EQ(bind(bob, "G", providerToken("G", "carol")), -87);  // a provider account is bound already
  GameClient forged(port());
  EXPECT_EQ(forged.Login("G", "alice")["result"], -98);  // the provider's user id alone is not enough
}

TEST_P(ServerTest, BlockedAndStoppedAccounts) {
  const std::string id = RandomGuestId();
  GameClient p(port());
  p.Login("guest", id);
  // The load gives p a current save version, so the refused saves below are not explained by a
  // missing one.
  p.Load();
  ASSERT_TRUE(admin->SetBlocked(p.userId, true, "cheating"));
  GameClient again(port());
  json blocked = again.Login("guest", id);
  // A blocked login still answers 1. The client has to read is_block, and the empty access_token
  // leaves it without a session.
  ASSERT_EQ(blocked["result"], 1);
  EXPECT_EQ(blocked["res_data"]["is_block"], "Y");
  EXPECT_EQ(blocked["res_data"]["block_message"], "cheating");
  EXPECT_EQ(blocked["res_data"]["access_token"], "");
  EXPECT_EQ(p.Save({{"x", 1}})["result"], -98);  // an earlier session no longer saves
  ASSERT_TRUE(admin->SetBlocked(p.userId, false, ""));
  EXPECT_EQ(again.Login("guest", id)["res_data"]["is_block"], "N");
  ASSERT_TRUE(admin->StopAccount(p.userId));
  // Stopping differs from blocking: the login itself fails with -89 instead of answering 1 with a
  // flag.
  EXPECT_EQ(again.Login("guest", id)["result"], -89);
  // For the same stopped account, mail_load answers -89 but save_data answers -98, so a client has
  // to expect either code.
  EXPECT_EQ(p.Call("/mail/mail_load", {{"USER_ID", p.userId}})["result"], -89);
  EXPECT_EQ(p.Save({{"x", 1}})["result"], -98);
}

TEST_P(ServerTest, TheEventServerRefusesBlockedStoppedAndDeletedAccounts) {
  // This request bypasses GameClient.Call and sends just the user id in the body and the session
  // token as a header.
  auto eventCheck = [&](const GameClient& c) {
    return HttpPost(port(), "/is_enable_user", json{{"USER_ID", c.userId}}.dump(), {{"access_token", c.token}})
        .Json()["result"];
  };
  GameClient blocked = NewPlayer(), stopped = NewPlayer(), deleted = NewPlayer();
  // All three accounts pass first, so the refusals below can only come from the change of state
  // made in between.
  for (const GameClient* c : {&blocked, &stopped, &deleted}) ASSERT_EQ(eventCheck(*c), 1);
  ASSERT_TRUE(admin->SetBlocked(blocked.userId, true, "cheating"));
  ASSERT_TRUE(admin->StopAccount(stopped.userId));
  ASSERT_EQ(deleted.Call("/auth/delete", {{"USER_ID", deleted.userId}, {"CHANNEL", 1}})["result"], 1);
  // Their sessions are still genuine; the accounts are what refuse.
  EXPECT_EQ(eventCheck(blocked), -98);
  EXPECT_EQ(eventCheck(stopped), -89);
  EXPECT_EQ(eventCheck(deleted), -98);
}

TEST_P(ServerTest, RankScoresAndNicknamesAreBounded) {
  GameClient p = NewPlayer();
  // The score is passed as json so that integers and doubles reach the route as written.
  auto rank = [&](const json& points) {
    return p.Call("/rank/rank_regist", {{"USER_ID", p.userId},
                                        {"NICK", "x"},
                                        {"RANK_TAG", "Default"},
                                        {"CHANNEL", 1},
                                        {"RANK_POINT", points}})["result"];
  };
  EXPECT_EQ(rank(0), 1);
  EXPECT_EQ(rank(1e9), 1);  // the configured ceiling
  // Both bounds are inclusive: 0 and 1e9 pass, -1 and 1e9 + 1 do not. A double holds 1e9 + 1
  // exactly, so the ceiling is tested to the unit.
  for (const json& bad : {json(1e308), json(1e9 + 1), json(-1), json(-1e308)}) EXPECT_EQ(rank(bad), -67) << bad;
  // The stored score is still 1e9, so the refused 1e308 did not replace it as a new best.
  json board = p.Call("/rank/rank_list", {{"USER_ID", p.userId}, {"RANK_TAG", "Default"}, {"CHANNEL", 1}});
  EXPECT_EQ(board["res_data"]["my_rank"]["RANK_POINT"], 1e9);

  struct Case {
    std::string sent;
    int result;
    std::string stored;
  };
  // Outer spaces are trimmed before the test for an empty name, so a lone space fails while the
  // inner one in "Jo on" stays. Control and direction characters cause a refusal instead of being
  // removed. The last literal is split because "\x85b" would be read as a single hex escape.
  const Case cases[] = {
      {"  Mina  ", 1, "Mina"},
      {"\u3000하나\u00a0", 1, "하나"},  // ideographic and no-break spaces trimmed
      {"Jo on", 1, "Jo on"},
      {" ", -67, ""},
      {"\u3000", -67, ""},
      {"", -67, ""},
      {"a\tb", -67, ""},
      {"evil\u202egnp.exe", -67, ""},  // right-to-left override
      {"\u2066x\u2069", -67, ""},      // directional isolates
      {"a\u200fb", -67, ""},           // right-to-left mark
      {"a\xc2\x85"
       "b",
       -67, ""},  // C1 control (NEL)
  };
  for (const Case& c : cases) {
    GameClient q = NewPlayer();
    json answer = q.Call("/userinfo/regist_nick", {{"USER_ID", q.userId}, {"USER_NICK", c.sent}});
    EXPECT_EQ(answer["result"], c.result) << c.sent;
    if (c.result == 1) {
      EXPECT_EQ(answer["res_data"]["USER_NICK"], c.stored) << c.sent;
      // The trimmed name must be in the account itself, not just in the answer.
      EXPECT_EQ(admin->FindAccount(q.userId)->nick, c.stored) << c.sent;
    }
  }
}

TEST_P(ServerTest, TheOtherRoutesAnswerWithTheFieldsTheGameReads) {
  GameClient p = NewPlayer(), q = NewPlayer();
  json time = p.Call("/util/time", {{"CLI_DATE", "2024-05-01 10:00:00"}});
  ASSERT_EQ(time["result"], 1);
  EXPECT_EQ(time["res_data"]["datetime"].get<std::string>().size(), 19u);

  admin->AddNotice("first");
  const int64_t hidden = admin->AddNotice("hidden");
  admin->AddNotice("third");
  // A disabled notice is left out rather than returned with another flag, so COUNT 3 yields two
  // notices, the newest first.
  admin->SetNoticeEnabled(hidden, false);
  json notices = p.Call("/common/notice", {{"COUNT", 3}});
  ASSERT_EQ(notices["result"], 1);
  EXPECT_EQ(notices["res_data"]["resResult"],
            (json::array({{{"ENABLE_YN", "Y"}, {"MESSAGE", "third"}}, {{"ENABLE_YN", "Y"}, {"MESSAGE", "first"}}})));

  EXPECT_EQ(p.Call("/log/user_cash_log", {{"USER_ID", p.userId},
                                          {"TAG", "쿠폰"},
                                          {"CASH_TYPE", "골드"},
                                          {"CHANGE_AMOUNT", "50"},
                                          {"AMOUNT", "1000"},
                                          {"EXP", "쿠폰 보상"},
                                          {"CHANNEL", 1}})["result"],
            1);
  auto log = admin->CashLog(p.userId, 10);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].cashType, "골드");
  EXPECT_EQ(log[0].amount, "1000");

  EXPECT_EQ(p.Call("/event/eventstate", json::object())["result"], 1);

  EXPECT_EQ(p.Call("/userinfo/regist_nick", {{"USER_ID", p.userId}, {"USER_NICK", "Mina"}})["res_data"]["USER_NICK"],
            "Mina");
  // Nicknames are unique: a name that another player holds gives -86, and q can then still
  // register a different one.
  EXPECT_EQ(q.Call("/userinfo/regist_nick", {{"USER_ID", q.userId}, {"USER_NICK", "Mina"}})["result"], -86);
  EXPECT_EQ(q.Call("/userinfo/regist_nick", {{"USER_ID", q.userId}, {"USER_NICK", "Joon"}})["result"], 1);

  auto rank = [&](GameClient& c, double points) {
    return c.Call("/rank/rank_regist", {{"USER_ID", c.userId},
                                        {"NICK", "x"},
                                        {"RANK_TAG", "Default"},
                                        {"CHANNEL", 1},
                                        {"RANK_POINT", points}})["result"];
  };
  EXPECT_EQ(rank(p, 10.5), 1);
  EXPECT_EQ(rank(q, 20), 1);
  // p scores 10.5 and then 5, and keeps 10.5. With q at 20, p is second.
  EXPECT_EQ(rank(p, 5), 1);  // the best score stays
  json board = p.Call("/rank/rank_list", {{"USER_ID", p.userId}, {"RANK_TAG", "Default"}, {"CHANNEL", 1}});
  ASSERT_EQ(board["result"], 1);
  ASSERT_EQ(board["res_data"]["list"].size(), 2u);
  // The list shows the registered nickname, not the "x" sent along with the score.
  EXPECT_EQ(board["res_data"]["list"][0]["USER_NICK"], "Joon");
  EXPECT_EQ(board["res_data"]["my_rank"]["RANK"], 2);
  EXPECT_EQ(board["res_data"]["my_rank"]["RANK_POINT"], 10.5);

  // The event server's payment check carries the session token too.
  ASSERT_TRUE(admin->SetPayment(p.userId, 12000));
  json paid =
      HttpPost(port(), "/is_enable_user", json{{"USER_ID", p.userId}}.dump(), {{"access_token", p.token}}).Json();
  EXPECT_EQ(paid["purchase_info"]["PRICE"], "12000");
  // A genuine token of another player does not open p's payment data.
  EXPECT_EQ(HttpPost(port(), "/is_enable_user", json{{"USER_ID", p.userId}}.dump(), {{"access_token", q.token}})
                .Json()["result"],
            -98);
  // A player without a recorded payment gets the price "0" as text, not a missing field.
  EXPECT_EQ(HttpPost(port(), "/is_enable_user", json{{"USER_ID", q.userId}}.dump(), {{"access_token", q.token}})
                .Json()["purchase_info"]["PRICE"],
            "0");

  const std::string guestId = RandomGuestId();
  GameClient leaving(port());
  leaving.Login("guest", guestId);
  leaving.Load();
  EXPECT_EQ(leaving.Call("/auth/delete", {{"USER_ID", leaving.userId}, {"CHANNEL", 1}})["result"], 1);
  // Deleting the account also ends its session, so the old token is refused at once.
  EXPECT_EQ(leaving.Load()["result"], -98);
  GameClient fresh(port());
  fresh.Login("guest", guestId);
  EXPECT_NE(fresh.userId, leaving.userId);  // the same guest id starts over
}

TEST_P(ServerTest, OperationsEndpointsAndTheAccessLog) {
  GameClient p = NewPlayer();
  // The metrics check below expects a count of 1 for this route, so this has to stay the only save
  // in the test. The field name is searched for in the access log later.
  p.Save({{"secret_record_field", 1}});
  HttpResult health = HttpPost(port(), "/healthz", "", {}, "GET");
  EXPECT_EQ(health.status, 200);
  HttpResult metrics = HttpPost(port(), "/metrics", "", {}, "GET");
  EXPECT_NE(metrics.body.find("hemline_requests_total{route=\"/userdata/save_data\",status=\"200\"} 1"),
            std::string::npos)
      << metrics.body;
  EXPECT_NE(metrics.body.find("hemline_results_total{result=\"1\"}"), std::string::npos);
  // "+Inf" is the last bucket of a Prometheus histogram and counts every observation.
  EXPECT_NE(metrics.body.find("hemline_request_seconds_bucket{le=\"+Inf\"}"), std::string::npos);
  EXPECT_NE(metrics.body.find("hemline_commit_writes_count"), std::string::npos);
  // An unknown path gives 404, while a known path called with the wrong method gives 405.
  EXPECT_EQ(HttpPost(port(), "/nowhere", "").status, 404);
  EXPECT_EQ(HttpPost(port(), "/userdata/load_data", "", {}, "GET").status, 405);

  const std::string log = server->AccessLog();
  EXPECT_NE(log.find("\"route\":\"/userdata/save_data\""), std::string::npos);
  // The log names the route but must contain neither the session token nor anything from the saved
  // record.
  EXPECT_EQ(log.find(p.token), std::string::npos);
  EXPECT_EQ(log.find("secret_record_field"), std::string::npos);
  for (size_t at = 0; at < log.size();) {
    size_t end = log.find('\n', at);
    // The log holds one JSON object per line. With exceptions turned off, a line that does not
    // parse gives a discarded value, which is not an object, so the check fails instead of
    // throwing.
    EXPECT_TRUE(json::parse(log.substr(at, end - at), nullptr, false).is_object());
    at = end + 1;
  }
}

}  // namespace
}  // namespace hemline::server::testing
