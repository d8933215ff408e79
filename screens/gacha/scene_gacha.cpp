/*
 * Runs the draw screen up to the moment of drawing: it shows prices and red dots, checks whether a
 * draw is possible and moves on to the Gacha_Get state with the lever's id. Init loads the levers,
 * and their position in gachaLeverData ties them to the buttons, 0 for one draw and 1 for ten. A
 * paid pull goes through PullLever; an ad pull waits for the reward callback and ends in
 * SuccessAdGacha. Both share isMove and the touch block, which keep a second pull from starting
 * meanwhile.
 */
#include "screens/gacha/scene_gacha.h"

#include "ads/reward_ad_manager.h"
#include "data/data_manager.h"
#include "common/common.h"
#include "frame/state_manager.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/gacha/gacha_popups.h"
#include "screens/gacha/gacha_rules.h"
#include "tables/records_wear_shop.h"
#include "ui/button_popup.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

using tables::shopContentsList;
using tables::shopGachaLeverList;
using tables::shopGachaList;
using tables::shopPayPerViewList;

HEMLINE_REGISTER_COMPONENT(SceneGacha);
HEMLINE_BIND_TABLE(SceneGacha, Bind(&SceneGacha::mileageCntText, "Notch/MileageBox/MileageText"),
                   Bind(&SceneGacha::adImage, "Notch/AdButton"), Bind(&SceneGacha::adText1, "Notch/AdButton/Text1"),
                   Bind(&SceneGacha::adText2, "Notch/AdButton/Text2"), Bind(&SceneGacha::tipText, "Notch/TipText"),
                   Bind(&SceneGacha::adReddot, "Notch/AdButton/RedDot"),
                   Bind(&SceneGacha::oneGachaReddot, "Notch/OneButton/RedDot"),
                   Bind(&SceneGacha::tenGachaReddot, "Notch/TenButton/RedDot"), Bind(&SceneGacha::notchTrans, "Notch"),
                   Optional(&SceneGacha::bgImage, "BG"),
                   OnClick(&SceneGacha::DoOnClickOneGacha, "Notch/OneButton", "DoOnClickOneGacha"),
                   OnClick(&SceneGacha::DoOnClickTenGacha, "Notch/TenButton", "DoOnClickTenGacha"),
                   OnClick(&SceneGacha::DoOnClickAdGacha, "Notch/AdButton", "DoOnClickAdGacha"),
                   OnClick(&SceneGacha::OnOffPercentPopup, "Notch/PercentButton", "OnOffPercentPopup"),
                   OnClick(&SceneGacha::DoOnClickFittingRoom, "Notch/FittingButton", "DoOnClickFittingRoom"))

namespace {

std::string L(const std::string& key) { return DataManager::Instance()->GetLocalization(key); }

// Common refusal: a cancel sound and a toast, with args filling the placeholders of the localized
// text. Either manager may be absent.
void Cancel(const std::string& toastKey, const std::vector<std::string>& args = {}) {
  if (auto* rm = ResourceManager::Instance()) rm->PlayAudio(TYPE_AUDIO::FX, "ui_cancel");
  if (auto* ui = UIManager::Instance()) ui->ShowNormalToast(Common::Format(L(toastKey), args));
}

}  // namespace

// Returns false only when no offer could be made, for lack of a usable pack row or of the popup. A
// player who cannot afford the pack gets a toast and the result is still true, since the request
// was answered.
bool OfferTicketPack(int units, std::function<void()> bought) {
  DataManager* dm = DataManager::Instance();
  const shopContentsList* pack = dm->table.GetData<shopContentsList>(2001);
  // The first entry of each reward list is read below, so an empty list has to be turned away
  // here.
  if (!pack || pack->rewardTypes.empty() || pack->rewardRefIds.empty() || pack->rewardCounts.empty()) return false;
  // Cost and contents both scale with units: with 7 units of a pack that costs 30 and holds 1
  // ticket, the popup asks 210 for 7 tickets.
  const int cost = units * pack->buyResourceCount;
  if (!dm->CheckUseResource(pack->buyResourceRefId, cost)) {
    Cancel("desc_900001");
    return true;
  }
  const std::vector<ItemData> items = {
      ItemData(pack->rewardTypes[0], pack->rewardRefIds[0], units * pack->rewardCounts[0])};
  const std::vector<ResourceData> costs = {ResourceData(pack->buyResourceRefId, cost)};
  auto* popup = UIManager::Instance()->GetPopup<ButtonPopup>();
  if (!popup) return false;
  const std::string desc =
      Common::Format(L("desc_140002"), {items[0].nameStr, Common::GetTextMoneyFromInt(items[0].count)});
  // An empty cancel keeps the two-button form; the popup pays and grants on OK.
  popup->SetBuyItem(L("name_110002"), desc, &items, &costs, std::move(bought), [] {});
  popup->SetButtonText(L("name_110002"), L("name_900001"));
  popup->Open(true);
  return true;
}

