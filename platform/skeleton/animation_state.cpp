/*
 * Turns named animations into a skeleton pose, one playing entry per track plus a queue behind it.
 * Starting an entry links the one it replaces beneath it through `mixingFrom`, so a running mix is
 * a chain of entries from newest to oldest. Update moves the clocks along those chains, drops
 * finished mixes and starts queued entries; Apply then walks the tracks in index order and blends
 * each chain from its oldest entry up. Events collect in `pending_` while state changes and reach
 * the listener once the tracks are consistent again.
 */
#include "platform/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "platform/skeleton/skeleton.h"

namespace hemline {
namespace {

// Rotation moves the short way round.
float Wrap180(float degrees) {
  // fmod keeps the sign and leaves a value strictly between -360 and 360, so a single correction
  // below is enough: 270 becomes -90.
  degrees = std::fmod(degrees, 360.f);
  if (degrees > 180) degrees -= 360;
  if (degrees < -180) degrees += 360;
  return degrees;
}

float BlendChannel(int channel, float from, float to, float alpha) {
  // From 170 to -170 the plain difference is -340, which wraps to 20, so half way is 180 and not
  // 0. The result may leave the -180..180 range.
  if (channel == kBoneRotation) return from + Wrap180(to - from) * alpha;
  return from + (to - from) * alpha;
}

float* ColorChannel(Color& c, int i) { return i == 0 ? &c.r : i == 1 ? &c.g : i == 2 ? &c.b : &c.a; }

// Index of the last key at or before `time`; -1 before the first.
int KeyAt(const std::vector<float>& times, float time) {
  // Needs `times` in ascending order. Of several keys at the same time the last one counts: for 0,
  // 1, 1, 2 at time 1 this gives index 2.
  return static_cast<int>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
}

// Counts the entries in a mix chain, the newest included.
constexpr int kMaxMixDepth = 4;

const std::string& EmptyName() {
  static const std::string empty = "<empty>";
  return empty;
}

}  // namespace

const std::string& TrackEntry::AnimationName() const { return animation ? animation->name : EmptyName(); }

float TrackEntry::AnimationTime() const {
  float d = Duration();
  // A zero length must not reach fmod below, which would return NaN. Negative times pass through
  // here and in the cases below, so they stay before the start.
  if (d <= 0) return trackTime < 0 ? trackTime : 0.f;
  if (loop) return std::fmod(trackTime, d);
  return std::min(trackTime, d);
}

void ApplyAnimation(const Animation& animation, Skeleton& skeleton, float time, float alpha, bool discrete) {
  float values[4];
  auto& bones = skeleton.bones();
  for (const BoneTimeline& t : animation.bones) {
    // A timeline with no sample for this time leaves the pose as it is.
    if (!t.curve.Sample(time, values)) continue;
    Bone& bone = bones[static_cast<size_t>(t.bone)];
    for (size_t i = 0; i < t.targets.size(); ++i) {
      int ch = t.targets[i];
      // With a setup rotation of 30 a key of 10 aims at 40; with a setup scale of 2 a key of 1.5
      // aims at 3.
      float setup = bone.data->local[static_cast<size_t>(ch)];
      // Keys are relative to the setup pose; scale keys multiply it.
      float target = (ch == kBoneScaleX || ch == kBoneScaleY) ? setup * values[i] : setup + values[i];
      float& local = bone.local[static_cast<size_t>(ch)];
      local = BlendChannel(ch, local, target, alpha);
    }
  }
  auto& slots = skeleton.slots();
  for (const SlotColorTimeline& t : animation.colors) {
    if (!t.curve.Sample(time, values)) continue;
    Color& c = slots[static_cast<size_t>(t.slot)].color;
    for (size_t i = 0; i < t.targets.size(); ++i) {
      // Colour keys are absolute, unlike bone keys: the setup colour plays no part here.
      float* v = ColorChannel(c, t.targets[i]);
      *v += (values[i] - *v) * alpha;
    }
  }
  if (!discrete) return;
  for (const AttachmentTimeline& t : animation.attachments) {
    int k = KeyAt(t.times, time);
    // Before its first key a timeline leaves the attachment that is already posed.
    if (k < 0) continue;
    skeleton.PoseAttachment(t.slot, &t.names[static_cast<size_t>(k)]);
  }
  if (int k = KeyAt(animation.drawOrder.times, time); k >= 0) {
    const auto& order = animation.drawOrder.orders[static_cast<size_t>(k)];
    auto& drawOrder = skeleton.drawOrder();
    // An empty order stands for the setup order, in which slot i is drawn at place i.
    if (order.empty()) {
      for (size_t i = 0; i < drawOrder.size(); ++i) drawOrder[i] = static_cast<int>(i);
    } else {
      drawOrder = order;
    }
  }
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void AnimationState::SetMix(const std::string& from, const std::string& to, float seconds) {
  // The pair is directional: a mix from walk to run says nothing about run to walk.
  mixes_[{from, to}] = std::max(0.f, seconds);
}

float AnimationState::GetMix(const Animation* from, const Animation* to) const {
  // The empty animation is a null pointer here, so mixes to or from it take the default.
  if (from && to)
    if (auto it = mixes_.find({from->name, to->name}); it != mixes_.end()) return it->second;
  return defaultMix;
}

AnimationState::Track& AnimationState::TrackAt(int index) {
  if (index < 0) index = 0;
  // Growing the vector can move the tracks, so a Track reference taken earlier is invalid after
  // this call.
  if (static_cast<size_t>(index) >= tracks_.size()) tracks_.resize(static_cast<size_t>(index) + 1);
  return tracks_[static_cast<size_t>(index)];
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const Animation* animation, bool loop,
                                                     const TrackEntry* previous) {
  auto entry = std::make_shared<TrackEntry>();
  entry->track = track;
  entry->animation = animation;
  entry->loop = loop;
  // The first entry on a track has nothing to mix from and starts at full weight.
  entry->mixDuration = previous ? GetMix(previous->animation, animation) : 0.f;
  return entry;
}

void AnimationState::StartEntry(Track& track, std::shared_ptr<TrackEntry> entry) {
  std::shared_ptr<TrackEntry> previous = std::move(track.current);
  if (previous) {
    // End of the old entry is queued before Start of the new one, and the listener sees them in
    // that order.
    Emit(AnimationEvent::Type::End, previous);
    // An interrupted mix goes on underneath the new one, so nothing jumps;
    // past a few levels the oldest is dropped.
    if (entry->mixDuration > 0) {
      int depth = 1;
      for (TrackEntry* e = previous.get(); e->mixingFrom; e = e->mixingFrom.get())
        if (++depth >= kMaxMixDepth) {
          // The count starts at 1 for the new entry. If `previous` already heads a chain of four,
          // the link below its third entry is cut, which leaves four with the new one on top.
          e->mixingFrom.reset();
          break;
        }
      entry->mixingFrom = std::move(previous);
    } else {
      // A caller or the queued End event may still hold the old entry; cutting its link frees the
      // chain beneath it anyway.
      previous->mixingFrom.reset();
    }
  }
  entry->mixTime = 0;
  track.current = entry;
  Emit(AnimationEvent::Type::Start, entry);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, const std::string& name, bool loop) {
  const Animation* animation = data_->FindAnimation(name);
  if (!animation) return nullptr;
  Track& track = TrackAt(trackIndex);
  track.queue.clear();
  // Asking for the animation that is already playing makes a fresh entry too, so it restarts from
  // time 0.
  auto entry = NewEntry(trackIndex, animation, loop, track.current.get());
  StartEntry(track, entry);
  // The listener can run in here and start something else, so the returned entry may no longer be
  // the current one.
  Deliver();
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex, const std::string& name, bool loop,
                                                         float delay) {
  const Animation* animation = data_->FindAnimation(name);
  if (!animation) return nullptr;
  Track& track = TrackAt(trackIndex);
  // Delay and mix are worked out against the entry that will be playing just before this one,
  // which may itself still be queued.
  TrackEntry* last = !track.queue.empty() ? track.queue.back().get() : track.current.get();
  auto entry = NewEntry(trackIndex, animation, loop, last);
  if (!last) {
    StartEntry(track, entry);
    Deliver();
    return entry;
  }
  if (delay <= 0) {
    float d = last->Duration();
    float end = d;
    // End of the loop now playing: with a length of 2 and a track time of 5 it is 2 * (2 + 1) = 6.
    // A mix of 0.5 and a delay of 0 then start the new entry at 5.5, so the mix finishes as the
    // loop does.
    if (last->loop && d > 0) end = d * (std::floor(last->trackTime / d) + 1);
    delay = std::max(0.f, end - entry->mixDuration + delay);
  }
  entry->delay = delay;
  track.queue.push_back(entry);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int trackIndex, float mixDuration) {
  Track& track = TrackAt(trackIndex);
  track.queue.clear();
  auto entry = NewEntry(trackIndex, nullptr, false, track.current.get());
  // Overrides the looked-up mix, and has to come before StartEntry, which reads it to decide
  // whether the old entry is kept for mixing.
  entry->mixDuration = std::max(0.f, mixDuration);
  StartEntry(track, entry);
  Deliver();
  return entry;
}

void AnimationState::ClearTrack(int trackIndex) {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
  Track& track = tracks_[static_cast<size_t>(trackIndex)];
  track.queue.clear();
  // Queued while `current` is still set, since the event needs the entry. The skeleton is not
  // touched: the track simply stops contributing to later Apply calls.
  if (track.current) Emit(AnimationEvent::Type::End, track.current);
  track.current.reset();
  Deliver();
}

void AnimationState::ClearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) {
    tracks_[i].queue.clear();
    if (tracks_[i].current) Emit(AnimationEvent::Type::End, tracks_[i].current);
    tracks_[i].current.reset();
  }
  // Delivered after the loop, so an animation that a listener starts on End is not cleared by a
  // later pass.
  Deliver();
}

