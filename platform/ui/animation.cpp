/*
 * Parses JSON keyframe clips, samples them onto a tree of game objects, and runs the component
 * that advances their playback. LoadAnimationClip reads a file and caches the parsed clip, which
 * is const and shared between players. A player stores clips by name; Play and Update pick one,
 * move time_ and pass it to SampleClip. SampleClip finds each track's target by path, blends the
 * two keys around the time with ApplyCurve and writes the result through Apply. Sampling relies on
 * the parser having sorted the keys by time.
 */
#include "platform/ui/animation.h"
#include "platform/core/content_path.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/text_files.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(AnimationPlayer);

using nlohmann::json;

// Input outside 0..1 is clamped first, so no curve overshoots. At t = 0.5 the results are 0.25 for
// EaseIn, 0.75 for EaseOut and 0.5 for EaseInOut.
float ApplyCurve(AnimCurve curve, float t) {
  t = std::clamp(t, 0.f, 1.f);
  switch (curve) {
    case AnimCurve::Linear: return t;
    // Stays 0 even at t = 1, so the earlier key's value holds for the whole segment; the jump
    // happens when SampleClip moves on to the next key.
    case AnimCurve::Step: return 0;
    case AnimCurve::EaseIn: return t * t;
    case AnimCurve::EaseOut: return 1 - (1 - t) * (1 - t);
    case AnimCurve::EaseInOut: return t * t * (3 - 2 * t);
  }
  return t;
}

namespace {

// How many floats a key of this property carries, which the parser uses to check the value's
// shape. Sprite has 0 because its value is kept in the key's text.
int Components(AnimProperty p) {
  switch (p) {
    case AnimProperty::Position:
    case AnimProperty::Size:
    case AnimProperty::Scale: return 2;
    case AnimProperty::Color: return 4;
    case AnimProperty::Rotation:
    case AnimProperty::Opacity:
    case AnimProperty::FillAmount:
    case AnimProperty::Active: return 1;
    case AnimProperty::Sprite: return 0;
  }
  return 0;
}

// Matching is exact and case-sensitive, and `out` is left untouched when the name is unknown.
bool ParseProperty(const std::string& s, AnimProperty& out) {
  static const std::pair<const char*, AnimProperty> kNames[] = {
      {"position", AnimProperty::Position},     {"size", AnimProperty::Size},     {"scale", AnimProperty::Scale},
      {"rotation", AnimProperty::Rotation},     {"color", AnimProperty::Color},   {"opacity", AnimProperty::Opacity},
      {"fillAmount", AnimProperty::FillAmount}, {"active", AnimProperty::Active}, {"sprite", AnimProperty::Sprite}};
  for (auto& [name, p] : kNames)
    if (s == name) {
      out = p;
      return true;
    }
  return false;
}

bool ParseCurve(const std::string& s, AnimCurve& out) {
  static const std::pair<const char*, AnimCurve> kNames[] = {{"linear", AnimCurve::Linear},
                                                             {"step", AnimCurve::Step},
                                                             {"easeIn", AnimCurve::EaseIn},
                                                             {"easeOut", AnimCurve::EaseOut},
                                                             {"easeInOut", AnimCurve::EaseInOut}};
  for (auto& [name, c] : kNames)
    if (s == name) {
      out = c;
      return true;
    }
  return false;
}

// Writes one sampled value to the target. `v` always has four floats, of which each property reads
// only its own leading ones; `text` matters to Sprite alone. A target without the needed Image or
// Text is silently skipped.
void Apply(const AnimationTrack& track, GameObject& target, const float v[4], const std::string* text) {
  auto& rt = target.rectTransform();
  switch (track.property) {
    case AnimProperty::Position: rt.anchoredPosition = {v[0], v[1]}; break;
    case AnimProperty::Size: rt.sizeDelta = {v[0], v[1]}; break;
    case AnimProperty::Scale: rt.localScale = {v[0], v[1]}; break;
    case AnimProperty::Rotation: rt.localRotation = v[0]; break;
    case AnimProperty::Color:
      if (auto* img = target.GetComponent<Image>()) img->color = {v[0], v[1], v[2], v[3]};
      if (auto* txt = target.GetComponent<Text>()) txt->color = {v[0], v[1], v[2], v[3]};
      break;
    case AnimProperty::Opacity: {
      auto* g = target.GetComponent<CanvasGroup>();
      // Added on the first sample that needs it and found again by later ones, so at most one is
      // added per object.
      if (!g) g = target.AddComponent<CanvasGroup>();
      g->alpha = v[0];
      break;
    }
    case AnimProperty::FillAmount:
      if (auto* img = target.GetComponent<Image>()) img->fillAmount = v[0];
      break;
    case AnimProperty::Active:
      // The value is a float, 1 for true and 0 for false, hence the 0.5 threshold. Comparing first
      // means SetActive runs on a change and not on every frame.
      if (target.activeSelf() != (v[0] >= 0.5f)) target.SetActive(v[0] >= 0.5f);
      break;
    case AnimProperty::Sprite:
      // A track is applied on each sample, so the path comparison keeps SetSprite from being
      // called again for a picture already set.
      if (auto* img = target.GetComponent<Image>(); img && text && img->spritePath() != *text) img->SetSprite(*text);
      break;
  }
}

}  // namespace

