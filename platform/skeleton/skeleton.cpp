/*
 * Keeps one skeleton's pose and turns it into world-space geometry. Each Bone and Slot points at
 * its entry in the shared data and adds the values that change per frame. Attachments are held by
 * name and resolved through the current skin, so a skin change only needs to resolve them again.
 * UpdateWorldTransform turns the bones' local values into world matrices, which
 * ComputeWorldVertices and Bounds read, so it has to run after the last change to the bones or to
 * the skeleton's placement.
 */
#include "platform/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>

namespace hemline {
namespace {

constexpr float kDegRad = static_cast<float>(M_PI) / 180.f;
constexpr float kRadDeg = 180.f / static_cast<float>(M_PI);

float CosDeg(float d) { return std::cos(d * kDegRad); }
float SinDeg(float d) { return std::sin(d * kDegRad); }

}  // namespace

// Angle of the bone's x axis, the matrix column (a, c), in the range -180 to 180. The scales below
// are the lengths of the columns (a, c) and (b, d), so they come out non-negative even for a
// mirrored bone.
float Bone::WorldRotationX() const { return std::atan2(c, a) * kRadDeg; }
float Bone::WorldScaleX() const { return std::sqrt(a * a + c * c); }
float Bone::WorldScaleY() const { return std::sqrt(b * b + d * d); }

// Bones and slots keep raw pointers into the data, which data_ keeps alive. The skin is chosen
// before the setup pose because resolving the slots' attachments reads it.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  bones_.resize(data_->bones.size());
  for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->bones[i];
  slots_.resize(data_->slots.size());
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots[i];
  skin_ = data_->DefaultSkin();
  SetToSetupPose();
  UpdateWorldTransform();
}

bool Skeleton::SetSkin(const std::string& name) {
  const Skin* skin = data_->FindSkin(name);
  if (!skin) return false;
  skin_ = skin;
  // Names stay, what they resolve to follows the new skin.
  for (auto& slot : slots_) ResolveAttachment(slot);
  return true;
}

const Attachment* Skeleton::GetAttachment(int slot, const std::string& name) const {
  if (name.empty()) return nullptr;
  if (skin_)
    if (const Attachment* a = skin_->Find(slot, name)) return a;
  // The default skin is searched only if it is not the one that was just searched.
  const Skin* fallback = data_->DefaultSkin();
  return fallback && fallback != skin_ ? fallback->Find(slot, name) : nullptr;
}

const Attachment* Skeleton::GetAttachment(const std::string& slot, const std::string& name) const {
  return GetAttachment(data_->FindSlot(slot), name);
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (auto& bone : bones_) bone.local = bone.data->local;
}

void Skeleton::SetSlotsToSetupPose() {
  // Dropped first, so nothing the game set is left for a later ApplyOverrides to bring back.
  ClearOverrides();
  ResetPose();
}

// Writes local values only; world matrices stay as they were until UpdateWorldTransform.
// Attachment names point at strings inside the shared data, so no text is copied each frame.
void Skeleton::ResetPose() {
  SetBonesToSetupPose();
  drawOrder_.resize(slots_.size());
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    slot.color = slot.data->color;
    slot.attachmentName = slot.data->attachmentName.empty() ? nullptr : &slot.data->attachmentName;
    ResolveAttachment(slot);
    // Draw order starts as the slots' own order: 0, 1, 2 and so on.
    drawOrder_[i] = static_cast<int>(i);
  }
}

// Keeps the pointer, not a copy, so the string must outlive its use by the slot. Null and an empty
// name both mean no attachment. The index is not range-checked.
void Skeleton::PoseAttachment(int index, const std::string* name) {
  Slot& slot = slots_[static_cast<size_t>(index)];
  slot.attachmentName = name && !name->empty() ? name : nullptr;
  ResolveAttachment(slot);
}

void Skeleton::ResolveAttachment(Slot& slot) const {
  slot.attachment = slot.attachmentName ? GetAttachment(slot.data->index, *slot.attachmentName) : nullptr;
}

// Has to follow the animations, which would otherwise write over these values. The name pointer
// refers to the string stored in the slot itself.
void Skeleton::ApplyOverrides() {
  for (auto& slot : slots_) {
    if (slot.hasAttachmentOverride) {
      slot.attachmentName = slot.attachmentOverride.empty() ? nullptr : &slot.attachmentOverride;
      ResolveAttachment(slot);
    }
    if (slot.colorOverride) slot.color = *slot.colorOverride;
  }
}

