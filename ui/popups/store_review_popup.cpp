/*
 * Records the rating request as soon as the popup is set up, not when the player answers, so
 * cancelling counts too.
 */
#include "ui/popups/store_review_popup.h"

#include "common/common.h"
#include "platform/core/component_registry.h"
#include "platform/services/device.h"
#include "ui/popups/popup_kit.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(StoreReviewPopup);
HEMLINE_BIND_TABLE(StoreReviewPopup, Optional(&StoreReviewPopup::titleText, "Title"),
                   Optional(&StoreReviewPopup::descText, "Desc"),
                   OnClick(&StoreReviewPopup::DoOnClickOK, "BG/OK", "DoOnClickOK"),
                   OnClick(&StoreReviewPopup::DoOnClickCancel, "BG/Cancel", "DoOnClickCancel"))

void StoreReviewPopup::Set() { Common::Pref::Set("storeReview", true); }

void StoreReviewPopup::DoOnClickOK() {
  // Returns before the store page opens as well as before Close, so a press while isClose is false
  // has no effect.
  if (!isClose) return;
  Device::Current().OpenStorePage();
  Close();
}

void StoreReviewPopup::DoOnClickCancel() { Close(); }

}  // namespace hemline
