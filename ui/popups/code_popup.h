#pragma once
// CodePopup: the second confirmation of an account deletion. A six-digit code
// appears a moment after the popup shows (only with a network); typing it and
// confirming once more sends the deletion and restarts the game as a first start.
#include <functional>
#include <string>

#include "platform/core/sequence.h"
#include "ui/popups/popup_kit.h"
#include "ui/ui_popup.h"

namespace hemline {

class InputField;

class CodePopup : public UIPopup {
 public:
  Text* codeText = nullptr;
  InputField* input = nullptr;
  std::function<void()> actCancle;
  std::string code;

  void Set(const std::string& _title, const std::string& _desc, std::function<void()> _cancle);
  using UIPopup::Set;
  void OnEnable() override;
  void DoOnClickOK();
  void DoOnClickCancle();
  // The code drawn for a random value r in [0, 1): 100000 + floor(r * 899999).
  static std::string CodeFor(float r);
  HEMLINE_BINDINGS(CodePopup)

 private:
  Sequence IEShowCode();
  OnePress deletePress_;
};

}  // namespace hemline