std::shared_ptr<const TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(trackIndex)].current;
}

void AnimationState::Update(float dt) {
  const float delta = dt * timeScale;
  for (size_t t = 0; t < tracks_.size(); ++t) {
    Track& track = tracks_[t];
    std::shared_ptr<TrackEntry> cur = track.current;
    if (!cur) {
      if (track.queue.empty()) continue;
      cur = track.queue.front();
      track.queue.pop_front();
      StartEntry(track, cur);
    }
    const float before = cur->trackTime;
    const float step = delta * cur->timeScale;
    cur->trackTime += step;
    // Every entry still mixing out plays on; a finished mix drops what lies below it.
    for (TrackEntry* e = cur.get(); e->mixingFrom; e = e->mixingFrom.get()) {
      e->mixingFrom->trackTime += delta * e->mixingFrom->timeScale;
      // A mix runs on the clock of the entry mixing in, while the older entry's own time runs at
      // its own scale.
      e->mixTime += delta * e->timeScale;
      if (e->mixTime >= e->mixDuration) {
        e->mixingFrom.reset();
        break;
      }
    }
    // Completion: each pass over the end of a loop, or the end of a one-shot once.
    const float d = cur->Duration();
    if (cur->loop && d > 0) {
      // Counts loop ends crossed in this step: with a length of 1, going from 0.9 to 2.1 gives 2 -
      // 0 = 2 events. Running backwards gives zero or less and sends none.
      int passes = static_cast<int>(std::floor(cur->trackTime / d)) - static_cast<int>(std::floor(before / d));
      for (int i = 0; i < passes; ++i) {
        ++cur->completions;
        Emit(AnimationEvent::Type::Complete, cur);
      }
    } else if (cur->completions == 0 && cur->trackTime >= d) {
      // The counter limits a one-shot to one Complete event. The empty animation has length 0, so
      // it completes on its first update at normal speed.
      ++cur->completions;
      Emit(AnimationEvent::Type::Complete, cur);
    }
    // Queued entries start when the current one's time reaches their delay.
    while (!track.queue.empty() && cur->trackTime >= track.queue.front()->delay) {
      // Several entries can start in one frame, as each is checked against the time of the one
      // started just before it.
      std::shared_ptr<TrackEntry> next = track.queue.front();
      track.queue.pop_front();
      // Never earlier than this frame: an entry queued after a finished one starts now.
      const float overshoot = std::min(cur->trackTime - next->delay, std::max(0.f, step));
      StartEntry(track, next);
      // Carries over the time past the start so playback keeps its rhythm: a delay of 1 reached at
      // 1.03 in a step of 0.05 starts at 0.03. Queued when the track was already at 5, it starts
      // at 0.05, one step in.
      next->trackTime = overshoot;
      // Must follow StartEntry, which resets `mixTime` to 0.
      if (next->mixingFrom) next->mixTime = overshoot;
      cur = next;
    }
  }
  // Waits until all tracks are done, because a listener may add a track and so move the ones the
  // loop refers to.
  Deliver();
}

