/*
 * Fills and answers a short notice that can carry a second button. Set must come before
 * SetButtons, because it hides the cancel button again. OK, cancel and the back key all go through
 * Answer(), so one popup runs one callback at most. While isClose is false, cancel and the back
 * key do nothing.
 */
#include "ui/alarm_popup.h"

#include "platform/core/component_registry.h"
#include "platform/ui/text.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(AlarmPopup);
HEMLINE_BIND_TABLE(AlarmPopup, Optional(&AlarmPopup::titleText, "Title"), Optional(&AlarmPopup::descText, "Desc"),
                   Optional(&AlarmPopup::okText, "OK/Label"), Optional(&AlarmPopup::cancelText, "Cancel/Label"),
                   Optional(&AlarmPopup::cancelObj, "Cancel"), OnClick(&AlarmPopup::DoOnClickOK, "OK", "DoOnClickOK"),
                   OnClick(&AlarmPopup::DoOnClickCancel, "Cancel", "DoOnClickCancel"))

void AlarmPopup::Set(const std::string& _title, const std::string& _desc, std::function<void()> _callback) {
  if (titleText) titleText->SetText(_title);
  if (descText) descText->SetText(_desc);
  callback = std::move(_callback);
  if (cancelObj) cancelObj->SetActive(false);
}

void AlarmPopup::SetButtons(const std::string& _okLabel, const std::string& _cancelLabel,
                            std::function<void()> _cancel) {
  if (okText && !_okLabel.empty()) okText->SetText(_okLabel);
  if (cancelText) cancelText->SetText(_cancelLabel);
  if (cancelObj) cancelObj->SetActive(!_cancelLabel.empty());
  cancelCallback = std::move(_cancel);
}

void AlarmPopup::Close() {
  // isClose is tested first, so a blocked close does not use up the one answer.
  if (!isClose || !Answer()) return;
  auto cb = std::move(callback);
  UIPopup::Close();
  if (cb) cb();
}

void AlarmPopup::DoOnClickOK() {
  if (isClose) {
    Close();
  } else if (callback && Answer()) {
    // A notice that cannot be closed still answers its button once (quit, for instance).
    callback();
  }
}

void AlarmPopup::DoOnClickCancel() {
  if (!isClose || !Answer()) return;
  auto cb = std::move(cancelCallback);
  callback = nullptr;
  // The base close is called by name: this class's own Close() would ask Answer() a second time
  // and stop there.
  UIPopup::Close();
  if (cb) cb();
}

}  // namespace hemline
