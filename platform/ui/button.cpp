/*
 * Turns pointer events into press, release, click and cancel callbacks, and shows the state
 * through the Image's tint and the object's scale. A press sets pressed_; the release swaps it for
 * awaitingClick_, which either the click event consumes or LateUpdate turns into a cancel. This
 * depends on the click arriving before LateUpdate of the same frame. The look is tracked
 * separately in lookPressed_, since it can end while the finger is still down.
 */
#include "platform/ui/button.h"

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_props.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(Button);

namespace {
constexpr float kDragDistance = 10;  // the engine starts a drag after this many canvas units
}

void RunCallbacks(const std::vector<std::function<void()>>& callbacks) {
  auto copy = callbacks;
  // Empty functions are skipped because calling one would throw. A listener added during the run
  // is first called the next time.
  for (auto& f : copy)
    if (f) f();
}

bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(gameObject()); }

// Runs onClick alone: no press or release callbacks and no pressed look.
void Button::Click() {
  if (IsInteractable()) RunCallbacks(onClick);
}

void Button::ReadProperties(PropertyReader& props) {
  props.Get("interactable", interactable);
  ui_props::GetEnum(props, "transition", transition,
                    {{"None", Transition::None},
                     {"ColorTint", Transition::ColorTint},
                     {"Scale", Transition::Scale},
                     {"Both", Transition::Both}});
  props.Get("pressedColor", pressedColor);
  props.Get("disabledColor", disabledColor);
  props.Get("pressedScale", pressedScale);
}

void Button::OnInstantiated(const Component& source) {
  const auto& o = static_cast<const Button&>(source);
  interactable = o.interactable;
  transition = o.transition;
  pressedColor = o.pressedColor;
  disabledColor = o.disabledColor;
  pressedScale = o.pressedScale;
  // Listeners belong to whoever wired the original; copies start without them.
}

// Writes stateTint and leaves the Image's own color alone. White is written when no tint applies,
// which clears an earlier one.
void Button::ApplyTint() {
  auto* image = gameObject()->GetComponent<Image>();
  if (!image) return;
  bool tint = transition == Transition::ColorTint || transition == Transition::Both;
  if (!IsInteractable()) image->stateTint = tint ? disabledColor : Color{1, 1, 1, 1};
  else image->stateTint = lookPressed_ && tint ? pressedColor : Color{1, 1, 1, 1};
}

void Button::SetPressedLook(bool pressed) {
  lookPressed_ = pressed;
  bool scale = transition == Transition::Scale || transition == Transition::Both;
  auto& rt = rectTransform();
  // scaled_ makes repeated calls harmless. Without it a second press would save 0.95 as the rest
  // scale and shrink to 0.9025.
  if (pressed && scale && !scaled_) {
    restScale_ = rt.localScale;
    rt.localScale = {restScale_.x * pressedScale, restScale_.y * pressedScale};
    scaled_ = true;
  } else if (!pressed && scaled_) {
    // Tests scaled_ and not the transition, so the scale is restored even if the transition
    // changed during the press.
    rt.localScale = restScale_;
    scaled_ = false;
  }
  ApplyTint();
}

void Button::OnPointerDown(PointerEvent& e) {
  if (!IsInteractable()) return;
  e.used = true;
  pressed_ = true;
  awaitingClick_ = false;
  pressPosition_ = e.position;
  SetPressedLook(true);
  RunCallbacks(onPress);
}

void Button::OnPointerUp(PointerEvent&) {
  // A press that was refused, or ended by OnDisable, gets no release callback.
  if (!pressed_) return;
  pressed_ = false;
  SetPressedLook(false);
  awaitingClick_ = true;  // the engine sends the click right after the release, in the same phase
  RunCallbacks(onRelease);
}

void Button::OnPointerClick(PointerEvent& e) {
  if (!awaitingClick_) return;
  // Cleared first so that LateUpdate does not also report a cancel.
  awaitingClick_ = false;
  if (!IsInteractable()) return;
  e.used = true;
  RunCallbacks(onClick);
}

void Button::LateUpdate(float) {
  // Once the finger travels far enough to scroll what holds the button, it no
  // longer looks pressed (the release will not click).
  if (pressed_ && lookPressed_) {
    Vec2 p = engine().input().pointerPosition();
    float dx = p.x - pressPosition_.x, dy = p.y - pressPosition_.y;
    // Squared lengths avoid a root: a move of (6, 8) gives 100 and just qualifies. pressed_ stays
    // set, so onRelease still runs later.
    if (dx * dx + dy * dy >= kDragDistance * kDragDistance && ParentDragHandler(*this)) SetPressedLook(false);
  }
  // No click has come by now, so the release counts as a cancel.
  if (awaitingClick_) {
    awaitingClick_ = false;
    RunCallbacks(onCancel);
  }
  ApplyTint();  // interactable may change from outside (a group, a screen)
}

void Button::OnDisable() {
  // Ends the press here, restoring the scale; a later pointer up then finds pressed_ false and
  // does nothing.
  if (pressed_) {
    pressed_ = false;
    SetPressedLook(false);
    RunCallbacks(onCancel);
  }
  awaitingClick_ = false;
}

}  // namespace hemline
