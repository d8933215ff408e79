// Server operations: the shared retry loop, mail, coupons, the currency log, login, downloads.
#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>

#include "data/record_json.h"
#include "net/net_text.h"
#include "net/login_manager.h"
#include "platform/render/image_io.h"
#include "tables/records_wear_shop.h"
#include "net_fixture.h"
#include "tables/table_set.h"

namespace hemline::test {
namespace {

using nlohmann::json;

// The replies carry a result code of -1 over a good transport, so a refused answer must count as a
// failed try just as a dropped connection does. Five rounds of 2.2 seconds make 11 seconds, which
// covers the four two-second waits (8 seconds) and the frames the answers need.
TEST_F(NetTest, FourRetriesInARowThenTheQuitNotice) {
  LoggedIn();
  int saves = 0;
  http->On("/userdata/save_data", [&](const HttpRequest&) {
    ++saves;
    return Json({{"result", -1}});
  });
  net->SaveUserData();
  // Four failed saves are each retried after two seconds; the fifth failure ends in the notice.
  for (int i = 0; i < 5; ++i) StepSeconds(2.2);
  EXPECT_EQ(saves, 5);
  ASSERT_EQ(ui->popups.size(), 1u);
  EXPECT_EQ(ui->popups[0].kind, "notice");
  EXPECT_FALSE(ui->popups[0].closable);
  // Reaching the notice also clears the counter, so a later save would begin with its full four
  // retries again.
  EXPECT_EQ(net->saveTryCount, 0);
  ui->popups[0].ok();
  EXPECT_EQ(ui->quits, 1);
}

// A long play meets transient failures now and then: each operation counts its
// retries afresh after a success, and one operation's retries leave another's alone.
TEST_F(NetTest, RetriesAreCountedPerOperationAndAfreshAfterASuccess) {
  LoggedIn();
  int loads = 0;
  http->On("/userdata/load_data", [&](const HttpRequest&) {
    // Calls 1 to 4 are dropped and call 5 answers. The four waits take about 8 of the 10 seconds
    // stepped below, so the load ends on its very last permitted try, one failure short of the
    // notice.
    return ++loads <= 4 ? Dropped() : Json({{"result", 1}, {"res_data", {{"VERSION", 4}, {"DATA", json::object()}}}});
  });
  http->On("/util/time", [](const HttpRequest&) {
    return Json({{"result", 1}, {"res_data", {{"datetime", "2026-03-10 12:00:00"}}}});
  });
  net->LoadUserData();
  StepSeconds(10);
  EXPECT_EQ(loads, 5);  // four retries, the last one succeeded
  EXPECT_EQ(net->loadTryCount, 0);

  // Every other save fails once: a dozen failures over the play, never the quit notice.
  int saves = 0;
  // Odd calls drop and even calls succeed, so each SaveUserData costs two requests: 12 rounds give
  // 24 requests and 12 failures. That is well past the five that raise the notice, so the popup
  // list stays empty only if a success resets the count. The 2.5 seconds per round leave room for
  // the two-second wait.
  http->On("/userdata/save_data", [&](const HttpRequest&) { return ++saves % 2 ? Dropped() : Json({{"result", 1}}); });
  for (int i = 0; i < 12; ++i) {
    net->SaveUserData();
    StepSeconds(2.5);
  }
  EXPECT_EQ(saves, 24);
  EXPECT_TRUE(ui->popups.empty());

  // The mailbox still has its own four retries.
  int mails = 0;
  // This mailbox failure is a negative result, not a drop. Five requests show that neither the
  // four load failures nor the twelve save failures above used up any of its tries.
  http->On("/mail/mail_load", [&](const HttpRequest&) {
    ++mails;
    return Json({{"result", -5}});
  });
  net->GetPostData();
  StepSeconds(12);
  EXPECT_EQ(mails, 5);
  ASSERT_EQ(ui->popups.size(), 1u);
  EXPECT_FALSE(ui->popups[0].closable);
}

// A transport failure runs only the failing request's own handler: a failed
// log entry, time, notice or mail delete after a load never reloads the
// record (which would drop unsaved changes under screens that hold it).
TEST_F(NetTest, AFailedRequestNeverRunsAnotherRequestsRecovery) {
  LoggedIn();
  http->On("/userdata/load_data", [](const HttpRequest&) {
    return Json({{"result", 1}, {"res_data", {{"VERSION", 4}, {"DATA", json::object()}}}});
  });
  // The load itself succeeds while the time request fails, so the very first failure after a good
  // load is already one that must not bring the load back.
  http->On("/util/time", [](const HttpRequest&) { return Dropped(); });
  net->LoadUserData();
  Step(3);
  ASSERT_EQ(http->RequestsTo("/userdata/load_data").size(), 1u);
  // The address is kept to compare identity later: a reload would put another User in
  // dm->userData, and screens holding the old one would be left behind. The unsaved gold below
  // catches the same loss by value.
  const User* record = dm->userData.get();
  dm->userData->SetGold(4321);  // not saved yet
  for (const char* path : {"/log/user_cash_log", "/common/notice", "/mail/mail_delete"})
    http->On(path, [](const HttpRequest&) { return Dropped(); });
  net->InsertLog("광고 시청 보상", ItemData(20, 101, 50), "동영상 광고 시청");
  net->GetServerTime();
  net->Get_NoticeList(3, [](const json&) {});
  PostData mail;
  mail.postId = 3;
  net->DeletePostData(mail, {});
  // Ten seconds is several times the two-second retry wait, so a reload started by any of these
  // four failures would have been sent by now and would show in the count.
  StepSeconds(10);
  EXPECT_EQ(http->RequestsTo("/userdata/load_data").size(), 1u);
  EXPECT_EQ(dm->userData.get(), record);
  EXPECT_EQ(dm->userData->Gold(), 4321);
  EXPECT_TRUE(ui->popups.empty());
}

// The wardrobe lists wear in the order it first came: that order lives in the
// saved record's member order, and survives the answer, the load and the next save.
TEST_F(NetTest, WardrobeOrderSurvivesTheLoadAnswerAndTheNextSave) {
  // The ids are chosen so that insertion order differs from both sorted orders: by number they
  // would run 1101, 2001, 10001, and as text "10001", "1101", "2001". Any step that sorts the
  // members therefore shows up.
  User stored;
  for (int id : {2001, 1101, 10001}) {
    WearData w;
    w.id = id;
    w.getCount = 1;
    stored.PutWear(w);
  }
  const std::string record = WriteUserRecord(stored);
  // Checks the writer on its own first, so that a later failure points at the load or the second
  // save and not at the input.
  ASSERT_LT(record.find("\"2001\""), record.find("\"10001\""));
  LoggedIn();
  http->On("/userdata/load_data", [&](const HttpRequest&) {
    // The body is spliced together as text because the Json() helper would spoil the test:
    // nlohmann::json keeps object members sorted by key, so passing the record through it would
    // lose the order under test.
    return FakeHttpClient::Reply{200, R"({"result":1,"res_data":{"VERSION":5,"DATA":)" + record + "}}", {}, false};
  });
  http->On("/util/time", [](const HttpRequest&) { return Json({{"result", 1}}); });
  http->On("/userdata/save_data", [](const HttpRequest&) { return Json({{"result", 1}}); });
  net->LoadUserData();
  Step(3);
  ASSERT_NE(dm->userData, nullptr);
  EXPECT_EQ(dm->userData->WearIds(), (std::vector<int>{2001, 1101, 10001}));
  net->SaveUserData();
  Step(2);
  ASSERT_EQ(http->RequestsTo("/userdata/save_data").size(), 1u);
  const std::string sent = http->RequestsTo("/userdata/save_data")[0]->body;
  const size_t a = sent.find("\"2001\":"), b = sent.find("\"1101\":"), c = sent.find("\"10001\":");
  // Only c needs the check against npos. npos is the largest size_t, so a missing "2001" fails a <
  // b and a missing "1101" fails b < c, but a missing "10001" would let b < c pass.
  ASSERT_NE(c, std::string::npos);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
}

// A mail item with key 0 names a row of the shop contents table, and ReadMail replaces it with
// that row's rewards. The real content tables are loaded so that the expected list comes from the
// same row the code reads.
TEST_F(NetTest, MailboxExpandsStoreBundles) {
  std::string error;
  ASSERT_TRUE(tables::LoadTableSetFolder(HEMLINE_SOURCE_DIR "/content", dm->table, error)) << error;
  const auto* row = dm->table.GetData<tables::shopContentsList>(std::string("1001"));
  ASSERT_NE(row, nullptr);
  // With an empty row the loop below would add nothing, and the test would pass without any bundle
  // having been expanded.
  ASSERT_FALSE(row->rewardTypes.empty());
  const json mail = {{"MAIL_NO", 12},
                     {"EXPIRE_START_DT", "2026-03-01 00:00:00"},
                     {"EXPIRE_END_DT", "2026-03-31 23:59:59"},
                     {"MAIL_INFO",
                      {{"title", "Gift"},
                       {"message", "For you"},
                       {"item", json::array({{{"key", "0"}, {"detail_key", "1001"}, {"count", "2"}},
                                             {{"key", "x"}, {"detail_key", "y"}, {"count", "5"}},
                                             {{"key", "10"}, {"detail_key", "3"}, {"count", "z"}}})}}}};
  const PostData post = NetworkManager::ReadMail(mail);
  EXPECT_EQ(post.postId, 12);
  EXPECT_EQ(post.title, "Gift");
  EXPECT_EQ(post.shopItemId, 1001);
  EXPECT_EQ(post.shopItemCount, 2);
  std::vector<std::tuple<int, int, int>> expected;
  // A count of 2 repeats the whole bundle and does not double the amounts: a row with rewards A
  // and B becomes A, B, A, B, each with its own count. The mail's remaining items follow in their
  // original order.
  for (int copy = 0; copy < 2; ++copy)
    for (size_t i = 0; i < row->rewardTypes.size(); ++i)
      expected.emplace_back(row->rewardTypes[i], row->rewardRefIds[i], row->rewardCounts[i]);
  expected.emplace_back(20, 101, 5);  // an unreadable key and id fall back to gold
  expected.emplace_back(10, 3, 0);    // an unreadable count is nothing
  std::vector<std::tuple<int, int, int>> got;
  for (const PostItemData& i : post.itemDataList) got.emplace_back(i.key, i.keyDetail, i.count);
  EXPECT_EQ(got, expected);
  EXPECT_LT(post.expireStart, post.expireEnd);
}

TEST_F(NetTest, ReceivingAMailGrantsRemovesAndSavesOnlyOnSuccess) {
  LoggedIn();
  PostData mail;
  mail.postId = 3;
  mail.itemDataList = {PostItemData(20, 101, 70)};
  dm->SetPostDataList({mail});
  const int gold = dm->userData->Gold();
  int done = 0;
  http->On("/mail/mail_delete", [](const HttpRequest&) { return Json({{"result", -78}}); });
  net->DeletePostData(mail, [&] { ++done; });
  Step();
  // The braces around 3 make a one-element JSON array, so the request must send a list of mail
  // numbers even for a single mail.
  EXPECT_EQ(BodyOf(*http->RequestsTo("/mail/mail_delete")[0]), json({{"USER_ID", "7"}, {"DELETE_MAILS", {3}}}));
  EXPECT_EQ(dm->GetPostDataList().size(), 1u) << "a refused receive keeps the mail";
  EXPECT_EQ(done, 0);

  // A new fake starts with no recorded requests, which lets the save count below cover the second
  // attempt alone. The fixture's http pointer has to be set again each time the client is
  // replaced, since it would otherwise still point at the previous one.
  HttpClient::SetCurrent(std::make_unique<FakeHttpClient>());
  http = static_cast<FakeHttpClient*>(&HttpClient::Current());
  http->On("/mail/mail_delete", [](const HttpRequest&) { return Json({{"result", 1}}); });
  http->On("/userdata/save_data", [](const HttpRequest&) { return Json({{"result", 1}}); });
  net->DeletePostData(mail, [&] { ++done; });
  // Two frames are needed because the save goes out only after the delete has been answered: the
  // first settles the delete, the second the save.
  Step(2);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(dm->GetPostDataList().empty());
  EXPECT_EQ(dm->userData->Gold(), gold + 70);
  EXPECT_EQ(http->RequestsTo("/userdata/save_data").size(), 1u);
}

// CouponCheck makes two requests in turn, a check and then a use. Each refusal code must stop it
// after the check, with one toast of its own.
TEST_F(NetTest, CouponFailuresShowTheirToastAndNeverUseTheCoupon) {
  const std::pair<int, const char*> cases[] = {
      {-77, "desc_900045"}, {-76, "desc_900046"}, {-75, "desc_900047"}, {-3, "desc_250002"}};
  for (auto [code, key] : cases) {
    ui->toasts.clear();
    HttpClient::SetCurrent(std::make_unique<FakeHttpClient>());
    http = static_cast<FakeHttpClient*>(&HttpClient::Current());
    // The init capture copies the value because C++17 does not let a lambda capture a structured
    // binding by name.
    http->On("/coupon/check", [code = code](const HttpRequest&) { return Json({{"result", code}}); });
    net->CouponCheck("SPRING");
    Step();
    EXPECT_EQ(ui->toasts, std::vector<std::string>{NetText(key)}) << code;
    EXPECT_TRUE(http->RequestsTo("/coupon/use").empty()) << code;
  }
}

// Follows a coupon through the whole chain: check, use, reward popup, then the gold and its log
// entry. The item's numbers arrive as strings ("20", "101", "300") and must still add 300 to the
// balance.
TEST_F(NetTest, ACouponGrantsItsItemsAndLogsTheGold) {
  LoggedIn();
  http->On("/coupon/check", [](const HttpRequest& r) {
    EXPECT_EQ(BodyOf(r)["COUPON_ID"], " Spring ");  // sent as typed
    return Json({{"result", 1}});
  });
  http->On("/coupon/use", [](const HttpRequest&) {
    return Json({{"result", 1},
                 {"res_data",
                  {{"resResult",
                    {{"COUPON_ITEM", json::array({{{"key", "20"}, {"detail_key", "101"}, {"count", "300"}}})}}}}}});
  });
  http->On("/log/user_cash_log", [](const HttpRequest&) { return Json({{"result", 1}}); });
  const int gold = dm->userData->Gold();
  net->CouponCheck(" Spring ");
  Step(3);
  ASSERT_EQ(services->popups.size(), 1u);  // the reward popup
  // The test has to close the popup by hand, as the recording services have no player to do it;
  // the gold and the log entry are looked at only afterwards.
  services->CloseRewardPopup();
  Step(2);
  EXPECT_EQ(dm->userData->Gold(), gold + 300);
  ASSERT_EQ(http->RequestsTo("/log/user_cash_log").size(), 1u);
  const json log = BodyOf(*http->RequestsTo("/log/user_cash_log")[0]);
  EXPECT_EQ(log["TAG"], "쿠폰");
  EXPECT_EQ(log["EXP"], "쿠폰 보상");
  EXPECT_EQ(log["CHANGE_AMOUNT"], "300");
}

// InsertLog is called after the balance has changed and works back from it: with 1050 gold now and
// a change of 50, it must send 1000 as AMOUNT. Both numbers go out as strings.
TEST_F(NetTest, CurrencyLogSendsTheBalanceBeforeTheChange) {
  LoggedIn();
  dm->userData->RestoreGold(1050);
  net->InsertLog("광고 시청 보상", ItemData(20, 101, 50), "동영상 광고 시청");
  net->InsertLog("x", ItemData(10, 1001, 1), "a wear reward is not logged");
  net->InsertLog("y", 20, 555, 9, "an unknown resource");
  // Three calls make two requests: the key 10 entry is dropped, while the unknown resource 555 is
  // still logged, with an empty type and a balance of "0". No frame is stepped, so each request
  // must be handed to the client within the call itself.
  ASSERT_EQ(http->exchanges.size(), 2u);
  const json first = BodyOf(http->exchanges[0].request);
  EXPECT_EQ(first["CHANGE_AMOUNT"], "50");
  EXPECT_EQ(first["AMOUNT"], "1000");
  EXPECT_EQ(first["CASH_TYPE"], "골드");
  // Position 0 is the opening brace, so 1 means the first member. This reads the raw text because
  // BodyOf parses into sorted members, where AMOUNT would come first whatever was sent.
  EXPECT_EQ(http->exchanges[0].request.body.find("\"USER_ID\""), 1u);  // USER_ID leads the body
  const json second = BodyOf(http->exchanges[1].request);
  EXPECT_EQ(second["CASH_TYPE"], "");
  EXPECT_EQ(second["AMOUNT"], "0");
}

TEST_F(NetTest, GuestLoginMakesASecureIdOnceAndLoadsTheRecord) {
  http->On("/auth/login", [](const HttpRequest&) {
    return Json(
        {{"result", 1},
         {"res_data",
          {{"access_token", "T"}, {"user_id", "9"}, {"user_nick", ""}, {"is_block", "N"}, {"block_message", ""}}}});
  });
  http->On("/userdata/load_data", [](const HttpRequest&) {
    return Json({{"result", 1}, {"res_data", {{"VERSION", 1}, {"DATA", json::object()}}}});
  });
  http->On("/util/time", [](const HttpRequest&) {
    return Json({{"result", 1}, {"res_data", {{"datetime", "2026-03-10 12:00:00"}}}});
  });
  int succeeded = 0;
  net->Login(Common::Enum::LoginType::Guest, false, [&] { ++succeeded; }, {});
  // The login is a chain in which each answer leads to the next request, so several frames are
  // stepped to let the record arrive before anything is checked.
  Step(5);
  const std::string id = dm->GetGuestUserID();
  ASSERT_EQ(id.size(), 20u);
  EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
  EXPECT_EQ(BodyOf(*http->RequestsTo("/auth/login")[0])["AUTH_ID"], id);
  EXPECT_EQ(succeeded, 1);
  ASSERT_NE(dm->userData, nullptr);
  EXPECT_TRUE(ui->IsBufferLoadingClose());

  net->Login(Common::Enum::LoginType::Guest, false, {}, {});
  Step(5);
  EXPECT_EQ(BodyOf(*http->RequestsTo("/auth/login")[1])["AUTH_ID"], id) << "the id is kept";
  dm->server = "GB";
  // The guest id is stored per server: switching from KR to GB finds none, and asking for it does
  // not create one.
  EXPECT_EQ(dm->GetGuestUserID(), "") << "each server has its own guest";
  EXPECT_NE(LoginManager::NewGuestId(), LoginManager::NewGuestId());
}

// An account can be turned away in two ways: a successful answer with is_block set to "Y", whose
// notice shows the server's own message, or the result -89, whose notice shows a fixed text. In
// both the load must not start, and pressing the button quits.
TEST_F(NetTest, BlockedOrStoppedAccountsNeverLoad) {
  struct Case {
    json answer;
    const char* expectText;
  } cases[] = {{{{"result", 1},
                 {"res_data",
                  {{"access_token", ""},
                   {"user_id", "9"},
                   {"user_nick", ""},
                   {"is_block", "Y"},
                   {"block_message", "cheating"}}}},
                "cheating"},
               {{{"result", -89}, {"res_data", json::object()}}, "desc_900049"}};
  for (const Case& c : cases) {
    HttpClient::SetCurrent(std::make_unique<FakeHttpClient>());
    http = static_cast<FakeHttpClient*>(&HttpClient::Current());
    ui->popups.clear();
    http->On("/auth/login", [&c](const HttpRequest&) { return Json(c.answer); });
    net->Login(Common::Enum::LoginType::Guest, false, {}, {});
    Step(5);
    EXPECT_TRUE(http->RequestsTo("/userdata/load_data").empty());
    EXPECT_TRUE(ui->IsBufferLoadingClose()) << "no spinner over the notice";
    ASSERT_EQ(ui->popups.size(), 1u);
    EXPECT_EQ(ui->popups[0].text, NetText(c.expectText));
    ui->popups[0].ok();
    EXPECT_EQ(ui->quits, 1);
    // The ui fake is shared by all cases, so the count goes back to zero for the next one to
    // expect exactly 1 again.
    ui->quits = 0;
  }
}

// Fields of another type than the server promises make a failed answer with
// that answer's own notice; nothing throws and no sequence is stopped.
TEST_F(NetTest, WrongTypedAnswersFailWithTheirNoticeAndNeverThrow) {
  const json session = {{"access_token", "T"}, {"user_id", "9"}, {"user_nick", ""}};
  // Builds a successful answer from the good session fields plus the given extras, so each case
  // that uses it has just the block fields wrong.
  auto login = [&](json extra) {
    json data = session;
    data.update(extra);
    return json{{"result", 1}, {"res_data", data}};
  };
  struct Case {
    const char* what;
    json answer;
  } cases[] = {
      {"is_block a number", login({{"is_block", 1}, {"block_message", ""}})},
      {"block_message a number", login({{"is_block", "Y"}, {"block_message", 7}})},
      {"is_block an object", login({{"is_block", {{"Y", true}}}})},
      {"no access token", json{{"result", 1}, {"res_data", {{"user_id", "9"}, {"is_block", "N"}}}}},
      {"res_data a list", json{{"result", 1}, {"res_data", json::array({1, 2})}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HttpClient::SetCurrent(std::make_unique<FakeHttpClient>());
    http = static_cast<FakeHttpClient*>(&HttpClient::Current());
    ui->toasts.clear();
    ui->popups.clear();
    http->On("/auth/login", [&c](const HttpRequest&) { return Json(c.answer); });
    int failed = 0;
    net->Login(Common::Enum::LoginType::Guest, false, {}, [&] { ++failed; });
    Step(5);
    // Exactly one call matters: a failure reported twice would run the caller's failure handling
    // twice for one login.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ui->toasts, std::vector<std::string>{"로그인 실패"});
    EXPECT_TRUE(http->RequestsTo("/userdata/load_data").empty());
    EXPECT_TRUE(ui->IsBufferLoadingClose());
  }

  // The notice list: a text result and a numeric flag read as a failed answer and a shown message.
  LoggedIn();
  // Notice() leaves its answer callback in the recording services, and the test then calls it
  // directly with odd answers instead of going through HTTP.
  dm->Notice();
  ASSERT_TRUE(services->noticeAnswer);
  services->noticeAnswer(json{{"result", "1"}});
  EXPECT_TRUE(services->toasts.empty());
  // The list holds one object with a numeric flag and a bare 5. The object's message is shown, the
  // 5 is passed over, and neither stops the other.
  services->noticeAnswer(
      json{{"result", 1}, {"res_data", {{"resResult", json::array({{{"ENABLE_YN", 0}, {"MESSAGE", "hi"}}, 5})}}}});
  EXPECT_EQ(services->toasts, std::vector<std::string>{"hi"});
  EXPECT_EQ(engine->sequencesStoppedByError(), 0);
}

// A load answer whose record is missing or not an object is a failed load
// (retried), never a new player whose first save would overwrite the stored one.
TEST_F(NetTest, ALoadWithoutARecordObjectIsRetriedNeverANewPlayer) {
  for (const json& resData : {json{{"VERSION", 4}}, json{{"VERSION", 4}, {"DATA", "{}"}},
                              json{{"VERSION", 4}, {"DATA", json::array()}}, json{{"VERSION", 4}, {"DATA", nullptr}}}) {
    SCOPED_TRACE(resData.dump());
    HttpClient::SetCurrent(std::make_unique<FakeHttpClient>());
    http = static_cast<FakeHttpClient*>(&HttpClient::Current());
    LoggedIn();
    dm->userData->SetGold(777);
    const User* before = dm->userData.get();
    http->On("/userdata/load_data", [&resData](const HttpRequest&) {
      return Json({{"result", 1}, {"res_data", resData}});
    });
    net->LoadUserData();
    // 2.5 seconds fits the first try and the one retry after two seconds, but not a third at about
    // four, hence exactly two requests.
    StepSeconds(2.5);
    EXPECT_EQ(http->RequestsTo("/userdata/load_data").size(), 2u) << "retried";
    EXPECT_EQ(dm->userData.get(), before);
    EXPECT_EQ(dm->userData->Gold(), 777);
    EXPECT_TRUE(http->RequestsTo("/userdata/save_data").empty());
    // Each case leaves a retry waiting and two failures counted. Without this cleanup the waiting
    // retry would reach the next case's client, and the count would hit the fifth failure, and so
    // the quit notice, during the third case.
    net->loadTryCount = 0;
    engine->StopAllSequences(net->gameObject());
  }
}

// The failure comes first: it closes the login popup, which pops the popup stack's top.
TEST_F(NetTest, BindingAnswersReportTheLoginFailureThenShowTheirNotice) {
  const std::pair<int, const char*> cases[] = {{-88, "desc_900038"}, {-87, "desc_900039"}, {-85, "desc_900041"}};
  client->UserID = "7";
  size_t signIns = 0;
  for (auto [code, key] : cases) {
    HttpClient::SetCurrent(std::make_unique<FakeHttpClient>());
    http = static_cast<FakeHttpClient*>(&HttpClient::Current());
    ui->popups.clear();
    ui->toasts.clear();
    int failed = 0;
    // 99 stands for "callback never ran", so that the 0 expected below can come only from the
    // callback itself.
    size_t popupsAtFailure = 99;
    http->On("/auth/bind_login", [code = code](const HttpRequest& r) {
      EXPECT_EQ(BodyOf(r), json({{"LOGIN_TYPE", "G"}, {"AUTH_ID", "provider-token"}, {"USER_ID", "7"}}));
      return Json({{"result", code}});
    });
    net->Login(Common::Enum::LoginType::Google, true, {}, [&] {
      ++failed;
      popupsAtFailure = ui->popups.size();
    });
    Step(2);
    // The sign-in fake is not replaced between cases, so its request list grows by one each time:
    // 1, 2, 3. The check also makes sure a request is waiting before Finish answers it.
    ASSERT_EQ(signIn->requests.size(), ++signIns);
    signIn->Finish({SignInResult::Kind::Success, "provider-token", ""});
    Step(2);
    ASSERT_EQ(ui->popups.size(), 1u) << code;
    EXPECT_EQ(ui->popups[0].text, NetText(key));
    EXPECT_EQ(ui->toasts, std::vector<std::string>{"로그인 실패"});
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(popupsAtFailure, 0u) << "the notice opened before the login popup closed";
  }
}

// A bound account restarts the game under its new login; the spinner of the
// binding does not stay over the restart.
TEST_F(NetTest, ABindingSuccessEndsTheSpinnerAndRestarts) {
  client->UserID = "7";
  http->On("/auth/bind_login", [](const HttpRequest&) { return Json({{"result", 1}}); });
  net->Login(Common::Enum::LoginType::Google, true, {}, {});
  Step(2);
  // The spinner has to be seen open while the sign-in is pending; otherwise finding it closed at
  // the end would prove nothing.
  ASSERT_FALSE(ui->IsBufferLoadingClose());
  signIn->Finish({SignInResult::Kind::Success, "provider-token", ""});
  Step(2);
  EXPECT_TRUE(ui->IsBufferLoadingClose());
  EXPECT_EQ(dm->GetLoginType(), static_cast<int>(Common::Enum::LoginType::Google));
  EXPECT_EQ(services->audioStops, 1);  // the restart began
}

// --------------------------------------------------------------- downloads

std::string MakeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  for (const auto& [name, text] : entries) {
    // The final 0 tells libzip not to take ownership of the buffer, and it reads the data only in
    // zip_close. The strings in entries must therefore stay alive and unchanged until then, which
    // the reference parameter ensures here.
    zip_source_t* s = zip_source_buffer(z, text.data(), text.size(), 0);
    zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE);
  }
  // libzip writes the archive to disk at this point, so the file can be read back only after it.
  zip_close(z);
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Dots become underscores in both the version and the package name. For the GB server the package
// first gets a "_gb" suffix, which is why the full request ends in com_hemline_game_gb.
TEST_F(NetTest, ArchivePathComesFromVersionAndPackage) {
  EXPECT_EQ(NetworkManager::TemplatePath("1.0.3", "a.b.c"), "/CommonTemplate/live/a_b_c/template_1_0_3.zip");
  EXPECT_EQ(NetworkManager::TemplatePath("1.0.3", "a.b.c_gb"), "/CommonTemplate/live/a_b_c_gb/template_1_0_3.zip");
  device->version = "1.0.3";
  dm->server = "GB";
  net->LoadDataFromServer({});
  ASSERT_EQ(http->exchanges.size(), 1u);
  EXPECT_EQ(http->exchanges[0].request.url,
            "http://127.0.0.1:8080/CommonTemplate/live/com_hemline_game_gb/template_1_0_3.zip");
}

TEST_F(NetTest, DownloadFillsTheTablesAndRetriesAfterAFailure) {
  const std::string zip =
      MakeZip(device->cachePath + "/src.zip",
              {{"globalList.json", "[]"}, {"mainstory_0.json", "[{}]"}, {"../escape.json", "[]"}, {"notes.txt", "x"}});
  // An archive that unpacks but whose table does not read is no better than none.
  const std::string unreadable = MakeZip(device->cachePath + "/bad.zip", {{"globalList.json", "[{\"id\": 5}"}});
  // The three answers fail at successively later stages: call 1 is no archive at all, call 2
  // unpacks but its JSON list is never closed, and call 3 is good. Each popup's ok starts the next
  // download, so three calls mean no retry happened unasked.
  int calls = 0;
  http->On(".zip", [&](const HttpRequest&) {
    ++calls;
    if (calls == 1) return FakeHttpClient::Reply{200, "not a zip", {}, false};
    return FakeHttpClient::Reply{200, calls == 2 ? unreadable : zip, {}, false};
  });
  bool loaded = false;
  net->LoadDataFromServer([&](bool ok) { loaded = ok; });
  Step(3);
  ASSERT_EQ(ui->popups.size(), 1u) << "a damaged archive asks to try again";
  EXPECT_FALSE(loaded);
  ui->popups[0].ok();
  Step(3);
  ASSERT_EQ(ui->popups.size(), 2u) << "a table set that does not load asks to try again";
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(dm->table.isInit);
  ui->popups[1].ok();
  Step(3);
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(dm->table.isInit);
  EXPECT_EQ(calls, 3);
  std::vector<std::string> keys;
  for (const auto& [k, v] : dm->table.dicDownloadTableData) keys.push_back(k);
  // Sorted so that the comparison does not depend on the map's own order. Of the four archive
  // entries only the two tables may appear, without their .json ending; the text file and the
  // entry with a parent path are left out.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"globalList", "mainstory_0"}));
  EXPECT_FALSE(std::filesystem::exists(device->cachePath + "/escape.json"))
      << "nothing lands outside the unpack folder";
  EXPECT_FALSE(std::filesystem::exists(net->exportPath));
  EXPECT_FLOAT_EQ(net->DownloadProgress(), 1.f);
}

// The promotion list request leaves its address and form in the log, as the operators read it.
TEST_F(NetTest, PromotionListRequestIsLoggedWithItsForm) {
  LoggedIn();
  testing::internal::CaptureStderr();
  net->ActiveFrontAdView();
  Step();
  // The capture is ended before the ASSERT below, because a failing ASSERT returns at once and
  // would leave stderr captured for later tests.
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_EQ(http->RequestsTo("/tavrelAd/excuteGetADList").size(), 1u);
  EXPECT_NE(
      log.find(
          "/tavrelAd/excuteGetADList appPackage=com.hemline.game&appOs=Android&appOrientation=Portrait&appLanguag=KO"),
      std::string::npos)
      << log;
}

TEST_F(NetTest, PictureCacheDownloadsOnceAndOnlyGoodPictures) {
  Bitmap bitmap;
  bitmap.width = bitmap.height = 2;
  // Two by two pixels with four bytes each make 16 bytes.
  bitmap.rgba.assign(16, 255);
  const std::string png = device->cachePath + "/p.png";
  ASSERT_TRUE(WritePng(bitmap, png));
  std::ifstream in(png, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  http->On("/good.png", [&](const HttpRequest&) { return FakeHttpClient::Reply{200, bytes, {}, false}; });
  // The 404 carries the same valid picture bytes as the good answer, so only the status can be the
  // reason for not storing it.
  http->On("/missing.png", [&](const HttpRequest&) { return FakeHttpClient::Reply{404, bytes, {}, false}; });
  // The second round must find the file stored by the first and send nothing, which leaves one
  // request for two runs.
  for (int i = 0; i < 2; ++i) {
    engine->StartSequence(net->gameObject(), net->CachingImg("http://a/good.png", "good.png"));
    Step(2);
  }
  EXPECT_EQ(http->RequestsTo("/good.png").size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(net->cachePath() + "good.png"));
  testing::internal::CaptureStderr();
  engine->StartSequence(net->gameObject(), net->CachingImg("http://a/missing.png", "missing.png"));
  Step(2);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(std::filesystem::exists(net->cachePath() + "missing.png"));
  EXPECT_NE(log.find("STATUS="), std::string::npos) << "the refused picture leaves its line in the log";

  // The file name is the last path segment without its query. Percent signs are dropped, not
  // decoded, so "%2e%2e%2fkey.png" becomes "2e2e2fkey.png" and gains no dots or slash. Leading
  // dots go too, and a segment of nothing but dots falls back to "picture".
  const std::pair<const char*, const char*> names[] = {{"http://ads/img/promo_1.png", "promo_1.png"},
                                                       {"http://ads/a/../../etc/passwd", "passwd"},
                                                       {"http://ads/x/..", "picture"},
                                                       {"http://ads/x/%2e%2e%2fkey.png?v=2", "2e2e2fkey.png"},
                                                       {"http://ads/x/.hidden", "hidden"}};
  for (auto [url, name] : names) EXPECT_EQ(NetworkManager::CacheFileName(url), name) << url;
}

}  // namespace
}  // namespace hemline::test
