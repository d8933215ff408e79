/*
 * Answers the network layer's calls by filling and opening popups or by passing them on to the UI
 * manager, which is looked up again at each use and may be missing. Notice tries the manager's
 * ButtonPopup first and falls back to OpenAlarm, which Confirm uses directly. Content is set
 * before a popup opens, except for Confirm's buttons, which are set once OpenAlarm has returned
 * the open popup.
 */
#include "ui/ui_net_ui.h"

#include <cstdio>

#include "ui/alarm_popup.h"
#include "ui/button_popup.h"
#include "ui/popup_loader.h"
#include "ui/texture_popup.h"
#include "ui/ui_manager.h"

namespace hemline {

namespace {
// Returns the opened popup so that the caller can still adjust it, or null when the template could
// not be loaded; check before use.
AlarmPopup* OpenAlarm(const std::string& title, const std::string& text, NetUi::Callback ok, bool closable) {
  auto* popup = LoadPopup<AlarmPopup>("Popup/AlarmPopup");
  if (!popup) {
    std::fprintf(stderr, "hemline: %s\n", text.c_str());
    return nullptr;
  }
  popup->Set(title, text, std::move(ok));
  popup->Open(closable);
  return popup;
}

// Every notice also goes to the log, so a headless run shows what the player was told.
void LogNotice(const std::string& text) { std::fprintf(stderr, "hemline: notice: %s\n", text.c_str()); }
}  // namespace

void UINetUi::NetworkErrorPopup(const std::string& title, const std::string& text, Callback ok) {
  LogNotice(text);
  // The notice popup shows its button only for a set action: a notice without one still gets OK.
  if (!ok) ok = [] {};
  if (auto* ui = UIManager::Instance()) ui->NetworkErrorPopup(title, text, std::move(ok));
}

void UINetUi::Notice(const std::string& title, const std::string& text, const std::string& okLabel, Callback ok,
                     bool closable) {
  LogNotice(text);
  UIManager* ui = UIManager::Instance();
  auto* popup = ui ? ui->GetPopup<ButtonPopup>("") : nullptr;
  if (!popup) {
    // Nothing has moved ok yet on this path, so the fallback receives the caller's callback
    // intact.
    OpenAlarm(title, text, std::move(ok), closable);
    return;
  }
  popup->SetNotice(title, text, nullptr, std::move(ok), nullptr);
  popup->SetButtonText(okLabel, "");
  popup->Open(closable);
}

void UINetUi::Confirm(const std::string& title, const std::string& text, const std::string& okLabel,
                      const std::string& cancelLabel, Callback ok, Callback cancel) {
  // The notice popup answers exactly one of its two buttons.
  if (auto* alarm = OpenAlarm(title, text, std::move(ok), true))
    alarm->SetButtons(okLabel, cancelLabel.empty() ? "Cancel" : cancelLabel, std::move(cancel));
}

void UINetUi::ShowNormalToast(const std::string& text) {
  if (auto* ui = UIManager::Instance()) ui->ShowNormalToast(text);
  else std::fprintf(stderr, "hemline: toast: %s\n", text.c_str());
}

void UINetUi::StartBufferLoading() {
  if (auto* ui = UIManager::Instance()) ui->StartBufferLoading();
}

void UINetUi::EndBufferLoading() {
  if (auto* ui = UIManager::Instance()) ui->EndBufferLoading();
}

bool UINetUi::IsBufferLoadingClose() const {
  auto* ui = UIManager::Instance();
  // Without a manager there is no spinner to wait for, so the answer is "closed" and a caller
  // polling this does not wait forever.
  return !ui || ui->isBufferLoadingClose;
}

void UINetUi::ShowFrontAd(std::shared_ptr<const Sprite> picture, const std::string& link) {
  auto* popup = LoadPopup<TexturePopup>("Popup/TexturePopup");
  if (!popup) return;
  popup->Set(std::move(picture), link);
  // Opened as not closable: the back key is swallowed and the picture stays.
  popup->Open(false);
}

}  // namespace hemline
