/*
 * Turns a press or drag along the slider's rectangle into a value and shows it through the anchors
 * of two child objects. Pointer events become a 0..1 fraction, which is mapped onto the range and
 * passed to SetValue(), the one place that stores a change, redraws and then tells listeners.
 * Reading properties and cloning write the fields directly, without redrawing or notifying;
 * Awake() draws the starting state.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/component_registry.h"
#include "platform/core/input.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_props.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(Slider);

void Slider::SetValue(float v, bool notify) {
  // The range may run backwards (min 10, max 0), but std::clamp needs its lower bound first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  // Stopping here keeps a drag within one step quiet: with whole numbers, 3.6 and then 4.2 both
  // round to 4, and listeners hear of it once.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) {
    // Listeners run from a copy, so one that adds or removes listeners does not disturb the loop.
    auto copy = onValueChanged;
    for (auto& f : copy)
      if (f) f(v);
  }
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A backwards range works: min 10, max 0 and value 7.5 give
  // -2.5 / -10 = 0.25.
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t, bool notify) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.f, 1.f), notify);
}

void Slider::SetFromPointer(PointerEvent& e) {
  if (!interactable || !GroupsAllowInteraction(gameObject())) return;
  e.used = true;
  Rect r = rectTransform().WorldRect();
  float t = 0;
  switch (direction) {
    case Direction::LeftToRight: t = r.w > 0 ? (e.position.x - r.x) / r.w : 0; break;
    case Direction::RightToLeft: t = r.w > 0 ? 1 - (e.position.x - r.x) / r.w : 0; break;
    // With r.y 100, r.h 200 and the pointer at y 150, this gives 1 - 50/200 = 0.75. A rectangle
    // without height gives 0.
    case Direction::BottomToTop: t = r.h > 0 ? 1 - (e.position.y - r.y) / r.h : 0; break;  // canvas y grows down
    case Direction::TopToBottom: t = r.h > 0 ? (e.position.y - r.y) / r.h : 0; break;
  }
  SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
  if (!gameObject()) return;
  float t = normalizedValue();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = horizontal ? 0 : 1;
  auto set = [&](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
  // Local anchors grow rightwards and upwards, so the reversed directions fill from anchor 1.
  bool fromHigh = reversed;
  // At t = 0.25 a reversed slider fills anchors 0.75 to 1 with its handle at 0.75; otherwise the
  // fill covers 0 to 0.25. Either child may be absent.
  if (GameObject* fill = gameObject()->Find(fillName)) {
    auto& rt = fill->rectTransform();
    set(rt.anchorMin, fromHigh ? 1 - t : 0);
    set(rt.anchorMax, fromHigh ? 1 : t);
  }
  if (GameObject* handle = gameObject()->Find(handleName)) {
    auto& rt = handle->rectTransform();
    float at = fromHigh ? 1 - t : t;
    set(rt.anchorMin, at);
    set(rt.anchorMax, at);
  }
}

void Slider::ReadProperties(PropertyReader& props) {
  props.Get("minValue", minValue);
  props.Get("maxValue", maxValue);
  props.Get("wholeNumbers", wholeNumbers);
  props.Get("interactable", interactable);
  ui_props::GetEnum(props, "direction", direction,
                    {{"LeftToRight", Direction::LeftToRight},
                     {"RightToLeft", Direction::RightToLeft},
                     {"BottomToTop", Direction::BottomToTop},
                     {"TopToBottom", Direction::TopToBottom}});
  props.Get("fill", fillName);
  props.Get("handle", handleName);
  // The value is read after the range, so it is clamped to the limits just loaded and not to the
  // defaults.
  float v = value_;
  if (props.Get("value", v)) value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

// Listeners are not carried over from the source.
void Slider::OnInstantiated(const Component& source) {
  const auto& o = static_cast<const Slider&>(source);
  minValue = o.minValue;
  maxValue = o.maxValue;
  wholeNumbers = o.wholeNumbers;
  interactable = o.interactable;
  direction = o.direction;
  fillName = o.fillName;
  handleName = o.handleName;
  value_ = o.value_;
}

}  // namespace hemline
