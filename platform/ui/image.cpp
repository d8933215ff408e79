/*
 * Turns a sprite or a plain colour into renderer calls. ReadProperties only notes the sprite's
 * path, and Draw loads the picture once there is a renderer to load it for. Draw then settles
 * tint, target rectangle and borders, sends whole sprites and unrotated plain rectangles straight
 * to the renderer, and builds a mesh for the rest. plainColor_ tells an image that never had a
 * sprite from one whose sprite is missing.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/component_registry.h"
#include "platform/core/sprite.h"
#include "platform/ui/ui_props.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(Image);

// With y pointing down, 90 degrees takes the offset (1, 0) to (0, 1), from right of the pivot to
// below it.
void RotateMesh(Mesh& mesh, Vec2 pivot, float degrees) {
  if (degrees == 0) return;
  float rad = degrees * std::numbers::pi_v<float> / 180.f;
  float c = std::cos(rad), s = std::sin(rad);
  for (auto& v : mesh.vertices) {
    float dx = v.position.x - pivot.x, dy = v.position.y - pivot.y;
    v.position = {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c};
  }
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
  sprite_ = std::move(sprite);
  // Even a null sprite ends plain colour mode, so a missing picture does not show as a coloured
  // rectangle.
  plainColor_ = false;
  spriteLoaded_ = true;
}

bool Image::SetSprite(const std::string& path) {
  // The path is kept so Draw can load the picture again for another renderer.
  spritePath_ = path;
  SetSprite(LoadSprite(path));
  return sprite_ != nullptr;
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  Vec2 px = sprite_->PixelSize();
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
  auto& rt = rectTransform();
  // Example: anchors give 100 and sizeDelta.x is 20, so span.x is 120. A sprite 64 units wide
  // needs 20 + 64 - 120 = -36, and 100 - 36 is 64.
  Vec2 span = rt.LocalSize();
  // Only the part of the size not given by the anchors changes.
  rt.sizeDelta = {rt.sizeDelta.x + px.x / ppu - span.x, rt.sizeDelta.y + px.y / ppu - span.y};
}

void Image::ReadProperties(PropertyReader& props) {
  std::string path;
  if (props.Get("sprite", path)) {
    spritePath_ = path;
    plainColor_ = path.empty();
    spriteLoaded_ = false;  // loaded on first draw, when a renderer exists
  }
  props.Get("color", color);
  // "type" names the component in a layout, so the image kind is "imageType".
  ui_props::GetEnum(props, "imageType", type,
                    {{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Filled", Type::Filled}});
  props.Get("preserveAspect", preserveAspect);
  props.Get("raycastTarget", raycastTarget);
  props.Get("pixelsPerUnit", pixelsPerUnit);
  float b[4];
  if (ui_props::GetFloat4(props, "border", b)) border = {b[0], b[1], b[2], b[3]};
  ui_props::GetEnum(props, "fillMethod", fillMethod,
                    {{"Horizontal", FillMethod::Horizontal},
                     {"Vertical", FillMethod::Vertical},
                     {"Radial360", FillMethod::Radial360}});
  ui_props::GetEnum(props, "fillOrigin", fillOrigin,
                    {{"Left", FillOrigin::Left},
                     {"Right", FillOrigin::Right},
                     {"Bottom", FillOrigin::Bottom},
                     {"Top", FillOrigin::Top}});
  props.Get("fillAmount", fillAmount);
  props.Get("fillClockwise", fillClockwise);
}

// stateTint is not copied, so a copy does not take over the pressed or disabled look of its
// source. The sprite itself is shared.
void Image::OnInstantiated(const Component& source) {
  const auto& o = static_cast<const Image&>(source);
  color = o.color;
  type = o.type;
  preserveAspect = o.preserveAspect;
  raycastTarget = o.raycastTarget;
  border = o.border;
  pixelsPerUnit = o.pixelsPerUnit;
  fillMethod = o.fillMethod;
  fillOrigin = o.fillOrigin;
  fillAmount = o.fillAmount;
  fillClockwise = o.fillClockwise;
  sprite_ = o.sprite_;
  spritePath_ = o.spritePath_;
  plainColor_ = o.plainColor_;
  spriteLoaded_ = o.spriteLoaded_;
}

void Image::Draw(DrawContext& ctx) {
  // Load on first draw, and again when the picture was made for another renderer.
  if (!plainColor_ && (!spriteLoaded_ || (sprite_ && sprite_->rendererId &&
                                          sprite_->rendererId != ctx.renderer->instanceId() && !spritePath_.empty()))) {
    // Set whatever the load returns, so a missing picture is not looked up again on every frame.
    spriteLoaded_ = true;
    sprite_ = LoadSprite(spritePath_);
  }
  if (!plainColor_ && !sprite_) return;
  Color c{color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * ctx.opacity};
  if (c.a <= 0) return;
  Rect dst = ctx.worldRect;
  if (dst.w <= 0 || dst.h <= 0) return;
  // dst is the rectangle before rotation, so it cannot tell whether a rotated image lies outside
  // the clip.
  const bool rotated = ctx.worldRotation != 0;
  if (!rotated && dst.Intersect(ctx.clip).w <= 0) return;  // outside every clip: nothing to draw

  Vec2 px = sprite_ ? sprite_->PixelSize() : Vec2{1, 1};
  if (preserveAspect && sprite_ && px.x > 0 && px.y > 0) {
    // The smaller ratio fits both sides: a 50 by 50 sprite in 200 by 100 gets k = 2, becomes 100
    // by 100 and moves in by 50.
    float k = std::min(dst.w / px.x, dst.h / px.y);
    Rect fitted{0, 0, px.x * k, px.y * k};
    fitted.x = dst.x + (dst.w - fitted.w) / 2;
    fitted.y = dst.y + (dst.h - fitted.h) / 2;
    dst = fitted;
  }
  Renderer& r = *ctx.renderer;
  Texture* tex = sprite_ ? sprite_->texture.get() : nullptr;
  Rect uv = sprite_ ? sprite_->Uv() : Rect{0, 0, 1, 1};
  SliceBorder b = !border.IsZero() ? border : sprite_ ? sprite_->border : SliceBorder{};
  const bool sliced = type == Type::Sliced && sprite_ && !b.IsZero();
  // A fill of 1 or more is the whole picture and takes the simple path.
  const bool filled = type == Type::Filled && fillAmount < 1;

  if (!sliced && !filled) {
    if (tex) {
      // The pivot is a fraction of dst, which preserveAspect may have shrunk, so it can lie
      // outside 0..1. A pivot 50 left of a dst 100 wide gives -0.5.
      Vec2 pivot{dst.w > 0 ? (ctx.worldPivot.x - dst.x) / dst.w : 0.5f,
                 dst.h > 0 ? (ctx.worldPivot.y - dst.y) / dst.h : 0.5f};
      r.DrawTexture(*tex, sprite_->SourceRect(), dst, c, ctx.worldRotation, pivot);
      return;
    }
    // FillRect is given no angle, so a rotated plain rectangle goes on to become a quad mesh.
    if (!rotated) {
      r.FillRect(dst, c);
      return;
    }
  }
  mesh_.Clear();
  // A world scale of 2 halves the pixels per unit, which doubles the corners. The lower bound
  // avoids dividing by zero.
  if (sliced)
    AppendNineSlice(mesh_, dst, uv, px, b, c,
                    pixelsPerUnit / std::max(ctx.worldScale.x, 1e-4f));  // corners scale with the object
  else if (filled) AppendFilled(mesh_, dst, uv, c, fillMethod, fillOrigin, fillAmount, fillClockwise);
  else AppendQuad(mesh_, dst, uv, c);
  RotateMesh(mesh_, ctx.worldPivot, ctx.worldRotation);
  if (!mesh_.indices.empty()) r.DrawGeometry(tex, mesh_.vertices, mesh_.indices);
}

}  // namespace hemline
