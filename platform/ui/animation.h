#pragma once
// Keyframe animation. A clip file (JSON, addressed by path without extension
// like "Animation/Popup/OpenPopup") holds tracks; each track animates one
// property of the object at "path" below the player's object ("" = itself):
//
//   {"loop": false, "length": 0.3,
//    "tracks": [{"path": "BG", "property": "scale",
//                "keys": [{"time": 0, "value": [0.8, 0.8], "curve": "easeOut"},
//                         {"time": 0.3, "value": [1, 1]}]}]}
//
// Properties: "position" (anchored, [x, y]), "size" ([w, h] of sizeDelta),
// "scale" ([x, y]), "rotation" (degrees), "color" ([r, g, b, a] of the Image
// or Text), "opacity" (the CanvasGroup's alpha; one is added when missing),
// "fillAmount" (Image), "active" (true/false), "sprite" (picture path).
// A key's "curve" shapes the segment up to the next key: "linear" (default),
// "step", "easeIn", "easeOut", "easeInOut". Booleans and sprites always step.
//
// AnimationPlayer properties: "clips" (paths; each is named by its last path
// part), "playAutomatically" (the first clip plays on start), "unscaledTime".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace hemline {

enum class AnimCurve { Linear, Step, EaseIn, EaseOut, EaseInOut };
enum class AnimProperty { Position, Size, Scale, Rotation, Color, Opacity, FillAmount, Active, Sprite };

struct AnimationKey {
  float time = 0;
  float value[4] = {0, 0, 0, 0};
  std::string text;  // sprite path
  AnimCurve curve = AnimCurve::Linear;
};

struct AnimationTrack {
  std::string path;
  AnimProperty property = AnimProperty::Position;
  std::vector<AnimationKey> keys;  // sorted by time
};

struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
};

// Null with `error` set when the text is not a valid clip.
std::shared_ptr<const AnimationClip> ParseAnimationClip(std::string_view json, std::string& error);
// Reads "<content root>/<path>.json" of the current engine, cached per path; null when missing or invalid.
std::shared_ptr<const AnimationClip> LoadAnimationClip(const std::string& path, std::string* error = nullptr);
// Applies every track of `clip` at `time` to the objects below `root`.
void SampleClip(const AnimationClip& clip, GameObject& root, float time);
// The shaped 0..1 progress of a segment.
float ApplyCurve(AnimCurve curve, float t);

class AnimationPlayer : public Component {
 public:
  bool playAutomatically = false;
  bool unscaledTime = false;
  // Called with the clip's name when a clip that does not loop reaches its end.
  std::vector<std::function<void(const std::string&)>> onClipEnd;

  void AddClip(const std::string& name, std::shared_ptr<const AnimationClip> clip);
  const AnimationClip* GetClip(const std::string& name) const;
  bool HasClip(const std::string& name) const { return GetClip(name) != nullptr; }
  std::vector<std::string> clipNames() const;

  // Starts `name` from its beginning (its first frame is applied at once). False when unknown.
  bool Play(const std::string& name);
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsPlaying(const std::string& name) const { return playing_ && current_ == name; }
  const std::string& currentClip() const { return current_; }
  float time() const { return time_; }

  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void Start() override;
  void Update(float dt) override;

 private:
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
  std::vector<std::string> clipPaths_;
  std::string firstClip_;
  std::string current_;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace hemline
