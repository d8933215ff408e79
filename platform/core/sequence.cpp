/*
 * Runs coroutines as tasks that span frames. Start wraps a coroutine in a SequenceTask and resumes
 * it at once; a wait records its kind, frame and condition in the task, and RunPhase later resumes
 * the task's leaf when Ready agrees. Awaiting a child moves the leaf down to it, and the child's
 * end moves it back up, without a trip through the scheduler. Finish destroys the frames and
 * forgets the id at once, but the task object stays listed until Compact or StopAll, so RunPhase
 * can go on indexing the list.
 */
#include "platform/core/sequence.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/sequence_scheduler.h"

namespace hemline {

namespace {
// Game time is summed from float steps; this keeps "1 s of 1/60 s frames" exact.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// A child that ends passes control straight to its parent, which becomes the leaf again. A
// top-level sequence marks its task done and returns a no-op handle, which brings control back to
// Resume. The ended frame stays suspended rather than destroyed, so the error in its promise can
// still be read.
std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    if (p.task) p.task->leaf = p.continuation;
    return p.continuation;
  }
  if (p.task) p.task->done = true;
  return std::noop_coroutine();
}

// The child shares the parent's task, so its waits are recorded where the scheduler looks.
// Returning its handle starts it, as initial_suspend had held it back.
std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  child.task = parent.promise().task;
  child.continuation = parent;
  if (child.task) child.task->leaf = handle_;
  return handle_;
}

// Runs in the parent once the child has ended. Rethrowing here lets the parent catch the child's
// exception around its co_await; uncaught, it climbs to the top promise, where Resume finds it.
void Sequence::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

// True means no suspension at all. Timed waits always suspend, so even a wait of 0 seconds lasts
// until a later frame.
bool WaitAwaiter::await_ready() const {
  switch (kind) {
    case WaitKind::Predicate: return until && until();
    case WaitKind::Sequence: return !Engine::Current().IsRunning(other);
    default: return false;
  }
}

void WaitAwaiter::await_suspend(Sequence::Handle h) {
  SequenceTask* t = h.promise().task;
  Engine& engine = Engine::Current();
  t->leaf = h;
  t->wait = kind;
  t->frame = engine.frameCount();
  switch (kind) {
    case WaitKind::GameTime: t->deadline = engine.time() + seconds; break;
    case WaitKind::RealTime: t->deadline = engine.unscaledTime() + seconds; break;
    case WaitKind::EndOfFrame:
      // Awaited during the update of frame 7, this resumes at the end of frame 7; awaited in that
      // end-of-frame phase, it resumes at the end of frame 8.
      t->frame = engine.frameCount() + (engine.inEndOfFramePhase() ? 1 : 0);
      t->scheduler->NoteEndOfFrameWait(t);
      break;
    case WaitKind::Predicate: t->predicate = until; break;
    case WaitKind::Sequence: t->other = other.id; break;
    default: break;
  }
}

WaitAwaiter NextFrame() { return {WaitKind::NextFrame}; }
WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame}; }
WaitAwaiter WaitForSeconds(double seconds) { return {WaitKind::GameTime, seconds}; }
WaitAwaiter WaitForSecondsRealtime(double seconds) { return {WaitKind::RealTime, seconds}; }
WaitAwaiter WaitUntil(std::function<bool()> predicate) { return {WaitKind::Predicate, 0, std::move(predicate)}; }
// Negated here, so the scheduler needs to know only the "until" form.
WaitAwaiter WaitWhile(std::function<bool()> predicate) {
  return {WaitKind::Predicate, 0, [p = std::move(predicate)] { return !p(); }};
}
WaitAwaiter WaitFor(SequenceHandle started) { return {WaitKind::Sequence, 0, {}, started}; }

// ---------------------------------------------------------------- scheduler

SequenceScheduler::~SequenceScheduler() { StopAll(); }

// An invalid sequence or an inactive owner gives the empty handle, and the unused coroutine is
// destroyed with the parameter. A returned id may already have ended, since the body runs up to
// its first wait in here.
SequenceHandle SequenceScheduler::Start(GameObject* owner, Sequence sequence) {
  if (!sequence.valid()) return {};
  if (owner && (owner->isDestroyed() || !owner->activeInHierarchy())) {
    std::fprintf(stderr, "hemline: a sequence was not started because %s is inactive\n", owner->Path().c_str());
    return {};
  }
  auto task = std::make_unique<SequenceTask>();
  SequenceTask* t = task.get();
  t->id = nextId_++;
  t->scheduler = this;
  t->owner = owner;
  t->top = sequence.release();
  t->top.promise().task = t;
  t->leaf = t->top;
  // Registration comes before Resume because the body may stop itself or start others. New entries
  // can move the vector's storage, but the tasks are held by pointer and keep their addresses.
  tasks_.push_back(std::move(task));
  byId_[t->id] = t;
  if (owner) owner->sequences_.push_back(t->id);
  const uint64_t id = t->id;
  Resume(*t);
  return {id};
}

void SequenceScheduler::Stop(uint64_t id) {
  auto it = byId_.find(id);
  if (it == byId_.end()) return;
  SequenceTask& t = *it->second;
  t.stopped = true;
  // A running frame cannot be destroyed beneath itself, so it is only flagged, and Resume finishes
  // it when control comes back.
  if (!t.running) Finish(t);
}

