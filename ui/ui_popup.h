#pragma once
// UIPopup: the base of every popup. A popup is on the UI manager's popup stack
// from Open until its close starts; the back key closes the top one.
#include "platform/core/game_object.h"

namespace hemline {

class UIPopup : public Component {
 public:
  bool isAnimation = true;
  bool isClose = true;  // Close is allowed; cleared when a close starts

  // Pushes the popup on the stack, draws it above the other popups and shows it.
  virtual void Open(bool _isClose);
  // When allowed and shown: pops the stack and removes the popup.
  virtual void Close();
};

}  // namespace hemline
