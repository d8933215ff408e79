#pragma once
// One posed instance of a SkeletonData: bone transforms, slot colours and
// attachments, and the draw order. A frame's pose is rebuilt from the setup
// pose: ResetPose, then the animation state applies its tracks, then
// ApplyOverrides puts back what the game set, then UpdateWorldTransform.
// Overrides (SetAttachment, SetSlotColor) win over every animation until
// cleared or until the slots go back to the setup pose.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/skeleton/skeleton_data.h"

namespace hemline {

struct Bone {
  const BoneData* data = nullptr;
  std::array<float, kBoneChannels> local{};
  // World transform, skeleton units with y up: world = [a b; c d] * local + (worldX, worldY).
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

  float WorldRotationX() const;  // degrees
  float WorldScaleX() const;
  float WorldScaleY() const;
};

struct Slot {
  const SlotData* data = nullptr;
  Color color{1, 1, 1, 1};
  const std::string* attachmentName = nullptr;  // null: no attachment
  const Attachment* attachment = nullptr;       // resolved through the skin; null when none or missing

  // Set by the game; applied after the animations.
  bool hasAttachmentOverride = false;
  std::string attachmentOverride;  // empty: none
  std::optional<Color> colorOverride;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

  // Placement of the root and a flip (negative scale), skeleton units.
  float x = 0, y = 0, scaleX = 1, scaleY = 1;
  Color color{1, 1, 1, 1};

  // Skins: attachments are looked up in the current skin, then in "default".
  // False when the skeleton has no skin of that name (the skin is unchanged).
  bool SetSkin(const std::string& name);
  const Skin* skin() const { return skin_; }
  const Attachment* GetAttachment(int slot, const std::string& name) const;
  const Attachment* GetAttachment(const std::string& slot, const std::string& name) const;

  // Setup pose of bones, slots (colour, attachment, draw order), and no overrides.
  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();

  // --- the frame's pose
  // Setup values for bones, slots and draw order; overrides are kept for ApplyOverrides.
  void ResetPose();
  void ApplyOverrides();
  void UpdateWorldTransform();
  // Sets a slot's attachment by name as an animation would (no override).
  void PoseAttachment(int slot, const std::string* name);

  // --- the game's overrides. False for an unknown slot, or an attachment
  // name that the skin does not have (then nothing changes). An empty name
  // means no attachment.
  bool SetAttachment(const std::string& slot, const std::string& attachmentName);
  bool SetSlotColor(const std::string& slot, Color color);
  void ClearAttachmentOverride(const std::string& slot);
  void ClearColorOverride(const std::string& slot);
  void ClearOverrides();

  // Current values (overrides included); nullopt / null for an unknown slot.
  std::optional<Color> SlotColor(const std::string& slot) const;
  const Attachment* SlotAttachment(const std::string& slot) const;

  Bone* FindBone(const std::string& name);
  Slot* FindSlot(const std::string& name);
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  // Slot indexes, back to front.
  std::vector<int>& drawOrder() { return drawOrder_; }
  const std::vector<int>& drawOrder() const { return drawOrder_; }

  // The four corners (x, y pairs: bottom-left, top-left, top-right,
  // bottom-right) of a region attachment on `slot`, in skeleton space.
  void ComputeWorldVertices(const Slot& slot, const Attachment& attachment, float out[8]) const;
  // Box around every drawn region attachment in skeleton space (x, y the
  // lowest corner, y up); empty (w == 0) when nothing is drawn.
  Rect Bounds() const;

 private:
  void ResolveAttachment(Slot& slot) const;

  std::shared_ptr<const SkeletonData> data_;
  const Skin* skin_ = nullptr;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<int> drawOrder_;
};

}  // namespace hemline
