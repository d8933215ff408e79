// The game-server request sequence: wire format, global result codes, transport failures.
#include <gtest/gtest.h>

#include <functional>

#include "net/net_text.h"
#include "net_fixture.h"
#include "tables/table_set.h"

namespace hemline::test {
namespace {

using nlohmann::json;

// Checks the exact text the client sends and what it does with each kind of answer, with a fake
// transport instead of a network. A sent request is recorded in http->exchanges at once; the test
// then supplies its answer with ReplyNext and calls Step, and only after that are listeners,
// popups and session values worth checking. An answer that parses as JSON goes to the listener
// even when it also raises a notice, while a failed transfer goes to the request's own failure
// handler. Login and load answers fill the session fields that later requests carry.
TEST_F(NetTest, RequestCarriesTheHeadersInOrderAndACompactBody) {
  struct Case {
    const char* server;
    const char* package;
  } cases[] = {{"KR", "com.hemline.game"}, {"GB", "com.hemline.game_gb"}};
  // The server picks the package name: GB adds the _gb ending, KR sends the plain one. Both rounds
  // use one client, so the name has to be looked up for each request.
  for (const Case& c : cases) {
    dm->server = c.server;
    client->AccessToken = "tok";
    // An ordered object keeps the keys as they were added. A plain json object would sort them and
    // put CHANNEL before USER_ID, and the body is compared as text.
    nlohmann::ordered_json body;
    body["USER_ID"] = "7";
    body["CHANNEL"] = 1;
    client->CreateWebRequest("http://127.0.0.1:1/x", body, {});
    const HttpRequest& r = http->exchanges.back().request;
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.body, R"({"USER_ID":"7","CHANNEL":1})");
    // The list is compared pair by pair, so a changed order fails just like a changed value.
    const HttpHeaders expected = {{"Content-Type", "application/json"},
                                  {"package", c.package},
                                  {"device_uuid", "test-device"},
                                  {"app_ver", "0.1.0"},
                                  {"device_type", "AOS"},
                                  {"access_token", "tok"}};
    EXPECT_EQ(r.headers, expected) << c.server;
  }
}

// The contract with our server: every request the client sends, with its
// exact path, body text and headers (the server's own tests read the same).
TEST_F(NetTest, EveryRequestSendsItsExactPathBodyAndHeaders) {
  // The bodies below show the session this sets up: user id 7, access token "token" and data
  // version 3.
  LoggedIn();
  client->UserNICK = "Sora";
  const HttpHeaders game = {{"Content-Type", "application/json"},
                            {"package", "com.hemline.game"},
                            {"device_uuid", "test-device"},
                            {"app_ver", "0.1.0"},
                            {"device_type", "AOS"},
                            {"access_token", "token"}};
  // Used by /is_enable_user alone, which goes out without the package, device and version headers.
  const HttpHeaders event = {{"Content-Type", "application/json"}, {"access_token", "token"}};
  // Each row sends one request and names its full body, so key order and value types count too.
  // The cash log, for instance, sends its amounts 50 and 1000 as strings but CHANNEL as a number,
  // and the save puts USER_DATA before the user id.
  struct Case {
    const char* path;
    std::function<void()> send;
    std::string body;
    const HttpHeaders* headers;
  } cases[] = {
      {"/auth/login", [&] { client->Login("guestid", "guest", {}); },
       R"({"LOGIN_TYPE":"guest","AUTH_ID":"guestid","AD_ID":""})", &game},
      {"/auth/bind_login", [&] { client->BindLogin("gid", "G", {}); },
       R"({"LOGIN_TYPE":"G","AUTH_ID":"gid","USER_ID":"7"})", &game},
      {"/auth/delete", [&] { client->User_Account_DELETE(1, {}); }, R"({"USER_ID":"7","CHANNEL":1})", &game},
      {"/userdata/load_data", [&] { client->LoadUserData({}); }, R"({"USER_ID":"7","CHANNEL":1})", &game},
      {"/userdata/save_data",
       [&] {
         // The caller passes only the data; the client wraps it in USER_DATA and adds the version
         // it holds.
         client->SaveUserData(nlohmann::ordered_json{{"gold", 5}}, {});
       },
       R"({"USER_DATA":{"gold":5},"USER_ID":"7","DATA_VERSION":3,"CHANNEL":1})", &game},
      {"/mail/mail_load", [&] { client->MailLoad({}); }, R"({"USER_ID":"7"})", &game},
      {"/mail/mail_read",
       [&] {
         client->Mail_Read(nlohmann::ordered_json::array({4, 9}), {});
       },
       R"({"USER_ID":"7","READ_MAILS":[4,9]})", &game},
      {"/mail/mail_delete", [&] { client->Mail_Delete(nlohmann::ordered_json::array({4}), {}); },
       R"({"USER_ID":"7","DELETE_MAILS":[4]})", &game},
      {"/coupon/check", [&] { client->Coupon_Check("SPRING", {}); }, R"({"COUPON_ID":"SPRING","USER_ID":"7"})", &game},
      {"/coupon/use", [&] { client->Coupon_Use("SPRING", {}); }, R"({"COUPON_ID":"SPRING","USER_ID":"7"})", &game},
      {"/common/notice", [&] { client->Get_NoticeList(3, {}); }, R"({"COUNT":3})", &game},
      {"/log/user_cash_log", [&] { client->Insert_UserCashLog("팝업", "골드", 50, 1000, "뭐가 있지..", 1, {}); },
       R"({"USER_ID":"7","TAG":"팝업","CASH_TYPE":"골드","CHANGE_AMOUNT":"50","AMOUNT":"1000","EXP":"뭐가 있지..","CHANNEL":1})",
       &game},
      {"/event/eventstate", [&] { client->EventState({}); }, "{}", &game},
      {"/rank/rank_regist", [&] { client->Ranking_Score_Regist("Default", 12.5, {}); },
       R"({"USER_ID":"7","NICK":"Sora","RANK_TAG":"Default","CHANNEL":1,"RANK_POINT":12.5})", &game},
      {"/rank/rank_list", [&] { client->Ranking_List("Default", {}); },
       R"({"USER_ID":"7","RANK_TAG":"Default","CHANNEL":1})", &game},
      {"/userinfo/regist_nick", [&] { client->Regist_UserNick("Mina", {}); }, R"({"USER_ID":"7","USER_NICK":"Mina"})",
       &game},
      {"/is_enable_user", [&] { client->ButtonAction_EventCheck({}); }, R"({"USER_ID":"7"})", &event},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Comparing the count before and after shows that the call sent exactly one request, so the
    // last exchange is the one this row is about.
    const size_t before = http->exchanges.size();
    c.send();
    ASSERT_EQ(http->exchanges.size(), before + 1);
    const HttpRequest& r = http->exchanges.back().request;
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(http->RequestsTo(c.path).size(), 1u);
    EXPECT_EQ(r.body, c.body);
    EXPECT_EQ(r.headers, *c.headers);
  }
  // The time request carries the device's clock in its own format.
  client->GetServerTime({});
  const HttpRequest& time = http->exchanges.back().request;
  EXPECT_EQ(http->RequestsTo("/util/time").size(), 1u);
  EXPECT_EQ(time.headers, game);
  const json sent = BodyOf(time);
  // The clock's value changes from run to run, so only the single key and the length of the text,
  // 19 characters, are checked.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent["CLI_DATE"].get<std::string>().size(), std::string("2026-03-10 12:00:00").size());
}

TEST_F(NetTest, GlobalResultCodesShowTheirNoticeAndStillReachTheListener) {
  std::string error;
  // The notices take their wording from the tables, so these must be loaded before the cases below
  // call NetText.
  ASSERT_TRUE(tables::LoadTableSetFolder(HEMLINE_SOURCE_DIR "/content", dm->table, error)) << error;
  // For the codes marked desc_900048 the text is only a marker: their notice is built from a
  // pattern, and the test looks for the code in it. The codes with an empty text are left to the
  // listener without any popup.
  struct Case {
    int result;
    json resData;
    std::string text;  // "" = no notice
  } cases[] = {
      {-99, {{"message", "back at six"}}, "back at six"},
      {-97, json::object(), NetText("desc_900037")},
      {-96, json::object(), "desc_900048"},
      {-69, json::object(), "desc_900048"},
      {-68, json::object(), "desc_900048"},
      {-67, json::object(), "desc_900048"},
      {-66, json::object(), "desc_900048"},
      {-98, json::object(), ""},
      {-88, json::object(), ""},
      {-77, json::object(), ""},
      {1, json::object(), ""},
  };
  for (const Case& c : cases) {
    // Popups, quits and exchanges are emptied for each row, so the counts below belong to one code
    // only.
    ui->popups.clear();
    ui->quits = 0;
    const json answer = {{"result", c.result}, {"res_data", c.resData}};
    http->exchanges.clear();
    int heard = 0;
    json got;
    client->CreateWebRequest("http://s/op", nlohmann::ordered_json::object(), [&](const json& a) {
      ++heard;
      got = a;
    });
    http->ReplyNext(Json(answer));
    Step();
    // The listener hears the answer once and unchanged, whether or not a notice is shown; a caller
    // must therefore expect error codes too.
    EXPECT_EQ(heard, 1) << c.result;
    EXPECT_EQ(got, answer) << c.result;
    if (c.text.empty()) {
      EXPECT_TRUE(ui->popups.empty()) << c.result;
      continue;
    }
    ASSERT_EQ(ui->popups.size(), 1u) << c.result;
    EXPECT_EQ(ui->popups[0].kind, "network");
    if (c.text == "desc_900048")  // the pattern names the code
      EXPECT_NE(ui->popups[0].text.find(std::to_string(c.result)), std::string::npos) << ui->popups[0].text;
    else EXPECT_EQ(ui->popups[0].text, c.text);
    // The game quits through the button's callback; showing the notice alone does not end it.
    ui->popups[0].ok();
    EXPECT_EQ(ui->quits, 1) << c.result;
  }
}

TEST_F(NetTest, UpdateNoticeOpensTheStorePageBeforeQuitting) {
  // With a page set, the callback for -97 has two effects: it opens the page and quits once.
  NetSettings::Current().storePageUrl = "https://store.invalid/hemline";
  client->CreateWebRequest("http://s/op", nlohmann::ordered_json::object(), {});
  http->ReplyNext(Json({{"result", -97}, {"res_data", json::object()}}));
  Step();
  ASSERT_EQ(ui->popups.size(), 1u);
  ui->popups[0].ok();
  EXPECT_EQ(device->openedUrls, std::vector<std::string>{"https://store.invalid/hemline"});
  EXPECT_EQ(ui->quits, 1);
}

TEST_F(NetTest, TransportFailuresNeverReachTheListenerButRunTheRequestsOwnHandler) {
  // The 500 and 404 answers carry a body that would count as a success, which shows that the
  // status is judged before the content. Dropped stands for a connection that gave no answer.
  const FakeHttpClient::Reply failures[] = {Json({{"result", 1}}, 500), Json({{"result", 1}}, 404), Dropped()};
  for (const auto& failure : failures) {
    int heard = 0, failed = 0;
    client->CreateWebRequest(
        "http://s/op", nlohmann::ordered_json::object(), [&](const json&) { ++heard; }, [&] { ++failed; });
    http->ReplyNext(failure);
    Step();
    EXPECT_EQ(heard, 0) << failure.status;
    EXPECT_EQ(failed, 1) << failure.status;
  }
  // The client shows no notice of its own for these failures; telling the player is up to the
  // request's handler.
  EXPECT_TRUE(ui->popups.empty());
}

TEST_F(NetTest, UnreadableAnswersShowTheSupportNotice) {
  // The support notice ends with the user id, so it is set to a value that can be recognised in
  // the text.
  client->UserID = "42";
  struct Case {
    std::string body;
    bool listenerHears;
  } cases[] = {{R"({"res_data":{}})", true},               // JSON without "result"
               {R"({"result":"1"})", true},                // "result" not a number
               {R"({"result":-99,"res_data":{}})", true},  // maintenance without its message
               {"<html>oops</html>", false}};              // not JSON at all
  // All four answers arrive with status 200, so the content alone causes the notice. The first
  // three are valid JSON and still reach the listener, which cannot count on a usable result; the
  // HTML page gives it nothing to receive.
  for (const Case& c : cases) {
    ui->popups.clear();
    int heard = 0;
    client->CreateWebRequest("http://s/op", nlohmann::ordered_json::object(), [&](const json&) { ++heard; });
    http->ReplyNext({200, c.body, {}, false});
    Step();
    ASSERT_EQ(ui->popups.size(), 1u) << c.body;
    EXPECT_EQ(ui->popups[0].text, NetText("desc_900035") + "\n\ncs code : 42") << c.body;
    EXPECT_EQ(heard, c.listenerHears ? 1 : 0) << c.body;
  }
}

TEST_F(NetTest, SessionFollowsLoginLoadAndNickAnswers) {
  client->Login("guestid", "guest", {});
  http->ReplyNext(Json(
      {{"result", 1},
       {"res_data",
        {{"access_token", "T"}, {"user_id", "9"}, {"user_nick", "N"}, {"is_block", "N"}, {"block_message", ""}}}}));
  Step();
  EXPECT_EQ(client->GetAccessToken(), "T");
  EXPECT_EQ(client->GetUserID(), "9");
  EXPECT_EQ(client->GetUserNick(), "N");
  // Compared as parsed JSON, so key order does not matter here; the exact text is checked in the
  // test of all requests.
  EXPECT_EQ(BodyOf(http->exchanges[0].request), json({{"LOGIN_TYPE", "guest"}, {"AUTH_ID", "guestid"}, {"AD_ID", ""}}));

  client->LoadUserData({});
  http->ReplyNext(Json({{"result", 1}, {"res_data", {{"VERSION", 5}, {"DATA", json::object()}}}}));
  Step();
  // The version from the load answer is kept, and later saves send it as DATA_VERSION.
  EXPECT_EQ(client->GetUserDataVer(), 5);
  // The next request carries the new token.
  client->GetServerTime({});
  // The access token is the last header, so back() is enough to see that the login's token
  // replaced the earlier one.
  EXPECT_EQ(http->exchanges.back().request.headers.back(), (std::pair<std::string, std::string>{"access_token", "T"}));
}

TEST_F(NetTest, RequestsThatNeedStateAreNotSentWithoutIt) {
  // No load yet: no save. No user id: no mailbox. Empty lists and guests send nothing either.
  client->SaveUserData(nlohmann::ordered_json::object(), {});
  client->MailLoad({});
  client->Mail_Delete(nlohmann::ordered_json::array(), {});
  client->BindLogin("x", "guest", {});
  client->Ranking_List("Default", {});
  int heard = 0;
  // Unlike the calls above, this one passes a listener. It is still called, with a null value, so
  // code that waits for the log to finish is not left hanging, but it must cope with an answer
  // without fields.
  client->Insert_UserCashLog("t", "골드", 1, 2, "e", 1, [&](const json& a) {
    ++heard;
    EXPECT_TRUE(a.is_null());
  });
  EXPECT_TRUE(http->exchanges.empty());
  EXPECT_EQ(heard, 1);
  // The same rule one layer up: a save without a loaded version must stop before the waiting
  // display starts, since no answer would come to end it.
  net->SaveUserData();
  EXPECT_TRUE(http->exchanges.empty());
  EXPECT_EQ(ui->bufferStarts, 0);  // no spinner left waiting for a request never sent
}

}  // namespace
}  // namespace hemline::test
