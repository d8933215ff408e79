#pragma once
// Button: a clickable rectangle with press feedback. Callbacks: click (press
// and release over the button without a drag), press, release (always after a
// press) and cancel (released without a click: moved off, dragged, or the touch
// was cancelled). While pressed the button's Image is tinted and the object
// scaled; a button that is not interactable (itself or through a CanvasGroup)
// is tinted as disabled and ignores touches (still swallowing them).
//
// Layout properties: "interactable", "transition" ("ColorTint", "Scale",
// "Both", "None"; default "Both"), "pressedColor", "disabledColor", "pressedScale".
#include <functional>
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/game_object.h"

namespace hemline {

class Image;

class Button : public Component, public ClickSource {
 public:
  enum class Transition { None, ColorTint, Scale, Both };

  bool interactable = true;
  Transition transition = Transition::Both;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float pressedScale = 0.95f;

  std::vector<std::function<void()>> onClick, onPress, onRelease, onCancel;

  void AddClickListener(std::function<void()> listener) override { onClick.push_back(std::move(listener)); }
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  // Runs the click callbacks as a tap would (bots, keyboard activation).
  void Click();

  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void LateUpdate(float dt) override;
  void OnDisable() override;
  bool IsRaycastTarget() const override { return true; }
  bool ReceivesPointer() const override { return true; }
  void OnPointerDown(PointerEvent& e) override;
  void OnPointerUp(PointerEvent& e) override;
  void OnPointerClick(PointerEvent& e) override;

 private:
  void SetPressedLook(bool pressed);
  void ApplyTint();
  bool pressed_ = false;
  bool awaitingClick_ = false;  // released this frame; a click may still follow
  bool scaled_ = false;
  bool lookPressed_ = false;
  Vec2 restScale_{1, 1};
  Vec2 pressPosition_;
};

// Runs callbacks from a copy, so a callback may add or clear listeners.
void RunCallbacks(const std::vector<std::function<void()>>& callbacks);

}  // namespace hemline
