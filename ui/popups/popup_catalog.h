#pragma once
// Every popup of ui/popups by its class name, opened as a screen of the game
// would open it. The bot's `open NAME` and the UI gallery use this one list,
// so tests and screenshots drive the real popups with their real setters.
#include <functional>
#include <string>
#include <vector>

namespace hemline {

struct CatalogPopup {
  std::string name;  // the class name ("RewardPopup")
  std::string what;  // one line for the gallery's index
  // Opens the popup with the player's own data; `sample` fills in example
  // data first where the player may have none (the gallery's mails, say).
  std::function<bool(bool sample)> open;
};

const std::vector<CatalogPopup>& PopupCatalog();
// Adds a popup of a layer above the UI (the title's terms popup, say); the game
// program adds them before the gallery or a bot runs.
void AddCatalogPopup(CatalogPopup popup);
// Opens the popup of that name; false with `message` for an unknown name or a popup that does not build.
bool OpenCatalogPopup(const std::string& name, bool sample, std::string& message);

}  // namespace hemline
