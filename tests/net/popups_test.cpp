// The start-up popups built from their real layouts: the name rules of the
// NamePopup, agreeing to the terms, and how the LoginPopup logs in or binds.
#include <string>
#include <vector>

#include "net/net_text.h"
#include "net_fixture.h"
#include "common/common.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "ui/localization_components.h"
#include "screens/title/login_popups.h"
#include "ui/popup_loader.h"

namespace hemline::test {
namespace {

using json = nlohmann::json;

class PopupTest : public NetTest {
 protected:
  void SetUp() override { NetTest::SetUp(); }

  template <class T>
  T* Open(const char* path) {
    T* popup = LoadPopup<T>(path);
    EXPECT_NE(popup, nullptr) << path;
    return popup;
  }
};

// Without a globalList row the limits are 4 bytes for the family name and 8
// for the given name; Latin letters weigh 1, Hangul syllables 2.
TEST_F(PopupTest, NamePopupFiltersAndLimitsBothNames) {
  struct Case {
    const char* last;
    const char* first;
    const char* storedLast;  // null: refused with the "type a name" toast
    const char* storedFirst;
  } cases[] = {
      {"Kim", "Sora", "Kim", "Sora"},
      {"Kimberly", "Alexandrina", "Kimb", "Alexandr"},  // cut to the byte limits
      {"김민지", "하나둘셋다섯", "김민", "하나둘셋"},   // Hangul weighs 2
      {"K1m!", "So ra_", "Km", "Sora_"},                // digits, signs and spaces dropped
      {"Kim", "123", nullptr, nullptr},                 // nothing left of the given name
      {"", "Sora", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.last) + " / " + c.first);
    LoggedIn();
    dm->SetUserName("", "");
    ui->toasts.clear();
    auto* popup = Open<NamePopup>("Popup/NamePopup");
    ASSERT_NE(popup, nullptr);
    int called = 0;
    popup->Set([&] { ++called; });
    popup->Open(false);
    Step(2);
    popup->lastNameInput->SetText(c.last);
    popup->firstNameInput->SetText(c.first);
    popup->DoOnClickOK();
    if (!c.storedLast) {
      EXPECT_EQ(called, 0);
      EXPECT_EQ(ui->toasts, std::vector<std::string>{NetText("desc_250001")});
      EXPECT_TRUE(dm->userData->firstName.empty());
    } else {
      EXPECT_EQ(called, 1);
      EXPECT_EQ(dm->userData->lastName, c.storedLast);
      EXPECT_EQ(dm->userData->firstName, c.storedFirst);
      popup->DoOnClickOK();  // a second press while closing changes nothing
      EXPECT_EQ(called, 1);
    }
    GameObject::Destroy(popup->gameObject());
    Step(1);
  }
}

TEST_F(PopupTest, PermissionNeedsTheToggleAndIsRememberedOnceAgreed) {
  for (const char* server : {"KR", "GB"}) {
    SCOPED_TRACE(server);
    dm->server = server;
    Common::Pref::Delete("permission");
    auto* popup = Open<PermissionPopup>("Popup/PermissionPopup");
    ASSERT_NE(popup, nullptr);
    int agreed = 0;
    popup->Init([&] { ++agreed; });
    popup->Open(false);
    Step(2);
    // The region's own texts only.
    const bool korean = std::string(server) == "KR";
    ASSERT_FALSE(popup->krDescList.empty());
    ASSERT_FALSE(popup->enDescList.empty());
    for (GameObject* o : popup->krDescList) EXPECT_EQ(o->activeSelf(), korean);
    for (GameObject* o : popup->enDescList) EXPECT_EQ(o->activeSelf(), !korean);

    popup->DoOnClickAgreed();  // not yet agreed: nothing happens
    EXPECT_EQ(agreed, 0);
    EXPECT_FALSE(Common::Pref::GetBool("permission", false));

    popup->agreedToggle->SetIsOn(true, false);
    popup->DoOnClickToggle();
    EXPECT_TRUE(popup->agreedButton->interactable);
    popup->DoOnClickAgreed();
    popup->DoOnClickAgreed();  // the popup is closing: once only
    EXPECT_EQ(agreed, 1);
    EXPECT_TRUE(Common::Pref::GetBool("permission", false));
    GameObject::Destroy(popup->gameObject());
    Step(1);
  }
}

// A login popup with the guest button logs in; one without it binds.
TEST_F(PopupTest, LoginPopupLogsInOrBindsWithThePressedProvider) {
  struct Case {
    bool guestOn;
    void (LoginPopup::*press)();
    const char* code;
    const char* path;
  } cases[] = {
      {true, &LoginPopup::DoOnClickGoogle, "G", "/auth/login"},
      {true, &LoginPopup::DoOnClickFacebook, "F", "/auth/login"},
      {false, &LoginPopup::DoOnClickGoogle, "G", "/auth/bind_login"},
      {false, &LoginPopup::DoOnClickFacebook, "F", "/auth/bind_login"},
  };
  size_t signIns = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.path);
    HttpClient::SetCurrent(std::make_unique<FakeHttpClient>());
    http = static_cast<FakeHttpClient*>(&HttpClient::Current());
    client->UserID = "7";  // a guest session, as when binding from the settings
    auto* popup = Open<LoginPopup>("Popup/LoginPopup");
    ASSERT_NE(popup, nullptr);
    popup->Set(c.guestOn, {}, {});
    popup->Open(true);
    Step(2);
    EXPECT_EQ(popup->guestButton->activeSelf(), c.guestOn);
    EXPECT_FALSE(popup->iosButton->activeSelf());
    (popup->*c.press)();
    (popup->*c.press)();  // a second press while signing in is ignored
    Step(2);
    ASSERT_EQ(signIn->requests.size(), ++signIns);
    signIn->Finish({SignInResult::Kind::Success, "provider-token", ""});
    Step(2);
    const auto sent = http->RequestsTo(c.path);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(BodyOf(*sent[0]).value("LOGIN_TYPE", ""), c.code);
    EXPECT_EQ(BodyOf(*sent[0]).value("AUTH_ID", ""), "provider-token");
    GameObject::Destroy(popup->gameObject());
    Step(1);
  }
}

