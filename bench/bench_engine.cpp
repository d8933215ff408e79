// Frame cost of the engine: the sequence scheduler with many live sequences,
// and one Engine::Step over a large object tree.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/sequence.h"

namespace {

using namespace hemline;

Sequence Ticker(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await NextFrame();
  }
}

Sequence Sleeper() {
  for (;;) co_await WaitForSeconds(3600);
}

// 10,000 sequences: all resumed each frame, or all waiting on timers.
void BM_Sequences(benchmark::State& state) {
  const bool resumeEveryFrame = state.range(0) == 1;
  Engine engine({});
  int ticks = 0;
  std::vector<GameObject*> owners;
  for (int i = 0; i < 100; ++i) owners.push_back(GameObject::Create("owner"));
  for (int i = 0; i < 10000; ++i) engine.StartSequence(owners[i % 100], resumeEveryFrame ? Ticker(&ticks) : Sleeper());
  for (auto _ : state) engine.Step(1 / 60.f);
  state.counters["sequences"] = engine.runningSequenceCount();
  state.SetLabel(resumeEveryFrame ? "resumed every frame" : "waiting on timers");
}
BENCHMARK(BM_Sequences)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

struct Spinner : Component {
  float angle = 0;
  void Update(float dt) override { angle += dt; }
};

struct Filler : Component {
  void Draw(DrawContext& ctx) override { ctx.renderer->FillRect(ctx.worldRect, {1, 1, 1, 1}); }
};

// 5,000 objects (50 panels of 99 children), each updating and drawing.
void BM_StepTree(benchmark::State& state) {
  Engine engine({"", state.range(0) == 1});
  for (int p = 0; p < 50; ++p) {
    GameObject* panel = GameObject::Create("panel");
    panel->rectTransform().SetStretch();
    for (int c = 0; c < 99; ++c) {
      GameObject* o = GameObject::Create("cell", panel);
      o->rectTransform().anchoredPosition = {float(c % 10) * 20, float(c / 10) * 20};
      o->AddComponent<Spinner>();
      o->AddComponent<Filler>();
    }
  }
  engine.Step(1 / 60.f);
  for (auto _ : state) engine.Step(1 / 60.f);
  state.SetLabel(state.range(0) == 1 ? "update + draw (null renderer)" : "update only (headless, no capture)");
}
BENCHMARK(BM_StepTree)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
