/*
 * Turns skeleton JSON text into a SkeletonData and answers the lookups and time samples later made
 * on it. ParseSkeletonJson parses the text, then reads bones, slots, skins and animations in that
 * order, because later stages resolve names to indexes in what earlier ones stored. A reader that
 * meets bad input throws ReadError with the JSON path of the value; ParseSkeletonJson catches it
 * and returns null, so the half-filled data is dropped. Timelines are kept as flat arrays with a
 * fixed number of entries per key, a layout that the readers and CurveTimeline::Sample must agree
 * on.
 */
#include "platform/skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/skeleton/atlas.h"

namespace hemline {
namespace {

using json = nlohmann::json;

// Thrown inside the reader only; ParseSkeletonJson turns it into an error text.
struct ReadError {
  // The place in the JSON, built up with Member and Item, such as "bones[2].parent".
  std::string path;
  // Put after the path and a colon in the final text, as in "hero.json: bones[2].name: is
  // missing".
  std::string message;
};

// An empty path stands for the top level, where the key is used alone, without a leading dot.
std::string Member(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
std::string Item(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

const char* TypeName(const json& j) { return j.type_name(); }

// Hands its argument back so the check can wrap the expression a reference is bound to. The
// reference points into the parsed document and lives only as long as that does.
const json& RequireObject(const json& j, const std::string& path) {
  if (!j.is_object()) throw ReadError{path, std::string("expects an object, got ") + TypeName(j)};
  return j;
}
const json& RequireArray(const json& j, const std::string& path) {
  if (!j.is_array()) throw ReadError{path, std::string("expects an array, got ") + TypeName(j)};
  return j;
}

// A missing key and an explicit null both give the fallback; a value of another type is an error,
// not a silent default.
float Num(const json& obj, const char* key, float fallback, const std::string& path) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (!it->is_number()) throw ReadError{Member(path, key), std::string("expects a number, got ") + TypeName(*it)};
  double v = it->get<double>();
  // Comparisons with NaN are false, so one let through would slip past the time order test in
  // ReadKeyTime and spread through the pose maths.
  if (!std::isfinite(v)) throw ReadError{Member(path, key), "expects a finite number"};
  return static_cast<float>(v);
}

std::string Str(const json& obj, const char* key, const std::string& fallback, const std::string& path) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (!it->is_string()) throw ReadError{Member(path, key), std::string("expects a string, got ") + TypeName(*it)};
  return it->get<std::string>();
}

// Only the presence of the key is tested here; Str then rejects a value of the wrong type.
std::string RequireStr(const json& obj, const char* key, const std::string& path) {
  auto it = obj.find(key);
  if (it == obj.end()) throw ReadError{Member(path, key), "is missing"};
  return Str(obj, key, "", path);
}

// Returns -1 for a character that is not a hex digit, which HexColor tests before it uses the
// value.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "rrggbbaa" (or "rrggbb" when `withAlpha` is false).
Color HexColor(const std::string& hex, bool withAlpha, const std::string& path) {
  size_t want = withAlpha ? 8 : 6;
  if (hex.size() != want)
    throw ReadError{path, "expects a colour of " + std::to_string(want) + " hex digits, got \"" + hex + "\""};
  // Alpha starts at 1 and is overwritten only by the eight-digit form, so "rrggbb" gives an opaque
  // colour.
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < want / 2; ++i) {
    int hi = HexDigit(hex[i * 2]), lo = HexDigit(hex[i * 2 + 1]);
    if (hi < 0 || lo < 0) throw ReadError{path, "expects hex digits, got \"" + hex + "\""};
    // Two digits make one byte, scaled to 0..1: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about
    // 0.502.
    c[i] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  return {c[0], c[1], c[2], c[3]};
}

// The fallback is for a missing key only. A colour that is present must have the exact length, and
// the error then names the key itself.
Color ColorOf(const json& obj, const char* key, Color fallback, bool withAlpha, const std::string& path) {
  if (!obj.contains(key)) return fallback;
  return HexColor(Str(obj, key, "", path), withAlpha, Member(path, key));
}

// The match is exact and case-sensitive. An unknown mode stops the load, since treating it as
// "normal" would pose the bone wrongly without a sign.
TransformMode ParseTransformMode(const std::string& s, const std::string& path) {
  if (s == "normal") return TransformMode::Normal;
  if (s == "onlyTranslation") return TransformMode::OnlyTranslation;
  if (s == "noRotationOrReflection") return TransformMode::NoRotationOrReflection;
  if (s == "noScale") return TransformMode::NoScale;
  if (s == "noScaleOrReflection") return TransformMode::NoScaleOrReflection;
  throw ReadError{path, "unknown transform mode \"" + s + "\""};
}

BlendMode ParseBlend(const std::string& s, const std::string& path) {
  if (s == "normal") return BlendMode::Normal;
  if (s == "additive") return BlendMode::Additive;
  if (s == "multiply") return BlendMode::Multiply;
  if (s == "screen") return BlendMode::Screen;
  throw ReadError{path, "unknown blend mode \"" + s + "\""};
}

// Appends the bones in file order and checks each against those already stored. The result keeps
// two rules: a bone's index is its position in data.bones, and a parent's index is lower than its
// child's.
void ReadBones(const json& root, SkeletonData& data) {
  auto it = root.find("bones");
  if (it == root.end()) return;
  RequireArray(*it, "bones");
  for (size_t i = 0; i < it->size(); ++i) {
    std::string path = Item("bones", i);
    const json& b = RequireObject((*it)[i], path);
    BoneData bone;
    bone.name = RequireStr(b, "name", path);
    bone.index = static_cast<int>(data.bones.size());
    // FindBone returns the first match, so a second bone of the same name could never be reached
    // by name.
    if (data.FindBone(bone.name) >= 0) throw ReadError{Member(path, "name"), "duplicate bone \"" + bone.name + "\""};
    std::string parent = Str(b, "parent", "", path);
    if (!parent.empty()) {
      // Parents come before their children, so the pose is computed in file order.
      bone.parent = data.FindBone(parent);
      // The bone itself is pushed at the end of the loop, so naming itself or a later bone as
      // parent also ends here. That rules out cycles.
      if (bone.parent < 0)
        throw ReadError{Member(path, "parent"), "unknown bone \"" + parent + "\" (parents must come first)"};
    } else if (!data.bones.empty()) {
      // Bone 0 is the single root; a later bone without a parent would start a second tree.
      throw ReadError{path, "only the first bone may have no parent"};
    }
    bone.length = Num(b, "length", 0, path);
    bone.local[kBoneX] = Num(b, "x", 0, path);
    bone.local[kBoneY] = Num(b, "y", 0, path);
    bone.local[kBoneRotation] = Num(b, "rotation", 0, path);
    // Scales fall back to 1 and the other channels to 0, the same as the defaults in BoneData. A
    // fallback of 0 would collapse the bone to a point or a line.
    bone.local[kBoneScaleX] = Num(b, "scaleX", 1, path);
    bone.local[kBoneScaleY] = Num(b, "scaleY", 1, path);
    bone.local[kBoneShearX] = Num(b, "shearX", 0, path);
    bone.local[kBoneShearY] = Num(b, "shearY", 0, path);
    bone.transformMode = ParseTransformMode(Str(b, "transform", "normal", path), Member(path, "transform"));
    data.bones.push_back(std::move(bone));
  }
}

// Needs the bones read first, as the bone name becomes an index here. The order of data.slots is
// the setup draw order, which ReadDrawOrder takes as its starting point.
void ReadSlots(const json& root, SkeletonData& data) {
  auto it = root.find("slots");
  if (it == root.end()) return;
  RequireArray(*it, "slots");
  for (size_t i = 0; i < it->size(); ++i) {
    std::string path = Item("slots", i);
    const json& s = RequireObject((*it)[i], path);
    SlotData slot;
    slot.name = RequireStr(s, "name", path);
    slot.index = static_cast<int>(data.slots.size());
    if (data.FindSlot(slot.name) >= 0) throw ReadError{Member(path, "name"), "duplicate slot \"" + slot.name + "\""};
    std::string bone = RequireStr(s, "bone", path);
    slot.bone = data.FindBone(bone);
    if (slot.bone < 0) throw ReadError{Member(path, "bone"), "unknown bone \"" + bone + "\""};
    slot.color = ColorOf(s, "color", {1, 1, 1, 1}, true, path);
    // Stays a name, because the skins are read after the slots and the same name can lead to a
    // different attachment in each skin.
    slot.attachmentName = Str(s, "attachment", "", path);
    slot.blend = ParseBlend(Str(s, "blend", "normal", path), Member(path, "blend"));
    data.slots.push_back(std::move(slot));
  }
}

// Corner positions (bone space) and uvs of a region attachment.
void ComputeRegionGeometry(Attachment& a) {
  // Without a region the picture counts as untrimmed: the packed and original sizes are both the
  // attachment's own, so the quad is simply centred on the attachment's origin.
  float regionW = a.width, regionH = a.height, origW = a.width, origH = a.height, offX = 0, offY = 0;
  if (a.region) {
    regionW = static_cast<float>(a.region->width);
    regionH = static_cast<float>(a.region->height);
    origW = static_cast<float>(a.region->originalWidth);
    origH = static_cast<float>(a.region->originalHeight);
    offX = static_cast<float>(a.region->offsetX);
    offY = static_cast<float>(a.region->offsetY);
  }
  // Units per original pixel, including the attachment's scale. Take a 64-wide original packed as
  // 40 pixels at offset 10, drawn 128 wide at scale 1: rsx is 2, x1 is -64 + 20 = -44 and x2 is
  // -44 + 80 = 36. The trimmed picture thus stays where it sat in the full one. The test for 0
  // avoids a division by zero.
  float rsx = origW > 0 ? a.width / origW * a.scaleX : a.scaleX;
  float rsy = origH > 0 ? a.height / origH * a.scaleY : a.scaleY;
  float x1 = -a.width / 2 * a.scaleX + offX * rsx;
  float y1 = -a.height / 2 * a.scaleY + offY * rsy;
  float x2 = x1 + regionW * rsx;
  float y2 = y1 + regionH * rsy;
  float rad = a.rotation * static_cast<float>(M_PI) / 180.f;
  float c = std::cos(rad), s = std::sin(rad);
  const float corners[8] = {x1, y1, x1, y2, x2, y2, x2, y1};  // bottom-left, top-left, top-right, bottom-right
  for (int i = 0; i < 4; ++i) {
    float lx = corners[i * 2], ly = corners[i * 2 + 1];
    // The corners are still relative to the attachment's origin, so they are rotated around it
    // first and moved by x and y after. The other order would swing the attachment around the
    // bone.
    a.offsets[static_cast<size_t>(i * 2)] = lx * c - ly * s + a.x;
    a.offsets[static_cast<size_t>(i * 2 + 1)] = lx * s + ly * c + a.y;
  }
  float u = 0, v = 0, u2 = 1, v2 = 1;
  bool rotated = false;
  if (a.region) {
    u = a.region->u, v = a.region->v, u2 = a.region->u2, v2 = a.region->v2;
    // Only a packing angle of 90 picks the turned uvs; other angles use the plain ones.
    rotated = a.region->degrees == 90;
  }
  // Pages have v growing downwards; a region packed rotated (counter-clockwise)
  // has the picture's top-left corner at the packed rectangle's bottom-left.
  const float plain[8] = {u, v2, u, v, u2, v, u2, v2};
  const float turned[8] = {u2, v2, u, v2, u, v, u2, v};
  const float* uv = rotated ? turned : plain;
  // Entry i of uvs belongs to corner i of offsets. SkeletonView::Draw builds its two triangles on
  // the same corner order, so the three must change together.
  std::copy(uv, uv + 8, a.uvs.begin());
}

// The name falls back to the key in the skin, and the path to that name, so a plain region needs
// neither. With an atlas, a region that it lacks is an error; without one, the region pointer
// stays null and only the geometry is filled in.
Attachment ReadAttachment(const json& j, const std::string& name, const Atlas* atlas, const std::string& path) {
  RequireObject(j, path);
  Attachment a;
  a.name = Str(j, "name", name, path);
  std::string type = Str(j, "type", "region", path);
  a.type = type == "region" ? Attachment::Type::Region : Attachment::Type::Unsupported;
  a.path = Str(j, "path", a.name, path);
  // Other types keep their name, type and path, so a lookup by name still finds them. Their
  // remaining values are not read, and Draw skips them by type.
  if (a.type != Attachment::Type::Region) return a;
  a.x = Num(j, "x", 0, path);
  a.y = Num(j, "y", 0, path);
  a.rotation = Num(j, "rotation", 0, path);
  a.scaleX = Num(j, "scaleX", 1, path);
  a.scaleY = Num(j, "scaleY", 1, path);
  a.color = ColorOf(j, "color", {1, 1, 1, 1}, true, path);
  if (atlas) {
    // A plain pointer into the atlas, which therefore has to outlive the skeleton data.
    a.region = atlas->FindRegion(a.path);
    if (!a.region) throw ReadError{path, "region \"" + a.path + "\" is not in the atlas"};
  }
  // The size falls back to the untrimmed size of the picture, so the region must be looked up
  // before width and height are read. The geometry comes last because it uses all of these values.
  float fallbackW = a.region ? static_cast<float>(a.region->originalWidth) : 32.f;
  float fallbackH = a.region ? static_cast<float>(a.region->originalHeight) : 32.f;
  a.width = Num(j, "width", fallbackW, path);
  a.height = Num(j, "height", fallbackH, path);
  ComputeRegionGeometry(a);
  return a;
}

// Fills one skin from an object of slot names, each holding an object of attachments. The skin's
// vector must already have an entry for each slot, because the slot index is used on it without a
// range check.
void ReadSkinAttachments(const json& attachments, Skin& skin, const SkeletonData& data, const Atlas* atlas,
                         const std::string& path) {
  RequireObject(attachments, path);
  for (auto slotIt = attachments.begin(); slotIt != attachments.end(); ++slotIt) {
    std::string slotPath = Member(path, slotIt.key());
    int slot = data.FindSlot(slotIt.key());
    if (slot < 0) throw ReadError{slotPath, "unknown slot \"" + slotIt.key() + "\""};
    RequireObject(slotIt.value(), slotPath);
    // The map is keyed by the JSON key, which is what Skin::Find looks for; Attachment::name may
    // differ when the JSON sets "name".
    for (auto attIt = slotIt.value().begin(); attIt != slotIt.value().end(); ++attIt)
      skin.attachments[static_cast<size_t>(slot)][attIt.key()] =
          ReadAttachment(attIt.value(), attIt.key(), atlas, Member(slotPath, attIt.key()));
  }
}

// Accepts skins either as an array of objects with a name or as an object keyed by name; both end
// up in ReadSkinAttachments. Slots must have been read, since they set the size of each skin.
void ReadSkins(const json& root, SkeletonData& data, const Atlas* atlas) {
  auto it = root.find("skins");
  if (it == root.end()) return;
  // The reference returned points into data.skins, and the next push_back may move the elements,
  // so each skin is filled before another one is added.
  auto newSkin = [&](const std::string& name) -> Skin& {
    data.skins.push_back(Skin{name, {}});
    data.skins.back().attachments.resize(data.slots.size());
    return data.skins.back();
  };
  if (it->is_array()) {
    for (size_t i = 0; i < it->size(); ++i) {
      std::string path = Item("skins", i);
      const json& s = RequireObject((*it)[i], path);
      Skin& skin = newSkin(RequireStr(s, "name", path));
      if (auto a = s.find("attachments"); a != s.end())
        ReadSkinAttachments(*a, skin, data, atlas, Member(path, "attachments"));
    }
  } else if (it->is_object()) {
    // Older exports keep skins as an object keyed by skin name.
    for (auto s = it->begin(); s != it->end(); ++s) {
      Skin& skin = newSkin(s.key());
      ReadSkinAttachments(s.value(), skin, data, atlas, Member("skins", s.key()));
    }
  } else {
    throw ReadError{"skins", std::string("expects an array, got ") + TypeName(*it)};
  }
  // The default skin first: lookups fall back to it.
  std::stable_partition(data.skins.begin(), data.skins.end(), [](const Skin& s) { return s.name == "default"; });
}

// The curve of key `k` (to the next key): absent linear, "stepped", or Bezier
// control points, four per channel.
void ReadCurve(const json& key, CurveTimeline& t, const std::string& path) {
  auto it = key.find("curve");
  size_t base = t.bezier.size();
  // Room is made for each key, linear and stepped ones too, and filled with zeros. Sample can then
  // find the values of key k at k * 4 * channels without a table of offsets.
  t.bezier.resize(base + static_cast<size_t>(4 * t.channels), 0.f);
  if (it == key.end() || it->is_null()) {
    t.curves.push_back(CurveTimeline::Curve::Linear);
  } else if (it->is_string()) {
    std::string s = it->get<std::string>();
    if (s == "stepped") t.curves.push_back(CurveTimeline::Curve::Stepped);
    else if (s == "linear") t.curves.push_back(CurveTimeline::Curve::Linear);
    else throw ReadError{Member(path, "curve"), "unknown curve \"" + s + "\""};
  } else if (it->is_array()) {
    // With two channels a key holds eight numbers: cx1, cy1, cx2, cy2 for the first channel, then
    // the same four for the second.
    if (it->size() != static_cast<size_t>(4 * t.channels))
      throw ReadError{Member(path, "curve"), "expects " + std::to_string(4 * t.channels) + " Bezier values, got " +
                                                 std::to_string(it->size())};
    for (size_t i = 0; i < it->size(); ++i) {
      const json& v = (*it)[i];
      if (!v.is_number() || !std::isfinite(v.get<double>()))
        throw ReadError{Item(Member(path, "curve"), i), "expects a finite number"};
      t.bezier[base + i] = v.get<float>();
    }
    // Each branch that does not throw adds exactly one curve, so curves stays as long as times.
    // The last key gets one too, though Sample has no segment to use it on.
    t.curves.push_back(CurveTimeline::Curve::Bezier);
  } else {
    throw ReadError{Member(path, "curve"), std::string("expects \"stepped\" or an array, got ") + TypeName(*it)};
  }
}

// Takes the earlier times either from a curve timeline or, when t is null, from a plain vector, so
// one of the two must be given. Call it before the new time is stored, because it compares with
// the last entry.
float ReadKeyTime(const json& key, const CurveTimeline* t, const std::vector<float>* times, const std::string& path) {
  float time = Num(key, "time", 0, path);
  const std::vector<float>& ts = t ? t->times : *times;
  // Sample searches the times by bisection and needs them sorted. Equal times are allowed: at that
  // moment the later key wins, which makes a jump.
  if (!ts.empty() && time < ts.back()) throw ReadError{Member(path, "time"), "keys must be in time order"};
  return time;
}

// Reads a numeric timeline: each key gives `names.size()` values under those names.
CurveTimeline ReadCurveTimeline(const json& keys, const std::vector<const char*>& names, float fallback,
                                const std::string& path) {
  RequireArray(keys, path);
  CurveTimeline t;
  t.channels = static_cast<int>(names.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    std::string kp = Item(path, i);
    const json& key = RequireObject(keys[i], kp);
    t.times.push_back(ReadKeyTime(key, &t, nullptr, kp));
    // A key may leave values out. A "scale" key with only "x" gets the fallback 1 for "y", not the
    // value of the key before.
    for (const char* n : names) t.values.push_back(Num(key, n, fallback, kp));
    ReadCurve(key, t, kp);
  }
  return t;
}

// Same layout as ReadCurveTimeline, but the values of a key come from one hex string, which is
// required: eight digits with alpha, six without.
CurveTimeline ReadColorTimeline(const json& keys, bool rgba, const std::string& path) {
  RequireArray(keys, path);
  CurveTimeline t;
  t.channels = rgba ? 4 : 3;
  for (size_t i = 0; i < keys.size(); ++i) {
    std::string kp = Item(path, i);
    const json& key = RequireObject(keys[i], kp);
    t.times.push_back(ReadKeyTime(key, &t, nullptr, kp));
    Color c = HexColor(RequireStr(key, "color", kp), rgba, Member(kp, "color"));
    // Pushed in the order r, g, b, a, which must match the targets that ReadSlotTimelines sets and
    // the order of the Bezier values.
    t.values.insert(t.values.end(), {c.r, c.g, c.b});
    if (rgba) t.values.push_back(c.a);
    ReadCurve(key, t, kp);
  }
  return t;
}

// The last entry is also the greatest, because ReadKeyTime rejects keys that go back in time.
float LastTime(const std::vector<float>& times) { return times.empty() ? 0.f : times.back(); }

// Reads the timelines of each named bone and sorts their types into the channels they drive.
// Besides adding the timeline, it stretches the duration and marks the channels in keyedBone,
// which ReadAnimations must have sized before.
void ReadBoneTimelines(const json& bones, Animation& anim, const SkeletonData& data, const std::string& path) {
  RequireObject(bones, path);
  for (auto b = bones.begin(); b != bones.end(); ++b) {
    std::string bp = Member(path, b.key());
    int bone = data.FindBone(b.key());
    if (bone < 0) throw ReadError{bp, "unknown bone \"" + b.key() + "\""};
    RequireObject(b.value(), bp);
    for (auto tl = b.value().begin(); tl != b.value().end(); ++tl) {
      const std::string& type = tl.key();
      std::string tp = Member(bp, type);
      BoneTimeline t;
      t.bone = bone;
      if (type == "rotate") {
        t.targets = {kBoneRotation};
        t.curve = ReadCurveTimeline(tl.value(), {"value"}, 0, tp);
      } else if (type == "translate" || type == "scale" || type == "shear") {
        int first = type == "translate" ? kBoneX : type == "scale" ? kBoneScaleX : kBoneShearX;
        // Relies on BoneChannel listing the y channel right after its x channel for translation,
        // scale and shear.
        t.targets = {first, first + 1};
        t.curve = ReadCurveTimeline(tl.value(), {"x", "y"}, type == "scale" ? 1.f : 0.f, tp);
      } else if (type == "translatex" || type == "translatey" || type == "scalex" || type == "scaley" ||
                 type == "shearx" || type == "sheary") {
        bool y = type.back() == 'y';
        // A call to rfind with position 0 tests the start of the string. For "scaley" first is
        // kBoneScaleX and y is true, so the target is kBoneScaleY, and values left out become 1.
        int first = type.rfind("translate", 0) == 0 ? kBoneX : type.rfind("scale", 0) == 0 ? kBoneScaleX : kBoneShearX;
        t.targets = {first + (y ? 1 : 0)};
        t.curve = ReadCurveTimeline(tl.value(), {"value"}, first == kBoneScaleX ? 1.f : 0.f, tp);
      } else {
        continue;  // timelines this player does not drive (inheritance switches and later additions)
      }
      anim.duration = std::max(anim.duration, LastTime(t.curve.times));
      // Flags are only ever set, so two timelines on one bone, such as "translatex" and "rotate",
      // add up.
      for (int target : t.targets) anim.keyedBone[static_cast<size_t>(bone)][static_cast<size_t>(target)] = true;
      anim.bones.push_back(std::move(t));
    }
  }
}

// Works like ReadBoneTimelines but fills two kinds of timeline: attachment names, which switch at
// a key and have no curve, and colours, which are sampled through a CurveTimeline.
void ReadSlotTimelines(const json& slots, Animation& anim, const SkeletonData& data, const std::string& path) {
  RequireObject(slots, path);
  for (auto s = slots.begin(); s != slots.end(); ++s) {
    std::string sp = Member(path, s.key());
    int slot = data.FindSlot(s.key());
    if (slot < 0) throw ReadError{sp, "unknown slot \"" + s.key() + "\""};
    RequireObject(s.value(), sp);
    for (auto tl = s.value().begin(); tl != s.value().end(); ++tl) {
      const std::string& type = tl.key();
      std::string tp = Member(sp, type);
      if (type == "attachment") {
        AttachmentTimeline t;
        t.slot = slot;
        RequireArray(tl.value(), tp);
        for (size_t i = 0; i < tl.value().size(); ++i) {
          std::string kp = Item(tp, i);
          const json& key = RequireObject(tl.value()[i], kp);
          t.times.push_back(ReadKeyTime(key, nullptr, &t.times, kp));
          // A key without a name, or with null, stores an empty string, which means that the slot
          // shows nothing from then on.
          t.names.push_back(Str(key, "name", "", kp));
        }
        anim.duration = std::max(anim.duration, LastTime(t.times));
        anim.keyedAttachment[static_cast<size_t>(slot)] = true;
        anim.attachments.push_back(std::move(t));
        // Attachment timelines are finished at this point; the code below handles colours only.
        continue;
      }
      SlotColorTimeline t;
      t.slot = slot;
      if (type == "rgba") {
        t.targets = {0, 1, 2, 3};
        t.curve = ReadColorTimeline(tl.value(), true, tp);
      } else if (type == "rgb") {
        t.targets = {0, 1, 2};
        t.curve = ReadColorTimeline(tl.value(), false, tp);
      } else if (type == "alpha") {
        // Alpha alone drives channel 3, so it can run beside an "rgb" timeline without either
        // touching the other's channels.
        t.targets = {3};
        t.curve = ReadCurveTimeline(tl.value(), {"value"}, 1, tp);
      } else {
        continue;  // two-colour tinting is not drawn by this player
      }
      anim.duration = std::max(anim.duration, LastTime(t.curve.times));
      for (int target : t.targets) anim.keyedColor[static_cast<size_t>(slot)][static_cast<size_t>(target)] = true;
      anim.colors.push_back(std::move(t));
    }
  }
}

// Each key lists slots moved from their setup place; every other slot keeps
// its relative order in the places left over.
void ReadDrawOrder(const json& keys, Animation& anim, const SkeletonData& data, const std::string& path) {
  RequireArray(keys, path);
  const int count = static_cast<int>(data.slots.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    std::string kp = Item(path, i);
    const json& key = RequireObject(keys[i], kp);
    anim.drawOrder.times.push_back(ReadKeyTime(key, nullptr, &anim.drawOrder.times, kp));
    std::vector<int> order;
    auto offsets = key.find("offsets");
    if (offsets != key.end() && !offsets->is_null()) {
      std::string op = Member(kp, "offsets");
      RequireArray(*offsets, op);
      // The value -1 marks a free place. With four slots and slot 2 moved by -2, slots 0 and 1 go
      // to unchanged, slot 2 takes place 0, and slot 3 goes to unchanged. Filling from the back
      // then gives 2, 0, 1, 3.
      order.assign(static_cast<size_t>(count), -1);
      std::vector<int> unchanged;
      int original = 0;
      for (size_t k = 0; k < offsets->size(); ++k) {
        std::string ep = Item(op, k);
        const json& entry = RequireObject((*offsets)[k], ep);
        std::string name = RequireStr(entry, "slot", ep);
        int slot = data.FindSlot(name);
        if (slot < 0) throw ReadError{Member(ep, "slot"), "unknown slot \"" + name + "\""};
        // The walk over the setup order only goes forward. As original is already past a slot once
        // it has been moved, naming the same slot twice fails here too.
        if (slot < original) throw ReadError{Member(ep, "slot"), "offsets must follow the slot order"};
        while (original != slot) unchanged.push_back(original++);
        int target = original + static_cast<int>(Num(entry, "offset", 0, ep));
        // A place that an earlier entry has taken is refused as well, since overwriting it would
        // lose a slot.
        if (target < 0 || target >= count || order[static_cast<size_t>(target)] != -1)
          throw ReadError{Member(ep, "offset"), "moves slot \"" + name + "\" outside the draw order"};
        order[static_cast<size_t>(target)] = original++;
      }
      while (original < count) unchanged.push_back(original++);
      // The free places and the unchanged slots are equal in number, because each moved slot took
      // one place. Taking both from the back keeps the relative order and lets pop_back do the
      // work.
      for (int k = count - 1; k >= 0; --k)
        if (order[static_cast<size_t>(k)] == -1) {
          order[static_cast<size_t>(k)] = unchanged.back();
          unchanged.pop_back();
        }
    }
    // Without "offsets" the order stays empty, which stands for the setup order; one entry is
    // added per key, in step with the times.
    anim.drawOrder.orders.push_back(std::move(order));
  }
  anim.duration = std::max(anim.duration, LastTime(anim.drawOrder.times));
}

// The latest key time anywhere in an animation, timelines this player skips
// included, so a one-shot completes when its author's tool says it does.
float MaxKeyTime(const json& j) {
  float latest = 0;
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      // Goes by the key alone, at whatever depth it sits, so it needs no knowledge of the timeline
      // types. Starting from 0 means that negative times do not count.
      if (it.key() == "time" && it->is_number()) latest = std::max(latest, it->get<float>());
      else latest = std::max(latest, MaxKeyTime(it.value()));
    }
  } else if (j.is_array()) {
    for (const auto& item : j) latest = std::max(latest, MaxKeyTime(item));
  }
  return latest;
}

