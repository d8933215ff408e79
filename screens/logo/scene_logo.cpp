/*
 * Plays the opening pictures as one sequence and then moves on to the title state. Awake hides
 * everything, Init starts IEInit, and IEInit takes each picture through the same steps: switch the
 * object on, fade its group in, hold, fade out, switch off. Each co_await must finish before the
 * next step, so two pictures never overlap.
 */
#include "screens/logo/scene_logo.h"

#include "data/data_manager.h"
#include "frame/state_manager.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas_group.h"
#include "ui/ui_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(SceneLogo);
HEMLINE_BIND_TABLE(SceneLogo, Bind(&SceneLogo::logoBGObj, "LogoBG"), Bind(&SceneLogo::gradeObj, "Grade"),
                   Bind(&SceneLogo::gradeCG, "Grade"), Optional(&SceneLogo::safeAreaObj, "SafeArea"),
                   Bind(&SceneLogo::tavrelObj, "MakerLogo"), Bind(&SceneLogo::tavrelCG, "MakerLogo"),
                   Bind(&SceneLogo::veskObj, "SecondLogo"), Bind(&SceneLogo::veskCG, "SecondLogo"))

namespace {
// Adds up frame times until `seconds` have passed.
Sequence Hold(float seconds) {
  for (float t = 0; t < seconds; t += Engine::Current().deltaTime()) co_await NextFrame();
}
}  // namespace

void SceneLogo::Awake() {
  // Objects go inactive and groups fully transparent, because IEFadeInOut adds to whatever alpha
  // the group already has.
  for (GameObject* o : {logoBGObj, gradeObj, tavrelObj, veskObj}) o->SetActive(false);
  for (CanvasGroup* g : {gradeCG, tavrelCG, veskCG}) g->alpha = 0;
}

void SceneLogo::Init() {
  // A repeated Init must not start a second sequence that would fade the same groups and load the
  // title twice.
  if (started_) return;
  started_ = true;
  engine().StartSequence(gameObject(), IEInit());
}

Sequence SceneLogo::IEFadeInOut(CanvasGroup* group, bool _isIn, float _time) {
  co_await NextFrame();
  // The step is taken once, from the frame time at the start: 0.035 s over 0.7 s gives 0.05 per
  // frame.
  const float step = Engine::Current().deltaTime() / _time;
  for (float t = 0; t < _time; t += Engine::Current().deltaTime()) {
    group->alpha = std::clamp(group->alpha + (_isIn ? step : -step), 0.f, 1.f);
    co_await NextFrame();
  }
  // Uneven frames can leave alpha short of its end, so the exact value is set here.
  group->alpha = _isIn ? 1.f : 0.f;
}

Sequence SceneLogo::IEInit() {
  DataManager* dm = DataManager::Instance();
  dm->InitServer();
  if (auto* ui = UIManager::Instance()) {
    ui->OffInitImage();
    // The rating sits in the middle of its holder, which is fitted to the safe area.
    if (safeAreaObj) ui->ApplySafeAreaPosition(&safeAreaObj->rectTransform());
  }

  if (dm->IsKRServer()) {
    co_await WaitForSeconds(0.5);
    gradeObj->SetActive(true);
    co_await IEFadeInOut(gradeCG, true, 0.7f);
    co_await Hold(3);
    co_await IEFadeInOut(gradeCG, false, 0.7f);
    gradeObj->SetActive(false);
  }
  // Stays on behind both logos; nothing in this sequence switches it off.
  logoBGObj->SetActive(true);
  tavrelObj->SetActive(true);
  co_await IEFadeInOut(tavrelCG, true, 0.7f);
  co_await Hold(2);
  co_await IEFadeInOut(tavrelCG, false, 0.7f);
  tavrelObj->SetActive(false);

  veskObj->SetActive(true);
  co_await IEFadeInOut(veskCG, true, 0.7f);
  co_await Hold(2);
  co_await IEFadeInOut(veskCG, false, 0.7f);
  veskObj->SetActive(false);

  StateManager::Instance()->SelectLoadScene(StateID::Title, true, {});
}

}  // namespace hemline
