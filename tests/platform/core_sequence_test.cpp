// When each wait of a sequence resumes, under time scales 1 and 2, and when
// sequences stop with their owner.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/sequence.h"

namespace hemline {
namespace {

// Every Step in this group of tests passes a sixtieth of a second, so the expected frames can be
// counted by hand. A wait of 1 s begun in frame 1 spans 60 steps and resumes in frame 61; at time
// scale 2 it spans 30 and resumes in frame 31.
constexpr float kDt = 1.f / 60.f;

// The wait is taken by value, so it lives in the coroutine's own frame while suspended. The two
// pointers are only borrowed and must stay valid until the sequence resumes.
Sequence RecordAfter(WaitAwaiter wait, Engine* engine, uint64_t* resumedFrame) {
  co_await std::move(wait);
  *resumedFrame = engine->frameCount();
}

struct WaitCase {
  const char* name;
  float timeScale;
  // A plain function pointer, which lambdas without captures convert to. Calling it makes a fresh
  // wait at the moment the sequence starts, not when the table is built.
  WaitAwaiter (*make)();
  uint64_t expectedFrame;  // started during frame 1
};

TEST(SequenceTiming, EachWaitResumesOnItsDefinedFrame) {
  const WaitCase cases[] = {
      {"next frame", 1, [] { return NextFrame(); }, 2},
      {"end of frame", 1, [] { return EndOfFrame(); }, 1},
      {"1 s scaled, scale 1", 1, [] { return WaitForSeconds(1); }, 61},
      {"1 s scaled, scale 2", 2, [] { return WaitForSeconds(1); }, 31},
      {"0.5 s scaled, scale 2", 2, [] { return WaitForSeconds(0.5); }, 16},
      {"1 s realtime, scale 2", 2, [] { return WaitForSecondsRealtime(1); }, 61},
      {"0 s still yields a frame", 1, [] { return WaitForSeconds(0); }, 2},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine({});
    engine.SetTimeScale(c.timeScale);
    uint64_t resumed = 0;
    GameObject* owner = GameObject::Create("owner");
    // Start inside frame 1, as game code does from Update.
    struct Starter : Component {
      // Filled in after AddComponent returns, hence the check for an empty function in Update.
      std::function<void()> run;
      void Update(float) override {
        // std::exchange empties run before the call, so the Updates of later frames find nothing
        // to do and the sequence starts exactly once.
        if (run) std::exchange(run, nullptr)();
      }
    };
    auto* starter = owner->AddComponent<Starter>();
    // The captures by reference hold because run is called in the first Step below, within the
    // same loop iteration as c, engine and resumed.
    starter->run = [&] { engine.StartSequence(owner, RecordAfter(c.make(), &engine, &resumed)); };
    // Zero means "not resumed yet", since the sequence starts in frame 1. The bound of 200 is well
    // past the longest expected frame, 61, and ends the loop if a wait never resumes; the
    // comparison then fails with 0.
    for (int i = 0; i < 200 && resumed == 0; ++i) engine.Step(kDt);
    EXPECT_EQ(resumed, c.expectedFrame);
  }
}

// Logs 1 before its wait and 2 after it, so the log shows on which side of a frame each half ran.
Sequence Child(std::vector<int>* log) {
  log->push_back(1);
  co_await NextFrame();
  log->push_back(2);
}

// Logs 0 and 3 around the child's 1 and 2. An unbroken 0, 1, 2, 3 therefore proves that the parent
// waited for the child to finish.
Sequence Parent(std::vector<int>* log, Engine* engine, uint64_t* endFrame) {
  log->push_back(0);
  co_await Child(log);
  log->push_back(3);
  // The log holds 0, 1, 2 and 3 here, which is size 4. A suspension would move endFrame past frame
  // 2.
  co_await WaitUntil([log] { return log->size() >= 4; });  // already true: no suspension
  *endFrame = engine->frameCount();
}

TEST(SequenceTiming, ChildSequenceRunsInlineAndResumesParent) {
  Engine engine({});
  std::vector<int> log;
  uint64_t endFrame = 0;
  // Brings the frame count to 1 before the start, so the child's NextFrame resumes in frame 2.
  engine.Step(kDt);
  // The cast gives the null a GameObject pointer type. With no owner, the sequence is tied to no
  // object.
  engine.StartSequence(static_cast<GameObject*>(nullptr), Parent(&log, &engine, &endFrame));
  // StartSequence runs the body, child included, up to the first real wait before it returns; no
  // Step has come between.
  EXPECT_EQ(log, (std::vector<int>{0, 1}));
  engine.Step(kDt);
  EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(endFrame, 2u);
  EXPECT_EQ(engine.runningSequenceCount(), 0);
}

// Counts once when started and once in each frame it resumes in. It has no end of its own, so it
// stops only when something outside stops it.
Sequence Counter(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await NextFrame();
  }
}

// Sets the flag once the other sequence has ended, whichever way that came about.
Sequence WaitOther(SequenceHandle other, bool* resumed) {
  co_await WaitFor(other);
  *resumed = true;
}

// Six ways to stop a running sequence, all held to the same result: it ends at once, ticks no more
// and releases whoever waits for it.
TEST(SequenceOwnership, StopsWhenOwnerIsHiddenOrDestroyed) {
  struct Case {
    const char* name;
    void (*act)(Engine&, GameObject* parent, GameObject* owner, SequenceHandle h);
  };
  const Case cases[] = {
      {"owner hidden", [](Engine&, GameObject*, GameObject* o, SequenceHandle) { o->SetActive(false); }},
      {"parent hidden", [](Engine&, GameObject* p, GameObject*, SequenceHandle) { p->SetActive(false); }},
      {"owner destroyed", [](Engine&, GameObject*, GameObject* o, SequenceHandle) { GameObject::Destroy(o); }},
      {"parent destroyed", [](Engine&, GameObject* p, GameObject*, SequenceHandle) { GameObject::Destroy(p); }},
      {"StopAllSequences", [](Engine& e, GameObject*, GameObject* o, SequenceHandle) { e.StopAllSequences(o); }},
      {"StopSequence", [](Engine& e, GameObject*, GameObject*, SequenceHandle h) { e.StopSequence(h); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine({});
    GameObject* parent = GameObject::Create("parent");
    GameObject* owner = GameObject::Create("owner", parent);
    int ticks = 0;
    bool waiterResumed = false;
    SequenceHandle h = engine.StartSequence(owner, Counter(&ticks));
    // The waiter has no owner, so hiding or destroying the objects in the cases cannot stop it
    // together with the counter.
    engine.StartSequence(static_cast<GameObject*>(nullptr), WaitOther(h, &waiterResumed));
    engine.Step(kDt);
    engine.Step(kDt);
    // One tick from the start itself and one from each of the two steps.
    EXPECT_EQ(ticks, 3);
    c.act(engine, parent, owner, h);
    // Asked before any further Step: even after Destroy, the handle reports the stop immediately.
    EXPECT_FALSE(engine.IsRunning(h));
    for (int i = 0; i < 3; ++i) engine.Step(kDt);
    EXPECT_EQ(ticks, 3);
    // Being stopped counts as ending. Otherwise a sequence waiting on a stopped one would hang for
    // good.
    EXPECT_TRUE(waiterResumed);
  }
}

// Raises reached just before throwing, so the counter tells how many sequences got as far as their
// throw. With 0 frames the loop is skipped and the throw happens inside StartSequence.
Sequence ThrowAfter(int frames, int* reached) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  ++*reached;
  throw std::runtime_error("a wrong-typed field");
}

Sequence ParentOfThrowing(int* reached, int* after) {
  co_await ThrowAfter(1, reached);
  ++*after;  // never: the child's exception stops the parent too
}

// A sequence that throws (at once, after a wait, or in a child) stops there
// and is logged; the frame loop, its owner and every other sequence go on.
TEST(SequenceFailure, AThrowingSequenceStopsAloneAndTheLoopGoesOn) {
  Engine engine({});
  GameObject* owner = GameObject::Create("Owner");
  int ticks = 0, reached = 0, after = 0;
  SequenceHandle counter = engine.StartSequence(owner, Counter(&ticks));
  // This throw must not escape StartSequence: the next two sequences still have to be started.
  SequenceHandle atOnce = engine.StartSequence(owner, ThrowAfter(0, &reached));
  SequenceHandle later = engine.StartSequence(owner, ThrowAfter(2, &reached));
  SequenceHandle parent = engine.StartSequence(owner, ParentOfThrowing(&reached, &after));
  EXPECT_FALSE(engine.IsRunning(atOnce));
  for (int i = 0; i < 5; ++i) engine.Step(kDt);
  // One each from atOnce, later and the child awaited by parent.
  EXPECT_EQ(reached, 3);
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(engine.IsRunning(later));
  EXPECT_FALSE(engine.IsRunning(parent));
  EXPECT_TRUE(engine.IsRunning(counter));
  // One tick at the start plus five steps; the failures beside it cost the counter no frame.
  EXPECT_EQ(ticks, 6);
  // Three, not four: the child's exception and the parent it takes down count as one stopped
  // sequence.
  EXPECT_EQ(engine.sequencesStoppedByError(), 3);
  EXPECT_TRUE(owner->activeInHierarchy());
}

Sequence HideSelfThenContinue(GameObject* self, int* after) {
  co_await NextFrame();
  self->SetActive(false);  // stops this sequence at its next wait
  // Still runs, because SetActive returns normally and a coroutine can only be dropped at a
  // suspension point. The increment after the next wait is not reached, so after stays 1.
  ++*after;
  co_await NextFrame();
  ++*after;
}

TEST(SequenceOwnership, SequenceThatHidesItsOwnerEndsAtItsNextWait) {
  Engine engine({});
  GameObject* o = GameObject::Create("o");
  int after = 0;
  engine.StartSequence(o, HideSelfThenContinue(o, &after));
  // Four frames are more than the two waits need, so a sequence that wrongly went on would have
  // raised after to 2.
  for (int i = 0; i < 4; ++i) engine.Step(kDt);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(engine.runningSequenceCount(), 0);
  // An inactive owner cannot start a new one.
  int ticks = 0;
  // The refused start returns a handle that tests false, and ticks staying 0 shows that the body
  // did not run even up to its first wait.
  EXPECT_FALSE(engine.StartSequence(o, Counter(&ticks)));
  EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace hemline

namespace hemline {
namespace {

// The methods use log without a null check, so it must be set before the first Step.
struct PhaseLogger : Component {
  std::vector<std::string>* log = nullptr;
  void Start() override { log->push_back("Start"); }
  void Update(float) override { log->push_back("Update"); }
  void LateUpdate(float) override { log->push_back("LateUpdate"); }
};

// Run beside a PhaseLogger on the same log, so the entries show where each wait resumes between
// the component phases.
Sequence LogPhases(std::vector<std::string>* log) {
  co_await NextFrame();
  log->push_back("NextFrame");
  co_await EndOfFrame();
  log->push_back("EndOfFrame");
  co_await EndOfFrame();  // awaited during an end-of-frame phase: the next frame's
  log->push_back("EndOfFrame 2");
}

TEST(FrameLoop, PhasesRunInOrder) {
  Engine engine({});
  std::vector<std::string> log;
  GameObject* o = GameObject::Create("o");
  o->AddComponent<PhaseLogger>()->log = &log;
  // Started before frame 1, so NextFrame resumes in frame 1, between Update and LateUpdate. The
  // second EndOfFrame falls at the end of frame 2, after that frame's Update and LateUpdate; Start
  // does not appear again.
  engine.StartSequence(o, LogPhases(&log));
  engine.Step(kDt);
  engine.Step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"Start", "Update", "NextFrame", "LateUpdate", "EndOfFrame", "Update",
                                           "LateUpdate", "EndOfFrame 2"}));
}

}  // namespace
}  // namespace hemline