void ReadAnimations(const json& root, SkeletonData& data) {
  auto it = root.find("animations");
  if (it == root.end()) return;
  RequireObject(*it, "animations");
  for (auto a = it->begin(); a != it->end(); ++a) {
    std::string path = Member("animations", a.key());
    const json& j = RequireObject(a.value(), path);
    Animation anim;
    anim.name = a.key();
    // Sized and cleared before the timelines are read, because the readers set flags by bone and
    // slot index without growing the vectors.
    anim.keyedBone.assign(data.bones.size(), {});
    anim.keyedColor.assign(data.slots.size(), {});
    anim.keyedAttachment.assign(data.slots.size(), false);
    if (auto b = j.find("bones"); b != j.end()) ReadBoneTimelines(*b, anim, data, Member(path, "bones"));
    if (auto s = j.find("slots"); s != j.end()) ReadSlotTimelines(*s, anim, data, Member(path, "slots"));
    if (auto d = j.find("drawOrder"); d != j.end()) ReadDrawOrder(*d, anim, data, Member(path, "drawOrder"));
    // The readers have only counted the timelines they keep, so the skipped ones are added here.
    anim.duration = std::max(anim.duration, MaxKeyTime(j));
    data.animations.push_back(std::move(anim));
  }
  // FindAnimation does a binary search by name and depends on this order.
  std::sort(data.animations.begin(), data.animations.end(),
            [](const Animation& x, const Animation& y) { return x.name < y.name; });
}

