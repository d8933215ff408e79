#pragma once
// The engine's side of sequences: the list of started sequences and the phases
// that resume them. Internal to platform/core.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/sequence.h"

namespace hemline {

class Engine;
class GameObject;

struct SequenceTask {
  uint64_t id = 0;
  SequenceScheduler* scheduler = nullptr;
  GameObject* owner = nullptr;
  Sequence::Handle top;
  std::coroutine_handle<> leaf;  // the innermost suspended frame
  WaitKind wait = WaitKind::None;
  double deadline = 0;
  uint64_t frame = 0;  // frame at which the wait began (EndOfFrame: frame to resume in)
  std::function<bool()> predicate;
  uint64_t other = 0;
  bool running = false;
  bool stopped = false;
  bool done = false;
};

class SequenceScheduler {
 public:
  enum class Phase { Update, EndOfFrame };
  explicit SequenceScheduler(Engine& engine) : engine_(engine) {}
  ~SequenceScheduler();

  SequenceHandle Start(GameObject* owner, Sequence sequence);
  void Stop(uint64_t id);
  bool IsRunning(uint64_t id) const;
  int count() const;
  void RunPhase(Phase phase);
  Phase phase() const { return phase_; }
  bool inEndOfFrame() const { return inEndOfFrame_; }
  void StopAll();
  // End-of-frame waiters are listed apart so that phase costs nothing without them.
  void NoteEndOfFrameWait(SequenceTask* t) { endOfFrame_.push_back(t->id); }
  // Sequences stopped by an exception they threw (each logged with its owner).
  int stoppedByError() const { return stoppedByError_; }

 private:
  bool Ready(const SequenceTask& t, Phase phase) const;
  void Resume(SequenceTask& t);
  void LogStoppedSequence(const SequenceTask& t, std::exception_ptr error);
  void Finish(SequenceTask& t);
  void Compact();

  Engine& engine_;
  uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<SequenceTask>> tasks_;
  std::unordered_map<uint64_t, SequenceTask*> byId_;
  std::vector<uint64_t> endOfFrame_;
  Phase phase_ = Phase::Update;
  bool inEndOfFrame_ = false;
  int depth_ = 0;  // nested RunPhase/Start calls in progress
  bool needsCompact_ = false;
  int stoppedByError_ = 0;
};

}  // namespace hemline
