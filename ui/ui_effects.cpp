/*
 * Gives UI objects small behaviours: a particle effect that restarts when it is enabled and hands
 * itself to UIManager when it ends, a rotation driven by unscaled time, and an Image set up for
 * slicing. Settings arrive through ReadProperties or OnInstantiated and are used in Awake or
 * Update.
 */
#include "ui/ui_effects.h"

#include <cmath>

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/particle_emitter.h"
#include "platform/ui/ui_props.h"
#include "ui/ui_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(TouchEffect);
HEMLINE_REGISTER_COMPONENT(SpinnerRotation);
HEMLINE_REGISTER_COMPONENT(NineSlice);

void NineSlice::ReadProperties(PropertyReader& props) {
  float b[4];
  if (ui_props::GetFloat4(props, "border", b)) border = {b[0], b[1], b[2], b[3]};
}

void NineSlice::OnInstantiated(const Component& source) { border = static_cast<const NineSlice&>(source).border; }

void NineSlice::Awake() {
  if (auto* image = gameObject()->GetComponent<Image>()) {
    image->type = Image::Type::Sliced;
    image->border = border;
  }
}

void TouchEffect::Awake() {
  auto* emitter = gameObject()->GetComponent<ParticleEmitter>();
  // The hook is added once per object; a second one would put the object in the pool twice after a
  // single play.
  if (!emitter || hooked_) return;
  hooked_ = true;
  GameObject* self = gameObject();
  emitter->onFinished.push_back([self] {
    if (UIManager::HasInstance()) UIManager::Instance()->EndTouchParticle(self);
  });
}

void TouchEffect::OnEnable() {
  if (auto* emitter = gameObject()->GetComponent<ParticleEmitter>()) {
    emitter->Stop(true);
    emitter->Play();
  }
}

void SpinnerRotation::ReadProperties(PropertyReader& props) {
  props.Get("degreesPerSecond", degreesPerSecond);
  props.Get("steps", steps);
}

void SpinnerRotation::OnInstantiated(const Component& source) {
  const auto& s = static_cast<const SpinnerRotation&>(source);
  degreesPerSecond = s.degreesPerSecond;
  steps = s.steps;
}

void SpinnerRotation::Update(float) {
  // UI time: a slowed or paused game must not freeze the spinner.
  angle_ = std::fmod(angle_ + degreesPerSecond * engine().unscaledDeltaTime(), 360.0);
  // angle_ keeps the unrounded turn and only the shown rotation snaps: with 8 steps of 45 degrees,
  // an angle of 100 is shown as 90. At 360 degrees a second and 60 frames a second it gains 6 a
  // frame, which rounding angle_ itself would lose.
  const double step = steps > 0 ? 360.0 / steps : 0;
  rectTransform().localRotation = static_cast<float>(step > 0 ? std::floor(angle_ / step) * step : angle_);
}

}  // namespace hemline