// The Bezier segment's value at `time`: solve x(s) = time for s (x is
// monotonic once the control times are kept inside the segment), then y(s).
float BezierAt(float time, float t0, float v0, const float* cp, float t1, float v1) {
  // Clamping keeps x(s) from turning back, which the bisection below relies on. Only the times are
  // clamped; the control values may lie outside v0..v1, so a curve can overshoot. std::clamp needs
  // t0 <= t1, and Sample comes here only when t1 is greater.
  float cx1 = std::clamp(cp[0], t0, t1), cx2 = std::clamp(cp[2], t0, t1);
  float lo = 0, hi = 1, s = 0.5f;
  // Bisection on s: each step halves the range, and thirty steps take it below what a float near 1
  // can tell apart. The fixed count also bounds the cost.
  for (int i = 0; i < 30; ++i) {
    s = (lo + hi) / 2;
    float u = 1 - s;
    float x = u * u * u * t0 + 3 * u * u * s * cx1 + 3 * u * s * s * cx2 + s * s * s * t1;
    if (x < time) lo = s;
    else hi = s;
  }
  s = (lo + hi) / 2;
  float u = 1 - s;
  return u * u * u * v0 + 3 * u * u * s * cp[1] + 3 * u * s * s * cp[3] + s * s * s * v1;
}

}  // namespace

