/*
 * Puts a skeleton on the canvas as a component: it loads the asset, plays animations on it, poses
 * it and draws its region attachments. The asset is shared between views, while each view builds
 * its own Skeleton for the pose and its own AnimationState for the tracks. Update advances the
 * time and poses; Draw poses again and sends textured quads to the renderer. Placement carries
 * points from skeleton space to the canvas for drawing, bounds and bone positions alike. Without a
 * loaded skeleton the calls do nothing or return an empty result.
 */
#include "platform/skeleton/skeleton_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/component_registry.h"
#include "platform/skeleton/atlas.h"
#include "platform/skeleton/skeleton_asset.h"

namespace hemline {

// On failure only lastError_ changes, so the skeleton shown before stays in use.
bool SkeletonView::SetSkeleton(const std::string& resourcePath) {
  std::string error;
  auto asset = LoadSkeletonAsset(resourcePath, error);
  if (!asset) {
    lastError_ = error;
    return false;
  }
  skeletonPath_ = resourcePath;
  SetSkeletonAsset(asset);
  return true;
}

// Drops the old pose and tracks, then creates skeleton_ and state_ together. They are both set or
// both null, which UpdatePose relies on when it tests only one. The new skeleton is not given
// skinName here; callers that want the skin apply it afterwards.
void SkeletonView::SetSkeletonAsset(std::shared_ptr<const SkeletonAsset> asset) {
  asset_ = std::move(asset);
  skeleton_.reset();
  state_.reset();
  if (!asset_ || !asset_->data) return;
  skeleton_ = std::make_unique<Skeleton>(asset_->data);
  state_ = std::make_unique<AnimationState>(asset_->data);
  state_->timeScale = timeScale_;
  lastError_.clear();
}

// Also kept in the view, so the value outlives a change of skeleton and can be set before one is
// loaded.
void SkeletonView::SetTimeScale(float timeScale) {
  timeScale_ = timeScale;
  if (state_) state_->timeScale = timeScale;
}

bool SkeletonView::SetSkin(const std::string& name) {
  if (!skeleton_ || !skeleton_->SetSkin(name)) return false;
  // Stored only once the skin was accepted, because OnInstantiated applies this name to copies.
  skinName = name;
  return true;
}

void SkeletonView::ResetToSetupPose() {
  if (skeleton_) skeleton_->SetToSetupPose();
}

bool SkeletonView::HasSlot(const std::string& slot) const { return skeleton_ && skeleton_->data().FindSlot(slot) >= 0; }

bool SkeletonView::HasAttachment(const std::string& slot, const std::string& attachment) const {
  return skeleton_ && skeleton_->GetAttachment(slot, attachment) != nullptr;
}

bool SkeletonView::SetAttachment(const std::string& slot, const std::string& attachment) {
  return skeleton_ && skeleton_->SetAttachment(slot, attachment);
}

// Gives the attachment's own name, which the JSON may set apart from the key it has in the skin.
// The result is empty when the slot shows nothing.
std::string SkeletonView::SlotAttachmentName(const std::string& slot) const {
  if (!skeleton_) return {};
  const Attachment* a = skeleton_->SlotAttachment(slot);
  return a ? a->name : std::string();
}

bool SkeletonView::SetSlotColor(const std::string& slot, Color c) {
  return skeleton_ && skeleton_->SetSlotColor(slot, c);
}

std::optional<Color> SkeletonView::SlotColor(const std::string& slot) const {
  if (!skeleton_) return std::nullopt;
  return skeleton_->SlotColor(slot);
}

bool SkeletonView::HasAnimation(const std::string& name) const {
  return skeleton_ && skeleton_->data().FindAnimation(name) != nullptr;
}

std::shared_ptr<TrackEntry> SkeletonView::PlayAnimation(int track, const std::string& name, bool loopIt) {
  return state_ ? state_->SetAnimation(track, name, loopIt) : nullptr;
}

std::shared_ptr<TrackEntry> SkeletonView::QueueAnimation(int track, const std::string& name, bool loopIt, float delay) {
  return state_ ? state_->AddAnimation(track, name, loopIt, delay) : nullptr;
}

// The order matters: the animation goes onto a reset pose, overrides follow it, and the world
// transforms are worked out last from the finished local values. It takes no time step, so Draw
// can repeat it after Update.
void SkeletonView::UpdatePose() {
  if (!skeleton_) return;
  skeleton_->ResetPose();
  state_->Apply(*skeleton_);
  skeleton_->ApplyOverrides();
  skeleton_->UpdateWorldTransform();
}

void SkeletonView::ReadProperties(PropertyReader& props) {
  std::string path;
  props.Get("skin", skinName);
  props.Get("animation", animationName);
  props.Get("loop", loop);
  props.Get("scale", scale);
  props.Get("color", color);
  float ts = timeScale_;
  if (props.Get("timeScale", ts)) SetTimeScale(ts);
  if (props.Get("skeleton", path) && !path.empty()) {
    // Loaded now so that a layout naming a missing or broken skeleton fails at load time.
    if (!SetSkeleton(path)) {
      props.Error("\"skeleton\": " + lastError_);
      return;
    }
  }
  // The names below can only be checked against a loaded skeleton. The animation is just checked
  // here; Start plays it.
  if (!skeleton_) return;
  if (!skinName.empty() && skinName != "default" && !skeleton_->SetSkin(skinName))
    props.Error("\"skin\": no skin \"" + skinName + "\" in " + path);
  if (!animationName.empty() && !HasAnimation(animationName))
    props.Error("\"animation\": no animation \"" + animationName + "\" in " + path);
}

// The source must be a SkeletonView, as the cast is unchecked. The copy shares the asset but gets
// a fresh pose and empty tracks, so slot changes and running animations do not carry over. The
// skin comes last because SetSkeletonAsset builds a new Skeleton.
void SkeletonView::OnInstantiated(const Component& source) {
  const auto& other = static_cast<const SkeletonView&>(source);
  skinName = other.skinName;
  animationName = other.animationName;
  loop = other.loop;
  scale = other.scale;
  color = other.color;
  skeletonPath_ = other.skeletonPath_;
  SetTimeScale(other.timeScale_);
  SetSkeletonAsset(other.asset_);
  if (skeleton_ && !skinName.empty()) skeleton_->SetSkin(skinName);
}

void SkeletonView::Start() {
  // The layout's animation, unless code already started one on track 0.
  if (!animationName.empty() && state_ && !state_->GetCurrent(0)) state_->SetAnimation(0, animationName, loop);
}

void SkeletonView::Update(float dt) {
  if (!state_) return;
  state_->Update(dt);
  // Posed here too (it costs under a microsecond) so game code reads this
  // frame's slot values even on headless frames that are never drawn.
  UpdatePose();
}

Vec2 SkeletonView::Placement::Map(float x, float y) const {
  // Scales first, then rotates, then moves to the origin.
  float px = x * sx, py = y * sy;
  return {origin.x + px * cos - py * sin, origin.y + px * sin + py * cos};
}

SkeletonView::Placement SkeletonView::PlacementOf(Vec2 worldPivot, Vec2 worldScale, float worldRotation) const {
  // Skeleton space is y up; the canvas is y down. Rotation is clockwise on screen.
  const float rad = worldRotation * static_cast<float>(M_PI) / 180.f;
  // The negative y scale does the flip. With pivot (100, 200), scale 1 and no rotation, the point
  // (10, 50) lands at (110, 150); turned by 90 degrees it lands at (150, 210), so what pointed up
  // now points right.
  return {worldPivot, scale * worldScale.x, -scale * worldScale.y, std::cos(rad), std::sin(rad)};
}

SkeletonView::Placement SkeletonView::CurrentPlacement() const {
  if (!gameObject()) return PlacementOf({0, 0}, {1, 1}, 0);
  const RectTransform& rt = gameObject()->rectTransform();
  return PlacementOf(rt.WorldPivot(), rt.WorldScale(), rt.WorldRotation());
}

Rect SkeletonView::CanvasBounds() const {
  if (!skeleton_) return {};
  Rect box = skeleton_->Bounds();
  // Only a box without any extent counts as empty; one that is flat in a single direction is still
  // mapped.
  if (box.w <= 0 && box.h <= 0) return {};
  Placement p = CurrentPlacement();
  // Rotation can bring any corner to the edge, so all four are mapped and enclosed. A box of 100
  // by 40 turned by 90 degrees becomes 40 by 100 at scale 1.
  const Vec2 corners[4] = {p.Map(box.x, box.y), p.Map(box.x, box.y + box.h), p.Map(box.x + box.w, box.y + box.h),
                           p.Map(box.x + box.w, box.y)};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

std::optional<Vec2> SkeletonView::BoneCanvasPosition(const std::string& bone) const {
  if (!skeleton_) return std::nullopt;
  int index = skeleton_->data().FindBone(bone);
  if (index < 0) return std::nullopt;
  const Bone& b = skeleton_->bones()[static_cast<size_t>(index)];
  // Uses the bone position from the last pose, so later changes show up after the next UpdatePose.
  return CurrentPlacement().Map(b.worldX, b.worldY);
}

void SkeletonView::Draw(DrawContext& ctx) {
  if (!skeleton_ || !ctx.renderer) return;
  // Comes before the opacity test, so an invisible view is still posed.
  UpdatePose();
  const float opacity = ctx.opacity;
  if (opacity <= 0 || color.a <= 0) return;
  const Placement placement = PlacementOf(ctx.worldPivot, ctx.worldScale, ctx.worldRotation);
  auto toCanvas = [&placement](float x, float y) { return placement.Map(x, y); };

  const Atlas* atlas = asset_ ? asset_->atlas.get() : nullptr;
  Texture* batchTexture = nullptr;
  vertices_.clear();
  indices_.clear();
  // Draws what has been collected and empties the buffers. Indices count from the start of the
  // buffer, so both must be cleared together.
  auto flush = [&] {
    if (!vertices_.empty()) ctx.renderer->DrawGeometry(batchTexture, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
  };
  const Color& sk = skeleton_->color;
  float world[8];
  // Slots are drawn in draw order, and only neighbours with the same texture share a batch.
  // Textures A, A, B, A make three draws; merging the last A into the first batch would put it
  // behind B.
  for (int index : skeleton_->drawOrder()) {
    const Slot& slot = skeleton_->slots()[static_cast<size_t>(index)];
    const Attachment* a = slot.attachment;
    if (!a || a->type != Attachment::Type::Region || !a->region || !atlas) continue;
    Texture* texture = atlas->pages[static_cast<size_t>(a->region->page)].texture.get();
    if (!texture) continue;
    Color c{sk.r * slot.color.r * a->color.r * color.r, sk.g * slot.color.g * a->color.g * color.g,
            sk.b * slot.color.b * a->color.b * color.b, sk.a * slot.color.a * a->color.a * color.a * opacity};
    // Skipped before the texture is compared, so an invisible slot does not split a batch.
    if (c.a <= 0) continue;
    if (texture != batchTexture) {
      // Must run before batchTexture changes, since the collected quads belong to the old texture.
      flush();
      batchTexture = texture;
    }
    skeleton_->ComputeWorldVertices(slot, *a, world);
    int base = static_cast<int>(vertices_.size());
    for (size_t i = 0; i < 4; ++i)
      vertices_.push_back({toCanvas(world[i * 2], world[i * 2 + 1]), c, {a->uvs[i * 2], a->uvs[i * 2 + 1]}});
    // Two triangles per quad, sharing the diagonal from bottom-left to top-right. For the second
    // quad in a batch base is 4, giving 4, 5, 6 and 4, 6, 7.
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // The last batch has no texture change after it to send it off.
  flush();
}

HEMLINE_REGISTER_COMPONENT(SkeletonView);

}  // namespace hemline