bool SequenceScheduler::IsRunning(uint64_t id) const {
  auto it = byId_.find(id);
  return it != byId_.end() && !it->second->done && !it->second->stopped;
}

int SequenceScheduler::count() const {
  return static_cast<int>(
      std::count_if(byId_.begin(), byId_.end(), [](auto& kv) { return !kv.second->done && !kv.second->stopped; }));
}

bool SequenceScheduler::Ready(const SequenceTask& t, Phase phase) const {
  const uint64_t frame = engine_.frameCount();
  if (phase == Phase::EndOfFrame) return t.wait == WaitKind::EndOfFrame && frame >= t.frame;
  // A wait begun in this frame is not met in this frame, so a task does not resume twice in one
  // sequences phase.
  if (frame <= t.frame) return false;
  switch (t.wait) {
    case WaitKind::NextFrame: return true;
    // With a deadline of 1.0, a summed clock of 0.9999995 passes and 0.99999 does not.
    case WaitKind::GameTime: return engine_.time() + kTimeEpsilon >= t.deadline;
    case WaitKind::RealTime: return engine_.unscaledTime() + kTimeEpsilon >= t.deadline;
    case WaitKind::Predicate: return t.predicate && t.predicate();
    case WaitKind::Sequence: return !IsRunning(t.other);
    default: return false;
  }
}

void SequenceScheduler::Resume(SequenceTask& t) {
  // Cleared before resuming, because the coroutine writes its next wait into the same fields while
  // it runs.
  t.wait = WaitKind::None;
  t.predicate = nullptr;
  t.running = true;
  // A non-zero depth holds off Compact, which could otherwise free a task still in use further up
  // the stack.
  ++depth_;
  t.leaf.resume();
  --depth_;
  t.running = false;
  if (t.done || t.stopped || t.top.done()) {
    std::exception_ptr error = t.top ? t.top.promise().error : nullptr;
    // A throwing sequence stops there; the frame loop and every other sequence go on.
    if (error) LogStoppedSequence(t, error);
    Finish(t);
  }
}

// Must run before Finish, which clears the owner and destroys the promise. Rethrowing is the way
// to reach the message inside an exception_ptr.
void SequenceScheduler::LogStoppedSequence(const SequenceTask& t, std::exception_ptr error) {
  std::string what = "an unknown exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {}
  const std::string owner = t.owner ? t.owner->Path() : std::string("(no owner)");
  std::fprintf(stderr, "hemline: a sequence of %s stopped: %s\n", owner.c_str(), what.c_str());
  ++stoppedByError_;
}

void SequenceScheduler::Finish(SequenceTask& t) {
  if (t.top) {
    t.top.destroy();  // destroys every child frame the top one holds
    t.top = {};
  }
  t.leaf = {};
  t.done = true;
  t.predicate = nullptr;
  if (t.owner) {
    auto& ids = t.owner->sequences_;
    // Shrinks the owner's list, so code that stops an owner's sequences must not iterate that list
    // directly.
    ids.erase(std::remove(ids.begin(), ids.end(), t.id), ids.end());
    t.owner = nullptr;
  }
  byId_.erase(t.id);
  needsCompact_ = true;
}

void SequenceScheduler::RunPhase(Phase phase) {
  phase_ = phase;
  inEndOfFrame_ = phase == Phase::EndOfFrame;
  if (inEndOfFrame_) {
    std::vector<uint64_t> waiting;
    // Waits noted while this pass runs land in the emptied list, so a sequence that loops on
    // EndOfFrame() is not visited again in the same pass.
    waiting.swap(endOfFrame_);
    for (uint64_t id : waiting) {
      auto it = byId_.find(id);
      if (it == byId_.end()) continue;
      SequenceTask* t = it->second;
      if (t->done || t->stopped || t->running || t->wait != WaitKind::EndOfFrame) continue;
      if (Ready(*t, phase)) Resume(*t);
      else endOfFrame_.push_back(id);  // waits for a later frame's end
    }
    inEndOfFrame_ = false;
    if (needsCompact_ && depth_ == 0) Compact();
    return;
  }
  // The count is fixed up front: sequences started during the loop have already run to their first
  // wait. Indexing survives the vector growing, where an iterator would not.
  const size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    SequenceTask* t = tasks_[i].get();
    if (t->done || t->stopped || t->running) continue;
    if (Ready(*t, phase)) Resume(*t);
  }
  inEndOfFrame_ = false;
  if (needsCompact_ && depth_ == 0) Compact();
}

void SequenceScheduler::Compact() {
  tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](auto& t) { return t->done; }), tasks_.end());
  needsCompact_ = false;
}

// Must not be called from inside a sequence, as it destroys running frames too. Ids left in
// endOfFrame_ do no harm: they are not reused, and RunPhase skips ids it cannot find.
void SequenceScheduler::StopAll() {
  for (auto& t : tasks_)
    if (!t->done) {
      t->owner = nullptr;  // owners may already be gone at teardown
      Finish(*t);
    }
  tasks_.clear();
  byId_.clear();
}

}  // namespace hemline