// Finds the segment that holds the time and blends its two keys channel by channel. The caller's
// out needs room for `channels` floats and is left untouched when the result is false.
bool CurveTimeline::Sample(float time, float* out) const {
  if (times.empty() || time < times.front()) return false;
  const size_t n = static_cast<size_t>(channels);
  // The last key at or before `time`.
  size_t k = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
  const float* v = &values[k * n];
  // After the last key its values are held. Testing this first also keeps the code below from
  // reading a key past the end.
  if (k + 1 >= times.size() || curves[k] == Curve::Stepped) {
    std::copy(v, v + n, out);
    return true;
  }
  const float t0 = times[k], t1 = times[k + 1];
  const float* next = &values[(k + 1) * n];
  if (curves[k] == Curve::Linear || t1 <= t0) {
    // With keys at 0 and 2 holding 10 and 20, time 0.5 gives f = 0.25 and the value 12.5.
    float f = t1 > t0 ? (time - t0) / (t1 - t0) : 1.f;
    for (size_t c = 0; c < n; ++c) out[c] = v[c] + (next[c] - v[c]) * f;
    return true;
  }
  // Key k owns 4 * n Bezier values and channel c the four from c * 4 on, as ReadCurve laid them
  // out.
  for (size_t c = 0; c < n; ++c) out[c] = BezierAt(time, t0, v[c], &bezier[k * 4 * n + c * 4], t1, next[c]);
  return true;
}

