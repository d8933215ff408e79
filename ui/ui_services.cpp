/*
 * Passes the data layer's requests on to the audio, popup and screen singletons, looking each up
 * at the time of the call. A missing one turns the request into a no-op, so game data can be
 * changed with no UI present; OpenRewardPopup alone has a callback to honour and runs it even
 * then.
 */
#include "ui/ui_services.h"

#include "ui/popups/reward_popup.h"
#include "ui/popups/store_review_popup.h"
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

void UIGameServices::OpenRewardPopup(const std::vector<ItemData>& items, Callback ok) {
  RewardPopup* popup = UIManager::Instance() ? UIManager::Instance()->GetPopup<RewardPopup>("") : nullptr;
  if (!popup) {
    // Without its popup the grant still completes.
    if (ok) ok();
    return;
  }
  // The callback is moved only here, after the fallback above has returned, so it is handed over
  // on one path and called directly on the other.
  popup->SetReward(items, std::move(ok));
  popup->Open(true);
}

void UIGameServices::OpenStoreReviewPopup() {
  StoreReviewPopup* popup = UIManager::Instance() ? UIManager::Instance()->GetPopup<StoreReviewPopup>("") : nullptr;
  // No callback waits on this popup, so a missing one is simply skipped.
  if (!popup) return;
  popup->Set();
  popup->Open(true);
}

void UIGameServices::GotoLogoState() {
  // Without a current flow the game stays on its present screen.
  if (auto* flow = ScreenFlow::Current()) flow->GotoState(StateID::Logo, true, {});
}

}  // namespace hemline
