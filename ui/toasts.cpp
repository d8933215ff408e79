/*
 * Runs a text toast from its entry to its own destruction, and supplies toast animations that a
 * layout lacks. Play starts IEPlay, which sets and measures the text, fits the plate or prepares
 * scrolling, plays the entry clip, shows the message, plays the exit clip and destroys the object.
 * Both toast types fetch their clips in Awake and tell UIManager in OnDestroy that they are gone.
 */
#include "ui/toasts.h"

#include <algorithm>

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/animation.h"
#include "platform/ui/text.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(NormalToast);
HEMLINE_REGISTER_COMPONENT(SNSToast);

HEMLINE_BIND_TABLE(NormalToast, Optional(&NormalToast::text, "SizeTrans/Text"))

void AddMissingClips(AnimationPlayer* player, const std::string& folder, std::initializer_list<const char*> names) {
  auto* rm = ResourceManager::Instance();
  if (!player || !rm) return;
  // A clip the player already has wins over the cached one, and a clip that cannot be loaded is
  // skipped.
  for (const char* name : names)
    if (!player->HasClip(name))
      if (auto clip = rm->LoadObject<AnimationClip>(folder + "/" + name)) player->AddClip(name, clip);
}

// ---------------------------------------------------------------- NormalToast

void NormalToast::Awake() {
  rectTrans = &rectTransform();
  ani = gameObject()->GetComponent<AnimationPlayer>();
  AddMissingClips(ani, "Animation/Toast", {"NormalToastOn", "NormalToastOff"});
}

void NormalToast::OnDestroy() {
  if (UIManager::HasInstance()) UIManager::Instance()->ForgetToast(gameObject());
}

void NormalToast::Play(const std::string& _ment) { engine().StartSequence(gameObject(), IEPlay(_ment)); }

Sequence NormalToast::IEPlay(std::string _ment) {
  gameObject()->SetActive(true);
  co_await EndOfFrame();
  GameObject* sizeTrans = gameObject()->FindChild("SizeTrans");
  if (text) text->SetText(_ment);
  co_await EndOfFrame();
  const float w = text ? text->preferredWidth() : 0.f;
  scrolling_ = w >= kScrollWidth;
  if (scrolling_ && sizeTrans) sizeTrans->SetActive(false);
  // A short message sits on a plate that fits it; a long one scrolls across the full plate.
  if (GameObject* plate = gameObject()->FindChild("BG"); plate && !scrolling_) {
    auto& rt = plate->rectTransform();
    // sizeDelta is added to the width the anchors already give, so that share is subtracted. A
    // text 200 wide needs 296; with anchors from 0 to 1 in a toast 720 wide, sizeDelta.x becomes
    // -424. Texts up to 144 wide get the minimum of 240.
    rt.sizeDelta.x = std::max(240.f, w + 96.f) - (rt.anchorMax.x - rt.anchorMin.x) * rectTransform().LocalSize().x;
  }
  co_await EndOfFrame();
  AnimationPlayer* player = ani;
  if (player && player->Play("NormalToastOn")) co_await WaitWhile([player] { return player->IsPlaying(); });
  if (!scrolling_) {
    co_await WaitForSecondsRealtime(2.0);
  } else {
    float start = 0.5f * w + 300.f;
    // The text travels w + 20 units at 100 a second: one 800 wide goes from 700 to -120 in about
    // 8.2 seconds.
    const float end = start - w - 20.f;
    if (sizeTrans) sizeTrans->SetActive(true);
    while (start > end) {
      if (sizeTrans) sizeTrans->rectTransform().anchoredPosition = {start, 0};
      start -= 100.f * engine().unscaledDeltaTime();
      co_await NextFrame();
    }
    co_await WaitForSecondsRealtime(0.5);
  }
  if (player && player->Play("NormalToastOff")) co_await WaitWhile([player] { return player->IsPlaying(); });
  GameObject::Destroy(gameObject());
}

// ---------------------------------------------------------------- SNSToast

void SNSToast::Awake() {
  ani = gameObject()->GetComponent<AnimationPlayer>();
  AddMissingClips(ani, "Animation/Toast", {"SNSToastOn", "SNSToastOff"});
}

void SNSToast::OnDestroy() {
  if (UIManager::HasInstance()) UIManager::Instance()->ForgetToast(gameObject());
}

}  // namespace hemline
