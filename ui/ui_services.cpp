#include "ui/ui_services.h"

#include "ui/resource_manager.h"
#include "ui/screen_flow.h"
#include "ui/ui_manager.h"

namespace hemline {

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

void UIGameServices::GotoLogoState() {
  if (auto* flow = ScreenFlow::Current()) flow->GotoState(StateID::Logo, true, {});
}

}  // namespace hemline
