#pragma once
// GoodsEventPopup: the spending event. The event server tells the player's
// accumulated purchases; the reached tier lights its picture, and once the
// event has ended (and before its entry deadline) the player sends the entry
// form for that tier in the browser.
#include <string>
#include <vector>

#include "ui/popups/popup_kit.h"
#include "ui/ui_popup.h"

namespace hemline {

namespace tables {
class eventList;
class eventEffectList;
}  // namespace tables
class Button;

class GoodsEventPopup : public UIPopup {
 public:
  Text* titleTermText = nullptr;
  Text* paymentAmountText = nullptr;
  std::string goodsBGOnSprite = "Images/UI/1_Main/1_Public/Public_tab_on";
  std::string goodsBGOffSprite = "Images/UI/1_Main/1_Public/Public_tab_off";
  Button* sendButton = nullptr;
  std::vector<Image*> goodsBGImages;
  const tables::eventList* eventData = nullptr;
  std::vector<const tables::eventEffectList*> eventEffectDataList;
  std::string priceArchivement;

  void Awake() override;
  void Set(int _eventId);
  using UIPopup::Set;
  void UpdateUI(int _paymentAmount);
  void DoOnClickLink();
  void DoOnClickClose() { Close(); }
  // The last tier whose threshold the amount reaches (thresholds sorted ascending), -1 for none.
  static int ReachedTier(std::vector<int> _thresholds, int _amount);
  HEMLINE_BINDINGS(GoodsEventPopup)
};

}  // namespace hemline
