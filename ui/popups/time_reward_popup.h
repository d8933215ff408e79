#pragma once
// TimeRewardPopup: the shop's timed sales settlements. The day has windows
// (shoppingMallRewardSaleTimeList); the open one pays the shop level's amount
// once, or more after a rewarded video; a received window counts down to the
// next one.
#include <vector>

#include "platform/core/sequence.h"
#include "platform/render/renderer.h"
#include "ui/popups/popup_kit.h"
#include "ui/ui_popup.h"

namespace hemline {

namespace tables {
class shoppingMallList;
class shoppingMallRewardSaleTimeList;
}  // namespace tables
class Slider;

class TimeRewardPopup : public UIPopup {
 public:
  Slider* expSlider = nullptr;
  Text* lvText = nullptr;
  Text* expText = nullptr;
  Image* rewardImage = nullptr;
  std::vector<Text*> timeTexts, rewardTexts, stateTexts;
  std::vector<Image*> rewardImages;
  GameObject* rewardCheckObj = nullptr;
  GameObject* buttonObj = nullptr;
  GameObject* timeObj = nullptr;
  Text* timerText = nullptr;
  Text* timerDescText = nullptr;
  Text* adRewardText = nullptr;
  Text* nextLevelText = nullptr;
  std::vector<int> rewardIdList;
  const tables::shoppingMallList* shoppingMallData = nullptr;
  const tables::shoppingMallList* nextShoppingMallData = nullptr;
  std::vector<const tables::shoppingMallRewardSaleTimeList*> rewardTimeDataList;
  int presentIdx = 0;
  int lv = 0, exp = 0;
  Color activeTextColor, inactiveTextColor;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate(float dt) override;
  void Set();
  using UIPopup::Set;
  void DoOnClickReward();
  void DoOnClickAD();
  void SuccessAds();
  void DoOnClickClose() { Close(); }

  // Where time t (seconds since midnight) lies against a window [start, end]
  // (an end before the start runs into the next day): 1 inside, 2 after, 0 before.
  static int SlotPosition(double start, double end, double t);
  // Seconds since midnight at which the countdown after window `position`
  // ends: the next window's start, or the first one's start a day later.
  static double CountdownTarget(const std::vector<std::pair<double, double>>& windows, int position);
  // "hh:mm:ss" of a number of seconds.
  static std::string Clock(double seconds);
  HEMLINE_BINDINGS(TimeRewardPopup)

 private:
  Sequence IEClock();
  SequenceHandle clock_;
  int rewardHandler_ = 0, reloadHandler_ = 0;
  bool adPending_ = false;
  bool refresh_ = false;
  OnePress claim_;
};

}  // namespace hemline
