#include "ui/ui_services.h"

#include "platform/core/engine.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

namespace {

Sequence IERun(int kind, double seconds, GameServices::Callback fn) {
  if (kind == 0) co_await EndOfFrame();
  else if (kind == 1) co_await NextFrame();
  else co_await WaitForSeconds(seconds);
  if (fn) fn();
}

void Schedule(int kind, double seconds, GameServices::Callback fn) {
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    if (fn) fn();  // no frame loop: run now, as tools expect
    return;
  }
  ui->engine().StartSequence(ui->gameObject(), IERun(kind, seconds, std::move(fn)));
}

}  // namespace

void UIGameServices::PlayEffect(const std::string& name) {
  if (auto* rm = ResourceManager::Instance()) rm->PlayAudio(TYPE_AUDIO::FX, name, false, 0);
}

void UIGameServices::AllStopAudio() {
  if (auto* rm = ResourceManager::Instance()) rm->AllStopAudio();
}

void UIGameServices::ShowNormalToast(const std::string& text) {
  if (auto* ui = UIManager::Instance()) ui->ShowNormalToast(text);
}

void UIGameServices::UpdateTopUI() {
  if (auto* ui = UIManager::Instance()) ui->UpdateTopUI();
}

void UIGameServices::AddNewSNSDataId(int charId) {
  if (auto* ui = UIManager::Instance()) ui->AddNewSNSDataId(charId);
}

void UIGameServices::CloseAllPopup() {
  if (auto* ui = UIManager::Instance()) ui->CloseAllPopup();
}

void UIGameServices::EndBufferLoading() {
  if (auto* ui = UIManager::Instance()) ui->EndBufferLoading();
}

void UIGameServices::RunAtEndOfFrame(Callback fn) { Schedule(0, 0, std::move(fn)); }
void UIGameServices::RunNextFrame(Callback fn) { Schedule(1, 0, std::move(fn)); }
void UIGameServices::RunAfterSeconds(double seconds, Callback fn) { Schedule(2, seconds, std::move(fn)); }

}  // namespace hemline
