#pragma once
// SkeletonView: draws a skeletal character at its object's pivot (the
// skeleton's origin, y up, one skeleton unit = `scale` canvas units times the
// object's world scale) and plays its animations. Game code dresses it with
// SetAttachment, tints slots with SetSlotColor (both win over animations) and
// plays named animations on tracks.
//
// Layout properties: "skeleton" (resource path without extension), "skin"
// (default "default"), "animation" (played on track 0 at start), "loop"
// (default true), "scale" (default 1), "timeScale" (default 1), "color".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"

namespace hemline {

struct SkeletonAsset;

class SkeletonView : public Component {
 public:
  std::string skinName = "default";
  std::string animationName;
  bool loop = true;
  float scale = 1;
  Color color{1, 1, 1, 1};  // tint of the whole character, times the draw context's opacity

  // Loads a skeleton by resource path and starts from its setup pose with no
  // animation. False (and the previous skeleton kept) when it cannot be loaded.
  bool SetSkeleton(const std::string& resourcePath);
  void SetSkeletonAsset(std::shared_ptr<const SkeletonAsset> asset);
  bool HasSkeleton() const { return skeleton_ != nullptr; }
  const std::string& skeletonPath() const { return skeletonPath_; }
  const std::string& lastError() const { return lastError_; }

  Skeleton* skeleton() { return skeleton_.get(); }
  AnimationState* state() { return state_.get(); }
  void SetTimeScale(float timeScale);

  // The character view's operations; all are false / empty without a skeleton.
  bool SetSkin(const std::string& name);
  // Setup pose for bones and slots, overrides dropped; the skin stays.
  void ResetToSetupPose();
  bool HasSlot(const std::string& slot) const;
  bool HasAttachment(const std::string& slot, const std::string& attachment) const;
  bool SetAttachment(const std::string& slot, const std::string& attachment);  // "" for none
  // Name of the slot's current attachment; empty for none or an unknown slot.
  std::string SlotAttachmentName(const std::string& slot) const;
  bool SetSlotColor(const std::string& slot, Color color);
  std::optional<Color> SlotColor(const std::string& slot) const;
  bool HasAnimation(const std::string& name) const;
  std::shared_ptr<TrackEntry> PlayAnimation(int track, const std::string& name, bool loop);
  std::shared_ptr<TrackEntry> QueueAnimation(int track, const std::string& name, bool loop, float delay = 0);

  // Where the posed character is on the canvas (y down), for touch zones and
  // balloons that follow it: the box of its drawn attachments (empty when
  // nothing is drawn), and a bone's origin (nullopt for an unknown bone).
  Rect CanvasBounds() const;
  std::optional<Vec2> BoneCanvasPosition(const std::string& bone) const;

  // Rebuilds the pose from the tracks and overrides (Update and Draw do this themselves).
  void UpdatePose();

  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void Start() override;
  void Update(float dt) override;
  void Draw(DrawContext& ctx) override;

 private:
  // Skeleton space (y up, origin at the pivot) to the canvas.
  struct Placement {
    Vec2 origin;
    float sx = 1, sy = -1, cos = 1, sin = 0;
    Vec2 Map(float x, float y) const;
  };
  Placement PlacementOf(Vec2 worldPivot, Vec2 worldScale, float worldRotation) const;
  Placement CurrentPlacement() const;

  std::shared_ptr<const SkeletonAsset> asset_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  std::string skeletonPath_;
  std::string lastError_;
  float timeScale_ = 1;
  std::vector<Renderer::Vertex> vertices_;  // reused between frames
  std::vector<int> indices_;
};

}  // namespace hemline
