// The settings, utility and reward popups driven through their real layouts:
// taps go through the engine's input, texts and sounds through the live
// managers, and the server operations the popups start are recorded.
#include <gtest/gtest.h>

#include "data/game_services.h"
#include "common/common.h"
#include "platform/services/device.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/ui/ui_fixture.h"
#include "ui/button_popup.h"
#include "ui/popups/code_popup.h"
#include "ui/popups/coupon_popup.h"
#include "ui/popups/popup_catalog.h"
#include "ui/popups/reward_popup.h"
#include "ui/popups/settings_popup.h"
#include "ui/popups/goods_event_popup.h"
#include "ui/popups/select_popup.h"
#include "ui/popups/slider_review_popup.h"
#include "tables/records_characters.h"
#include "platform/ui/image.h"
#include "data/user.h"
#include "ui/popups/store_review_popup.h"

namespace hemline::test {
namespace {

// Fixture for tests that open real popups. Ownership of the recording services goes to dm and
// ownership of the fake device to Device, while the fixture keeps raw pointers so that tests can
// steer and inspect them. Those pointers must not be used once TearDown has run.
class PopupsTest : public UiLayerTest {
 protected:
  void SetUp() override {
    UiLayerTest::SetUp();
    auto recording = std::make_unique<RecordingGameServices>();
    // The raw pointer has to be taken before the move, because the unique_ptr is empty afterwards.
    services = recording.get();
    dm->SetServices(std::move(recording));
    auto fake = std::make_unique<FakeDevice>();
    device = fake.get();
    Device::SetCurrent(std::move(fake));
  }
  void TearDown() override {
    // Drops a random source that a test has fixed, so the next test does not inherit its constant
    // value. The fake device is removed only after the base teardown, so it is still current while
    // the popups go away.
    Common::SetRandomSource({});
    UiLayerTest::TearDown();
    Device::SetCurrent(nullptr);
  }
  // A press and release at the centre of the object, as a finger would.
  void Tap(GameObject* o) {
    // An ASSERT in a void helper returns from the helper alone. With a null object the failure is
    // recorded and no input is sent, but the calling test goes on.
    ASSERT_NE(o, nullptr);
    const Rect r = o->rectTransform().WorldRect();
    const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    // Both events are queued before a single frame runs, so the press and the release are handled
    // in the same step. A rectangle at x 100 with width 40 is hit at x 120.
    engine->QueueInput(InputEvent::Down(c));
    engine->QueueInput(InputEvent::Up(c));
    Step(1);
  }
  // The most recently opened popup sits at the back of the stack. The result is null when nothing
  // is open, so callers check it before use.
  GameObject* Top() { return ui->stackPopup.empty() ? nullptr : ui->stackPopup.back()->gameObject(); }
  // Collects the texts of the toasts in list order. Null entries and toasts without the label are
  // skipped, so a comparison with the whole vector also proves that no second toast appeared.
  std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (GameObject* t : ui->normalToastObjList)
      if (t)
        if (GameObject* label = t->Find("SizeTrans/Text")) texts.push_back(label->GetComponent<Text>()->text);
    return texts;
  }
  RecordingGameServices* services = nullptr;
  FakeDevice* device = nullptr;
};

// No title or description is given to this popup, so the texts compared below are the defaults it
// fills in by itself.
TEST_F(PopupsTest, RewardPopupFillsEmptyTextsSkipsUnknownKindsAndAnswersTheBackKeyOnce) {
  int oks = 0;
  auto* p = ui->GetPopup<RewardPopup>("");
  ASSERT_NE(p, nullptr);
  p->SetReward({ItemData(20, 101, 500), ItemData(99, 1, 1), ItemData(20, 102, 2)}, [&] { ++oks; });
  p->Open(true);
  Step(30);
  EXPECT_EQ(p->titleText->text, dm->GetLocalization("name_100003"));
  EXPECT_EQ(p->descText->text, dm->GetLocalization("desc_900005"));
  EXPECT_EQ(p->shownItemCount(), 2);  // the unknown reward type is granted elsewhere but not drawn
  // The two back keys and the direct OK follow each other without a frame in between. The first
  // must report that it was handled, and the other two must not raise the count again, so oks ends
  // at 1 and not 3.
  EXPECT_TRUE(ui->DoOnBackKey());
  ui->DoOnBackKey();
  p->DoOnClickOK();
  Step(30);
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(ui->GetActivePopupCount(), 0);
}

// The second popup is pushed from inside the first one's OK callback, while the first is on its
// way out. Closing must therefore remove the first popup itself and not whatever is on top of the
// stack by then.
TEST_F(PopupsTest, RewardPopupCallbackMayOpenTheNextPopupWithoutLosingIt) {
  auto* first = ui->GetPopup<RewardPopup>("");
  first->SetReward(20, 101, 10, [&] {
    auto* second = ui->GetPopup<RewardPopup>("");
    second->SetReward(20, 102, 1);
    second->Open(true);
  });
  first->Open(true);
  Step(30);
  Tap(first->gameObject()->Find("BG/OK"));
  Step(30);
  ASSERT_EQ(ui->GetActivePopupCount(), 1);
  // The old pointer is only compared by address and never followed, since the first popup may be
  // gone by now.
  EXPECT_NE(ui->stackPopup.back(), first);
}

TEST_F(PopupsTest, CouponSendsTheTypedBytesOnceHoweverOftenOkIsTapped) {
  std::string message;
  ASSERT_TRUE(OpenCatalogPopup("CouponPopup", false, message)) << message;
  Step(30);
  GameObject* popup = Top();
  auto* coupon = popup->GetComponent<CouponPopup>();
  // Mixes Korean, quotes, a semicolon, the two UTF-8 bytes of ü and a literal percent sequence.
  // Trimming, escaping or decoding on the way to the services would change the string and fail the
  // comparison.
  const std::string code = "쿠폰 #1 '; DROP--\xc3\xbc%00\"";
  coupon->inputField->SetText(code);
  GameObject* ok = popup->Find("BG/OK");
  Tap(ok);
  Step(3);
  // A second OK three frames after the first, and then a Cancel, must neither send the coupon
  // again nor disturb the closing. The 40 frames that follow give the popup time to leave the
  // stack.
  Tap(ok);
  Tap(popup->Find("BG/Cancel"));
  Step(40);
  ASSERT_EQ(services->coupons.size(), 1u);
  EXPECT_EQ(services->coupons[0], code);
  EXPECT_EQ(ui->GetActivePopupCount(), 0);
}

// One round of the settings test: what is typed into the two name fields, which names the user
// must have afterwards, and whether closing saves a record.
struct NameCase {
  const char* family;
  const char* given;
  const char* wantFamily;
  const char* wantGiven;
  bool saves;
};

// An empty field means "keep the old name", and each field is judged separately. From Kim Sora,
// typing only "Mina" as the given name yields Kim Mina and one saved record, while two empty
// fields save nothing.
TEST_F(PopupsTest, SettingsCloseStoresVolumesAndKeepsANameWhoseInputIsEmpty) {
  const NameCase cases[] = {
      {"", "", "Kim", "Sora", false},
      {"", "Mina", "Kim", "Mina", true},
      {"Lee", "", "Lee", "Sora", true},
      {"Kim", "Sora", "Kim", "Sora", false},  // the same names: nothing changed, nothing saved
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(std::string(c.family) + "/" + c.given);
    // The earlier round may have changed the names and left a record, so both are reset before
    // each case.
    dm->userData->lastName = "Kim";
    dm->userData->firstName = "Sora";
    services->savedRecords.clear();
    auto* p = ui->GetPopup<SettingsPopup>("");
    ASSERT_NE(p, nullptr);
    p->Set("Settings", "");
    p->Open(true);
    Step(30);
    p->lastNameInput->SetText(c.family);
    p->firstNameInput->SetText(c.given);
    p->bgmSlider->SetValue(0.25f);  // applied at once
    EXPECT_FLOAT_EQ(rm->BGMVolume(), 0.25f);
    p->fxSlider->SetValue(0.5f);
    p->voiceSlider->SetValue(0.75f);
    // The popup is closed with the back key and not a button, so names and volumes have to be
    // stored on that way out too.
    EXPECT_TRUE(ui->DoOnBackKey());
    services->EndFrame();
    Step(30);
    EXPECT_EQ(dm->userData->lastName, c.wantFamily);
    EXPECT_EQ(dm->userData->firstName, c.wantGiven);
    EXPECT_EQ(services->savedRecords.size(), c.saves ? 1u : 0u);
    // The fallback of -1 lies outside the volume range, so a key that was never written fails here
    // instead of passing for a real volume.
    EXPECT_FLOAT_EQ(Common::Pref::GetFloat("VolBGM", -1), 0.25f);
    EXPECT_FLOAT_EQ(Common::Pref::GetFloat("VolFX", -1), 0.5f);
    EXPECT_FLOAT_EQ(Common::Pref::GetFloat("VolVoice", -1), 0.75f);
  }
}

TEST_F(PopupsTest, SettingsShowsTheServerInUseAndCopiesTheUserId) {
  // The id is set before the popup is opened, so it does not matter whether the popup reads it on
  // opening or on the tap.
  services->userId = "4242";
  auto* p = ui->GetPopup<SettingsPopup>("");
  p->Set("Settings", "");
  p->Open(true);
  Step(30);
  EXPECT_FALSE(p->krButton->interactable);  // on the Korean server
  EXPECT_TRUE(p->gbButton->interactable);
  EXPECT_TRUE(p->loginBtnObj->activeSelf());  // a guest may bind
  Tap(p->gameObject()->Find("BG/Footer/CopyButton"));
  Step(3);
  EXPECT_EQ(device->clipboard, "4242");
  // The whole list is compared, so exactly one toast must have been shown for the copy.
  EXPECT_EQ(Toasts(), std::vector<std::string>{dm->GetLocalization("desc_230012")});
}

// One attempt at the deletion code. A null toast goes with the case that opens the confirmation
// popup; the other cases must leave exactly one toast with the given text.
struct CodeCase {
  bool reachable;
  const char* typed;  // "=" types the code shown
  bool confirms;
  const char* toast;
};

TEST_F(PopupsTest, DeletionCodeMustBeTypedExactlyAndDeletesOnce) {
  const CodeCase cases[] = {
      {true, "=", true, nullptr},
      {true, "123456", false, "desc_230007"},
      {true, "", false, "desc_230007"},
      {false, "", false, "desc_900059"},  // no network: no code, OK does nothing
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // Popups and toasts of the previous case would otherwise be found by Top() and Toasts(), which
    // look at everything currently shown.
    ui->CloseAllPopup();
    ui->DeleteAllNormalToast();
    services->accountDeletes.clear();
    device->reachable = c.reachable;
    // A constant random value makes the code predictable, so the test can compute it with
    // CodeFor(0.5f) and the wrong guess "123456" cannot match by luck.
    Common::SetRandomSource([] { return 0.5f; });
    auto* p = ui->GetPopup<CodePopup>("");
    p->Set("title", "desc", [] {});
    p->Open(true);
    // The code is read only after 1.2 seconds have been stepped, both when it must be there and
    // when it must have stayed empty.
    StepSeconds(1.2f);
    if (c.reachable) {
      EXPECT_EQ(p->code, CodePopup::CodeFor(0.5f));
      EXPECT_EQ(p->code.size(), 6u);
    } else {
      EXPECT_TRUE(p->code.empty());
    }
    p->input->SetText(std::string(c.typed) == "=" ? p->code : c.typed);
    Tap(p->gameObject()->Find("BG/OK"));
    Step(30);
    // A correct code does not delete anything yet; it puts a ButtonPopup on top that asks once
    // more. Cases without that popup end here after their toast check.
    const bool confirmOpen = Top() && Top()->GetComponent<ButtonPopup>();
    EXPECT_EQ(confirmOpen, c.confirms);
    if (c.toast) {
      EXPECT_EQ(Toasts(), std::vector<std::string>{dm->GetLocalization(c.toast)});
    }
    if (!confirmOpen) continue;
    GameObject* okButton = Top()->Find("BG/TwoButton/OK");
    Tap(okButton);
    // Two taps on the confirmation must still lead to a single delete request.
    Tap(okButton);
    Step(30);
    ASSERT_EQ(services->accountDeletes.size(), 1u);
    // Stores a known value first, so that reading -1 afterwards proves the key was removed. The
    // recorded request is a callback, and calling it plays the part of the server's answer.
    Common::Pref::Set("LoginType_KR", 0);
    services->accountDeletes[0]();                            // the server answered
    EXPECT_EQ(Common::Pref::GetInt("LoginType_KR", -1), -1);  // the next start is a first start
  }
}

// The value 1 is included because a random source may return its upper end. Even then the code
// must have six digits and stay below 999999.
TEST_F(PopupsTest, CodesStayWithinSixDigits) {
  for (float r : {0.f, 0.5f, 0.999999f, 1.f}) {
    const int code = std::stoi(CodePopup::CodeFor(r));
    EXPECT_GE(code, 100000);
    EXPECT_LT(code, 999999);
  }
}

TEST_F(PopupsTest, StoreReviewIsMarkedShownWhicheverButtonIsPressed) {
  for (const char* button : {"BG/OK", "BG/Cancel"}) {
    Common::Pref::Set("storeReview", false);
    device->openedUrls.clear();
    auto* p = ui->GetPopup<StoreReviewPopup>("");
    p->Set();
    p->Open(true);
    Step(30);
    // The mark is checked before a button is tapped, so opening the popup is already enough to set
    // it. The preference is reset to false in each round to make this visible.
    EXPECT_TRUE(Common::Pref::GetBool("storeReview", false));
    Tap(p->gameObject()->Find(button));
    Step(30);
    // Only the OK button leads to the store page; Cancel closes the popup without opening an
    // address.
    EXPECT_EQ(device->openedUrls.size(), std::string(button) == "BG/OK" ? 1u : 0u);
    EXPECT_EQ(ui->GetActivePopupCount(), 0);
  }
}

TEST_F(PopupsTest, EveryCataloguedPopupBuildsAndOpensInBothLanguages) {
  for (Language lang : {Language::Korean, Language::English}) {
    dm->localLang = lang;
    for (const CatalogPopup& entry : PopupCatalog()) {
      SCOPED_TRACE(entry.name);
      // Its picture is drawn by the art generator into the built content only (the gallery test covers it).
      if (entry.name == "IllustPopup") continue;
      // Clears what the previous entry opened, so the count below speaks for the popup just built.
      ui->CloseAllPopup();
      std::string message;
      EXPECT_TRUE(OpenCatalogPopup(entry.name, true, message)) << message;
      Step(20);
      EXPECT_GE(ui->GetActivePopupCount(), 1);
    }
  }
  std::string message;
  // An unknown name must fail with a message instead of opening something else.
  EXPECT_FALSE(OpenCatalogPopup("NoSuchPopup", true, message));
  EXPECT_NE(message.find("RewardPopup"), std::string::npos);  // the message lists the known names
}

}  // namespace
}  // namespace hemline::test