// Stops at the first problem and returns null, with `error` naming the track and key by zero-based
// index, such as "track 0 key 2: unknown curve". A partly built clip is never returned.
std::shared_ptr<const AnimationClip> ParseAnimationClip(std::string_view text, std::string& error) {
  // The false argument turns exceptions off, so malformed text comes back as a discarded value
  // that the next check catches.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  if (auto it = doc.find("name"); it != doc.end() && it->is_string()) clip->name = it->get<std::string>();
  if (auto it = doc.find("loop"); it != doc.end() && it->is_boolean()) clip->loop = it->get<bool>();
  auto tracks = doc.find("tracks");
  if (tracks == doc.end() || !tracks->is_array()) {
    error = "\"tracks\" must be an array";
    return nullptr;
  }
  float lastKey = 0;
  for (size_t ti = 0; ti < tracks->size(); ++ti) {
    const json& t = (*tracks)[ti];
    const std::string where = "track " + std::to_string(ti);
    AnimationTrack track;
    if (!t.is_object()) {
      error = where + ": must be an object";
      return nullptr;
    }
    if (auto it = t.find("path"); it != t.end() && it->is_string()) track.path = it->get<std::string>();
    std::string property = t.value("property", std::string());
    if (!ParseProperty(property, track.property)) {
      error = where + ": unknown property \"" + property + "\"";
      return nullptr;
    }
    auto keys = t.find("keys");
    if (keys == t.end() || !keys->is_array() || keys->empty()) {
      error = where + ": \"keys\" must be a non-empty array";
      return nullptr;
    }
    const int n = Components(track.property);
    for (size_t ki = 0; ki < keys->size(); ++ki) {
      const json& k = (*keys)[ki];
      const std::string kw = where + " key " + std::to_string(ki);
      AnimationKey key;
      if (!k.is_object() || !k.contains("time") || !k["time"].is_number() || !k.contains("value")) {
        error = kw + ": needs a numeric \"time\" and a \"value\"";
        return nullptr;
      }
      key.time = k["time"].get<float>();
      const json& v = k["value"];
      if (track.property == AnimProperty::Sprite) {
        if (!v.is_string()) return error = kw + ": a sprite value is a path", nullptr;
        key.text = v.get<std::string>();
        // Marking the key as Step here also makes the curve check below skip it, so a "curve"
        // given on a sprite or active key is ignored.
        key.curve = AnimCurve::Step;
      } else if (track.property == AnimProperty::Active) {
        if (!v.is_boolean()) return error = kw + ": an active value is true or false", nullptr;
        key.value[0] = v.get<bool>() ? 1.f : 0.f;
        key.curve = AnimCurve::Step;
      } else if (n == 1) {
        if (!v.is_number()) return error = kw + ": value must be a number", nullptr;
        key.value[0] = v.get<float>();
      } else {
        bool okColor = n == 4 && v.is_array() && v.size() == 3;  // colours may leave out alpha
        if (!v.is_array() || (static_cast<int>(v.size()) != n && !okColor))
          return error = kw + ": value must be an array of " + std::to_string(n) + " numbers", nullptr;
        // Alpha defaults to opaque: [1, 0, 0] becomes 1, 0, 0, 1, while a fourth number overwrites
        // it in the loop. For two-number properties this element is not read when the value is
        // applied.
        key.value[3] = 1;
        for (size_t i = 0; i < v.size(); ++i) {
          if (!v[i].is_number()) return error = kw + ": value must hold numbers", nullptr;
          key.value[i] = v[i].get<float>();
        }
      }
      if (auto c = k.find("curve"); c != k.end() && key.curve != AnimCurve::Step) {
        if (!c->is_string() || !ParseCurve(c->get<std::string>(), key.curve))
          return error = kw + ": unknown curve", nullptr;
      }
      lastKey = std::max(lastKey, key.time);
      track.keys.push_back(std::move(key));
    }
    // SampleClip's binary search needs this order. Being stable, the sort keeps keys of equal time
    // in file order, so two keys at 0.2 make an instant jump: from 0.2 on, the later one counts.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    clip->tracks.push_back(std::move(track));
  }
  clip->length = lastKey;
  // An explicit length wins over the last key's time, whether shorter or longer, and a negative
  // one becomes 0. A longer length holds the final values before the clip ends or loops.
  if (auto it = doc.find("length"); it != doc.end() && it->is_number()) clip->length = std::max(0.f, it->get<float>());
  return clip;
}

