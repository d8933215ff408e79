// The ad, timed-reward, guide and illustration popups on their real layouts,
// with the rewarded video and the device faked and the game clock fixed.
#include <gtest/gtest.h>

#include "ads/reward_ad_manager.h"
#include "data/game_services.h"
#include "common/common.h"
#include "platform/services/ads.h"
#include "platform/services/device.h"
#include "platform/ui/image.h"
#include "platform/core/sprite.h"
#include "platform/ui/text.h"
#include "tables/records_characters.h"
#include "tests/ui/ui_fixture.h"
#include "ui/popups/illust_popup.h"
#include "ui/popups/slider_ad_popup.h"
#include "ui/popups/time_reward_popup.h"
#include "ui/popups/tutorial_popup.h"

namespace hemline::test {
namespace {

// Drives each popup the way a player would: taps land on the laid-out position of an object, and
// the engine is stepped so that input, animations and waits can run. The fakes are handed to their
// owners during setup while the fixture keeps raw pointers to script and inspect them. Stepping
// frames does not move the game clock, which reads `now`; cool-downs and time windows therefore
// depend on that value, while visit waits and the back key delay pass with stepped time.
constexpr double kNoon = 1767268800;  // 2026-01-01 12:00:00 on the game clock

class AdPopupsTest : public UiLayerTest {
 protected:
  // Each raw pointer is taken before its owner is moved away. The ads are made last, when the
  // recording services, the device and the video are already in place.
  void SetUp() override {
    UiLayerTest::SetUp();
    auto recording = std::make_unique<RecordingGameServices>();
    services = recording.get();
    dm->SetServices(std::move(recording));
    // The lambda reads `now` at each call, so a test can still shift the clock after setup by
    // assigning the member.
    dm->SetDeviceClock([this] { return now; });
    auto fake = std::make_unique<FakeDevice>();
    device = fake.get();
    Device::SetCurrent(std::move(fake));
    auto v = std::make_unique<FakeRewardedVideo>();
    video = v.get();
    RewardedVideoService::SetCurrent(std::move(v));
    std::string error;
    ASSERT_TRUE(root->MakeAds(error)) << error;
  }
  // The two callbacks are static and would carry subscribers into the next test. The fake video
  // and device are removed after the UI is torn down, so they are still current while its objects
  // go away.
  void TearDown() override {
    RewardAdManager::VideoRewardCallback.Clear();
    RewardAdManager::ReloadCallback.Clear();
    UiLayerTest::TearDown();
    RewardedVideoService::SetCurrent(nullptr);
    Device::SetCurrent(nullptr);
  }
  // Press and release are queued for the same frame at the centre of the object's current
  // rectangle. A null object fails the check but leaves only this helper; the calling test
  // continues.
  void Tap(GameObject* o) {
    ASSERT_NE(o, nullptr);
    const Rect r = o->rectTransform().WorldRect();
    const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    engine->QueueInput(InputEvent::Down(c));
    engine->QueueInput(InputEvent::Up(c));
    Step(1);
  }
  std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (GameObject* t : ui->normalToastObjList)
      if (t)
        if (GameObject* label = t->Find("SizeTrans/Text")) texts.push_back(label->GetComponent<Text>()->text);
    return texts;
  }
  // The stepped time lets the sheet settle, because Tap aims at where an object is at that moment.
  SliderADPopup* OpenSheet() {
    auto* p = ui->GetPopup<SliderADPopup>("");
    EXPECT_NE(p, nullptr);
    p->Set();
    p->Open(true);
    StepSeconds(1.5f);
    return p;
  }
  // `views` views of offer 1201 today, the last `sinceLast` seconds ago.
  void Views(int views, double sinceLast) {
    // One equal time is stored per view, so 9 views 30 s ago become nine entries of `now - 30`.
    // With the clock at noon, even an hour back is still the same day.
    auto& times = dm->userData->dicAdViewCount[1201];
    times.assign(views, now - sinceLast);
    dm->userData->dicAdViewDelay[1201] = now - sinceLast;
  }
  // The load has to be requested before the fake can report it as finished.
  void ReadyAd() {
    RewardAdManager::Instance()->LoadRewardedAd();
    video->FinishLoad(true);
  }

