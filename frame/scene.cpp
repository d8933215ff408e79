#include "frame/scene.h"

#include "frame/common/common.h"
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
  FrameServices::Current().SetVolumes(Common::Pref::GetFloat(std::string(Common::VolBGM), 1.f),
                                      Common::Pref::GetFloat(std::string(Common::VolFX), 1.f),
                                      Common::Pref::GetFloat(std::string(Common::VolVoice), 1.f));
  StateManager::Instance()->SelectLoadScene(StateID::Logo, true, {});
}

void PlaceholderScene::ReadProperties(PropertyReader& props) {
  props.Get("next", next);
  props.Get("clear", clear);
  props.Get("noStack", noStack);
  props.Get("color", color);
}

void PlaceholderScene::Awake() {
  if (GameObject* button = gameObject()->FindChildObject("Next"))
    if (auto* area = button->GetComponent<ClickArea>()) area->AddClickListener([this] { DoOnClickNext(); });
}

void PlaceholderScene::Draw(DrawContext& ctx) {
  if (ctx.renderer) ctx.renderer->FillRect(ctx.worldRect, color.WithAlpha(ctx.opacity));
}

void PlaceholderScene::DoOnClickNext() {
  static const std::pair<const char*, StateID> kNames[] = {
      {"Logo", StateID::Logo},         {"Title", StateID::Title},
      {"Main", StateID::Main},         {"Story", StateID::Story},
      {"StoryMainStage", StateID::StoryMainStage}, {"StorySubStage", StateID::StorySubStage},
      {"StoryEnding", StateID::StoryEnding},       {"ShoppingMall", StateID::ShoppingMall},
      {"Store", StateID::Store},       {"Call", StateID::Call},
      {"SNSPost", StateID::SNSPost},   {"SNSProfile", StateID::SNSProfile},
      {"Gacha", StateID::Gacha},       {"Gacha_Get", StateID::Gacha_Get},
      {"Fitting", StateID::Fitting},
  };
  for (auto& [name, id] : kNames)
    if (next == name) {
      if (noStack)
        StateManager::Instance()->SelectLoadScene(id, clear, {});
      else
        StateManager::Instance()->GotoState(id, clear, {});
      return;
    }
}

}  // namespace hemline
