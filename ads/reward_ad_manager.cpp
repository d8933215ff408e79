/*
 * Keeps a rewarded video loading or ready and passes its reward to listeners. Init starts the
 * service and the first load, a show plays a ready ad or starts another load, and each closing
 * loads the next. Load answers and timeouts carry a generation number, so only the newest load can
 * change the loading state.
 */
#include "ads/reward_ad_manager.h"

#include "data/data_manager.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/services/ads.h"

#ifndef HEMLINE_REWARDED_AD_UNIT_ID
// Used only when the build does not define its own value.
#define HEMLINE_REWARDED_AD_UNIT_ID "hemline-rewarded-test-unit"
#endif
#ifndef HEMLINE_AD_APP_ID
#define HEMLINE_AD_APP_ID "hemline-ad-test-app"
#endif

namespace hemline {

HEMLINE_REGISTER_COMPONENT(RewardAdManager);

std::string RewardAdManager::admobRewardedAdUnitID() { return HEMLINE_REWARDED_AD_UNIT_ID; }
std::string RewardAdManager::adXAppID() { return HEMLINE_AD_APP_ID; }

void RewardAdManager::Init() {
  if (isInit) return;
  // Set before Initialize, since a service may run the ready callback inside that call, as the
  // desktop one does.
  isInit = true;
  RewardedVideoService::Current().Initialize(adXAppID(), [this] { LoadRewardedAd(); });
}

void RewardAdManager::LoadRewardedAd() {
  rewardedAd = true;
  loading_ = true;
  const int generation = ++generation_;
  RewardedVideoService& service = RewardedVideoService::Current();
  // Success and failure both just end the loading state; whether an ad can play is asked of
  // IsLoaded at show time.
  service.Load(admobRewardedAdUnitID(), service.ConsentState() == 2, [this, generation](bool) {
    if (generation == generation_) loading_ = false;  // an older load's late answer changes nothing
  });
  engine().StartSequence(gameObject(), IELoadTimeout(generation));
}

Sequence RewardAdManager::IELoadTimeout(int generation) {
  co_await WaitForSecondsRealtime(kLoadTimeoutSeconds);
  // Loads at 0 and 10 seconds time out at 15 and 25: the first timeout sees an old number and
  // leaves loading_ alone.
  if (generation == generation_) loading_ = false;
}

void RewardAdManager::ShowRewardedAd() {
  if (showing_) return;  // one viewing at a time, however often the button is tapped
  RewardedVideoService& service = RewardedVideoService::Current();
  if (rewardedAd && service.IsLoaded()) {
    // Set before Show, because closed may run inside that call and must be the last to write it.
    showing_ = true;
    service.Show([this] { engine().StartSequence(gameObject(), IEReward()); },
                 [this] {
                   showing_ = false;
                   LoadRewardedAd();
                 });
    return;
  }
  LoadRewardedAd();
  ReloadCallback.Invoke();
  if (DataManager* dm = DataManager::Instance()) dm->services().ShowNormalToast(dm->GetLocalization("desc_900050"));
}

Sequence RewardAdManager::IEReward() {
  co_await EndOfFrame();
  if (!VideoRewardCallback.empty()) VideoRewardCallback.Invoke();
}

}  // namespace hemline
