// The draw machine through the real state machine: the free draw after a
// video (counted once, no ticket, the lever's mileage), its daily limit and
// cool-down, a lever tapped twice entering the draw screen once, and the
// fitting room saving on leaving only when an owned outfit changed.
#include "screen_fixture.h"
#include "ads/reward_ad_manager.h"
#include "platform/services/ads.h"
#include "screens/fitting/fitting_wear_item.h"
#include "screens/fitting/scene_fitting_room.h"
#include "screens/gacha/scene_gacha.h"
#include "screens/gacha/scene_gacha_get.h"

namespace hemline::test {
namespace {

constexpr int kAdId = 1101;  // the levers' ad limits: 3 a day, 600 s apart

// The real ad manager over the fake video service; the test ends each video.
class GachaFlowTest : public ScreenTest {
 protected:
  void SetUp() override {
    auto v = std::make_unique<FakeRewardedVideo>();
    video = v.get();
    RewardedVideoService::SetCurrent(std::move(v));
    ScreenTest::SetUp();
    std::string error;
    ASSERT_TRUE(root->MakeAds(error)) << error;
  }
  void TearDown() override {
    RewardAdManager::VideoRewardCallback.Clear();
    RewardAdManager::ReloadCallback.Clear();
    ScreenTest::TearDown();
    RewardedVideoService::SetCurrent(nullptr);
  }
  void ReadyAd() {
    RewardAdManager::Instance()->LoadRewardedAd();
    video->FinishLoad(true);
  }
  FakeRewardedVideo* video = nullptr;
};

TEST_F(GachaFlowTest, AWatchedVideoGivesOneFreeDrawWithItsMileage) {
  auto* machine = Enter<SceneGacha>(StateID::Gacha, {StateValue(int32_t{1})});
  ASSERT_NE(machine, nullptr);
  ReadyAd();
  const int tickets = dm->userData->Ticket();
  machine->DoOnClickAdGacha();
  machine->DoOnClickAdGacha();  // a second tap while the video runs does nothing
  EXPECT_EQ(video->shows, 1);
  StepSeconds(5);  // a video longer than the screen's one-second watchdog
  EXPECT_FALSE(machine->isMove);
  video->EndShow(true);
  Step(2);
  RewardAdManager::VideoRewardCallback.Invoke();  // a late second report grants nothing more
  EXPECT_EQ(Settled(), StateID::Gacha_Get);
  EXPECT_EQ(dm->userData->Ticket(), tickets);
  EXPECT_EQ(dm->userData->gachaMileage, 5);
  EXPECT_EQ(dm->GetAdCount(kAdId), 1);
  auto* get = dynamic_cast<SceneGachaGet*>(sm->GetCurrentSceneScript());
  ASSERT_NE(get, nullptr);
  EXPECT_EQ(get->gachaRewardDataList.size(), 1u);
}

TEST_F(GachaFlowTest, TheVideoWaitsForItsCoolDownAndStopsAtTheDailyLimit) {
  auto* machine = Enter<SceneGacha>(StateID::Gacha, {StateValue(int32_t{1})});
  ASSERT_NE(machine, nullptr);
  struct Case {
    double at;  // seconds after noon
    int views;  // views counted before the tap
    bool asks;
  } cases[] = {{0, 0, true}, {0, 1, false}, {601, 1, true}, {2000, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    now = kNoon + c.at;
    dm->userData->dicAdViewCount[kAdId].clear();
    dm->userData->dicAdViewDelay.erase(kAdId);
    for (int i = 0; i < c.views; ++i) dm->AdView(kAdId);
    if (c.views) dm->userData->dicAdViewDelay[kAdId] = kNoon;  // the last view at noon
    ReadyAd();
    const int before = video->shows;
    const size_t toasts = ui->normalToastObjList.size();
    machine->DoOnClickAdGacha();
    EXPECT_EQ(video->shows - before, c.asks ? 1 : 0);
    EXPECT_EQ(ui->normalToastObjList.size() - toasts, c.asks ? 0u : 1u);  // a refusal says so
    if (c.asks) video->EndShow(false);                                    // closed early: nothing granted
    StepSeconds(1.2f);
    EXPECT_FALSE(machine->isMove);  // the screen takes taps again
  }
  EXPECT_EQ(sm->GetCurrentStateID(), StateID::Gacha);
  EXPECT_EQ(dm->userData->gachaMileage, 0);
}

TEST_F(GachaFlowTest, ALeverTappedTwiceDrawsOnce) {
  auto* machine = Enter<SceneGacha>(StateID::Gacha, {StateValue(int32_t{1})});
  ASSERT_NE(machine, nullptr);
  const int tickets = dm->userData->Ticket();
  machine->DoOnClickOneGacha();
  machine->DoOnClickOneGacha();
  EXPECT_EQ(Settled(), StateID::Gacha_Get);
  EXPECT_EQ(dm->userData->Ticket(), tickets - 1);
  EXPECT_EQ(dm->userData->gachaMileage, 5);
}

TEST_F(GachaFlowTest, LeavingTheFittingRoomSavesOnlyWhenAnOwnedOutfitChanged) {
  Enter<SceneGacha>(StateID::Gacha, {StateValue(int32_t{1})});  // the screen the back key returns to
  // Leaves the fitting room by the back key and reports how many saves that made.
  auto visit = [&](const std::function<void(SceneFittingRoom*)>& play) {
    auto* room = Enter<SceneFittingRoom>(StateID::Fitting, {StateValue(int32_t{1}), StateValue(int32_t{1})});
    EXPECT_NE(room, nullptr);
    fake->EndFrame();
    const size_t before = fake->savedRecords.size();
    if (room) play(room);
    sm->BackState();
    StepSeconds(3);
    fake->EndFrame();
    EXPECT_EQ(sm->GetCurrentStateID(), StateID::Gacha);
    return fake->savedRecords.size() - before;
  };
  EXPECT_EQ(visit([](SceneFittingRoom*) {}), 0u);  // nothing changed
  // Only tried on and left on: nothing saved.
  EXPECT_EQ(visit([](SceneFittingRoom* room) { room->Equip(411002); }), 0u);
  // On and off again stores what is shown: no coat, and no longer the top it displaced.
  EXPECT_EQ(visit([](SceneFittingRoom* room) {
              room->Equip(411002);
              room->Equip(411002);
            }),
            1u);
  EXPECT_EQ(dm->GetCharacterEquipWearList(1), (std::vector<int>{10002}));
  dm->GetWear(11001, 1);
  EXPECT_EQ(visit([](SceneFittingRoom* room) { room->Equip(411001); }), 1u);  // an owned top: saved once
  const auto outfit = dm->GetCharacterEquipWearList(1);
  EXPECT_NE(std::find(outfit.begin(), outfit.end(), 11001), outfit.end());
}

}  // namespace
}  // namespace hemline::test
