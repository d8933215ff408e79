#pragma once
// The utility popups the lobby opens (settings, mailbox, settlement, ads
// sheet, offerwall, review, tutorial, level-up mail, event goods). A popup of
// the popup catalogue opens as the catalogue opens it; any other is built from
// "Popup/<name>", and one whose template is not in the content logs one line
// and nothing opens.
#include <string>

namespace hemline {

class UIPopup;

UIPopup* OpenLobbyPopup(const std::string& _name);
UIPopup* OpenGoodsEventPopup(int _eventId);

}  // namespace hemline
