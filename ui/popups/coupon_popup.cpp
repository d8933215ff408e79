/*
 * Sends the typed coupon code to the server or dismisses the popup; both handlers share isButton,
 * so once one has acted a further tap on either is ignored.
 */
#include "ui/popups/coupon_popup.h"

#include "data/data_manager.h"
#include "platform/core/component_registry.h"
#include "platform/ui/input_field.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(CouponPopup);
HEMLINE_BIND_TABLE(CouponPopup, Optional(&CouponPopup::titleText, "Title"), Optional(&CouponPopup::descText, "Desc"),
                   Bind(&CouponPopup::inputField, "Input"), OnClick(&CouponPopup::DoOnClickOK, "BG/OK", "DoOnClickOK"),
                   OnClick(&CouponPopup::DoOnClickCancle, "BG/Cancel", "DoOnClickCancle"),
                   OnClick(&CouponPopup::DoOnClickCancle, "BG/CloseButton", "DoOnClickCancle"))

void CouponPopup::DoOnClickOK() {
  if (isButton) return;
  isButton = true;
  // The code goes out byte for byte: the server decides what a valid code is.
  DataManager::Instance()->services().CouponCheck(inputField->text());
  // The popup closes whatever comes of the check; no result is read here.
  Close();
}

void CouponPopup::DoOnClickCancle() {
  if (isButton) return;
  isButton = true;
  Close();
}

}  // namespace hemline
