#pragma once
// StoreReviewPopup: asks the player once per device to rate the game; OK opens
// the game's page in the platform's app store.
#include "ui/ui_popup.h"

namespace hemline {

class StoreReviewPopup : public UIPopup {
 public:
  // Stores "storeReview" = true: the request is never shown again on this device.
  void Set();
  using UIPopup::Set;
  void DoOnClickOK();
  void DoOnClickCancel();
  HEMLINE_BINDINGS(StoreReviewPopup)
};

}  // namespace hemline
