#pragma once
// RewardAdManager: the rewarded-video client. One ad is loading or loaded at a
// time; after every viewing (or a show with nothing ready) a fresh one loads.
// A finished viewing reaches the screens through VideoRewardCallback, at the
// end of the frame; a show with no ad ready runs ReloadCallback and the toast.
#include <string>

#include "common/action.h"
#include "platform/core/sequence.h"
#include "platform/core/singleton.h"

namespace hemline {

class RewardAdManager : public MonoSingleton<RewardAdManager> {
 public:
  bool rewardedAd = false;  // an ad object exists (loading, loaded or shown)
  bool isInit = false;
  static inline Action<> VideoRewardCallback;
  static inline Action<> ReloadCallback;

  // Build settings of the ad network.
  static std::string admobRewardedAdUnitID();
  static std::string adXAppID();
  // A load that has not answered by then counts as failed: no wait hangs on a silent service.
  static constexpr double kLoadTimeoutSeconds = 15;

  void Init();
  void LoadRewardedAd();
  void ShowRewardedAd();
  bool isLoading() const { return loading_; }
  bool isShowing() const { return showing_; }

 private:
  Sequence IELoadTimeout(int generation);
  Sequence IEReward();
  int generation_ = 0;
  bool loading_ = false;
  bool showing_ = false;
};

}  // namespace hemline