void SceneGacha::Awake() {
  gachaResourceIcon.clear();
  gachaResourceText.clear();
  // The order of the names sets the index that SetButton matches with the levers. A missing part
  // is stored as null rather than skipped, so the ten-draw entries stay at index 1.
  for (const char* button : {"Notch/OneButton", "Notch/TenButton"}) {
    GameObject* b = gameObject()->Find(button);
    GameObject* icon = b ? b->Find("Icon") : nullptr;
    GameObject* text = b ? b->Find("Price") : nullptr;
    gachaResourceIcon.push_back(icon ? icon->GetComponent<Image>() : nullptr);
    gachaResourceText.push_back(text ? text->GetComponent<Text>() : nullptr);
  }
}

void SceneGacha::OnEnable() {
  // The callbacks capture this screen, so OnDisable must remove them by the handles kept here;
  // otherwise they could run on a screen that is disabled or gone.
  rewardHandler_ = RewardAdManager::VideoRewardCallback.Add([this] { SuccessAdGacha(); });
  reloadHandler_ = RewardAdManager::ReloadCallback.Add([this] { ReloadAd(); });
}

void SceneGacha::OnDisable() {
  RewardAdManager::VideoRewardCallback.Remove(rewardHandler_);
  RewardAdManager::ReloadCallback.Remove(reloadHandler_);
}

void SceneGacha::Init(int _gachaId) {
  DataManager* dm = DataManager::Instance();
  if (auto* ui = UIManager::Instance(); ui && notchTrans) ui->ApplySafeAreaPosition(notchTrans);
  // A new visit starts with no pull under way and no ad reward taken, which lets PullLever and
  // SuccessAdGacha work again.
  isMove = false;
  AdSuccess = false;
  gachaLeverData.clear();
  const shopGachaList* gacha = dm->table.GetData<shopGachaList>(_gachaId);
  if (gacha) {
    // Lever ids without a table row are dropped, so the list holds no null pointers and later code
    // checks only its size.
    for (int id : gacha->leverList)
      if (const auto* lever = dm->table.GetData<shopGachaLeverList>(id)) gachaLeverData.push_back(lever);
    if (bgImage && !gacha->bgFileName.empty()) bgImage->SetSprite("Images/BG/1_Main/" + gacha->bgFileName);
  }
  mileageCntText->SetText(std::to_string(dm->userData ? dm->userData->gachaMileage : 0));
  // This comes last because the buttons, the ad texts and the red dots are all worked out from
  // gachaLeverData.
  SetButton();
}

// The ad draw belongs to the first lever; without levers the id is 0.
int SceneGacha::FirstLeverAdId() const { return gachaLeverData.empty() ? 0 : gachaLeverData[0]->shopPayPerViewId; }

void SceneGacha::SetButton() {
  DataManager* dm = DataManager::Instance();
  auto* rm = ResourceManager::Instance();
  // The loop stops at the shorter list, so extra levers get no button and a button without a lever
  // keeps its layout content.
  for (size_t i = 0; i < gachaLeverData.size() && i < gachaResourceIcon.size(); ++i) {
    if (gachaResourceIcon[i] && rm)
      gachaResourceIcon[i]->SetSprite(ResourceManager::RewardImagePath(20, gachaLeverData[i]->buyResourceRefId));
    if (gachaResourceText[i]) gachaResourceText[i]->SetText(std::to_string(gachaLeverData[i]->buyResourceCount));
  }
  const shopPayPerViewList* ad = dm->table.GetData<shopPayPerViewList>(FirstLeverAdId());
  const std::string maxViews = std::to_string(ad ? ad->dailyMaxViewCount : 0);
  // The ad button is only greyed when no view is left. It can still be tapped, and
  // DoOnClickAdGacha then explains the limit in a toast.
  adImage->color = dm->CanAdView(FirstLeverAdId()) ? Color{1, 1, 1, 1} : Color{0.55f, 0.55f, 0.55f, 1};
  adText1->SetText(Common::Format(L("name_140005"), {maxViews}));
  adText2->SetText(Common::Format(L("desc_140007"), {maxViews}));
  tipText->SetText(
      Common::Format(L("desc_140001"), {std::to_string(gachaLeverData.empty() ? 0 : gachaLeverData[0]->rewardCount)}));
  UpdateReddot();
}

