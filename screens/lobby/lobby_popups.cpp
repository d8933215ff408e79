/*
 * Opens a popup by name, through the catalogue when it is listed there and from its own template
 * otherwise.
 */
#include "screens/lobby/lobby_popups.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "ui/popup_loader.h"
#include "ui/popups/popup_catalog.h"
#include "ui/ui_popup.h"

namespace hemline {

namespace {
bool InCatalog(const std::string& name) {
  const auto& list = PopupCatalog();
  return std::any_of(list.begin(), list.end(), [&](const CatalogPopup& p) { return p.name == name; });
}
}  // namespace

UIPopup* OpenLobbyPopup(const std::string& _name) {
  // The popups with their own setters open as the catalogue opens them.
  if (InCatalog(_name)) {
    std::string message;
    OpenCatalogPopup(_name, false, message);
    // Null here does not mean that nothing opened: the catalogue keeps the popup to itself, and
    // its message is dropped.
    return nullptr;
  }
  auto* popup = LoadPopup<UIPopup>("Popup/" + _name);
  if (!popup) return nullptr;
  popup->Open(true);
  return popup;
}

UIPopup* OpenGoodsEventPopup(int /*_eventId*/) { return OpenLobbyPopup("GoodsEventPopup"); }

}  // namespace hemline
