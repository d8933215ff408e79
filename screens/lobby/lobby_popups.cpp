#include "screens/lobby/lobby_popups.h"

#include "platform/core/game_object.h"
#include "ui/popup_loader.h"
#include "ui/ui_popup.h"

namespace hemline {

UIPopup* OpenLobbyPopup(const std::string& _name, const std::string& _title) {
  auto* popup = LoadPopup<UIPopup>("Popup/" + _name);
  if (!popup) return nullptr;
  if (!_title.empty()) popup->Set(_title, "");
  popup->Open(true);
  return popup;
}

UIPopup* OpenGoodsEventPopup(int /*_eventId*/) { return OpenLobbyPopup("GoodsEventPopup"); }

}  // namespace hemline
