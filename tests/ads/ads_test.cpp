// The rewarded-video client and the offerwall claim over fake services: an ad
// pays once per viewing and only when one was ready; offerwall points become
// gold exactly once whatever step the game dies at.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "ads/offerwall_handlers.h"
#include "ads/offerwall_manager.h"
#include "ads/reward_ad_manager.h"
#include "data/data_manager.h"
#include "data/game_services.h"
#include "data/record_json.h"
#include "data/user.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "platform/services/ads.h"
#include "tables/table_set.h"

namespace hemline::test {
namespace {

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Preferences::SetCurrent(Preferences::InMemory());
    auto video = std::make_unique<FakeRewardedVideo>();
    this->video = video.get();
    RewardedVideoService::SetCurrent(std::move(video));
    for (OfferwallProvider p : {OfferwallProvider::Tnk, OfferwallProvider::Tapjoy}) {
      auto wall = std::make_unique<FakeOfferwall>();
      walls[static_cast<int>(p)] = wall.get();
      OfferwallService::SetCurrent(p, std::move(wall));
    }
    dm = std::make_unique<DataManager>();
    auto recording = std::make_unique<RecordingGameServices>();
    services = recording.get();
    dm->SetServices(std::move(recording));
    dm->server = "KR";
    std::string error;
    ASSERT_TRUE(tables::LoadTableSetFolder(HEMLINE_SOURCE_DIR "/content", dm->table, error)) << error;
    dm->SetInit();
    dm->SetUserData(nlohmann::json::object());
    engine = std::make_unique<Engine>(EngineOptions{HEMLINE_SOURCE_DIR "/content", false});
    // Made as the composition root makes them: each on its own object.
    ads = GameObject::Create("RewardAdManager")->AddComponent<RewardAdManager>();
    walls_ = GameObject::Create("OfferwallManager")->AddComponent<OfferwallManager>();
    ASSERT_EQ(RewardAdManager::Instance(), ads);
    ASSERT_EQ(OfferwallManager::Instance(), walls_);
  }
  void TearDown() override {
    RewardAdManager::VideoRewardCallback.Clear();
    RewardAdManager::ReloadCallback.Clear();
    engine.reset();
    dm.reset();
    RewardedVideoService::SetCurrent(nullptr);
    OfferwallService::SetCurrent(OfferwallProvider::Tnk, nullptr);
    OfferwallService::SetCurrent(OfferwallProvider::Tapjoy, nullptr);
    Preferences::SetCurrent(nullptr);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Step(1.f / 60.f);
  }
  FakeOfferwall& Tnk() { return *walls[0]; }
  // What the game has after a restart: the record as it was last saved.
  void RestartFromLastSave() {
    services->EndFrame();
    ASSERT_FALSE(services->savedRecords.empty());
    dm->SetUserData(nlohmann::json::parse(services->savedRecords.back()));
  }

  FakeRewardedVideo* video = nullptr;
  FakeOfferwall* walls[2] = {};
  RecordingGameServices* services = nullptr;
  std::unique_ptr<DataManager> dm;
  std::unique_ptr<Engine> engine;
  RewardAdManager* ads = nullptr;
  OfferwallManager* walls_ = nullptr;
};

TEST_F(AdsTest, AViewingPaysOnceAtTheEndOfTheFrameAndAFreshAdLoads) {
  int rewards = 0;
  RewardAdManager::VideoRewardCallback.Add([&] { ++rewards; });
  ads->Init();
  ads->Init();
  ASSERT_EQ(video->inits.size(), 1u);
  video->inits[0]();
  ASSERT_EQ(video->loads.size(), 1u);
  video->FinishLoad(true);
  ads->ShowRewardedAd();
  ads->ShowRewardedAd();  // a second tap while it plays starts nothing
  EXPECT_EQ(video->shows, 1);
  video->EndShow(true);
  EXPECT_EQ(rewards, 0);  // deferred to the end of the frame
  Step(2);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(video->loads.size(), 2u);  // the next ad is loading
}

TEST_F(AdsTest, AnAdClosedEarlyPaysNothing) {
  int rewards = 0;
  RewardAdManager::VideoRewardCallback.Add([&] { ++rewards; });
  ads->Init();
  video->inits[0]();
  video->FinishLoad(true);
  ads->ShowRewardedAd();
  video->EndShow(false);
  Step(2);
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, NoAdReadyReloadsReleasesWaitersAndSaysSo) {
  struct Case {
    const char* what;
    bool initialised;
    bool loadAnswer;  // the load answered (with failure) or stays silent
  };
  for (const Case c :
       {Case{"never loaded", false, false}, Case{"load failed", true, true}, Case{"load silent", true, false}}) {
    SCOPED_TRACE(c.what);
    RewardAdManager::ReloadCallback.Clear();
    int reloads = 0;
    RewardAdManager::ReloadCallback.Add([&] { ++reloads; });
    services->toasts.clear();
    video->loads.clear();
    if (c.initialised) {
      ads->LoadRewardedAd();
      if (c.loadAnswer) video->FinishLoad(false);
    }
    const size_t loadsBefore = video->loads.size();
    ads->ShowRewardedAd();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(services->toasts, std::vector<std::string>{dm->GetLocalization("desc_900050")});
    EXPECT_EQ(video->loads.size(), loadsBefore + 1);
    EXPECT_FALSE(ads->isShowing());
  }
  // A load that never answers stops counting as loading after its time limit.
  ads->LoadRewardedAd();
  EXPECT_TRUE(ads->isLoading());
  Step(static_cast<int>(RewardAdManager::kLoadTimeoutSeconds * 60) + 5);
  EXPECT_FALSE(ads->isLoading());
}

