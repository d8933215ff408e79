#pragma once
// Small helpers the popups of ui/popups share: texts of the live data manager,
// child lookups by path, and the one-press guard of buttons that grant or send.
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace hemline {

class DataManager;
class Text;
class Image;

namespace popup_kit {

// The localized text of `key` (the key itself without a data manager).
std::string Localized(const std::string& key);
// The localized pattern of `key` with {0}, {1}, ... filled in.
std::string LocalizedFormat(const std::string& key, const std::vector<std::string>& args);

template <class T>
T* ChildComponent(GameObject* root, const std::string& path) {
  GameObject* o = root ? root->Find(path) : nullptr;
  return o ? o->GetComponent<T>() : nullptr;
}
void SetLabel(GameObject* root, const std::string& path, const std::string& text);
// Shows a picture by path; an empty path or a missing picture hides the image.
void SetPicture(Image* image, const std::string& path);
void SetActive(GameObject* o, bool on);

// An integer of the global settings table (`fallback` when missing).
int GlobalInt(const std::string& key, int fallback);
// A typed heroine name as the game keeps it: the name filter, then the byte
// limit "maxSurLength" (family) or "maxNameLength" (given).
std::string FilterName(const std::string& text, bool isFamily);
// The character limit of a name input: the global limit plus one.
int NameInputLimit(bool isFamily);
std::vector<int> GlobalIntList(const std::string& key);

}  // namespace popup_kit

// A button that pays, grants or sends acts on its first press only: every
// later press (a double tap while the close clip plays) is ignored.
class OnePress {
 public:
  // True once; false on every later call.
  bool TryPress() {
    if (pressed_) return false;
    pressed_ = true;
    return true;
  }
  bool pressed() const { return pressed_; }
  void Reset() { pressed_ = false; }

 private:
  bool pressed_ = false;
};

// A button whose request may fail without an answer (a mail receipt): one
// press per request; after `retrySeconds` of unscaled time without an answer
// it may be pressed again. The server refuses a second claim of the same thing.
class PressInFlight {
 public:
  explicit PressInFlight(double retrySeconds = 5) : retrySeconds_(retrySeconds) {}
  // True when a press may go out now (and marks it in flight).
  bool TryPress(double now) {
    if (inFlight_ && now - pressedAt_ < retrySeconds_) return false;
    inFlight_ = true;
    pressedAt_ = now;
    return true;
  }
  void Answered() { inFlight_ = false; }

 private:
  double retrySeconds_;
  bool inFlight_ = false;
  double pressedAt_ = 0;
};

}  // namespace hemline
