#pragma once
// ScrollView: drags a content rectangle inside a viewport, with inertia after
// release and elastic (or clamped) edges. Runs on unscaled time, so menus
// scroll normally while the game is paused.
//
// Properties: "horizontal" (default false), "vertical" (default true),
// "movementType" ("Elastic", "Clamped", "Unrestricted"), "elasticity" (seconds
// to spring back), "inertia", "decelerationRate" (velocity kept per second),
// "content" (path of the content object, default "Content" searched below),
// "viewport" (path; default this object).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"

namespace hemline {

// Critically damped spring towards `target`; `velocity` is updated.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

// The nearest component above `self` that takes drags (a vertical list holding
// a horizontal carousel): drags across a one-axis scroller go to it instead.
Component* ParentDragHandler(const Component& self);

class ScrollView : public Component {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  std::string contentName = "Content";
  std::string viewportName;
  // Called whenever the content moves, with the normalised position.
  std::vector<std::function<void(Vec2)>> onValueChanged;

  GameObject* content() const;
  GameObject* viewport() const;
  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  bool isDragging() const { return dragging_; }
  void StopMovement() { velocity_ = {0, 0}; }

  // 0..1 on each axis: x 0 = left edge shown, y 1 = top edge shown.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  // Moves the content (its anchored position) and notifies listeners.
  void SetContentPosition(Vec2 anchoredPosition);
  // How far (local units) the content must move to be back inside its bounds.
  Vec2 OutOfBounds() const { return CalculateOffset({0, 0}); }

  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void LateUpdate(float dt) override;
  void OnDisable() override;
  bool IsRaycastTarget() const override { return true; }
  bool ReceivesDrag() const override { return true; }
  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent& e) override;

 private:
  Vec2 CalculateOffset(Vec2 localDelta) const;
  Vec2 LocalPerWorld() const;
  void Notify();
  mutable GameObject* content_ = nullptr;
  mutable GameObject* viewport_ = nullptr;
  mutable uint64_t lookupFrame_ = 0;
  bool dragging_ = false;
  Vec2 velocity_;
  Vec2 pointerStart_, contentStart_, prevPosition_;
  bool hasPrev_ = false;
  Component* forward_ = nullptr;  // this drag belongs to a parent scroller
};

}  // namespace hemline
