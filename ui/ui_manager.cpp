#include "ui/ui_manager.h"

#include <algorithm>

#include "frame/state_manager.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "ui/ui_popup.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(UIManager);
HEMLINE_REGISTER_COMPONENT(LoadingCover);

HEMLINE_BIND_TABLE(UIManager, Optional(&UIManager::topUIObj, "TopUI"), Optional(&UIManager::blockObj, "Block"),
                   Optional(&UIManager::popupTrans, "Popups"), Optional(&UIManager::baseBackObj, "BaseBack"),
                   Optional(&UIManager::textBackObj, "TextBack"), Optional(&UIManager::baseTopUIObj, "BaseTopUI"),
                   Optional(&UIManager::textTopUIObj, "TextTopUI"),
                   Optional(&UIManager::loadingCanvasGroup, "Loading"),
                   Optional(&UIManager::bufferLoadingObj, "BufferLoading"),
                   Optional(&UIManager::initImageObj, "InitImage"), Optional(&UIManager::toastTrans, "Toasts"),
                   OnClick(&UIManager::DoOnClickBackKey, "BaseBack", "DoOnClickBackKey"),
                   OnClick(&UIManager::DoOnClickBackKey, "TextBack", "DoOnClickBackKey"))

void LoadingCover::ReadProperties(PropertyReader& props) {
  props.Get("color", color);
  props.Get("alpha", alpha);
}

void LoadingCover::Draw(DrawContext& ctx) {
  const float a = std::clamp(alpha, 0.f, 1.f) * ctx.opacity;
  if (a > 0 && ctx.renderer) ctx.renderer->FillRect(ctx.worldRect, color.WithAlpha(a));
}

void UIManager::OffInitImage() {
  if (initImageObj) initImageObj->SetActive(false);
}

void UIManager::BlockOnOff(bool _isOnOff) {
  if (blockObj) blockObj->SetActive(_isOnOff);
}

void UIManager::AddStackUIPopup(UIPopup* _popup) { stackPopup.push_back(_popup); }

void UIManager::ClosePopup() {
  if (!stackPopup.empty()) stackPopup.pop_back();
}

void UIManager::CloseAllPopup() {
  stackPopup.clear();
  if (!popupTrans) return;
  for (int i = 0; i < popupTrans->childCount(); ++i) GameObject::Destroy(popupTrans->child(i));
}

bool UIManager::DoOnBackKey() {
  if (stackPopup.empty()) return false;
  // True whether or not the popup agreed to close: a popup opened as not
  // closable swallows the back key.
  stackPopup.back()->Close();
  return true;
}

void UIManager::DoOnClickBackKey() {
  auto* sm = StateManager::Instance();
  if (sm && !sm->backKeyAct.empty()) sm->backKeyAct.Invoke();
}

void UIManager::ActiveTopUI(TopUIType _backType, bool, bool, const std::string& _backKeyText) {
  topUIState = _backType;
  switch (_backType) {
    case TopUIType::None: CloseTopUI(); return;
    case TopUIType::BaseBack:
      if (textBackObj) textBackObj->SetActive(false);
      if (baseBackObj) baseBackObj->SetActive(true);
      break;
    case TopUIType::TextBack:
      if (baseBackObj) baseBackObj->SetActive(false);
      if (textBackObj) textBackObj->SetActive(true);
      textBackText = _backKeyText;
      break;
    case TopUIType::NotBack:
      if (baseBackObj) baseBackObj->SetActive(false);
      if (textBackObj) textBackObj->SetActive(false);
      break;
  }
  if (baseTopUIObj) baseTopUIObj->SetActive(_backType != TopUIType::TextBack);
  if (textTopUIObj) textTopUIObj->SetActive(_backType == TopUIType::TextBack);
  if (topUIObj) topUIObj->SetActive(true);
}

void UIManager::CloseTopUI() {
  topUIState = TopUIType::None;
  if (topUIObj) topUIObj->SetActive(false);
}

void UIManager::DeleteAllNormalToast() {
  for (GameObject* t : normalToastObjList) GameObject::Destroy(t);
  normalToastObjList.clear();
}

void UIManager::DeleteAllSNSToast() {
  for (auto it = snsToastObjList.rbegin(); it != snsToastObjList.rend(); ++it) GameObject::Destroy(*it);
  snsToastObjList.clear();
}

Sequence UIManager::IESceneLoading(bool _isOn) {
  LoadingCover* cover = loadingCanvasGroup;
  float alpha = _isOn ? 0.f : 1.f;
  if (_isOn) {
    if (auto* sm = StateManager::Instance()) sm->isBlockBack = true;
    if (cover) cover->gameObject()->SetActive(true);
  }
  // UI time: the story's fast-forward must not shorten the cover.
  for (float timer = 0;;) {
    const float dt = Engine::Current().unscaledDeltaTime();
    alpha = std::clamp(alpha + (_isOn ? 2.f : -2.f) * dt, 0.f, 1.f);
    if (cover) cover->alpha = alpha;
    timer += dt;
    if (timer > 1.f) break;
    co_await NextFrame();
  }
  if (!_isOn) {
    auto* sm = StateManager::Instance();
    const StateID id = sm ? sm->GetCurrentStateID() : StateID::none;
    if (id != StateID::none && id != StateID::StoryEnding) {
      if (cover) cover->gameObject()->SetActive(false);
      if (sm) sm->isBlockBack = false;
    }
  }
}

void UIManager::StartSceneLoading() { engine().StartSequence(gameObject(), IESceneLoading(true)); }
void UIManager::EndSceneLoading() { engine().StartSequence(gameObject(), IESceneLoading(false)); }

void UIManager::OnDestroy() {
  stackPopup.clear();
  MonoSingleton<UIManager>::OnDestroy();
}

}  // namespace hemline
