// The draw machine through the real state machine: the free draw after a
// video (counted once, no ticket, the lever's mileage), its daily limit and
// cool-down, a lever tapped twice entering the draw screen once, and the
// fitting room saving on leaving only when an owned outfit changed.
#include "screen_fixture.h"
#include "screens/fitting/fitting_wear_item.h"
#include "screens/fitting/scene_fitting_room.h"
#include "screens/gacha/scene_gacha.h"
#include "screens/gacha/scene_gacha_get.h"

namespace hemline::test {
namespace {

constexpr int kAdId = 1101;  // the levers' ad limits: 3 a day, 600 s apart

class GachaFlowTest : public ScreenTest {
 protected:
  void TearDown() override {
    SceneGacha::RequestAd() = nullptr;
    ScreenTest::TearDown();
  }
};

TEST_F(GachaFlowTest, AWatchedVideoGivesOneFreeDrawWithItsMileage) {
  auto* machine = Enter<SceneGacha>(StateID::Gacha, {StateValue(int32_t{1})});
  ASSERT_NE(machine, nullptr);
  int requests = 0;
  SceneGacha::RequestAd() = [&](std::function<void()> success, std::function<void()>) {
    ++requests;
    success();
    success();  // a service that reports twice still grants once
  };
  const int tickets = dm->userData->Ticket();
  machine->DoOnClickAdGacha();
  machine->DoOnClickAdGacha();  // a second tap while the video runs does nothing
  EXPECT_EQ(requests, 1);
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
  int requests = 0;
  SceneGacha::RequestAd() = [&](std::function<void()>, std::function<void()> reload) {
    ++requests;
    reload();  // closed early: nothing granted, the screen takes taps again
  };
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
    const int before = requests;
    const size_t toasts = ui->normalToastObjList.size();
    machine->DoOnClickAdGacha();
    EXPECT_EQ(requests - before, c.asks ? 1 : 0);
    EXPECT_EQ(ui->normalToastObjList.size() - toasts, c.asks ? 0u : 1u);  // a refusal says so
    EXPECT_FALSE(machine->isMove);
  }
  EXPECT_EQ(sm->GetCurrentStateID(), StateID::Gacha);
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
