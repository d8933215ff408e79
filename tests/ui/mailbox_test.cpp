// The mailbox on the game's real wiring: the UI's and the network's services
// on the data manager, the real NetworkManager over scripted HTTP, the real
// reward popup. Collect all takes every mail with one request, a store
// bundle as the mailbox expands it plus its in-app reward once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "net/http_network_manager.h"
#include "platform/services/device.h"
#include "platform/services/http.h"
#include "tests/ui/ui_fixture.h"
#include "ui/popups/popup_catalog.h"
#include "ui/popups/post_popup.h"
#include "ui/popups/reward_popup.h"

namespace hemline::test {
namespace {

class MailboxTest : public UiLayerTest {
 protected:
  void SetUp() override {
    UiLayerTest::SetUp();
    auto fakeHttp = std::make_unique<FakeHttpClient>();
    http = fakeHttp.get();
    HttpClient::SetCurrent(std::move(fakeHttp));
    Device::SetCurrent(std::make_unique<FakeDevice>());
    std::string error;
    ASSERT_NE(root->MakeNetwork(error), nullptr) << error;
    HttpNetworkManager* client = HttpNetworkManager::Instance();
    client->UserID = "7";
    client->AccessToken = "token";
    client->UserDataVer = 3;
    auto ok = [](const nlohmann::json& data) {
      return FakeHttpClient::Reply{200, nlohmann::json{{"result", 1}, {"res_data", data}}.dump(), {}, false};
    };
    http->On("/mail/mail_load", [ok](const HttpRequest&) {
      // Gold, a bundle of store good 1001 twice, and an item of an unknown kind.
      nlohmann::json mails = nlohmann::json::array();
      auto mail = [](int no, const char* title, nlohmann::json items) {
        return nlohmann::json{{"MAIL_NO", no},
                              {"EXPIRE_START_DT", "2026-01-01 00:00:00"},
                              {"EXPIRE_END_DT", "2027-02-03 00:00:00"},
                              {"MAIL_INFO", {{"title", title}, {"message", ""}, {"item", items}}}};
      };
      mails.push_back(mail(1, "gold", {{{"key", "20"}, {"detail_key", "101"}, {"count", "700"}}}));
      mails.push_back(mail(2, "bundle",
                           {{{"key", "0"}, {"detail_key", "1001"}, {"count", "2"}},
                            {{"key", "77"}, {"detail_key", "1"}, {"count", "1"}}}));
      return ok(mails);
    });
    http->On("/mail/mail_delete", [this](const HttpRequest&) {
      return FakeHttpClient::Reply{
          200, nlohmann::json{{"result", deleteResult}, {"res_data", nlohmann::json::object()}}.dump(), {}, false};
    });
    http->On("/userdata/save_data", [ok](const HttpRequest&) { return ok(nlohmann::json::object()); });
  }
  void TearDown() override {
    UiLayerTest::TearDown();
    HttpClient::SetCurrent(nullptr);
    Device::SetCurrent(nullptr);
  }
  void Tap(GameObject* o) {
    ASSERT_NE(o, nullptr);
    const Rect r = o->rectTransform().WorldRect();
    const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    engine->QueueInput(InputEvent::Down(c));
    engine->QueueInput(InputEvent::Up(c));
    Step(1);
  }
  PostPopup* Mailbox() {
    for (UIPopup* p : ui->stackPopup)
      if (auto* post = p->gameObject()->GetComponent<PostPopup>()) return post;
    return nullptr;
  }
  FakeHttpClient* http = nullptr;
  int deleteResult = 1;
};

TEST_F(MailboxTest, CollectAllTakesEveryMailOnceWithTheBundleAndItsInAppReward) {
  std::string message;
  ASSERT_TRUE(OpenCatalogPopup("PostPopup", false, message)) << message;
  StepSeconds(1);
  PostPopup* box = Mailbox();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->postDataList.size(), 2u);
  EXPECT_EQ(box->postDataList[1].itemDataList.size(), 7u);  // 3 rewards of good 1001, twice, and the unknown kind
  const int gold = dm->userData->Gold(), tickets = dm->userData->Ticket();
  GameObject* all = box->gameObject()->Find("BG/ReceiveAll");
  Tap(all);
  Tap(all);
  StepSeconds(1);
  ASSERT_EQ(http->RequestsTo("/mail/mail_delete").size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(http->RequestsTo("/mail/mail_delete")[0]->body)["DELETE_MAILS"],
            nlohmann::json::array({1, 2}));
  // 700 + 2 x 10,000 gold; 2 x 20 tickets plus the in-app row 1's reward (draw mileage) once.
  EXPECT_EQ(dm->userData->Gold(), gold + 700 + 20000);
  EXPECT_EQ(dm->userData->Ticket(), tickets + 40);
  EXPECT_EQ(dm->userData->dicBuyShopItemCount[1001], 2);
  EXPECT_TRUE(box->postDataList.empty());
  EXPECT_TRUE(dm->GetPostDataList().empty());
  EXPECT_GE(http->RequestsTo("/userdata/save_data").size(), 1u);
  // One reward popup, without the item of the unknown kind.
  int rewards = 0;
  for (UIPopup* p : ui->stackPopup)
    if (auto* r = p->gameObject()->GetComponent<RewardPopup>()) {
      ++rewards;
      EXPECT_EQ(r->shownItemCount(), static_cast<int>(r->itemDataList.size()) - 1);
    }
  EXPECT_EQ(rewards, 1);
}

TEST_F(MailboxTest, AFailedReceiptKeepsTheMail) {
  deleteResult = -78;  // already taken on another device
  std::string message;
  ASSERT_TRUE(OpenCatalogPopup("PostPopup", false, message)) << message;
  StepSeconds(1);
  PostPopup* box = Mailbox();
  ASSERT_NE(box, nullptr);
  const int gold = dm->userData->Gold();
  GameObject* row = box->gameObject()->Find("BG/List/Content/PostItem/Receive");
  Tap(row);
  StepSeconds(1);
  EXPECT_EQ(dm->userData->Gold(), gold);
  EXPECT_EQ(dm->GetPostDataList().size(), 2u);
  EXPECT_EQ(dm->userData->dicBuyShopItemCount.count(1001), 0u);
  // The mail stays and the player may try again once the request has had its time.
  deleteResult = 1;
  Tap(row);
  StepSeconds(1);
  EXPECT_EQ(http->RequestsTo("/mail/mail_delete").size(), 1u);  // still the first one's time
  StepSeconds(5);
  Tap(box->gameObject()->Find("BG/List/Content/PostItem/Receive"));
  StepSeconds(1);
  EXPECT_EQ(http->RequestsTo("/mail/mail_delete").size(), 2u);
  EXPECT_EQ(dm->GetPostDataList().size(), 1u);
}

}  // namespace
}  // namespace hemline::test