TEST_F(AdsTest, NonPersonalisedAdsWhenConsentSaysSo) {
  video->consent = 2;
  ads->LoadRewardedAd();
  video->consent = 1;
  ads->LoadRewardedAd();
  EXPECT_EQ(video->loadNonPersonalized, (std::vector<bool>{true, false}));
}

int Gold(const DataManager& dm) { return dm.userData->Gold(); }

TEST_F(AdsTest, OfferPointsBecomeGoldOnceAndABalanceOfZeroGrantsNothing) {
  walls_->Init("7");
  ASSERT_TRUE(walls_->isInit);
  const int gold = Gold(*dm);
  walls_->tnkHandler->QueryPoints();  // balance 0
  EXPECT_EQ(Gold(*dm), gold);
  EXPECT_EQ(Tnk().spends, 0);
  Tnk().points = 150;
  walls_->tnkHandler->QueryPoints();
  EXPECT_EQ(Gold(*dm), gold + 150);
  EXPECT_EQ(Tnk().points, 0);
  EXPECT_EQ(services->popups.size(), 1u);
  walls_->tnkHandler->QueryPoints();  // confirms the receipt, grants nothing
  walls_->tnkHandler->QueryPoints();
  EXPECT_EQ(Gold(*dm), gold + 150);
  EXPECT_TRUE(Tnk().open.empty());
  EXPECT_TRUE(dm->userData->offerwallReceiptList.empty());
  services->CloseRewardPopup();
  ASSERT_FALSE(services->logs.empty());
  EXPECT_EQ(services->logs.back().tag, "오퍼월");
  EXPECT_EQ(services->logs.back().changeAmount, 150);
}

TEST_F(AdsTest, DyingBetweenAnyTwoStepsNeitherLosesNorDoublesPoints) {
  walls_->Init("7");
  services->EndFrame();
  const int gold = Gold(*dm);
  // 1. Died after the spend, before the grant: the provider keeps the receipt open.
  Tnk().points = 300;
  Tnk().Spend(300, {});
  RestartFromLastSave();
  EXPECT_EQ(Gold(*dm), gold);
  walls_->tnkHandler->QueryPoints();
  EXPECT_EQ(Gold(*dm), gold + 300);  // the open receipt is granted
  // 2. Died after the grant was saved, before the provider heard of it.
  RestartFromLastSave();
  walls_->tnkHandler->QueryPoints();
  EXPECT_EQ(Gold(*dm), gold + 300);  // recorded: not granted again, now confirmed
  EXPECT_TRUE(Tnk().open.empty());
  // 3. Died after the grant, before its save: the record lost it, the receipt is still open.
  Tnk().points = 40;
  const std::string beforeGrant = (services->EndFrame(), services->savedRecords.back());
  walls_->tnkHandler->QueryPoints();
  EXPECT_EQ(Gold(*dm), gold + 340);
  dm->SetUserData(nlohmann::json::parse(beforeGrant));  // the save never left
  walls_->tnkHandler->QueryPoints();
  EXPECT_EQ(Gold(*dm), gold + 340);
  walls_->tnkHandler->QueryPoints();
  EXPECT_EQ(Gold(*dm), gold + 340);
}

TEST_F(AdsTest, AProviderThatCannotStartLeavesTheManagerForTheNextTry) {
  walls[1]->connects = false;
  walls_->Init("7");
  EXPECT_FALSE(walls_->isInit);
  walls_->ShowTnk();  // does nothing before a successful Init
  EXPECT_EQ(Tnk().shows, 0);
  walls[1]->connects = true;
  walls_->Init("7");
  EXPECT_TRUE(walls_->isInit);
  walls_->ShowTnk();
  EXPECT_EQ(Tnk().shows, 1);
}

TEST_F(AdsTest, TapjoyReadsTheBalanceWhenItsListCloses) {
  walls_->Init("7");
  Step(static_cast<int>(TapjoyHandler::kRequestDelaySeconds * 60) + 5);
  EXPECT_TRUE(walls_->tapjoyHandler->tjPlacement);
  walls_->ShowTapjoy();
  FakeOfferwall& tapjoy = *walls[1];
  ASSERT_EQ(tapjoy.shows, 1);
  tapjoy.points = 200;
  const int gold = Gold(*dm);
  tapjoy.dismissed();
  EXPECT_EQ(Gold(*dm), gold + 200);
  EXPECT_TRUE(walls_->tapjoyHandler->tjPlacement);  // content requested again
}

}  // namespace
}  // namespace hemline::test
