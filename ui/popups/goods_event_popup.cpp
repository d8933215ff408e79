/*
 * Fills the popup in two steps. Set looks up the event row, writes the term and tier prices,
 * disables the send button and asks the service for the accumulated amount. The answer reaches
 * UpdateUI, which lights one tier picture, stores the type string in priceArchivement and decides
 * whether the button may be pressed. DoOnClickLink depends on that state and does nothing until it
 * is there.
 */
#include "ui/popups/goods_event_popup.h"

#include <algorithm>
#include <chrono>

#include "data/data_manager.h"
#include "common/common.h"
#include "platform/core/component_registry.h"
#include "platform/services/device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tables/records_characters.h"

namespace hemline {

using namespace popup_kit;

HEMLINE_REGISTER_COMPONENT(GoodsEventPopup);
HEMLINE_BIND_TABLE(GoodsEventPopup, Optional(&GoodsEventPopup::titleText, "Title"),
                   Bind(&GoodsEventPopup::titleTermText, "Term"), Bind(&GoodsEventPopup::paymentAmountText, "Amount"),
                   Bind(&GoodsEventPopup::sendButton, "Send"),
                   OnClick(&GoodsEventPopup::DoOnClickLink, "BG/Send", "DoOnClickLink"),
                   OnClick(&GoodsEventPopup::DoOnClickClose, "BG/CloseButton", "DoOnClickClose"))

void GoodsEventPopup::Awake() {
  UIPopup::Awake();
  // Pictures are kept in child order, so a picture's position in this list is its tier index. A
  // child without an Image takes up no index.
  goodsBGImages.clear();
  if (GameObject* tiers = gameObject()->Find("BG/Tiers"))
    for (int i = 0; i < tiers->childCount(); ++i)
      if (auto* image = tiers->child(i)->GetComponent<Image>()) goodsBGImages.push_back(image);
}

// Takes the thresholds by value, so sorting does not disturb the caller's list. With thresholds
// 10, 30 and 60, an amount of 35 gives 1, exactly 60 gives 2, and 9 gives -1.
int GoodsEventPopup::ReachedTier(std::vector<int> _thresholds, int _amount) {
  std::sort(_thresholds.begin(), _thresholds.end());
  int tier = -1;
  for (int i = 0; i < static_cast<int>(_thresholds.size()); ++i)
    if (_thresholds[i] <= _amount) tier = i;
  return tier;
}

void GoodsEventPopup::Set(int _eventId) {
  DataManager* dm = DataManager::Instance();
  eventData = dm->table.GetData<tables::eventList>(_eventId);
  if (!eventData) return;
  eventEffectDataList = eventData->GetEffectDataList();
  const std::chrono::year_month_day end{std::chrono::floor<std::chrono::days>(eventData->endDateTime())};
  titleTermText->SetText(LocalizedFormat("desc_900019", {std::to_string(static_cast<int>(end.year())),
                                                         Common::TwoDigits(static_cast<unsigned>(end.month())),
                                                         Common::TwoDigits(static_cast<unsigned>(end.day()))}));
  // Sorted here as ReachedTier sorts its own copy, so the price under picture j belongs to tier j.
  // Pictures beyond the number of thresholds get an empty price.
  std::vector<int> thresholds;
  for (const tables::eventEffectList* e : eventEffectDataList) thresholds.push_back(e->purchaseAccumulateCount);
  std::sort(thresholds.begin(), thresholds.end());
  for (size_t j = 0; j < goodsBGImages.size(); ++j)
    SetLabel(goodsBGImages[j]->gameObject(), "Price",
             j < thresholds.size() ? Common::GetTextMoneyFromInt(thresholds[j]) : "");
  // The amount comes later; without an answer the popup keeps these texts.
  sendButton->interactable = false;
  dm->services().GetPaymentAmount([this](int amount) { UpdateUI(amount); });
}

void GoodsEventPopup::UpdateUI(int _paymentAmount) {
  if (!eventData) return;
  std::vector<int> thresholds;
  for (const tables::eventEffectList* e : eventEffectDataList) thresholds.push_back(e->purchaseAccumulateCount);
  // With -1 no index matches in the loop below, so every picture gets the off sprite.
  const int t = ReachedTier(thresholds, _paymentAmount);
  for (int j = 0; j < static_cast<int>(goodsBGImages.size()); ++j)
    goodsBGImages[j]->SetSprite(j == t ? goodsBGOnSprite : goodsBGOffSprite);
  static const char* const kTypes[] = {"type_20000", "type_30000", "type_60000"};
  // The type follows the tier index, so tier 1 gives "type_30000". Without a reached tier the
  // string is not assigned, and while it is empty DoOnClickLink returns early.
  if (t >= 0 && t < 3) priceArchivement = kTypes[t];
  paymentAmountText->SetText(LocalizedFormat("desc_900022", {Common::GetTextMoneyFromInt(_paymentAmount)}));
  const DataManager* dm = DataManager::Instance();
  const double now = dm->GetNowTimestamp();
  const double ended = static_cast<double>(Common::ConvertToUnixTimestamp(eventData->endDateTime()));
  const double deadline = static_cast<double>(Common::ConvertToUnixTimestamp(eventData->addressTime()));
  // Both time bounds are strict: at the exact second of the event's end or of the deadline the
  // button is off.
  sendButton->interactable = t != -1 && now > ended && now < deadline;
}

void GoodsEventPopup::DoOnClickLink() {
  if (priceArchivement.empty() || !eventData || !sendButton->interactable) return;
  // The form's address takes the query after it; one without a '?' gets one.
  const std::string& base = eventData->linkAddress;
  // An address ending in "form" gets "?", "form?" gets nothing and "form?a=1" gets "&". back() is
  // only reached once a '?' was found, so the string is not empty there.
  const char* join = base.find('?') == std::string::npos ? "?" : (base.back() == '?' || base.back() == '&' ? "" : "&");
  Device::Current().OpenURL(base + join + "USER_ID=" + DataManager::Instance()->services().GetUserID() +
                            "&EVENT_TYPE=" + priceArchivement);
}

}  // namespace hemline
