#pragma once
// AlarmPopup: a short notice with an OK action. Closing it (its OK button or
// the back key) runs the callback. SetButtons turns it into a two-button
// confirmation; the cancel button runs its own callback instead.
#include <functional>
#include <string>

#include "platform/core/binding.h"
#include "ui/ui_popup.h"

namespace hemline {

class Text;

class AlarmPopup : public UIPopup {
 public:
  Text* titleText = nullptr;
  Text* descText = nullptr;
  Text* okText = nullptr;
  Text* cancelText = nullptr;
  GameObject* cancelObj = nullptr;
  std::function<void()> callback;
  std::function<void()> cancelCallback;

  void Set(const std::string& _title, const std::string& _desc, std::function<void()> _callback);
  // Labels of the buttons; a non-empty cancel label shows the cancel button.
  void SetButtons(const std::string& _okLabel, const std::string& _cancelLabel, std::function<void()> _cancel);
  void Close() override;
  void DoOnClickOK();
  void DoOnClickCancel();
  HEMLINE_BINDINGS(AlarmPopup)
};

}  // namespace hemline
