// The shop management screen and the level-up mail over the sample game's mall
// tables: slot locks by level, what counts as a spare copy, a travelling parcel,
// the time display with a clock moved either way, a collect that pays once.
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "screens/management/scene_management.h"
#include "tests/screens/sns_mall_store/screen_fixture.h"

namespace hemline::test {
namespace {

constexpr int kTop = 11001;  // a grade-1 item: 600 s delivery, 15 experience, 150 gold

class MallScreenTest : public FeatureScreenTest {
 protected:
  SceneManagement* Open() {
    SceneManagement* mall = Load<SceneManagement>("Scene_Management");
    Step(2);
    return mall;
  }
  void Own(int wearId, int copies) {
    WearData w(wearId);
    w.getCount = copies;
    user().PutWear(w);
  }
  ParcelData& Slot(int i) { return user().parcelDataList[i]; }
};

TEST_F(MallScreenTest, SlotsLockUntilTheLevelThatOpensThem) {
  // The sample levels open 2, 2, 3, 3, 3 and 4 slots.
  struct Case {
    int exp;
    std::vector<std::string> locks;  // per slot: "" open, else the lock's text
  } cases[] = {
      {0, {"", "", Common::Format(L("desc_130002"), {"3"}), Common::Format(L("desc_130002"), {"6"})}},
      {150, {"", "", "", Common::Format(L("desc_130002"), {"6"})}},
      {900, {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    user().shoppingMallExp = c.exp;
    SceneManagement* mall = Open();
    ASSERT_EQ(mall->parcelItems.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      ParcelItem* slot = mall->parcelItems[i];
      EXPECT_EQ(slot->lockObj->activeSelf(), !c.locks[i].empty()) << c.exp << " slot " << i;
      if (!c.locks[i].empty()) {
        EXPECT_EQ(slot->lockText->text, c.locks[i]) << c.exp << " slot " << i;
      }
    }
    engine->UnloadSceneAsync("Scene_Management");
    Step(3);
  }
}

TEST_F(MallScreenTest, OnlySpareCopiesArePlacedAndEachPlacedCopyCounts) {
  Own(kTop, 1);
  SceneManagement* mall = Open();
  mall->DoOnClickEmpty(0);  // one copy: never placed
  EXPECT_EQ(Slot(0).wearId, 0);
  EXPECT_EQ(Toasts().back(), L("desc_130005"));

  Own(kTop, 3);  // three copies fill two slots
  mall->DoOnClickAutoUploadWear(1);
  EXPECT_EQ(Slot(0).wearId, kTop);
  EXPECT_EQ(Slot(1).wearId, kTop);
  mall->DoOnClickAutoUploadWear(1);  // no empty open slot left
  EXPECT_EQ(Toasts().back(), L("desc_130006"));

  Own(kTop, 2);  // two copies: one slot
  Slot(0).Clear();
  Slot(1).Clear();
  mall->DoOnClickAutoUploadWear(1);
  EXPECT_EQ(Slot(0).wearId, kTop);
  EXPECT_EQ(Slot(1).wearId, 0);
  // The red dot of a grade is on while an open slot is free and a spare of it exists.
  Own(kTop, 4);
  mall->UpdateUI();
  EXPECT_TRUE(mall->reddotObjs[0]->activeSelf());
  EXPECT_FALSE(mall->reddotObjs[1]->activeSelf());
}

TEST_F(MallScreenTest, ATravellingParcelCannotBeCancelledAndShowsMinutesAndSeconds) {
  Own(kTop, 3);
  SceneManagement* mall = Open();
  mall->DoOnClickEmpty(0);
  ParcelItem* slot = mall->parcelItems[0];
  EXPECT_TRUE(slot->cancelObj->activeSelf());  // placed, not sent: can be taken back
  mall->DoOnClickParcelButton(0);
  ASSERT_EQ(Slot(0).timestamp, now + 600);
  EXPECT_FALSE(slot->cancelObj->activeSelf());
  EXPECT_FALSE(slot->buttonObj->activeSelf());
  mall->DoOnClickCancel(0);
  EXPECT_EQ(Slot(0).wearId, kTop);
  EXPECT_EQ(Toasts().back(), L("desc_130007"));

  auto shows = [&](const std::string& mm, const std::string& ss) {
    StepSeconds(0.4f);
    return slot->stateText->text == Common::Format(L("name_130012"), {mm, ss});
  };
  EXPECT_TRUE(shows("10", "00"));
  now += 595.5;
  EXPECT_TRUE(shows("00", "05"));
  now -= 3600;  // the device clock set back an hour: never more than the delivery time
  EXPECT_TRUE(shows("10", "00"));
  now += 3600 + 4.5;  // arrival while the screen is open
  StepSeconds(0.4f);
  EXPECT_TRUE(slot->rewardObj->activeSelf());
  EXPECT_EQ(slot->buttonText->text, L("name_900007"));
}

TEST_F(MallScreenTest, TheTimeTextKeepsMinutesAndSecondsWithinItsBounds) {
  struct Case {
    double left, delivery;
    const char *mm, *ss;
  } cases[] = {
      {3900, 7200, "05", "00"},                                                // 1 h 5 min: the hour is not shown
      {59.2, 600, "01", "00"},                                                 // a started second counts
      {61, 600, "01", "01"},    {0, 600, "00", "00"}, {-30, 600, "00", "00"},  // never negative
      {4000, 600, "10", "00"},                                                 // never above the delivery time
  };
  for (const Case& c : cases)
    EXPECT_EQ(mall_text::DeliveryTimeText(c.left, c.delivery), Common::Format(L("name_130012"), {c.mm, c.ss}))
        << c.left;
}

TEST_F(MallScreenTest, AnArrivedParcelIsCollectedOnceForItsExperienceAndReward) {
  Own(kTop, 3);
  SceneManagement* mall = Open();
  mall->DoOnClickEmpty(0);
  mall->DoOnClickParcelButton(0);
  mall->DoOnClickParcelButton(0);  // a second tap on a travelling slot sends nothing again
  const double arrives = Slot(0).timestamp;
  now = arrives - 1;
  EXPECT_FALSE(Slot(0).IsGetReward());
  now = arrives;  // arrived while the game was closed: collectable on return
  engine->UnloadSceneAsync("Scene_Management");
  Step(3);
  mall = Open();
  EXPECT_TRUE(mall->parcelItems[0]->rewardObj->activeSelf());
  const int gold = user().Gold();
  mall->DoOnClickParcelButton(0);
  mall->DoOnClickParcelButton(0);
  EXPECT_EQ(user().shoppingMallExp, 15);
  EXPECT_EQ(user().Gold(), gold + 150);
  EXPECT_EQ(dm->GetWearData(kTop)->sendCount, 1);
  EXPECT_EQ(Slot(0), ParcelData{});
  EXPECT_EQ(mall->shoppingMallExpText->text, Common::Format(L("name_900012"), {"15", "50"}));
}

TEST_F(MallScreenTest, TheServerTimeUndoesADeviceClockMovedEitherWayAndNothingPaysTwice) {
  Own(kTop, 3);
  dm->SetInGameTime(kNoon);  // the server's time at the last load
  SceneManagement* mall = Open();
  mall->DoOnClickEmpty(0);
  mall->DoOnClickParcelButton(0);
  ASSERT_EQ(Slot(0).timestamp, kNoon + 600);
  struct Move {
    double device;  // the device clock after the player moved it
    double server;  // the server's time when the game asks again (it regained the focus)
    bool arrived;
  } moves[] = {
      {kNoon + 86400, kNoon + 10, false},  // a day forward: the parcel has not arrived
      {kNoon - 86400, kNoon + 20, false},  // a day back: the wait is what is left of it
      {kNoon - 3600, kNoon + 600, true},   // back an hour, but the delivery time has passed
  };
  for (const Move& m : moves) {
    now = m.device;
    dm->SetInGameTime(m.server);
    EXPECT_EQ(Slot(0).IsGetReward(), m.arrived) << m.server - kNoon;
    EXPECT_DOUBLE_EQ(dm->GetNowTimestamp(), m.server);
  }
  const int gold = user().Gold();
  mall->DoOnClickParcelButton(0);
  now = kNoon - 7200;  // moved back again after the collect
  dm->SetInGameTime(kNoon + 700);
  mall->DoOnClickParcelButton(0);
  EXPECT_EQ(user().Gold(), gold + 150);
  EXPECT_EQ(user().shoppingMallExp, 15);
}

TEST_F(MallScreenTest, ALevelUpIsAnnouncedOnceOnTheScreen) {
  user().shoppingMallExp = 45;
  Own(kTop, 3);
  SceneManagement* mall = Open();
  dm->AddShoppingMallExp(15);  // 60: level 2
  ASSERT_TRUE(user().isShoppingmMallLvUp);
  mall->UpdateUI();
  Step(2);
  EXPECT_FALSE(user().isShoppingmMallLvUp);
  EXPECT_TRUE(Shown("AlarmPopup"));
  EXPECT_EQ(mall->shoppingMallLvText->text, Common::Format(L("name_130008"), {"2"}));
}

TEST_F(MallScreenTest, TheLevelUpMailShowsTheGoodsOfTheLargestOpenLevelReached) {
  struct Case {
    int level, open;
  } cases[] = {{1, 0}, {2, 0}, {3, 3}, {5, 3}, {6, 6}, {7, 6}, {9, 9}, {10, 9}};
  for (const Case& c : cases) EXPECT_EQ(LvUpMailPopup::OpenLevel(c.level), c.open) << c.level;

  dm->SetUserName("Kim", "Sora");
  user().shoppingMallExp = 50 + 100 + 150 + 250 + 350 + 500;  // level 7
  ASSERT_EQ(dm->GetShoppingMallLv(), 7);
  user().isShoppingMallRewardLvUp = true;
  auto* mail = ui->GetPopup<LvUpMailPopup>("");
  ASSERT_NE(mail, nullptr);
  mail->Set();
  mail->Open(true);
  Step(2);
  EXPECT_EQ(mail->openLevel, 6);
  EXPECT_EQ(mail->shopDataList.size(), 24u);
  for (auto* row : mail->shopDataList) EXPECT_EQ(row->demandShoppingMallLevel, 6);
  EXPECT_EQ(mail->titleText->text, L("desc_130022"));
  EXPECT_EQ(mail->mainImage->spritePath(), mail->mainImageSprites[1]);
  mail->Close();
  EXPECT_FALSE(user().isShoppingMallRewardLvUp);

  // Level 3 writes the player's full name into its text.
  user().shoppingMallExp = 150;
  auto* third = ui->GetPopup<LvUpMailPopup>("");
  third->Set();
  EXPECT_EQ(third->descText->text.find("[fullname]"), std::string::npos);
  EXPECT_NE(third->descText->text.find(dm->GetUserFullName()), std::string::npos);
}

}  // namespace
}  // namespace hemline::test
