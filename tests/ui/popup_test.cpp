// Popups: the stack and the back key, the button layout rule of the notice,
// confirmation and buy forms, their entries and the slider sheet's close threshold.
#include <gtest/gtest.h>

#include "data/game_services.h"
#include "platform/ui/animation.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "ui/localization_components.h"
#include "tests/ui/ui_fixture.h"
#include "ui/button_popup.h"
#include "ui/popups/coupon_popup.h"
#include "screens/title/login_popups.h"
#include "ui/popup_loader.h"
#include "ui/ui_popup.h"

namespace hemline::test {
namespace {

class PopupTest : public UiLayerTest {
 protected:
  ButtonPopup* Notice(std::function<void()> ok, std::function<void()> cancel, bool closable = true) {
    ButtonPopup* p = ui->GetPopup<ButtonPopup>("");
    EXPECT_NE(p, nullptr);
    p->SetNotice("title", "desc", nullptr, std::move(ok), std::move(cancel));
    p->Open(closable);
    return p;
  }
  // A finger down and up on the middle of `o`, handled in the next frame.
  void Tap(GameObject* o) {
    ASSERT_NE(o, nullptr);
    const Rect r = o->rectTransform().WorldRect();
    const Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    engine->QueueInput(InputEvent::Down(at));
    engine->QueueInput(InputEvent::Up(at));
    Step();
  }
  static std::string Label(GameObject* root, const char* path) {
    GameObject* o = root->Find(path);
    auto* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text : "<none>";
  }
};

TEST_F(PopupTest, BackKeyClosesOnlyTheTopPopupAndAStuckOneStillRunsItsCallback) {
  int firstOk = 0, secondOk = 0;
  Notice([&] { ++firstOk; }, nullptr);
  ButtonPopup* second = Notice([&] { ++secondOk; }, nullptr);
  Step(30);
  ASSERT_EQ(ui->GetActivePopupCount(), 2);

  EXPECT_TRUE(ui->DoOnBackKey());
  EXPECT_EQ(ui->GetActivePopupCount(), 1);
  EXPECT_EQ(secondOk, 1);  // the close of a one-callback notice runs it
  EXPECT_EQ(firstOk, 0);
  // A second close of the same popup does nothing: no pop, no callback.
  second->UIPopup::Close();
  EXPECT_EQ(ui->GetActivePopupCount(), 1);
  Step(30);
  EXPECT_EQ(ui->popupTrans->childCount(), 1);  // the closed one is gone once its clip ended
  EXPECT_FALSE(ui->blockObj->activeSelf());

  // Not closable: the back key is swallowed, the popup stays, its callback
  // still runs, once: a quit or a payment is not asked for twice.
  int quits = 0;
  ButtonPopup* stuck = Notice([&] { ++quits; }, nullptr, false);
  Step(30);
  EXPECT_TRUE(ui->DoOnBackKey());
  EXPECT_TRUE(ui->DoOnBackKey());
  Tap(stuck->oneButton->FindChild("OK"));
  Step(30);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(ui->GetActivePopupCount(), 2);
  EXPECT_TRUE(stuck->gameObject()->activeInHierarchy());

  ui->CloseAllPopup();
  Step();
  EXPECT_EQ(ui->GetActivePopupCount(), 0);
  EXPECT_FALSE(ui->DoOnBackKey());
  EXPECT_EQ(firstOk, 0);  // removed without callbacks
}

TEST_F(PopupTest, ButtonLayoutFollowsWhichCallbacksAreSet) {
  struct Case {
    bool ok, cancel, one, two;
  } cases[] = {
      {true, false, true, false}, {false, true, true, false}, {true, true, false, true}, {false, false, false, false}};
  auto fn = [](bool set) { return set ? std::function<void()>([] {}) : std::function<void()>(); };
  const std::vector<ResourceData> prices = {ResourceData(101, 10)};
  for (const Case& c : cases) {
    for (int setter = 0; setter < 3; ++setter) {
      SCOPED_TRACE(testing::Message() << "ok " << c.ok << " cancel " << c.cancel << " setter " << setter);
      ButtonPopup* p = ui->GetPopup<ButtonPopup>("");
      ASSERT_NE(p, nullptr);
      if (setter == 0) p->SetNotice("t", "d", nullptr, fn(c.ok), fn(c.cancel));
      if (setter == 1) p->SetBuyItem("t", "d", nullptr, &prices, fn(c.ok), fn(c.cancel));
      if (setter == 2) p->Set("t", "d", "Images/UI/3_item/item_gold", &prices, fn(c.ok), fn(c.cancel));
      EXPECT_EQ(p->oneButton->activeSelf(), c.one);
      EXPECT_EQ(p->twoButton->activeSelf(), c.two);
    }
  }
  ui->CloseAllPopup();
}

// Each press answers once: its own callbacks, then a close that runs none
// again, and nothing more from any later press or close.
TEST_F(PopupTest, EachButtonAnswersOnceAndTheCloseAfterItRunsNothingMore) {
  struct Case {
    const char* name;
    bool ok, cancel;
    void (ButtonPopup::*press)();
    const char* calls;
  } cases[] = {
      {"cancel", true, true, &ButtonPopup::DoOnClickCancle, "cancel "},
      {"ok", true, true, &ButtonPopup::DoOnClickOK, "ok "},
      {"one of both", true, true, &ButtonPopup::DoOnClickOne, "ok cancel "},
      {"one, ok only", true, false, &ButtonPopup::DoOnClickOne, "ok "},
      {"back key, ok only", true, false, &ButtonPopup::Close, "ok "},
      {"back key, both", true, true, &ButtonPopup::Close, "cancel "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string calls;
    auto fn = [&calls](bool set, const char* what) {
      return set ? std::function<void()>([&calls, what] { calls += what; }) : std::function<void()>();
    };
    ButtonPopup* p = Notice(fn(c.ok, "ok "), fn(c.cancel, "cancel "));
    Step(30);
    (p->*c.press)();
    EXPECT_EQ(calls, c.calls);
    p->DoOnClickOK();
    p->DoOnClickCancle();
    p->DoOnClickOne();
    p->Close();
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(ui->GetActivePopupCount(), 0);
    Step(30);
  }
}

TEST_F(PopupTest, TappingTheLaidOutButtonsReachesTheirHandlers) {
  int oks = 0, cancels = 0;
  Notice([&] { ++oks; }, [&] { ++cancels; });
  Step(30);
  ButtonPopup* p = ui->stackPopup.back()->gameObject()->GetComponent<ButtonPopup>();
  const Rect cancel = p->twoButton->FindChild("Cancel")->rectTransform().WorldRect();
  engine->QueueInput(InputEvent::Down({cancel.x + cancel.w / 2, cancel.y + cancel.h / 2}));
  engine->QueueInput(InputEvent::Up({cancel.x + cancel.w / 2, cancel.y + cancel.h / 2}));
  Step(2);
  EXPECT_EQ(oks, 0);
  EXPECT_EQ(cancels, 1);  // its button only: the close that follows runs nothing again
  EXPECT_EQ(ui->GetActivePopupCount(), 0);
}

// Two fingers' worth of taps on OK while the close clip plays: the buy form
// pays and grants once, and a tap on Cancel after it does nothing either.
TEST_F(PopupTest, RepeatedTapsOnTheBuyFormPayAndGrantOnce) {
  for (int gap : {0, 1, 3, 10}) {
    SCOPED_TRACE(testing::Message() << "frames between taps " << gap);
    dm->userData->SetGold(5000);
    const int tickets = dm->userData->Ticket();
    int oks = 0, cancels = 0;
    const std::vector<ResourceData> price = {ResourceData(101, 2000)};
    const std::vector<ItemData> reward = {ItemData(20, 102, 3)};
    ButtonPopup* p = ui->GetPopup<ButtonPopup>("");
    p->SetBuyItem(
        "t", "d", &reward, &price, [&] { ++oks; }, [&] { ++cancels; });
    p->Open(true);
    Step(30);
    GameObject* ok = p->twoButton->FindChild("OK");
    GameObject* cancel = p->twoButton->FindChild("Cancel");
    Tap(ok);
    Step(gap);
    Tap(ok);
    Tap(cancel);
    EXPECT_EQ(dm->userData->Gold(), 3000);
    EXPECT_EQ(dm->userData->Ticket(), tickets + 3);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0);
    Step(60);
    EXPECT_EQ(ui->GetActivePopupCount(), 0);
    EXPECT_EQ(ui->popupTrans->childCount(), 0);
  }
}

// The coupon popup sends the code once, however its buttons are tapped after OK.
TEST_F(PopupTest, RepeatedTapsOnTheCouponPopupSendTheCodeOnce) {
  auto recording = std::make_unique<RecordingGameServices>();
  RecordingGameServices* services = recording.get();
  dm->SetServices(std::move(recording));
  auto* popup = ui->GetPopup<CouponPopup>("");
  ASSERT_NE(popup, nullptr);
  popup->Open(true);
  Step(30);
  popup->inputField->SetText("SPRING");
  GameObject* ok = popup->gameObject()->Find("BG/OK");
  Tap(ok);
  Step(2);
  Tap(ok);
  Tap(popup->gameObject()->Find("BG/Cancel"));
  Tap(popup->gameObject()->Find("BG/CloseButton"));
  EXPECT_EQ(services->coupons, std::vector<std::string>{"SPRING"});
  Step(60);
  EXPECT_EQ(ui->GetActivePopupCount(), 0);
}

// The name popup (a popup of its own, not a ButtonPopup) takes the name once
// however fast OK is tapped; a refused name leaves OK working.
TEST_F(PopupTest, RepeatedTapsOnTheNamePopupTakeTheNameOnce) {
  auto* popup = LoadPopup<NamePopup>("Popup/NamePopup");
  ASSERT_NE(popup, nullptr);
  int called = 0;
  popup->Set([&] { ++called; });
  popup->Open(false);
  Step(30);
  GameObject* ok = popup->gameObject()->Find("Panel/OK");
  Tap(ok);  // both names empty: refused, the popup stays and answers later taps
  EXPECT_EQ(called, 0);
  popup->lastNameInput->SetText("Kim");
  popup->firstNameInput->SetText("Sora");
  Tap(ok);
  Tap(ok);
  Step(2);
  Tap(ok);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(dm->userData->firstName, "Sora");
  popup->firstNameInput->SetText("Other");
  Tap(ok);
  EXPECT_EQ(dm->userData->firstName, "Sora");
  EXPECT_EQ(called, 1);
}

TEST_F(PopupTest, PriceEntriesSkipEmptyOnesAndStrikeOnlyADiscount) {
  ButtonPopup* p = ui->GetPopup<ButtonPopup>("");
  ASSERT_NE(p, nullptr);
  const std::vector<ItemData> items = {ItemData(20, 102, 1234)};
  const std::vector<ResourceData> prices = {
      ResourceData(101, 0, 0, 0),       // nothing to pay, nothing shown
      ResourceData(101, 900, 0, 1200),  // discounted
      ResourceData(102, 5, 0, 5),       // same as before: no old price
      ResourceData(103, 30, 0, 0),      // mileage in its own unit
  };
  p->SetBuyItem(
      "t", "d", &items, &prices, [] {}, [] {});
  ASSERT_EQ(p->createItemObj.size(), 4u);  // one item and three prices
  GameObject* item = p->createItemObj[0];
  EXPECT_EQ(Label(item, "Image/Text"), "1,234");
  EXPECT_FALSE(item->Find("Image/Piece")->activeSelf());

  struct Want {
    std::string price, origin;
    bool strike;
  } want[] = {{"900", "1,200", true}, {"5", "", false}, {"30M", "", false}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    GameObject* e = p->createItemObj[i + 1];
    EXPECT_EQ(Label(e, "Text"), want[i].price);
    EXPECT_EQ(Label(e, "Text/Text"), want[i].origin);
    EXPECT_EQ(e->Find("Text/Text/Image")->activeSelf(), want[i].strike);
  }
}

TEST_F(PopupTest, OkWithAnUnaffordablePriceStaysOpenAndPaysNothing) {
  ASSERT_EQ(dm->userData->Gold(), 3000);
  int oks = 0;
  const std::vector<ResourceData> tooMuch = {ResourceData(101, 5000)};
  ButtonPopup* p = ui->GetPopup<ButtonPopup>("");
  p->SetBuyItem(
      "t", "d", nullptr, &tooMuch, [&] { ++oks; }, [] {});
  p->Open(true);
  Step(30);
  p->DoOnClickOK();
  EXPECT_EQ(oks, 0);
  EXPECT_EQ(ui->GetActivePopupCount(), 1);
  EXPECT_EQ(dm->userData->Gold(), 3000);

  const std::vector<ResourceData> fine = {ResourceData(101, 1000)};
  const std::vector<ItemData> reward = {ItemData(20, 102, 2)};
  const int tickets = dm->userData->Ticket();
  p = ui->GetPopup<ButtonPopup>("");
  p->SetBuyItem(
      "t", "d", &reward, &fine, [&] { ++oks; }, [] {});
  p->Open(true);
  p->DoOnClickOK();
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(dm->userData->Gold(), 2000);
  EXPECT_EQ(dm->userData->Ticket(), tickets + 2);
}

TEST_F(PopupTest, EveryPopupComesFromItsOwnTemplateCopy) {
  ButtonPopup* a = ui->GetPopup<ButtonPopup>("");
  ButtonPopup* b = ui->GetPopup<ButtonPopup>("   ");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->gameObject()->parent(), ui->popupTrans);
  EXPECT_EQ(UIManager::PopupPath("", "ButtonPopup"), "Popup/ButtonPopup");
  EXPECT_EQ(UIManager::PopupPath("ShopPopup", "ButtonPopup"), "Popup/ShopPopup");
  EXPECT_EQ(ui->GetPopup<ButtonPopup>("NoSuchPopup"), nullptr);
  // The shared clips were given to the copy's animation player.
  ASSERT_NE(a->popupAni, nullptr);
  EXPECT_TRUE(a->popupAni->HasClip("OpenPopup"));
  EXPECT_TRUE(a->popupAni->HasClip("ClosePopup"));
}

TEST_F(PopupTest, SheetClosesWhenDraggedDownByFortyPercent) {
  struct Case {
    float pulledDown;  // share of the sheet's height
    bool closes;
  } cases[] = {{0.40f, true}, {0.39f, false}, {0.0f, false}, {0.75f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pulledDown);
    auto* sheet = ui->GetPopup<UISliderPopup>("");
    ASSERT_NE(sheet, nullptr);
    sheet->Open(true);
    StepSeconds(2);  // slid in
    ASSERT_TRUE(sheet->isButton);
    const float h = sheet->thisRect->LocalSize().y;
    EXPECT_FLOAT_EQ(sheet->maxYPos, h - 0.5f * 1280.f);
    EXPECT_NEAR(sheet->thisRect->anchoredPosition.y, sheet->maxYPos, 0.11f);
    sheet->thisRect->anchoredPosition.y = sheet->maxYPos - c.pulledDown * h;
    sheet->DoOnSliderUp();
    EXPECT_EQ(sheet->isSliderClose, c.closes);
    EXPECT_EQ(ui->GetActivePopupCount(), c.closes ? 0 : 1);
    StepSeconds(2);
    if (!c.closes) {
      EXPECT_NEAR(sheet->thisRect->anchoredPosition.y, sheet->maxYPos, 0.11f);
      sheet->Close();  // the back key slides it out and then pops it
      EXPECT_EQ(ui->GetActivePopupCount(), 1);
      EXPECT_FALSE(GroupsAllowInteraction(sheet->thisRect->gameObject())) << "no taps while it slides out";
      StepSeconds(2);
    }
    EXPECT_EQ(ui->GetActivePopupCount(), 0);
    EXPECT_FALSE(ui->blockObj->activeSelf());
    Step();
  }
}

TEST_F(PopupTest, SheetNeverGoesAboveItsOpenPosition) {
  auto* sheet = ui->GetPopup<UISliderPopup>("");
  sheet->Open(true);
  StepSeconds(2);
  const float open = sheet->thisRect->anchoredPosition.y;
  // A finger near the top edge would lift it: ignored.
  engine->QueueInput(InputEvent::Down({360, 20}));
  Step();
  sheet->DoOnSliderDrag();
  EXPECT_FLOAT_EQ(sheet->thisRect->anchoredPosition.y, open);
  // Lower down it follows the finger: top edge 20 units above it.
  engine->QueueInput(InputEvent::Move({360, 1000}));
  Step();
  sheet->DoOnSliderDrag();
  EXPECT_FLOAT_EQ(sheet->thisRect->anchoredPosition.y, (1280.f - 1000.f) - 640.f + 20.f);
}

TEST_F(PopupTest, DraggingTheSheetDownWithAFingerClosesIt) {
  auto* sheet = ui->GetPopup<UISliderPopup>("");
  sheet->Open(true);
  StepSeconds(2);
  // Press on the sheet (its top edge is at the screen's middle), pull down to near the bottom, release.
  engine->QueueInput(InputEvent::Down({360, 700}));
  Step();
  for (int i = 1; i <= 20; ++i) {
    engine->QueueInput(InputEvent::Move({360, 700.f + 20.f * i}));
    Step();
  }
  EXPECT_LT(sheet->thisRect->anchoredPosition.y, sheet->maxYPos - 300);
  engine->QueueInput(InputEvent::Up({360, 1100}));
  Step();  // closed and removed at once: sheets have no close clip
  EXPECT_EQ(ui->GetActivePopupCount(), 0);
  EXPECT_EQ(ui->popupTrans->childCount(), 0);
}

}  // namespace
}  // namespace hemline::test
