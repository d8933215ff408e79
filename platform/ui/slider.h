#pragma once
// Slider: a value between min and max set by pressing or dragging along the
// slider's rectangle. The child named by "fill" stretches from the start to
// the value (its anchors), the child named by "handle" sits at the value.
//
// Properties: "value", "minValue", "maxValue", "wholeNumbers", "direction"
// ("LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"), "interactable",
// "fill" (default "Fill Area/Fill"), "handle" (default "Handle Slide Area/Handle").
#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"

namespace hemline {

class Slider : public Component {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  Direction direction = Direction::LeftToRight;
  std::string fillName = "Fill Area/Fill";
  std::string handleName = "Handle Slide Area/Handle";
  std::vector<std::function<void(float)>> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v, bool notify = true);
  float normalizedValue() const;
  void SetNormalizedValue(float t, bool notify = true);

  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void Awake() override { UpdateVisuals(); }
  bool IsRaycastTarget() const override { return true; }
  bool ReceivesPointer() const override { return true; }
  bool ReceivesDrag() const override { return true; }
  void OnPointerDown(PointerEvent& e) override { SetFromPointer(e); }
  void OnBeginDrag(PointerEvent& e) override { SetFromPointer(e); }
  void OnDrag(PointerEvent& e) override { SetFromPointer(e); }

 private:
  void SetFromPointer(PointerEvent& e);
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace hemline