// The cache key is the full file name, so the same path under another content root is a separate
// entry. Failures are not cached, so a later call tries the file again.
std::shared_ptr<const AnimationClip> LoadAnimationClip(const std::string& path, std::string* error) {
  static std::map<std::string, std::shared_ptr<const AnimationClip>> cache;
  if (!Engine::HasCurrent() || !IsContentPath(path)) {
    if (error) *error = "no engine or a bad path";
    return nullptr;
  }
  const std::string file = Engine::Current().layouts().contentRoot() + "/" + path + ".json";
  if (auto it = cache.find(file); it != cache.end()) return it->second;
  std::string text;
  if (!ReadFile(file, text)) {
    if (error) *error = file + ": cannot read";
    return nullptr;
  }
  std::string why;
  auto parsed = ParseAnimationClip(text, why);
  if (!parsed) {
    if (error) *error = file + ": " + why;
    return nullptr;
  }
  if (parsed->name.empty()) {
    auto named = std::make_shared<AnimationClip>(*parsed);
    // The parsed clip is const, so the name is set on a copy. Without a slash, find_last_of gives
    // npos, and npos + 1 wraps to 0, which keeps the whole path.
    named->name = path.substr(path.find_last_of('/') + 1);
    parsed = named;
  }
  cache[file] = parsed;
  return parsed;
}