// One forward pass over the bones. The columns (a, c) and (b, d) are the bone's x and y axes, with
// the y axis 90 degrees ahead plus shear. Example: a root with rotation 90, unit scales and no
// shear gets a = 0, b = -1, c = 1, d = 0, so the local point (10, 0) lands at (0, 10) from the
// bone's origin.
void Skeleton::UpdateWorldTransform() {
  for (auto& bone : bones_) {
    const auto& l = bone.local;
    const float x = l[kBoneX], y = l[kBoneY], rotation = l[kBoneRotation];
    const float sx = l[kBoneScaleX], sy = l[kBoneScaleY], shx = l[kBoneShearX], shy = l[kBoneShearY];
    if (bone.data->parent < 0) {
      const float ry = rotation + 90 + shy;
      bone.a = CosDeg(rotation + shx) * sx * scaleX;
      bone.b = CosDeg(ry) * sy * scaleX;
      bone.c = SinDeg(rotation + shx) * sx * scaleY;
      bone.d = SinDeg(ry) * sy * scaleY;
      bone.worldX = x * scaleX + this->x;
      bone.worldY = y * scaleY + this->y;
      continue;
    }
    // The parent's matrix must already be updated in this pass, so parents have to stand before
    // their children in the bone list.
    const Bone& parent = bones_[static_cast<size_t>(bone.data->parent)];
    float pa = parent.a, pb = parent.b, pc = parent.c, pd = parent.d;
    // The origin follows the parent's full matrix in every mode; the modes below change only the
    // axes. It is computed first because some cases alter pa to pd.
    bone.worldX = pa * x + pb * y + parent.worldX;
    bone.worldY = pc * x + pd * y + parent.worldY;
    switch (bone.data->transformMode) {
      case TransformMode::Normal: {
        const float ry = rotation + 90 + shy;
        const float la = CosDeg(rotation + shx) * sx, lb = CosDeg(ry) * sy;
        const float lc = SinDeg(rotation + shx) * sx, ld = SinDeg(ry) * sy;
        bone.a = pa * la + pb * lc;
        bone.b = pa * lb + pb * ld;
        bone.c = pc * la + pd * lc;
        bone.d = pc * lb + pd * ld;
        continue;  // the parent's matrix already holds the skeleton's scale
      }
      case TransformMode::OnlyTranslation: {
        const float ry = rotation + 90 + shy;
        bone.a = CosDeg(rotation + shx) * sx;
        bone.b = CosDeg(ry) * sy;
        bone.c = SinDeg(rotation + shx) * sx;
        bone.d = SinDeg(ry) * sy;
        break;
      }
      case TransformMode::NoRotationOrReflection: {
        // Keep the parent's scale (without reflection), drop its rotation.
        float s = pa * pa + pc * pc, prx;
        if (s > 0.0001f) {
          // The parent's area divided by its squared x length, used to build a perpendicular y
          // axis without reflection. Example: a parent rotated 90 with scales 2 and 3 has pa = 0,
          // pb = -3, pc = 2, pd = 0, so s = 6/4 = 1.5, pb = 3 and prx = 90. An unrotated child
          // with unit scale then gets a = 3, b = 0, c = 0, d = 2: upright, but still stretched.
          s = std::fabs(pa * pd - pb * pc) / s;
          pa /= scaleX;
          pc /= scaleY;
          pb = pc * s;
          pd = pa * s;
          prx = std::atan2(pc, pa) * kRadDeg;
        } else {
          // The parent's x axis is too short to give a direction, so the angle comes from its y
          // axis.
          pa = 0;
          pc = 0;
          prx = 90 - std::atan2(pd, pb) * kRadDeg;
        }
        const float rx = rotation + shx - prx, ry = rotation + shy - prx + 90;
        const float la = CosDeg(rx) * sx, lb = CosDeg(ry) * sy, lc = SinDeg(rx) * sx, ld = SinDeg(ry) * sy;
        bone.a = pa * la - pb * lc;
        bone.b = pa * lb - pb * ld;
        bone.c = pc * la + pd * lc;
        bone.d = pc * lb + pd * ld;
        break;
      }
      case TransformMode::NoScale:
      case TransformMode::NoScaleOrReflection: {
        // Keep the parent's rotation, with unit scale.
        const float cs = CosDeg(rotation), sn = SinDeg(rotation);
        // The child's x axis seen through the parent, with the skeleton's scale divided out
        // because it is multiplied back after the switch.
        float za = (pa * cs + pb * sn) / scaleX, zc = (pc * cs + pd * sn) / scaleY;
        float s = std::sqrt(za * za + zc * zc);
        // Normalises the axis; the threshold avoids dividing by zero when the parent has
        // collapsed.
        if (s > 0.00001f) s = 1 / s;
        za *= s;
        zc *= s;
        s = std::sqrt(za * za + zc * zc);
        // NoScale keeps a parent's mirroring, NoScaleOrReflection drops it. The skeleton's own
        // flip is discounted. Example: a parent with x scale -1 in an unflipped skeleton gives za
        // = -1 and r = 270 degrees; with s = -1, zd becomes 1, a mirror image, where s = 1 would
        // give -1, a half turn.
        if (bone.data->transformMode == TransformMode::NoScale &&
            ((pa * pd - pb * pc < 0) != ((scaleX < 0) != (scaleY < 0))))
          s = -s;
        const float r = static_cast<float>(M_PI) / 2 + std::atan2(zc, za);
        const float zb = std::cos(r) * s, zd = std::sin(r) * s;
        // Only shear and scale are left to apply, since the rotation is already in za and zc.
        const float la = CosDeg(shx) * sx, lb = CosDeg(90 + shy) * sy, lc = SinDeg(shx) * sx,
                    ld = SinDeg(90 + shy) * sy;
        bone.a = za * la + zb * lc;
        bone.b = za * lb + zb * ld;
        bone.c = zc * la + zd * lc;
        bone.d = zc * lb + zd * ld;
        break;
      }
    }
    // Reached by the modes that leave the switch with break, whose matrices do not yet contain the
    // skeleton's scale.
    bone.a *= scaleX;
    bone.b *= scaleX;
    bone.c *= scaleY;
    bone.d *= scaleY;
  }
}

