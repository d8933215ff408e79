#pragma once
// Sequences: work that spans frames, written as C++20 coroutines.
//
//   Sequence IEFade(CanvasGroup* g) {
//     for (float t = 0; t < 1; t += Engine::Current().deltaTime()) { g->alpha = t; co_await NextFrame(); }
//   }
//   engine.StartSequence(gameObject(), IEFade(group));
//
// A sequence runs at once, up to its first wait, inside StartSequence. Where a
// wait resumes (phases of Engine::Step in order: input, update, SEQUENCES,
// late update, draw, END OF FRAME, destruction):
//   NextFrame()                 the sequences phase of the next frame
//   EndOfFrame()                the end-of-frame phase of this frame (of the next
//                               frame when awaited during an end-of-frame phase)
//   WaitForSeconds(s)           the sequences phase of the first later frame whose
//                               game time >= game time at the wait + s
//   WaitForSecondsRealtime(s)   the same with unscaled time
//   WaitWhile(p) / WaitUntil(p) no suspension if already satisfied; otherwise
//                               checked in the sequences phase of every later frame
//   co_await OtherSequence()    runs the child at once, resumes when it ends
//   WaitFor(handle)             resumes in the first sequences phase after the
//                               started sequence `handle` has ended (or was stopped)
// A sequence belongs to the object that started it: it is stopped when that
// object is destroyed or is no longer active in the hierarchy. A stopped
// sequence's frame (and every child's) is destroyed; it never resumes.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace hemline {

class SequenceScheduler;
struct SequenceTask;

// Handle of a started sequence; 0 is "none".
struct SequenceHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const SequenceHandle&) const = default;
};

class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    SequenceTask* task = nullptr;          // the started sequence this frame runs in
    std::coroutine_handle<> continuation;  // the awaiting parent, if a child
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a sequence runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// What a suspended sequence waits for; read by the scheduler.
enum class WaitKind { None, NextFrame, EndOfFrame, GameTime, RealTime, Predicate, Sequence };

struct WaitAwaiter {
  WaitKind kind = WaitKind::NextFrame;
  double seconds = 0;
  std::function<bool()> until;  // Predicate: resume when this returns true
  SequenceHandle other;

  bool await_ready() const;
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};

WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
WaitAwaiter WaitForSeconds(double seconds);
WaitAwaiter WaitForSecondsRealtime(double seconds);
WaitAwaiter WaitWhile(std::function<bool()> predicate);
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter WaitFor(SequenceHandle started);

}  // namespace hemline
