#pragma once
// CouponPopup: the player types a coupon code; OK sends it, unchanged, to the
// server's coupon check and closes. The answer comes later as a toast or a
// reward popup. Either button acts once per popup.
#include "ui/popups/popup_kit.h"
#include "ui/ui_popup.h"

namespace hemline {

class InputField;

class CouponPopup : public UIPopup {
 public:
  InputField* inputField = nullptr;
  bool isButton = false;  // a button was already pressed

  void DoOnClickOK();
  void DoOnClickCancle();
  HEMLINE_BINDINGS(CouponPopup)
};

}  // namespace hemline