bool Skeleton::SetAttachment(const std::string& slotName, const std::string& attachmentName) {
  Slot* slot = FindSlot(slotName);
  if (!slot) return false;
  // Checked before anything is written, so a refused name leaves an earlier override in place.
  if (!attachmentName.empty() && !GetAttachment(slot->data->index, attachmentName)) return false;
  slot->hasAttachmentOverride = true;
  slot->attachmentOverride = attachmentName;
  slot->attachmentName = attachmentName.empty() ? nullptr : &slot->attachmentOverride;
  ResolveAttachment(*slot);
  return true;
}

bool Skeleton::SetSlotColor(const std::string& slotName, Color color) {
  Slot* slot = FindSlot(slotName);
  if (!slot) return false;
  slot->colorOverride = color;
  slot->color = color;
  return true;
}

// Drops the stored override only; the slot's attachment stays until the slot is resolved again, as
// ResetPose does.
void Skeleton::ClearAttachmentOverride(const std::string& slotName) {
  if (Slot* slot = FindSlot(slotName)) {
    slot->hasAttachmentOverride = false;
    slot->attachmentOverride.clear();
  }
}

void Skeleton::ClearColorOverride(const std::string& slotName) {
  if (Slot* slot = FindSlot(slotName)) slot->colorOverride.reset();
}

void Skeleton::ClearOverrides() {
  for (auto& slot : slots_) {
    slot.hasAttachmentOverride = false;
    slot.attachmentOverride.clear();
    slot.colorOverride.reset();
  }
}

std::optional<Color> Skeleton::SlotColor(const std::string& slotName) const {
  int i = data_->FindSlot(slotName);
  if (i < 0) return std::nullopt;
  return slots_[static_cast<size_t>(i)].color;
}

const Attachment* Skeleton::SlotAttachment(const std::string& slotName) const {
  int i = data_->FindSlot(slotName);
  return i < 0 ? nullptr : slots_[static_cast<size_t>(i)].attachment;
}

Bone* Skeleton::FindBone(const std::string& name) {
  int i = data_->FindBone(name);
  return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

Slot* Skeleton::FindSlot(const std::string& name) {
  int i = data_->FindSlot(name);
  return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

// Moves the attachment's four corners from bone space through the bone's world matrix. Example:
// with unit axes and worldX = 100, a corner at lx = -5 comes out at 95.
void Skeleton::ComputeWorldVertices(const Slot& slot, const Attachment& attachment, float out[8]) const {
  const Bone& bone = bones_[static_cast<size_t>(slot.data->bone)];
  for (size_t i = 0; i < 4; ++i) {
    float lx = attachment.offsets[i * 2], ly = attachment.offsets[i * 2 + 1];
    out[i * 2] = bone.a * lx + bone.b * ly + bone.worldX;
    out[i * 2 + 1] = bone.c * lx + bone.d * ly + bone.worldY;
  }
}

Rect Skeleton::Bounds() const {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  float v[8];
  for (int index : drawOrder_) {
    const Slot& slot = slots_[static_cast<size_t>(index)];
    if (!slot.attachment || slot.attachment->type != Attachment::Type::Region) continue;
    ComputeWorldVertices(slot, *slot.attachment, v);
    for (int i = 0; i < 4; ++i) {
      float px = v[i * 2], py = v[i * 2 + 1];
      // The first corner seeds the box, so the origin is not pulled in: corners from x = 50 to 80
      // give a width of 30, not 80.
      if (!any) {
        minX = maxX = px;
        minY = maxY = py;
        any = true;
      }
      minX = std::min(minX, px), maxX = std::max(maxX, px);
      minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
  }
  return any ? Rect{minX, minY, maxX - minX, maxY - minY} : Rect{};
}

}  // namespace hemline
