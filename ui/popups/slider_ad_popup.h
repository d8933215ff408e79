#pragma once
// SliderADPopup: the ad-mission sheet. Watching a video pays the row-1201
// reward (within the daily limit and the cool-down); view-count steps pay a
// bonus each, in order; each advertised page pays once after its wait.
// OfferwallPopup: the two offer providers' buttons, as the region's list allows.
#include <functional>
#include <string>
#include <vector>

#include "data/reward_item.h"
#include "platform/core/sequence.h"
#include "ui/popups/popup_kit.h"
#include "ui/ui_popup.h"

namespace hemline {

namespace tables {
class shopPayPerViewList;
class shopPayPerViewMileageList;
class shopLandingList;
}  // namespace tables

class SliderADRewardItem : public Component {
 public:
  Text* titleText = nullptr;
  Text* nameText = nullptr;
  Image* rewardIcon = nullptr;
  GameObject* lockObj = nullptr;
  GameObject* getObj = nullptr;
  GameObject* reddotObj = nullptr;
  const tables::shopPayPerViewList* viewData = nullptr;
  int idx = 0;
  int adViewCount = 0;
  int adMissionCount = 0;
  int rewardType = 0, rewardRefId = 0, rewardCount = 0;
  std::function<void()> rewardCallback;
  ItemData itemData;

  void SetItem(const tables::shopPayPerViewList* _viewData, int _idx, int _viewCount, int _rewardType, int _rewardRefId,
               int _rewardCount, std::function<void()> _callback);
  void UpdateUI();
  void DoOnClickReward();
  HEMLINE_BINDINGS(SliderADRewardItem)
};

class SliderADLandingItem : public Component {
 public:
  std::vector<std::string> snsSprites;  // paths of the pictures a row may name by file name ("SnsSprites")
  Text* nameText = nullptr;
  Text* rewardText = nullptr;
  Image* snsIconImage = nullptr;
  Image* rewardIconImage = nullptr;
  GameObject* getObj = nullptr;
  const tables::shopLandingList* landingData = nullptr;
  double waitSeconds = 0;

  void Awake() override;
  void SetItem(const tables::shopLandingList* _row);
  void UpdateUI();
  void DoOnClickReward();
  void OnDisable() override;
  bool isWaiting() const { return waiting_; }
  HEMLINE_BINDINGS(SliderADLandingItem)

 private:
  Sequence IELanding();
  bool waiting_ = false;
};

class SliderADPopup : public UISliderPopup {
 public:
  GameObject* rewardTrans = nullptr;
  GameObject* snsTrans = nullptr;
  Image* rewardIcon = nullptr;
  Text* rewardAchiveText = nullptr;
  Text* rewardCountText = nullptr;
  GameObject* rewardItem = nullptr;  // template of a SliderADRewardItem
  GameObject* reddotObj = nullptr;
  GameObject* snsItem = nullptr;  // template of a SliderADLandingItem
  const tables::shopPayPerViewList* shopPayData = nullptr;
  const tables::shopPayPerViewMileageList* shopPayMileageData = nullptr;
  std::vector<SliderADRewardItem*> rewardItemList;
  std::vector<SliderADLandingItem*> snsItemList;
  static constexpr int kOfferId = 1201;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Set();
  using UISliderPopup::Set;
  void UpdateUI();
  void DoOnClickAdView();
  void AdSuccessCallback();
  HEMLINE_BINDINGS(SliderADPopup)

 private:
  int rewardHandler_ = 0, reloadHandler_ = 0;
  bool adPending_ = false;
};

class OfferwallPopup : public UIPopup {
 public:
  GameObject* tnkObj = nullptr;
  GameObject* tapjoyObj = nullptr;

  void OnEnable() override;
  void DoOnClickTNK();
  void DoOnClickTapjoy();
  void DoOnClickClose() { Close(); }
  HEMLINE_BINDINGS(OfferwallPopup)
};

}  // namespace hemline
