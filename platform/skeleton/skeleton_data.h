#pragma once
// The setup data of a skeletal character, read from the skeletal JSON format
// (4.x): bones, slots, skins with region attachments, and animations made of
// bone, slot colour, attachment and draw-order timelines. Immutable once read;
// any number of Skeleton poses share one SkeletonData.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace hemline {

class Atlas;
struct AtlasRegion;

// How a bone takes its parent's transform.
enum class TransformMode { Normal, OnlyTranslation, NoRotationOrReflection, NoScale, NoScaleOrReflection };
enum class BlendMode { Normal, Additive, Multiply, Screen };

// The seven local values of a bone, in the order bone timelines address them.
enum BoneChannel { kBoneX, kBoneY, kBoneRotation, kBoneScaleX, kBoneScaleY, kBoneShearX, kBoneShearY, kBoneChannels };

struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;
  float length = 0;
  std::array<float, kBoneChannels> local{0, 0, 0, 1, 1, 0, 0};
  TransformMode transformMode = TransformMode::Normal;
};

struct SlotData {
  std::string name;
  int index = 0;
  int bone = 0;
  Color color{1, 1, 1, 1};
  std::string attachmentName;  // setup attachment; empty for none
  BlendMode blend = BlendMode::Normal;
};

struct Attachment {
  enum class Type { Region, Unsupported };  // meshes, clipping and the rest are kept by name but not drawn
  Type type = Type::Region;
  std::string name;
  std::string path;  // region name in the atlas
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 32, height = 32;
  Color color{1, 1, 1, 1};
  const AtlasRegion* region = nullptr;  // null when read without an atlas
  // Corner positions in the bone's space and their uvs, in the order
  // bottom-left, top-left, top-right, bottom-right (x, y pairs).
  std::array<float, 8> offsets{};
  std::array<float, 8> uvs{};
};

struct Skin {
  std::string name;
  // Per slot index: attachment name -> attachment.
  std::vector<std::map<std::string, Attachment>> attachments;
  const Attachment* Find(int slot, const std::string& name) const;
};

// Keyed values over time with per-segment curves. `channels` values per key.
struct CurveTimeline {
  enum class Curve : unsigned char { Linear, Stepped, Bezier };
  int channels = 1;
  std::vector<float> times;
  std::vector<float> values;  // times.size() * channels
  std::vector<Curve> curves;  // per key: the curve from that key to the next
  std::vector<float> bezier;  // per key: 4 * channels control values (cx1, cy1, cx2, cy2), absolute time and value

  // Writes the `channels` values at `time` into `out`. False before the first key.
  bool Sample(float time, float* out) const;
};

struct BoneTimeline {
  int bone = 0;
  // The bone channels this timeline drives, in the order of its values
  // ("translate" drives kBoneX, kBoneY; "rotate" kBoneRotation).
  std::vector<int> targets;
  CurveTimeline curve;
};

struct SlotColorTimeline {
  int slot = 0;
  std::vector<int> targets;  // 0 r, 1 g, 2 b, 3 a
  CurveTimeline curve;
};

struct AttachmentTimeline {
  int slot = 0;
  std::vector<float> times;
  std::vector<std::string> names;  // empty: no attachment
};

struct DrawOrderTimeline {
  std::vector<float> times;
  std::vector<std::vector<int>> orders;  // slot indexes back to front; empty: the setup order
};

struct Animation {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotColorTimeline> colors;
  std::vector<AttachmentTimeline> attachments;
  DrawOrderTimeline drawOrder;
  // What the animation keys, so a mix can ease what only the old animation keyed.
  std::vector<std::array<bool, kBoneChannels>> keyedBone;  // per bone
  std::vector<std::array<bool, 4>> keyedColor;             // per slot
  std::vector<bool> keyedAttachment;                       // per slot
};

struct SkeletonData {
  std::string name;  // the file name it was read from
  std::string hash, imagesPath;
  float x = 0, y = 0, width = 0, height = 0;  // bounds of the setup pose, skeleton units
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;  // "default" first when present
  std::vector<Animation> animations;
  // The atlas the region attachments point into, kept alive with the data.
  std::shared_ptr<const Atlas> atlas;

  int FindBone(const std::string& name) const;
  int FindSlot(const std::string& name) const;
  const Skin* FindSkin(const std::string& name) const;
  const Skin* DefaultSkin() const;
  const Animation* FindAnimation(const std::string& name) const;
};

// Reads skeleton JSON text. Region attachments are bound to `atlas` regions
// when an atlas is given (a missing region is an error). On failure returns
// null and sets `error` to "<fileName>: <JSON path>: <what>".
std::shared_ptr<SkeletonData> ParseSkeletonJson(const std::string& text, const std::string& fileName,
                                                const Atlas* atlas, std::string& error);

}  // namespace hemline