// Null for a slot out of range as well as for an unknown name. The pointer refers into this skin's
// map, so it must not be kept longer than the skin.
const Attachment* Skin::Find(int slot, const std::string& name) const {
  if (slot < 0 || static_cast<size_t>(slot) >= attachments.size()) return nullptr;
  const auto& bySlot = attachments[static_cast<size_t>(slot)];
  auto it = bySlot.find(name);
  return it == bySlot.end() ? nullptr : &it->second;
}

// A linear search; the readers reject duplicate names, so there is one match at most. The callers
// here test for -1 before they use the index.
int SkeletonData::FindBone(const std::string& n) const {
  for (const auto& b : bones)
    if (b.name == n) return b.index;
  return -1;
}

int SkeletonData::FindSlot(const std::string& n) const {
  for (const auto& s : slots)
    if (s.name == n) return s.index;
  return -1;
}

const Skin* SkeletonData::FindSkin(const std::string& n) const {
  for (const auto& s : skins)
    if (s.name == n) return &s;
  return nullptr;
}

const Skin* SkeletonData::DefaultSkin() const { return FindSkin("default"); }

// Finds the first name that is not less than n, then checks that it is equal; for a name past the
// last one the end test comes first and prevents a read beyond the vector.
const Animation* SkeletonData::FindAnimation(const std::string& n) const {
  auto it = std::lower_bound(animations.begin(), animations.end(), n,
                             [](const Animation& a, const std::string& key) { return a.name < key; });
  return it != animations.end() && it->name == n ? &*it : nullptr;
}