namespace {

// True when `entry` or anything it is still mixing from keys the value.
bool ChainKeysBone(const TrackEntry& entry, size_t bone, size_t channel) {
  for (const TrackEntry* e = &entry; e; e = e->mixingFrom.get())
    if (e->animation && e->animation->keyedBone[bone][channel]) return true;
  return false;
}
bool ChainKeysColor(const TrackEntry& entry, size_t slot, size_t channel) {
  for (const TrackEntry* e = &entry; e; e = e->mixingFrom.get())
    if (e->animation && e->animation->keyedColor[slot][channel]) return true;
  return false;
}

}  // namespace

void AnimationState::ApplyEntry(const TrackEntry& entry, Skeleton& skeleton) const {
  const TrackEntry* from = entry.mixingFrom.get();
  if (!from || entry.mixDuration <= 0) {
    // Bottom of the chain: it applies at full weight, and the entries above blend over it. An
    // empty animation here leaves the pose from the lower tracks.
    if (entry.animation) ApplyAnimation(*entry.animation, skeleton, entry.AnimationTime(), 1, true);
    return;
  }
  // The older side's pose first (itself possibly a mix), then this entry over it.
  ApplyEntry(*from, skeleton);
  const float a = std::clamp(entry.mixTime / entry.mixDuration, 0.f, 1.f);
  const Animation* now = entry.animation;
  // Attachments and draw order switch as soon as the mix begins, since they are applied whatever
  // the weight.
  if (now) ApplyAnimation(*now, skeleton, entry.AnimationTime(), a, true);
  // What only the older side keyed eases back to the pose below this track.
  auto& bones = skeleton.bones();
  auto& slots = skeleton.slots();
  // Values keyed by the new entry were blended above and are skipped. For the rest, a bone channel
  // at 40 with a base of 10 and a weight of 0.25 goes to 32.5, and reaches 10 when the mix ends.
  for (size_t b = 0; b < bones.size(); ++b)
    for (size_t ch = 0; ch < kBoneChannels; ++ch)
      if (!(now && now->keyedBone[b][ch]) && ChainKeysBone(*from, b, ch))
        bones[b].local[ch] = BlendChannel(static_cast<int>(ch), bones[b].local[ch], baseBones_[b][ch], a);
  for (size_t sl = 0; sl < slots.size(); ++sl)
    for (size_t ch = 0; ch < 4; ++ch)
      if (!(now && now->keyedColor[sl][ch]) && ChainKeysColor(*from, sl, ch)) {
        float* v = ColorChannel(slots[sl].color, static_cast<int>(ch));
        *v += (*ColorChannel(baseColors_[sl], static_cast<int>(ch)) - *v) * a;
      }
}