void SceneGacha::UpdateReddot() {
  DataManager* dm = DataManager::Instance();
  const int tickets = dm->userData ? dm->userData->Ticket() : 0;
  auto price = [this](size_t i) { return i < gachaLeverData.size() ? gachaLeverData[i]->buyResourceCount : 0; };
  // A red dot means a draw is possible right now: something is left to win and the ad view or the
  // tickets are there. With a price of 10, 9 tickets leave the ten-draw dot off and 10 light it.
  adReddot->SetActive(CanDrawAnyLever(*dm) && dm->CanAdView(FirstLeverAdId()));
  oneGachaReddot->SetActive(gachaLeverData.size() > 0 && CanDrawLever(*dm, gachaLeverData[0]->nId()) &&
                            tickets >= price(0));
  // The size test must come first, as it guards the access to index 1.
  tenGachaReddot->SetActive(gachaLeverData.size() > 1 && CanDrawLever(*dm, gachaLeverData[1]->nId()) &&
                            tickets >= price(1));
}

void SceneGacha::OnOffPercentPopup() {
  if (auto* popup = UIManager::Instance()->GetPopup<GachaPercentPopup>()) {
    popup->Set();
    popup->Open(true);
  }
}

void SceneGacha::DoOnClickFittingRoom() {
  // Ignores further taps once the move to the fitting room has begun.
  if (isFittingMove_) return;
  isFittingMove_ = true;
  StateManager::Instance()->GotoState(StateID::Fitting);
}

void SceneGacha::DoOnClickOneGacha() { PullLever(false); }
void SceneGacha::DoOnClickTenGacha() { PullLever(true); }

void SceneGacha::PullLever(bool isTen) {
  if (isMove) return;
  DataManager* dm = DataManager::Instance();
  const size_t index = isTen ? 1 : 0;
  if (index >= gachaLeverData.size()) return;
  const shopGachaLeverList* lever = gachaLeverData[index];
  // Stock is checked before the price, so a player is not offered tickets for a lever whose pools
  // have nothing left.
  if (!CanDrawLever(*dm, lever->nId())) {
    Cancel("desc_140008");
    return;
  }
  if (dm->CheckUseResource(lever->buyResourceRefId, lever->buyResourceCount)) {
    // The price is only checked here, not taken. isMove and the touch block stay on while the
    // state changes, so a double tap cannot start two draws.
    isMove = true;
    UIManager::Instance()->BlockOnOff(true);
    StateManager::Instance()->GotoState(StateID::Gacha_Get, false, {lever->nId()});
    return;
  }
  const int tickets = dm->userData ? dm->userData->Ticket() : 0;
  // For ten draws at a price of 10 with 3 tickets in hand, 7 units are offered; the one-draw lever
  // offers 1. Buying only refreshes the red dots, and the player has to pull again.
  OfferTicketPack(TicketPackUnits(isTen, lever->buyResourceCount, tickets), [this] { UpdateReddot(); });
}

void SceneGacha::DoOnClickAdGacha() {
  if (isMove) return;
  DataManager* dm = DataManager::Instance();
  if (!CanDrawAnyLever(*dm)) {
    Cancel("desc_140008");
    return;
  }
  if (!dm->CanAdView(FirstLeverAdId())) {
    const shopPayPerViewList* ad = dm->table.GetData<shopPayPerViewList>(FirstLeverAdId());
    Cancel("desc_140003", {std::to_string(ad ? ad->dailyMaxViewCount : 0)});
    return;
  }
  isMove = true;
  UIManager::Instance()->BlockOnOff(true);
  // A watchdog: if the video never starts, the screen takes touches again.
  adRequested_ = true;
  engine().StartSequence(gameObject(), IEAdWatchdog());
  if (auto* ads = RewardAdManager::Instance()) ads->ShowRewardedAd();
}

Sequence SceneGacha::IEAdWatchdog() {
  co_await WaitForSeconds(1.0);
  // After one second without a reward, touches are allowed again. ReloadAd leaves adRequested_
  // set, so the reward of a video that runs longer is still accepted.
  if (!AdSuccess) ReloadAd();
}

void SceneGacha::SuccessAdGacha() {
  // A reward that arrives once is granted once, and only for a video this screen asked for.
  if (AdSuccess || !adRequested_) return;
  // Set before anything else, so a repeated callback stops at the check above and neither counts a
  // second view nor changes state twice.
  AdSuccess = true;
  DataManager::Instance()->AdView(FirstLeverAdId());
  const int leverId = gachaLeverData.empty() ? 1 : gachaLeverData[0]->nId();
  // The extra true sets this draw apart from a paid one, where PullLever passes the lever id
  // alone.
  StateManager::Instance()->GotoState(StateID::Gacha_Get, false, {leverId, true});
}

// Reached from the ad manager's reload callback and from the watchdog. Running it twice does no
// more than running it once.
void SceneGacha::ReloadAd() {
  isMove = false;
  if (auto* ui = UIManager::Instance()) ui->BlockOnOff(false);
}

}  // namespace hemline