  double now = kNoon;
  RecordingGameServices* services = nullptr;
  FakeDevice* device = nullptr;
  FakeRewardedVideo* video = nullptr;
};

TEST_F(AdPopupsTest, WatchingFromTheSheetPaysOnceAndCountsTheView) {
  ReadyAd();
  SliderADPopup* p = OpenSheet();
  const int gold = dm->userData->Gold();
  GameObject* watch = p->gameObject()->Find("BG/Video/Watch");
  Tap(watch);
  Tap(watch);
  EXPECT_EQ(video->shows, 1);
  // The gold follows the end of the video, not the tap that started it.
  video->EndShow(true);
  Step(3);
  EXPECT_EQ(dm->userData->Gold(), gold + 300);
  EXPECT_EQ(dm->GetAdCount(1201), 1);
  EXPECT_EQ(p->rewardCountText->text, "1/10");
  EXPECT_EQ(services->popups.size(), 1u);
  // A viewing another screen asked for pays that screen, not this sheet.
  RewardAdManager::VideoRewardCallback.Invoke();
  Step(2);
  EXPECT_EQ(dm->userData->Gold(), gold + 300);
}

// The limit is 10 views and the cool-down 60 s: 59 s still refuses, exactly 60 s starts. The case
// of 10 views an hour ago rules out the cool-down as the cause of the refusal.
TEST_F(AdPopupsTest, NoViewStartsAtTheDailyLimitOrWithinTheCoolDown) {
  struct Case {
    int views;
    double sinceLast;
    bool starts;
  };
  for (const Case c :
       {Case{10, 3600, false}, Case{9, 30, false}, Case{9, 59, false}, Case{9, 60, true}, Case{0, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.views) + " views, " + std::to_string(c.sinceLast) + " s ago");
    ui->CloseAllPopup();
    video->shows = 0;
    dm->userData->dicAdViewCount.clear();
    dm->userData->dicAdViewDelay.clear();
    // A first view must have no entries at all; calling Views(0, 0) would record a last view at
    // this very moment.
    if (c.views > 0 || c.sinceLast > 0) Views(c.views, c.sinceLast);
    // A video is ready in the refused cases too, so a refusal cannot come from a missing one.
    ReadyAd();
    SliderADPopup* p = OpenSheet();
    Tap(p->gameObject()->Find("BG/Video/Watch"));
    EXPECT_EQ(video->shows, c.starts ? 1 : 0);  // the last case: a first view ever
    // Ends the show without a reward, so no video is left running for the next case.
    if (video->shows) video->EndShow(false);
    Step(2);
  }
}

// With 6 views the steps at 3 and 5 are open and the one at 10 is locked. Taking the second step
// before the first gives one message, taking the first twice gives another, and the red dot moves
// on to the second step after the first is paid.
TEST_F(AdPopupsTest, ViewCountStepsAreTakenInOrderWithBothRefusals) {
  Views(6, 3600);  // steps at 3, 5 and 10 views: 0 and 1 unlocked
  SliderADPopup* p = OpenSheet();
  ASSERT_EQ(p->rewardItemList.size(), 3u);
  const int tickets = dm->userData->Ticket();
  auto step = [&](int i) { return p->rewardItemList[i]->gameObject()->Find("Plate"); };
  EXPECT_TRUE(p->rewardItemList[0]->reddotObj->activeSelf());
  EXPECT_TRUE(p->rewardItemList[2]->lockObj->activeSelf());
  Tap(step(1));
  Step(2);
  EXPECT_EQ(Toasts().back(), dm->GetLocalization("desc_900009"));
  EXPECT_EQ(dm->userData->Ticket(), tickets);
  Tap(step(0));
  Tap(step(0));
  Step(2);
  EXPECT_EQ(dm->userData->Ticket(), tickets + 1);  // once
  EXPECT_EQ(Toasts().back(), dm->GetLocalization("desc_900008"));
  EXPECT_TRUE(p->rewardItemList[1]->reddotObj->activeSelf());
  EXPECT_FALSE(p->rewardItemList[0]->reddotObj->activeSelf());
  Tap(step(2));  // locked: nothing
  EXPECT_EQ(dm->userData->Ticket(), tickets + 1);
}

TEST_F(AdPopupsTest, AVisitRewardIsGrantedOnceAfterItsWait) {
  SliderADPopup* p = OpenSheet();
  ASSERT_FALSE(p->snsItemList.empty());
  SliderADLandingItem* page = p->snsItemList[0];  // the highest order first
  GameObject* plate = page->gameObject()->Find("Plate");
  const int tickets = dm->userData->Ticket();
  Tap(plate);
  Tap(plate);  // during the wait: ignored
  ASSERT_EQ(device->openedUrls.size(), 1u);
  // The reward is still absent about 5 s after the visit and present after about 11 s, which
  // brackets the wait without fixing its exact length.
  StepSeconds(5);
  EXPECT_EQ(dm->userData->Ticket(), tickets);
  StepSeconds(6);
  EXPECT_EQ(dm->userData->Ticket(), tickets + 2);
  EXPECT_TRUE(page->getObj->activeSelf());
  EXPECT_TRUE(ui->isBufferLoadingClose);  // no spinner left up
  Tap(plate);                             // taken: only the page opens again
  // Waits as long as the first visit needed, so a second grant would have had time to appear.
  StepSeconds(11);
  EXPECT_EQ(device->openedUrls.size(), 2u);
  EXPECT_EQ(dm->userData->Ticket(), tickets + 2);
}

// The sheet goes away one second into the wait, before the visit can finish normally, so the
// spinner has to be released by the closing itself.
TEST_F(AdPopupsTest, ClosingTheSheetDuringAVisitWaitLeavesNoSpinner) {
  SliderADPopup* p = OpenSheet();
  Tap(p->snsItemList[0]->gameObject()->Find("Plate"));
  StepSeconds(1);
  ui->CloseAllPopup();
  StepSeconds(1);
  EXPECT_TRUE(ui->isBufferLoadingClose);
}

TEST_F(AdPopupsTest, OfferwallButtonsFollowTheRegionsList) {
  for (const char* server : {"KR", "GB"}) {
    // The region is set before the popup is fetched, and each round closes its popup so the next
    // one is opened under the new region.
    dm->server = server;
    auto* p = ui->GetPopup<OfferwallPopup>("");
    p->Open(true);
    Step(2);
    EXPECT_TRUE(p->tapjoyObj->activeSelf());
    EXPECT_EQ(p->tnkObj->activeSelf(), std::string(server) == "KR");  // KR "1,2", GB "2"
    ui->CloseAllPopup();
  }
}

TEST_F(AdPopupsTest, SettlementWindowsAcrossTheClock) {
  // Windows 09:00-12:00 and 18:00-21:00, and one across midnight.
  struct Pos {
    double start, end, t;
    int want;
  };
  // Times are seconds since midnight; 0 means before the window, 1 inside, 2 after. The end counts
  // as inside (43200). For 22:00 to 02:00, both 01:00 (3600) and 22:13:20 (80000) are inside,
  // while 19:26:40 (70000) counts as before.
  for (const Pos c : {Pos{32400, 43200, 37800, 1}, Pos{32400, 43200, 43200, 1}, Pos{32400, 43200, 50000, 2},
                      Pos{32400, 43200, 1000, 0}, Pos{79200, 7200, 3600, 1}, Pos{79200, 7200, 80000, 1},
                      Pos{79200, 7200, 70000, 0}}) {
    EXPECT_EQ(TimeRewardPopup::SlotPosition(c.start, c.end, c.t), c.want) << c.start << "-" << c.end << " at " << c.t;
  }
  const std::vector<std::pair<double, double>> two = {{32400, 43200}, {64800, 75600}};
  EXPECT_EQ(TimeRewardPopup::CountdownTarget(two, 0), 64800);          // after slot 1: to 18:00
  EXPECT_EQ(TimeRewardPopup::CountdownTarget(two, 1), 32400 + 86400);  // after slot 2: to 09:00 next day
  // 27000 s are seven and a half hours.
  EXPECT_EQ(TimeRewardPopup::Clock(64800 - 37800), "07:30:00");
  // Fractions round up, so a fifth of a second left still shows one second.
  EXPECT_EQ(TimeRewardPopup::Clock(0.2), "00:00:01");
}

TEST_F(AdPopupsTest, ClaimingTheOpenWindowPaysOnceAndStartsTheCountdown) {
  // The sample windows: 08-10, 12-14, 18-20, 21-23:59; at 12:30 the second is open.
  now = kNoon + 1800;
  auto* p = ui->GetPopup<TimeRewardPopup>("");
  p->Set();
  p->Open(true);
  Step(30);
  // This index counts from 1, so the second window gives 2, whereas CountdownTarget takes 0 for
  // the first slot.
  EXPECT_EQ(p->presentIdx, 2);
  EXPECT_TRUE(p->buttonObj->activeSelf());
  const int gold = dm->userData->Gold();
  GameObject* collect = p->gameObject()->Find("BG/Claim/Buttons/Collect");
  Tap(collect);
  Step(3);
  EXPECT_FALSE(p->buttonObj->activeSelf());
  Tap(collect);
  EXPECT_GT(dm->userData->Gold(), gold);
  const int paid = dm->userData->Gold();
  // The gold is only checked to have grown, so this count is what reveals a second payment from
  // the repeated tap.
  EXPECT_EQ(services->popups.size(), 1u);
  EXPECT_TRUE(p->timeObj->activeSelf());
  Step(2);
  // From 45000 to 64800 there are 19800 s, exact because the clock stood still during the frames.
  EXPECT_EQ(p->timerText->text, "05:30:00");  // to 18:00
  // A video arriving now (for another screen) pays nothing here.
  RewardAdManager::VideoRewardCallback.Invoke();
  EXPECT_EQ(dm->userData->Gold(), paid);
}

TEST_F(AdPopupsTest, GuidePagesComeInPageOrderAndStopAtTheirEnds) {
  auto* p = ui->GetPopup<TutorialPopup>("");
  p->Open(true);
  Step(40);
  p->DoOnClickOpenGuide(99);  // a type without rows opens nothing
  EXPECT_FALSE(p->guidePopup->activeSelf());
  Tap(p->gameObject()->Find("BG/Type1"));
  ASSERT_TRUE(p->guidePopup->activeSelf());
  ASSERT_EQ(p->guideItemList.size(), 3u);
  // Looks up the current index at each call, so it follows the page turns.
  auto shown = [&] { return p->guideItemList[p->index]->indexText->text; };
  EXPECT_EQ(shown(), "(1 / 3)");
  p->DoOnClickLeft();
  EXPECT_EQ(p->index, 0);
  // Two steps reach the last of three pages; the other three must leave the index at 2 instead of
  // wrapping to the first.
  for (int i = 0; i < 5; ++i) p->DoOnClickRight();
  EXPECT_EQ(p->index, 2);
  EXPECT_EQ(shown(), "(3 / 3)");
  EXPECT_TRUE(p->guideItemList[2]->gameObject()->activeSelf());
  EXPECT_FALSE(p->guideItemList[0]->gameObject()->activeSelf());
}

TEST_F(AdPopupsTest, AGuidePageWithoutItsPictureShowsItsText) {
  tables::guideList row;
  row.type = 7;
  row.page = 1;
  row.imageFileName = "no_such_picture";
  row.textDescriptionId = "desc_440011";
  row.left = 10;
  row.top = 10;
  auto* p = ui->GetPopup<TutorialPopup>("");
  // The page is built straight from the popup's template, so neither an opened guide nor a table
  // row is needed.
  GameObject* page = GameObject::Instantiate(*p->subGuidePopup, p->guideTrans);
  auto* sub = page->GetComponent<GuideSubPopup>();
  sub->Set(row, 1);
  EXPECT_FALSE(sub->guideImage->gameObject()->activeSelf());
  EXPECT_FALSE(sub->maskObj->activeSelf());
  EXPECT_EQ(sub->guideDescText->text, dm->GetLocalization("desc_440011"));
}

TEST_F(AdPopupsTest, AnIllustrationIgnoresTheBackKeyForHalfASecond) {
  auto* p = ui->GetPopup<IllustPopup>("");
  auto picture = std::make_shared<Sprite>();
  picture->rect = {0, 0, 64, 64};
  p->SetSprite(picture);
  p->Open(true);
  Step(6);  // 0.1 s
  // The key reports true both when ignored and when it closes the popup, so only the popup count
  // tells the two apart.
  EXPECT_TRUE(ui->DoOnBackKey());
  Step(2);
  EXPECT_EQ(ui->GetActivePopupCount(), 1);
  StepSeconds(0.5f);
  EXPECT_TRUE(ui->DoOnBackKey());
  StepSeconds(1);
  EXPECT_EQ(ui->GetActivePopupCount(), 0);
  auto* missing = ui->GetPopup<IllustPopup>("");
  // A failed Set leaves no picture, and the Open after it must not add to the stack.
  EXPECT_FALSE(missing->Set("no_such_illustration"));
  missing->Open(true);
  Step(2);
  EXPECT_EQ(ui->GetActivePopupCount(), 0);  // nothing to show: not shown
}

}  // namespace
}  // namespace hemline::test