// The login's callbacks point into the popup that started it: they run once,
// and go with the popup when it is destroyed before the answer.
TEST_F(PopupTest, LoginCallbacksRunOnceAndNeverOutliveTheirPopup) {
  http->On("/auth/login", [](const HttpRequest&) {
    return Json(
        {{"result", 1},
         {"res_data",
          {{"access_token", "T"}, {"user_id", "9"}, {"user_nick", ""}, {"is_block", "N"}, {"block_message", ""}}}});
  });
  http->On("/userdata/load_data", [](const HttpRequest&) {
    return Json({{"result", 1}, {"res_data", {{"VERSION", 1}, {"DATA", json::object()}}}});
  });
  http->On("/util/time", [](const HttpRequest&) { return Json({{"result", 1}}); });

  // Destroyed while signing in: nothing is left pointing into it.
  auto* gone = Open<LoginPopup>("Popup/LoginPopup");
  ASSERT_NE(gone, nullptr);
  int goneSucceeded = 0;
  gone->Set(true, [&] { ++goneSucceeded; }, {});
  gone->Open(true);
  Step(2);
  gone->DoOnClickGoogle();
  ASSERT_TRUE(net->actEndCallback);
  GameObject::Destroy(gone->gameObject());
  Step(1);
  EXPECT_FALSE(net->actEndCallback);
  EXPECT_FALSE(net->actLoginFailCallback);
  signIn->Finish({SignInResult::Kind::Success, "provider-token", ""});
  Step(4);
  EXPECT_EQ(goneSucceeded, 0);
  ASSERT_NE(dm->userData, nullptr);  // the login itself still completes

  // A login answered: its callbacks ran once and are gone; a later load runs none.
  auto* popup = Open<LoginPopup>("Popup/LoginPopup");
  int succeeded = 0;
  popup->Set(true, [&] { ++succeeded; }, {});
  popup->Open(true);
  Step(2);
  popup->DoOnClickGoogle();
  Step(2);
  signIn->Finish({SignInResult::Kind::Success, "provider-token", ""});
  Step(4);
  EXPECT_EQ(succeeded, 1);
  EXPECT_FALSE(net->actEndCallback);
  EXPECT_FALSE(net->actLoginFailCallback);
  net->LoadUserData();
  Step(4);
  EXPECT_EQ(succeeded, 1);
}

// The guest button asks first; cancelling lets the player choose again.
TEST_F(PopupTest, GuestLoginAsksForConfirmationFirst) {
  auto* popup = Open<LoginPopup>("Popup/LoginPopup");
  ASSERT_NE(popup, nullptr);
  popup->Set(true, {}, {});
  popup->Open(false);
  Step(2);
  popup->DoOnClickGuest();
  ASSERT_EQ(ui->popups.size(), 1u);
  EXPECT_EQ(ui->popups[0].kind, "confirm");
  ui->popups[0].cancel();
  Step(2);
  EXPECT_TRUE(http->RequestsTo("/auth/login").empty());

  popup->DoOnClickGuest();
  ASSERT_EQ(ui->popups.size(), 2u);
  ui->popups[1].ok();
  Step(3);
  const auto sent = http->RequestsTo("/auth/login");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(BodyOf(*sent[0]).value("LOGIN_TYPE", ""), "guest");
  EXPECT_EQ(BodyOf(*sent[0]).value("AUTH_ID", "").size(), 20u);
}

}  // namespace
}  // namespace hemline::test