// Depends only on `time` and not on earlier samples, so it can be called with times in any order.
// Targets are looked up anew on each call, and a track whose object is not found is skipped.
void SampleClip(const AnimationClip& clip, GameObject& root, float time) {
  for (const AnimationTrack& track : clip.tracks) {
    GameObject* target = track.path.empty() ? &root : root.Find(track.path);
    if (!target || track.keys.empty()) continue;
    const auto& keys = track.keys;
    // The last key at or before `time`, and the one after it.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey& k) { return t < k.time; });
    // Before the first key its value already applies; past the last key, the last value holds.
    if (next == keys.begin()) {
      Apply(track, *target, keys.front().value, &keys.front().text);
      continue;
    }
    const AnimationKey& a = *(next - 1);
    if (next == keys.end()) {
      Apply(track, *target, a.value, &a.text);
      continue;
    }
    const AnimationKey& b = *next;
    float span = b.time - a.time;
    // The curve comes from the earlier key. With scale 0.8 at 0, easeOut, and 1 at 0.3, time 0.15
    // gives progress 0.5, shaped to 0.75, so the scale is 0.8 + 0.2 * 0.75 = 0.95.
    float t = ApplyCurve(a.curve, span > 0 ? (time - a.time) / span : 1);
    float v[4];
    for (int i = 0; i < 4; ++i) v[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
    Apply(track, *target, v, &a.text);
  }
}

// A null clip is ignored. Reusing a name replaces the clip, but firstClip_ keeps the first name
// ever added, which is the one Start plays.
void AnimationPlayer::AddClip(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  if (firstClip_.empty()) firstClip_ = name;
  clips_[name] = std::move(clip);
}

// The pointer is owned by clips_, so it should not be kept across an AddClip that may replace the
// same name.
const AnimationClip* AnimationPlayer::GetClip(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second.get();
}

std::vector<std::string> AnimationPlayer::clipNames() const {
  std::vector<std::string> out;
  for (auto& [name, c] : clips_) out.push_back(name);
  return out;
}

// Restarts from 0 even when the same clip is already playing. An unknown name leaves the current
// playback as it was.
bool AnimationPlayer::Play(const std::string& name) {
  const AnimationClip* clip = GetClip(name);
  if (!clip) return false;
  current_ = name;
  time_ = 0;
  playing_ = true;
  SampleClip(*clip, *gameObject(), 0);
  return true;
}

// Objects keep their last sampled values and onClipEnd is not called. Play starts over from 0, so
// this is not a pause.
void AnimationPlayer::Stop() { playing_ = false; }

void AnimationPlayer::Update(float dt) {
  if (!playing_) return;
  const AnimationClip* clip = GetClip(current_);
  if (!clip) {
    playing_ = false;
    return;
  }
  time_ += unscaledTime ? engine().unscaledDeltaTime() : dt;
  if (clip->loop) {
    // The remainder is kept, so looping does not drift: with length 0.3, time 0.35 becomes 0.05. A
    // zero length is skipped because fmod by 0 gives NaN.
    if (clip->length > 0) time_ = std::fmod(time_, clip->length);
    SampleClip(*clip, *gameObject(), time_);
    return;
  }
  if (time_ >= clip->length) {
    // Clamping makes the final sample land exactly on the end, however long the last frame was.
    time_ = clip->length;
    SampleClip(*clip, *gameObject(), time_);
    // Cleared before the callbacks so that one of them can Play another clip and have it keep
    // running. The name is copied because Play overwrites current_, and the list because a
    // callback may change it.
    playing_ = false;
    const std::string ended = current_;
    auto copy = onClipEnd;
    for (auto& f : copy)
      if (f) f(ended);
    return;
  }
  SampleClip(*clip, *gameObject(), time_);
}

void AnimationPlayer::ReadProperties(PropertyReader& props) {
  props.Get("playAutomatically", playAutomatically);
  props.Get("unscaledTime", unscaledTime);
  std::vector<std::string> paths;
  if (props.Get("clips", paths)) {
    clipPaths_ = paths;
    for (const std::string& path : paths) {
      std::string error;
      auto clip = LoadAnimationClip(path, &error);
      if (!clip) {
        // A clip that fails to load is reported and skipped, and the remaining ones still load.
        props.Error("clip " + path + ": " + error);
        continue;
      }
      AddClip(path.substr(path.find_last_of('/') + 1), clip);
    }
  }
}

// The clips themselves are shared with the source, not duplicated. Playback state and onClipEnd
// are not carried over, so the copy begins stopped and without listeners.
void AnimationPlayer::OnInstantiated(const Component& source) {
  const auto& o = static_cast<const AnimationPlayer&>(source);
  clips_ = o.clips_;  // clips added by code travel with the copy
  firstClip_ = o.firstClip_;
  playAutomatically = o.playAutomatically;
  unscaledTime = o.unscaledTime;
}

void AnimationPlayer::Start() {
  // A clip that code started before Start ran is left playing.
  if (playAutomatically && !playing_ && !firstClip_.empty())
    Play(clips_.count(firstClip_) ? firstClip_ : clips_.begin()->first);
}

}  // namespace hemline
