#pragma once
// Plays named animations on numbered tracks. Each track has a current entry
// and a queue; a new entry mixes in from the one it replaces over the mix
// duration (per pair of animations, or the default). Tracks apply in index
// order, so a higher track's keys win over a lower one's (face over idle).
// A non-looping entry that reaches its end holds its last frame until
// replaced or cleared.
//
// Events are delivered to `listener` after the call that caused them (Update,
// SetAnimation, ClearTrack...) has finished, so a listener may start other
// animations.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/skeleton_data.h"

namespace hemline {

class Skeleton;

struct TrackEntry {
  const Animation* animation = nullptr;  // null: the empty animation (keys nothing)
  int track = 0;
  bool loop = false;
  float trackTime = 0;  // seconds since the entry started, scaled
  float timeScale = 1;
  float delay = 0;  // queued entries: start once the previous entry's trackTime reaches this
  float mixDuration = 0;
  float mixTime = 0;
  std::shared_ptr<TrackEntry> mixingFrom;  // the entry being mixed out (itself maybe mixing); null once done
  int completions = 0;

  const std::string& AnimationName() const;
  float Duration() const { return animation ? animation->duration : 0.f; }
  // The time within the animation: wrapped when looping, held at the end otherwise.
  float AnimationTime() const;
  bool IsComplete() const { return completions > 0; }
};

struct AnimationEvent {
  enum class Type { Start, Complete, End };
  Type type = Type::Start;
  int track = 0;
  std::string animation;
  std::shared_ptr<const TrackEntry> entry;
};

// Applies `animation` at `time` onto the skeleton's current pose with weight
// `alpha` (1 replaces, 0.5 goes half way). Attachment and draw-order keys are
// not blended: they apply when `discrete` is set.
void ApplyAnimation(const Animation& animation, Skeleton& skeleton, float time, float alpha, bool discrete);

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  float timeScale = 1;
  float defaultMix = 0;  // seconds
  std::function<void(const AnimationEvent&)> listener;

  void SetMix(const std::string& from, const std::string& to, float seconds);
  float GetMix(const Animation* from, const Animation* to) const;

  // Replaces the track's current entry (mixing from it) and drops its queue.
  // Null when the skeleton has no animation of that name (the track is unchanged).
  std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
  // Queues after the track's last entry. `delay` > 0: seconds after that entry
  // starts; <= 0: when it completes (its current loop, for a looping one), less
  // the mix duration, plus `delay`.
  std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  // Mixes the track out to the pose below it over `mixDuration`.
  std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
  void ClearTrack(int track);
  void ClearTracks();

  std::shared_ptr<const TrackEntry> GetCurrent(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  // Advances every track by `dt` seconds (times timeScale).
  void Update(float dt);
  // Poses `skeleton` from its current values (ResetPose first for a fresh frame).
  void Apply(Skeleton& skeleton) const;

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
  };
  Track& TrackAt(int index);
  std::shared_ptr<TrackEntry> NewEntry(int track, const Animation* animation, bool loop, const TrackEntry* previous);
  void StartEntry(Track& track, std::shared_ptr<TrackEntry> entry);
  void ApplyEntry(const TrackEntry& entry, Skeleton& skeleton) const;
  void Emit(AnimationEvent::Type type, const std::shared_ptr<TrackEntry>& entry);
  void Deliver();

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::map<std::pair<std::string, std::string>, float> mixes_;
  std::vector<AnimationEvent> pending_;
  bool delivering_ = false;
  // Scratch for mixing (base pose of a track before it applies).
  mutable std::vector<std::array<float, kBoneChannels>> baseBones_;
  mutable std::vector<Color> baseColors_;
};

}  // namespace hemline