namespace hemline::test {
namespace {

TEST_F(PopupsTest, AChoiceGrantsOnlyWhatWasPickedAndRunsBothCallbacks) {
  std::vector<std::string> calls;
  auto* p = ui->GetPopup<SelectPopup>("");
  p->Set(
      "pick", {ItemData(20, 101, 100), ItemData(20, 102, 3)}, [&] { calls.push_back("ok"); },
      [&] { calls.push_back("cancel"); });
  p->Open(true);
  Step(30);
  // The balances are read before the choice, so the checks at the end measure only what this popup
  // grants.
  const int gold = dm->userData->Gold(), tickets = dm->userData->Ticket();
  Tap(p->gameObject()->Find("BG/OK"));  // nothing chosen: ignored
  EXPECT_TRUE(calls.empty());
  // Child 1 is the second choice, the reward of 3 tickets. Tapping its plate sets rewardIdx to 1,
  // and OK then works.
  Tap(p->gameObject()->Find("BG/Choices")->child(1)->Find("Plate"));
  EXPECT_EQ(p->rewardIdx, 1);
  Tap(p->gameObject()->Find("BG/OK"));
  // The second OK must not grant again: tickets rise by 3, not 6, and each callback runs once,
  // "ok" before "cancel".
  Tap(p->gameObject()->Find("BG/OK"));
  Step(30);
  EXPECT_EQ(calls, (std::vector<std::string>{"ok", "cancel"}));
  EXPECT_EQ(dm->userData->Ticket(), tickets + 3);
  EXPECT_EQ(dm->userData->Gold(), gold);
}

TEST_F(PopupsTest, TheReachedSpendingTierLightsItsPictureAndNamesItsLink) {
  // The index counts tiers in ascending order, whatever order they are passed in. Sorted, the list
  // is 100, 300, 600, and 350 reaches 300, which is index 1, although 300 stands at position 2 in
  // the argument. Below the lowest tier the result is -1, and an amount equal to a tier reaches
  // it.
  EXPECT_EQ(GoodsEventPopup::ReachedTier({600, 100, 300}, 350), 1);
  EXPECT_EQ(GoodsEventPopup::ReachedTier({100, 300, 600}, 99), -1);
  EXPECT_EQ(GoodsEventPopup::ReachedTier({100, 300, 600}, 600), 2);
  auto* p = ui->GetPopup<GoodsEventPopup>("");
  p->Set(1);  // tiers 20,000 / 30,000 / 60,000
  p->Open(true);
  // 35,000 lies between the second and third tier, so index 1 is reached. Only that picture is
  // lit; the first tier stays unlit although its amount was passed as well.
  p->UpdateUI(35000);
  EXPECT_EQ(p->priceArchivement, "type_30000");
  ASSERT_EQ(p->goodsBGImages.size(), 3u);
  EXPECT_EQ(p->goodsBGImages[1]->spritePath(), p->goodsBGOnSprite);
  EXPECT_EQ(p->goodsBGImages[0]->spritePath(), p->goodsBGOffSprite);
  EXPECT_FALSE(p->sendButton->interactable);  // the event has not ended yet
}

TEST_F(PopupsTest, AffectionReviewLightsTheStarsOfTheCommentRowsTheCharmReaches) {
  // Lead 1's comment rows ask for 20, 60, 100, 200 and 400 charm; two wear items give 75.
  dm->GetWear(11003, 1);
  dm->GetWear(11002, 1);
  // The star pattern below rests on this sum, so the test stops here if the wear items give
  // another charm. 75 passes 20 and 60 but not 100, which lights two of five stars.
  ASSERT_EQ(dm->GetCharacterFactor(1), 75);
  auto* p = ui->GetPopup<SliderReviewPopup>("");
  p->Set();
  ASSERT_FALSE(p->itemList.empty());
  SliderReviewCharItem* item = p->itemList[0];
  ASSERT_EQ(item->starObjList.size(), 5u);
  const std::vector<bool> lit = {true, true, false, false, false};
  for (size_t k = 0; k < lit.size(); ++k) EXPECT_EQ(item->starObjList[k]->activeSelf(), lit[k]) << k;
  // The text shown belongs to the highest row reached, which is index 1 here.
  EXPECT_EQ(item->descText->text, item->factorDataList[1]->textDescription());
  // The ending text is searched and not compared whole, since the name and the colour code are
  // only parts of it.
  EXPECT_NE(item->endingText->text.find(dm->GetLocalization("name_240004")), std::string::npos);
  EXPECT_NE(item->endingText->text.find("#9bc63f"), std::string::npos);
}

}  // namespace
}  // namespace hemline::test