void AnimationState::Apply(Skeleton& skeleton) const {
  auto& bones = skeleton.bones();
  auto& slots = skeleton.slots();
  for (const Track& track : tracks_) {
    const TrackEntry* cur = track.current.get();
    if (!cur) continue;
    // The copy is taken right before this track applies, so it holds the result of the tracks
    // below; without a mix nothing reads it.
    if (cur->mixingFrom && cur->mixDuration > 0) {
      // The pose below this track, for what mixes back to it.
      baseBones_.resize(bones.size());
      for (size_t i = 0; i < bones.size(); ++i) baseBones_[i] = bones[i].local;
      baseColors_.resize(slots.size());
      for (size_t i = 0; i < slots.size(); ++i) baseColors_[i] = slots[i].color;
    }
    ApplyEntry(*cur, skeleton);
  }
}

void AnimationState::Emit(AnimationEvent::Type type, const std::shared_ptr<TrackEntry>& entry) {
  // The event shares ownership of the entry, so a listener can still read it after the track has
  // let it go.
  pending_.push_back(AnimationEvent{type, entry->track, entry->AnimationName(), entry});
}

void AnimationState::Deliver() {
  if (delivering_) return;  // the outer delivery loop picks up what a listener caused
  delivering_ = true;
  // Indexed, with the size read again on each pass, because a listener may queue more events and
  // reallocate the vector. The copy below is needed for the same reason.
  for (size_t i = 0; i < pending_.size(); ++i) {
    AnimationEvent e = pending_[i];
    if (listener) listener(e);
  }
  pending_.clear();
  delivering_ = false;
}

}  // namespace hemline
