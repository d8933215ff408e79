/*
 * Runs the rewarded-video sheet, with its view-count steps and landing pages, and the offerwall
 * choice. SliderADPopup::Set builds the step and page entries from the tables. A tap on the watch
 * button sets adPending_ and asks for an ad; the success callback counts the view, grants the
 * reward and refreshes the sheet. Steps and pages are paid by their own entries. The counts and
 * taken marks live in DataManager, so UpdateUI reads them again instead of keeping its own.
 */
#include "ui/popups/slider_ad_popup.h"

#include <algorithm>

#include "ads/offerwall_manager.h"
#include "ads/reward_ad_manager.h"
#include "data/data_manager.h"
#include "common/common.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/services/device.h"
#include "platform/ui/image.h"
#include "tables/records_wear_shop.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

using namespace popup_kit;

HEMLINE_REGISTER_COMPONENT(SliderADRewardItem);
HEMLINE_REGISTER_COMPONENT(SliderADLandingItem);
HEMLINE_REGISTER_COMPONENT(SliderADPopup);
HEMLINE_REGISTER_COMPONENT(OfferwallPopup);

HEMLINE_BIND_TABLE(SliderADRewardItem, Bind(&SliderADRewardItem::titleText, "Title"),
                   Bind(&SliderADRewardItem::nameText, "Name"), Bind(&SliderADRewardItem::rewardIcon, "Icon"),
                   Bind(&SliderADRewardItem::lockObj, "Lock"), Bind(&SliderADRewardItem::getObj, "Got"),
                   Bind(&SliderADRewardItem::reddotObj, "RedDot"),
                   OnClick(&SliderADRewardItem::DoOnClickReward, "Plate", "DoOnClickReward"))

HEMLINE_BIND_TABLE(SliderADLandingItem, Bind(&SliderADLandingItem::nameText, "Name"),
                   Bind(&SliderADLandingItem::rewardText, "Reward/Count"),
                   Bind(&SliderADLandingItem::snsIconImage, "Sns"),
                   Bind(&SliderADLandingItem::rewardIconImage, "Reward"), Bind(&SliderADLandingItem::getObj, "Got"),
                   OnClick(&SliderADLandingItem::DoOnClickReward, "Plate", "DoOnClickReward"))

HEMLINE_BIND_TABLE(SliderADPopup, Optional(&SliderADPopup::titleText, "Title"),
                   Bind(&SliderADPopup::rewardTrans, "BG/Steps"), Bind(&SliderADPopup::snsTrans, "BG/Pages"),
                   Bind(&SliderADPopup::rewardIcon, "BG/Video/Icon"),
                   Bind(&SliderADPopup::rewardAchiveText, "BG/Video/Desc"),
                   Bind(&SliderADPopup::rewardCountText, "BG/Video/Count"),
                   Bind(&SliderADPopup::rewardItem, "BG/Steps/Step"),
                   Bind(&SliderADPopup::reddotObj, "BG/Video/Watch/RedDot"),
                   Bind(&SliderADPopup::snsItem, "BG/Pages/Page"),
                   OnClick(&SliderADPopup::DoOnClickAdView, "BG/Video/Watch", "DoOnClickAdView"))

HEMLINE_BIND_TABLE(OfferwallPopup, Optional(&OfferwallPopup::titleText, "Title"),
                   Bind(&OfferwallPopup::tnkObj, "BG/Tnk"), Bind(&OfferwallPopup::tapjoyObj, "BG/Tapjoy"),
                   OnClick(&OfferwallPopup::DoOnClickTNK, "BG/Tnk", "DoOnClickTNK"),
                   OnClick(&OfferwallPopup::DoOnClickTapjoy, "BG/Tapjoy", "DoOnClickTapjoy"),
                   OnClick(&OfferwallPopup::DoOnClickClose, "BG/CloseButton", "DoOnClickClose"))

