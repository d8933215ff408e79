#include "net/net_ui.h"

#include <cstdio>

#include "data/data_manager.h"
#include "platform/core/engine.h"
#include "ui/alarm_popup.h"
#include "ui/popup_loader.h"
#include "ui/ui_manager.h"

namespace hemline {

namespace {
std::unique_ptr<NetUi>& Slot() {
  static std::unique_ptr<NetUi> current;
  return current;
}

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
}  // namespace

NetUi& NetUi::Current() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<NetUi>();
  return *slot;
}

void NetUi::SetCurrent(std::unique_ptr<NetUi> ui) { Slot() = std::move(ui); }

std::string NetUi::Text(const std::string& key) {
  DataManager* dm = DataManager::Instance();
  return dm ? dm->GetLocalization(key) : key;
}

void NetUi::NetworkErrorPopup(const std::string& title, const std::string& text, Callback ok) {
  OpenAlarm(title, text, std::move(ok), true);
}

void NetUi::Notice(const std::string& title, const std::string& text, const std::string& okLabel, Callback ok,
                   bool closable) {
  if (auto* popup = OpenAlarm(title, text, std::move(ok), closable)) popup->SetButtons(okLabel, "", {});
}

void NetUi::Confirm(const std::string& title, const std::string& text, const std::string& okLabel,
                    const std::string& cancelLabel, Callback ok, Callback cancel) {
  if (auto* popup = OpenAlarm(title, text, std::move(ok), true))
    popup->SetButtons(okLabel, cancelLabel.empty() ? "Cancel" : cancelLabel, std::move(cancel));
}

void NetUi::ShowNormalToast(const std::string& text) {
  // The toast list belongs to the UI manager; until it draws toasts they reach the log.
  std::fprintf(stderr, "hemline: toast: %s\n", text.c_str());
}

void NetUi::StartBufferLoading() {
  ++bufferLoadingCount_;
  if (auto* ui = UIManager::Instance(); ui && ui->bufferLoadingObj) ui->bufferLoadingObj->SetActive(true);
}

void NetUi::EndBufferLoading() {
  bufferLoadingCount_ = 0;
  if (auto* ui = UIManager::Instance(); ui && ui->bufferLoadingObj) ui->bufferLoadingObj->SetActive(false);
}

void NetUi::Quit() {
  if (Engine::HasCurrent()) Engine::Current().Quit();
}

}  // namespace hemline
