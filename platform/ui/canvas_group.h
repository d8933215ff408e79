#pragma once
// CanvasGroup: an opacity multiplied into everything below it, and a switch
// for touches. "alpha" (0..1), "blocksRaycasts" (default true; false lets
// touches pass through the whole subtree), "interactable" (default true; false
// makes buttons, toggles, sliders and fields below it ignore input).
// ClipMask: clips drawing and touches of its children to its rectangle.
#include "platform/core/game_object.h"

namespace hemline {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;

  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void Draw(DrawContext& ctx) override { ctx.opacity *= alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }
  bool BlocksSubtreeRaycast() const override { return !blocksRaycasts; }
  bool AllowsSubtreeInteraction() const override { return interactable; }
};

// True when no enabled component from `object` up to the root forbids
// interaction (a CanvasGroup that is not interactable, for instance).
bool GroupsAllowInteraction(const GameObject* object);

class ClipMask : public Component {
 public:
  void Draw(DrawContext& ctx) override;
  void DrawAfterChildren(DrawContext& ctx) override;
  bool AllowsChildRaycast(Vec2 canvasPoint) const override;

 private:
  Rect savedClip_;
  bool pushed_ = false;
};

}  // namespace hemline