namespace {
// Gives a null sprite while there is no ResourceManager.
std::shared_ptr<const Sprite> RewardSprite(int type, int id) {
  ResourceManager* rm = ResourceManager::Instance();
  return rm ? rm->GetRewardImage(type, id) : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- SliderADRewardItem

void SliderADRewardItem::SetItem(const tables::shopPayPerViewList* _viewData, int _idx, int _viewCount, int _rewardType,
                                 int _rewardRefId, int _rewardCount, std::function<void()> _callback) {
  viewData = _viewData;
  idx = _idx;
  adMissionCount = _viewCount;
  rewardType = _rewardType;
  rewardRefId = _rewardRefId;
  rewardCount = _rewardCount;
  rewardCallback = std::move(_callback);
  // Rebuilt from the three reward values so that UpdateUI can take the display name from it; it
  // must be set before that call.
  itemData = ItemData(rewardType, rewardRefId, rewardCount);
  UpdateUI();
}

void SliderADRewardItem::UpdateUI() {
  if (!viewData) return;
  DataManager* dm = DataManager::Instance();
  adViewCount = dm->GetAdCount(viewData->nId(), true);
  titleText->SetText(LocalizedFormat("desc_170004", {std::to_string(adMissionCount)}));
  nameText->SetText(std::to_string(rewardCount) + " " + itemData.nameStr);
  rewardIcon->SetSprite(RewardSprite(rewardType, rewardRefId));
  // r is the number of steps already taken, and steps are taken in order, so idx < r means taken
  // and idx == r means next. With goals of 3, 6 and 10, 7 views and r = 1, step 0 shows as got,
  // step 1 has the red dot and step 2 is locked. A step that is reached but not yet next shows
  // none of the three marks.
  const int r = dm->GetAdMileageRewardCount(viewData->ppvMileageId);
  const bool met = adViewCount >= adMissionCount;
  lockObj->SetActive(!met);
  getObj->SetActive(met && idx < r);
  reddotObj->SetActive(met && idx == r);
}

void SliderADRewardItem::DoOnClickReward() {
  if (!viewData) return;
  // Refreshes adViewCount before it is tested, since views may have been added after the entry was
  // last drawn.
  UpdateUI();
  if (adViewCount < adMissionCount) return;
  DataManager* dm = DataManager::Instance();
  const int r = dm->GetAdMileageRewardCount(viewData->ppvMileageId);
  if (idx < r) {
    UIManager::Instance()->ShowNormalToast(Localized("desc_900008"));  // already taken
    return;
  }
  if (idx > r) {
    UIManager::Instance()->ShowNormalToast(Localized("desc_900009"));  // an earlier step comes first
    return;
  }
  // Recorded before the grant: a second tap already finds this step taken.
  dm->GetAdMileageReward(viewData->ppvMileageId);
  // The log callback carries its own copies, so it does not touch this entry, which the popup
  // destroys when it rebuilds its steps.
  const int type = rewardType, id = rewardRefId, count = rewardCount;
  dm->GetReward(type, id, count, true, [dm, type, id, count] {
    dm->services().InsertLog("광고 누적 보상", type, id, count, "동영상 광고 시청 횟수 보상");
  });
  // For entries of SliderADPopup this is the popup's UpdateUI: taking step 1 raises the count to
  // 2, and the red dot moves to step 2 if its goal is met.
  if (rewardCallback) rewardCallback();
}

// ---------------------------------------------------------------- SliderADLandingItem

void SliderADLandingItem::Awake() {
  // Collects the picture paths the layout offers under SnsSprites. SetItem searches this list, so
  // Awake has to run first; without that object the list stays empty and no picture is found.
  snsSprites.clear();
  if (GameObject* sprites = gameObject()->Find("SnsSprites"))
    for (int i = 0; i < sprites->childCount(); ++i)
      if (auto* image = sprites->child(i)->GetComponent<Image>()) snsSprites.push_back(image->spritePath());
}

void SliderADLandingItem::SetItem(const tables::shopLandingList* _row) {
  landingData = _row;
  waitSeconds = GlobalInt("landingRewardWaitSecond", 10);
  nameText->SetText(_row ? _row->textName() : "");
  // The row names its picture by file name; one the layout does not hold shows none.
  std::string picture;
  // Compares the end of the path, and the name must begin at a slash or be the whole path. For the
  // name "blog", "Images/blog" matches but "Images/myblog" does not, as "y" stands before it. The
  // size test comes first because the later subtractions would wrap on a shorter path. If several
  // match, the last one wins.
  for (const std::string& path : snsSprites)
    if (_row && path.size() >= _row->imageFileName.size() && !_row->imageFileName.empty() &&
        path.compare(path.size() - _row->imageFileName.size(), std::string::npos, _row->imageFileName) == 0 &&
        (path.size() == _row->imageFileName.size() || path[path.size() - _row->imageFileName.size() - 1] == '/'))
      picture = path;
  SetPicture(snsIconImage, picture);
  UpdateUI();
}

void SliderADLandingItem::UpdateUI() {
  if (!landingData) return;
  // A taken page swaps its reward icon and amount for the got mark, so there is no need to fill
  // them in.
  const bool taken = DataManager::Instance()->IsGetLandingReward(landingData->nId());
  getObj->SetActive(taken);
  rewardIconImage->gameObject()->SetActive(!taken);
  rewardText->gameObject()->SetActive(!taken);
  if (taken) return;
  rewardIconImage->SetSprite(RewardSprite(landingData->rewardType, landingData->rewardRefId));
  rewardText->SetText(Common::GetTextMoneyFromInt(landingData->rewardCount));
}

void SliderADLandingItem::DoOnClickReward() {
  if (!landingData || waiting_) return;
  // A page already paid can still be opened, but without the wait and without a second reward.
  if (DataManager::Instance()->IsGetLandingReward(landingData->nId())) {
    Device::Current().OpenURL(landingData->landingPageAddress);
    UpdateUI();
    return;
  }
  // Set before the sequence starts, so further taps are ignored until IELanding or OnDisable
  // clears it.
  waiting_ = true;
  engine().StartSequence(gameObject(), IELanding());
}

// Opens the page behind a loading spinner and asks for the reward only after the wait.
// StartBufferLoading must be matched by one EndBufferLoading, here or in OnDisable, and waiting_
// tells which of them still owes it.
Sequence SliderADLandingItem::IELanding() {
  UIManager::Instance()->StartBufferLoading();
  Device::Current().OpenURL(landingData->landingPageAddress);
  // Game time: it does not run while the game is in the background.
  co_await WaitForSeconds(waitSeconds);
  DataManager::Instance()->GetLandingReward(landingData->nId());
  co_await NextFrame();
  UpdateUI();
  // Cleared before the spinner ends, so a later OnDisable does not end it a second time.
  waiting_ = false;
  UIManager::Instance()->EndBufferLoading();
}

void SliderADLandingItem::OnDisable() {
  // The sheet went away during the wait: no spinner may stay behind.
  if (!waiting_) return;
  waiting_ = false;
  // HasInstance is asked first, so this does not rely on the UI manager still being there.
  if (UIManager::HasInstance()) UIManager::Instance()->EndBufferLoading();
}

// ---------------------------------------------------------------- SliderADPopup

void SliderADPopup::Awake() {
  UISliderPopup::Awake();
  // Both are templates; Set clones them and turns each clone on.
  rewardItem->SetActive(false);
  snsItem->SetActive(false);
}

void SliderADPopup::OnEnable() {
  UISliderPopup::OnEnable();
  // The callbacks are static and hold this, so each Add needs its Remove in OnDisable; the
  // returned handles are kept for that purpose. ReloadCallback drops the pending mark, or the next
  // ad shown for another screen would pay here.
  rewardHandler_ = RewardAdManager::VideoRewardCallback.Add([this] { AdSuccessCallback(); });
  reloadHandler_ = RewardAdManager::ReloadCallback.Add([this] { adPending_ = false; });  // no ad came
}

void SliderADPopup::OnDisable() {
  RewardAdManager::VideoRewardCallback.Remove(rewardHandler_);
  RewardAdManager::ReloadCallback.Remove(reloadHandler_);
  rewardHandler_ = reloadHandler_ = 0;
  UISliderPopup::OnDisable();
}

void SliderADPopup::Set() {
  UISliderPopup::Set();
  if (titleText) titleText->SetText(Localized("name_930032"));
  DataManager* dm = DataManager::Instance();
  shopPayData = dm->table.GetData<tables::shopPayPerViewList>(kOfferId);
  // Without the offer row nothing below is built, and UpdateUI and AdSuccessCallback return early
  // on the same test.
  if (!shopPayData) return;
  shopPayMileageData = dm->table.GetData<tables::shopPayPerViewMileageList>(shopPayData->ppvMileageId);
  rewardIcon->SetSprite(RewardSprite(shopPayData->rewardType, shopPayData->rewardRefId));
  rewardAchiveText->SetText(LocalizedFormat("desc_170001", {std::to_string(shopPayData->rewardCount)}));
  for (SliderADRewardItem* item : rewardItemList) GameObject::Destroy(item->gameObject());
  rewardItemList.clear();
  if (shopPayMileageData) {
    const auto& m = *shopPayMileageData;
    // The four lists run in parallel, so the shortest sets the number of steps and every index is
    // valid in each. Five view counts with four reward types make four steps.
    const size_t n =
        std::min({m.viewCounts.size(), m.rewardTypes.size(), m.rewardRefIds.size(), m.rewardCounts.size()});
    for (size_t i = 0; i < n; ++i) {
      GameObject* copy = GameObject::Instantiate(*rewardItem, rewardTrans);
      copy->SetName("Step" + std::to_string(i));
      // Centres the row: with n = 4 the x values are -315, -105, 105 and 315. The loop body runs
      // only with n of at least 1, so the unsigned n - 1 cannot wrap.
      copy->rectTransform().anchoredPosition = {(static_cast<float>(i) - (n - 1) * 0.5f) * 210.f, 0};
      copy->SetActive(true);
      auto* item = copy->GetComponent<SliderADRewardItem>();
      // The callback refreshes the whole sheet, because taking one step changes the state of the
      // next.
      item->SetItem(shopPayData, static_cast<int>(i), m.viewCounts[i], m.rewardTypes[i], m.rewardRefIds[i],
                    m.rewardCounts[i], [this] { UpdateUI(); });
      rewardItemList.push_back(item);
    }
  }
  for (SliderADLandingItem* item : snsItemList) GameObject::Destroy(item->gameObject());
  snsItemList.clear();
  auto pages = dm->table.GetDataList<tables::shopLandingList>();
  // Highest order first, and equal values keep their table order: 2, 5, 5 becomes 5, 5, 2 with the
  // two fives unswapped. Only the local list is sorted.
  std::stable_sort(pages.begin(), pages.end(), [](auto* a, auto* b) { return a->order > b->order; });
  for (size_t i = 0; i < pages.size(); ++i) {
    GameObject* copy = GameObject::Instantiate(*snsItem, snsTrans);
    copy->SetName("Page" + std::to_string(i));
    copy->rectTransform().anchoredPosition = {0, -static_cast<float>(i) * 120.f};
    copy->SetActive(true);
    auto* item = copy->GetComponent<SliderADLandingItem>();
    item->SetItem(pages[i]);
    snsItemList.push_back(item);
  }
  // Entries have drawn themselves in SetItem; this also fills the view counter and the red dot of
  // the watch button.
  UpdateUI();
}

void SliderADPopup::UpdateUI() {
  if (!shopPayData) return;
  const int views = DataManager::Instance()->GetAdCount(kOfferId, true);
  rewardCountText->SetText(std::to_string(views) + "/" + std::to_string(shopPayData->dailyMaxViewCount));
  // Follows the daily maximum alone: at 4/5 the dot shows, at 5/5 it goes. The cool-down is
  // checked only on the tap, by CanAdView.
  reddotObj->SetActive(views < shopPayData->dailyMaxViewCount);
  for (SliderADRewardItem* item : rewardItemList) item->UpdateUI();
  for (SliderADLandingItem* item : snsItemList) item->UpdateUI();
}

void SliderADPopup::DoOnClickAdView() {
  // Beyond the daily maximum or within the cool-down no view is started.
  if (!DataManager::Instance()->CanAdView(kOfferId)) return;
  // Marked before the ad is requested, so a result that arrives during the call is already
  // recognised as this sheet's.
  adPending_ = true;
  if (auto* ads = RewardAdManager::Instance()) ads->ShowRewardedAd();
}

void SliderADPopup::AdSuccessCallback() {
  // Only the viewing this sheet asked for pays it (another screen's ad pays that screen).
  if (!shopPayData || !adPending_) return;
  // Cleared before anything is paid, so one request pays at most once even if the callback fires
  // again.
  adPending_ = false;
  DataManager* dm = DataManager::Instance();
  // The view is counted before UpdateUI reads it back: from 2 to 3 views, the counter moves on and
  // a step with goal 3 unlocks in the same pass.
  dm->AdView(kOfferId);
  const int type = shopPayData->rewardType, id = shopPayData->rewardRefId, count = shopPayData->rewardCount;
  dm->GetReward(type, id, count, true, [dm, type, id, count] {
    dm->services().InsertLog("광고 시청 보상", type, id, count, "동영상 광고 시청");
  });
  UpdateUI();
}

// ---------------------------------------------------------------- OfferwallPopup

void OfferwallPopup::OnEnable() {
  UIPopup::OnEnable();
  const DataManager* dm = DataManager::Instance();
  // Each server has its own list of open offerwalls, and without a DataManager the global one is
  // used. In it 1 stands for tnkObj and 2 for tapjoyObj: a list holding only 2 hides the first
  // button, an empty list hides both. It is read on every enable, not just once.
  const std::vector<int> open =
      GlobalIntList(dm && dm->IsKRServer() ? "koreaServerFreeChargingOpenList" : "globalServerFreeChargingOpenList");
  tnkObj->SetActive(std::find(open.begin(), open.end(), 1) != open.end());
  tapjoyObj->SetActive(std::find(open.begin(), open.end(), 2) != open.end());
}

void OfferwallPopup::DoOnClickTNK() { OfferwallManager::Instance()->ShowTnk(); }
void OfferwallPopup::DoOnClickTapjoy() { OfferwallManager::Instance()->ShowTapjoy(); }

}  // namespace hemline
