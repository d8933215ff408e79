#include "frame/scene.h"

#include "common/common.h"
#include "frame/frame_services.h"
#include "frame/state_manager.h"
#include "platform/core/click_area.h"
#include "platform/core/component_registry.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(Scene);
HEMLINE_REGISTER_COMPONENT(SceneBase);
HEMLINE_REGISTER_COMPONENT(PlaceholderScene);

HEMLINE_BIND_TABLE(SceneBase, Optional(&SceneBase::debugObj, "Debug"))

void SceneBase::Start() {
  if (debugObj) debugObj->SetActive(false);
  // A volume that has not been stored yet counts as 1, so a first run starts at full volume.
  FrameServices::Current().SetVolumes(Common::Pref::GetFloat(std::string(Common::VolBGM), 1.f),
                                      Common::Pref::GetFloat(std::string(Common::VolFX), 1.f),
                                      Common::Pref::GetFloat(std::string(Common::VolVoice), 1.f));
  // No state is current on this first move, so IEGotoState has no old layout to unload and the
  // base scene stays loaded beneath the screens.
  StateManager::Instance()->SelectLoadScene(StateID::Logo, true, {});
}

void PlaceholderScene::ReadProperties(PropertyReader& props) {
  props.Get("next", next);
  props.Get("clear", clear);
  props.Get("noStack", noStack);
  props.Get("color", color);
}

namespace {
const std::pair<const char*, StateID> kStateNames[] = {
    {"Logo", StateID::Logo},
    {"Title", StateID::Title},
    {"Main", StateID::Main},
    {"Story", StateID::Story},
    {"StoryMainStage", StateID::StoryMainStage},
    {"StorySubStage", StateID::StorySubStage},
    {"StoryEnding", StateID::StoryEnding},
    {"ShoppingMall", StateID::ShoppingMall},
    {"Store", StateID::Store},
    {"Call", StateID::Call},
    {"SNSPost", StateID::SNSPost},
    {"SNSProfile", StateID::SNSProfile},
    {"Gacha", StateID::Gacha},
    {"Gacha_Get", StateID::Gacha_Get},
    {"Fitting", StateID::Fitting},
};
// Matching is exact and case-sensitive. On failure out stays unset, so callers must test the
// result before using it.
bool StateByName(const std::string& name, StateID& out) {
  for (auto& [n, id] : kStateNames)
    if (name == n) {
      out = id;
      return true;
    }
  return false;
}
}  // namespace

// Looks at direct children only. A child with a ClickArea but an unrecognised name is still drawn
// as a button, yet gets no listener.
void PlaceholderScene::Awake() {
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    GameObject* child = gameObject()->child(i);
    auto* area = child->GetComponent<ClickArea>();
    if (!area) continue;
    buttons_.push_back(child);
    StateID target;
    if (child->name() == "Next") {
      area->AddClickListener([this] { DoOnClickNext(); });
    } else if (child->name().rfind("Goto", 0) == 0 && StateByName(child->name().substr(4), target)) {
      // The target is captured by value because the local variable is gone by the time a click
      // arrives. For "GotoGacha_Get", substr(4) leaves "Gacha_Get", which the name table resolves.
      area->AddClickListener([target] { StateManager::Instance()->GotoState(target, false, {}); });
    }
  }
}

void PlaceholderScene::Draw(DrawContext& ctx) {
  if (!ctx.renderer) return;
  ctx.renderer->FillRect(ctx.worldRect, color.WithAlpha(ctx.opacity));
  // Buttons are the background colour raised by 0.3 per channel to stand out: the default 0.2,
  // 0.2, 0.25 gives 0.5, 0.5, 0.55.
  const Color button{color.r + 0.3f, color.g + 0.3f, color.b + 0.3f, ctx.opacity};
  for (GameObject* b : buttons_)
    if (b->activeSelf()) ctx.renderer->FillRect(b->rectTransform().WorldRect(), button);
}

// An unknown name in next makes the click do nothing. With noStack set, the screen being left is
// kept off the back stack.
void PlaceholderScene::DoOnClickNext() {
  StateID id;
  if (!StateByName(next, id)) return;
  if (noStack) StateManager::Instance()->SelectLoadScene(id, clear, {});
  else StateManager::Instance()->GotoState(id, clear, {});
}

}  // namespace hemline
