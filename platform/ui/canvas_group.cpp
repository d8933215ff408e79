/*
 * Lets components switch off input for the objects below them, and clips what children draw and
 * where they can be touched. ClipMask opens its clip in Draw and closes it in DrawAfterChildren,
 * so the two must run as a pair around the children.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/component_registry.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(CanvasGroup);
HEMLINE_REGISTER_COMPONENT(ClipMask);

void CanvasGroup::ReadProperties(PropertyReader& props) {
  props.Get("alpha", alpha);
  props.Get("blocksRaycasts", blocksRaycasts);
  props.Get("interactable", interactable);
}

void CanvasGroup::OnInstantiated(const Component& source) {
  const auto& o = static_cast<const CanvasGroup&>(source);
  alpha = o.alpha;
  blocksRaycasts = o.blocksRaycasts;
  interactable = o.interactable;
}

// The walk starts at the object itself, and one refusal outweighs everything else. Null gives
// true.
bool GroupsAllowInteraction(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parent())
    for (auto& c : o->components())
      if (c->enabled() && !c->AllowsSubtreeInteraction()) return false;
  return true;
}

void ClipMask::Draw(DrawContext& ctx) {
  savedClip_ = ctx.clip;
  // The narrowed ctx.clip lets Image::Draw skip hidden images.
  ctx.clip = ctx.clip.Intersect(ctx.worldRect);
  ctx.renderer->PushClip(ctx.worldRect);
  pushed_ = true;
}

void ClipMask::DrawAfterChildren(DrawContext& ctx) {
  if (!pushed_) return;
  ctx.renderer->PopClip();
  ctx.clip = savedClip_;
  pushed_ = false;
}

bool ClipMask::AllowsChildRaycast(Vec2 canvasPoint) const { return rectTransform().WorldRect().Contains(canvasPoint); }

}  // namespace hemline