// Leaves data->atlas unset, so the caller has to keep the atlas alive for as long as the regions
// are used. The error text is written only on failure.
std::shared_ptr<SkeletonData> ParseSkeletonJson(const std::string& text, const std::string& fileName,
                                                const Atlas* atlas, std::string& error) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& e) {
    error = fileName + ": not valid JSON at byte " + std::to_string(e.byte) + ": " + e.what();
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  data->name = fileName;
  try {
    RequireObject(root, "(top level)");
    if (auto s = root.find("skeleton"); s != root.end()) {
      const json& info = RequireObject(*s, "skeleton");
      data->hash = Str(info, "hash", "", "skeleton");
      data->imagesPath = Str(info, "images", "", "skeleton");
      data->x = Num(info, "x", 0, "skeleton");
      data->y = Num(info, "y", 0, "skeleton");
      data->width = Num(info, "width", 0, "skeleton");
      data->height = Num(info, "height", 0, "skeleton");
    }
    // The order is fixed: slots look up bones, skins are sized by the slots, and animations look
    // up both.
    ReadBones(root, *data);
    if (data->bones.empty()) throw ReadError{"bones", "a skeleton needs at least one bone"};
    ReadSlots(root, *data);
    ReadSkins(root, *data, atlas);
    ReadAnimations(root, *data);
  } catch (const ReadError& e) {
    error = fileName + ": " + e.path + ": " + e.message;
    return nullptr;
  } catch (const json::exception& e) {
    // Catches what the JSON library itself throws while values are read. ReadError is not derived
    // from it and has its own handler above.
    error = fileName + ": " + e.what();
    return nullptr;
  }
  return data;
}

}  // namespace hemline
