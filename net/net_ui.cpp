/*
 * Shows the network layer's messages through the UI manager and popup loader. Callers reach it
 * through Current, which creates this default on first use unless SetCurrent has installed another
 * one. Calls that need the UI manager or the engine check for it first, so they also work
 * headless, where notices and toasts are printed to stderr.
 */
#include "net/net_ui.h"

#include <cstdio>

#include "data/data_manager.h"
#include "platform/core/engine.h"
#include "ui/alarm_popup.h"
#include "ui/button_popup.h"
#include "ui/popup_loader.h"
#include "ui/ui_manager.h"

namespace hemline {

namespace {
// A function-local static, built on first use, so it does not depend on the initialization order
// of other files.
std::unique_ptr<NetUi>& Slot() {
  static std::unique_ptr<NetUi> current;
  return current;
}

AlarmPopup* OpenAlarm(const std::string& title, const std::string& text, NetUi::Callback ok, bool closable) {
  auto* popup = LoadPopup<AlarmPopup>("Popup/AlarmPopup");
  // Without the popup asset the text goes to stderr and the result is null, so callers must check
  // it before adding buttons.
  if (!popup) {
    std::fprintf(stderr, "hemline: %s\n", text.c_str());
    return nullptr;
  }
  popup->Set(title, text, std::move(ok));
  popup->Open(closable);
  return popup;
}
}  // namespace

NetUi& NetUi::Current() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<NetUi>();
  return *slot;
}

// Takes ownership and destroys the previous instance, so references obtained from Current earlier
// become invalid. Passing null brings the default back on the next Current call.
void NetUi::SetCurrent(std::unique_ptr<NetUi> ui) { Slot() = std::move(ui); }

std::string NetUi::Text(const std::string& key) {
  DataManager* dm = DataManager::Instance();
  return dm ? dm->GetLocalization(key) : key;
}

// Every notice also goes to the log, so a headless run shows what the player was told.
namespace {
void LogNotice(const std::string& text) { std::fprintf(stderr, "hemline: notice: %s\n", text.c_str()); }
}  // namespace

void NetUi::NetworkErrorPopup(const std::string& title, const std::string& text, Callback ok) {
  LogNotice(text);
  // The notice popup shows its button only for a set action: a notice without one still gets OK.
  if (!ok) ok = [] {};
  if (auto* ui = UIManager::Instance()) ui->NetworkErrorPopup(title, text, std::move(ok));
}

void NetUi::Notice(const std::string& title, const std::string& text, const std::string& okLabel, Callback ok,
                   bool closable) {
  LogNotice(text);
  UIManager* ui = UIManager::Instance();
  // Without a UI manager or a ButtonPopup, the notice falls back to the alarm popup.
  auto* popup = ui ? ui->GetPopup<ButtonPopup>("") : nullptr;
  if (!popup) {
    OpenAlarm(title, text, std::move(ok), closable);
    return;
  }
  popup->SetNotice(title, text, nullptr, std::move(ok), nullptr);
  popup->SetButtonText(okLabel, "");
  popup->Open(closable);
}

void NetUi::Confirm(const std::string& title, const std::string& text, const std::string& okLabel,
                    const std::string& cancelLabel, Callback ok, Callback cancel) {
  // The notice popup answers exactly one of its two buttons.
  if (auto* alarm = OpenAlarm(title, text, std::move(ok), true))
    alarm->SetButtons(okLabel, cancelLabel.empty() ? "Cancel" : cancelLabel, std::move(cancel));
}

void NetUi::ShowNormalToast(const std::string& text) {
  if (auto* ui = UIManager::Instance()) ui->ShowNormalToast(text);
  else std::fprintf(stderr, "hemline: toast: %s\n", text.c_str());
}

void NetUi::StartBufferLoading() {
  if (auto* ui = UIManager::Instance()) ui->StartBufferLoading();
}

void NetUi::EndBufferLoading() {
  if (auto* ui = UIManager::Instance()) ui->EndBufferLoading();
}

bool NetUi::IsBufferLoadingClose() const {
  auto* ui = UIManager::Instance();
  // With no UI manager there is no spinner, so it counts as closed and nobody waits for it.
  return !ui || ui->isBufferLoadingClose;
}

void NetUi::Quit() {
  if (Engine::HasCurrent()) Engine::Current().Quit();
}

}  // namespace hemline
