// The lobby and the stage carousel over the sample game's built content, drawn
// every frame on the null renderer (the game's own CPU work, no pixels):
//   BM_LobbyFrame     one lobby frame while the panorama is dragged to and fro,
//                     with the standing character, her idle speech balloon shown
//                     and the window's weather particles running.
//   BM_CarouselFrame  one frame of the stage carousel that keeps turning, with
//                     20, 200 or 2,000 episodes (the sample's 22 repeated).
//                     Counter: cards made, which must not grow with the list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game/game_root.h"
#include "common/net_ui.h"
#include "data/data_manager.h"
#include "frame/frame_services.h"
#include "frame/state_manager.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/null_renderer.h"
#include "platform/core/preferences.h"
#include "screens/lobby/scene_main.h"
#include "screens/stage/scene_stage_main.h"
#include "tables/table_set.h"
#include "ui/ui_manager.h"

namespace {

using namespace hemline;
constexpr float kDt = 1.f / 60.f;

// The game's managers over the built content, a new player, and one screen entered.
struct World {
  NullRenderer renderer;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<GameRoot> root;
  DataManager* dm = nullptr;
  StateManager* sm = nullptr;

  World() {
    Preferences::SetCurrent(Preferences::InMemory());
    AudioDevice::SetCurrent(std::make_unique<NullAudioDevice>());
    EngineOptions options{HEMLINE_BUILT_CONTENT_DIR, true};
    engine = std::make_unique<Engine>(options, &renderer);
    root = std::make_unique<GameRoot>(*engine);
    std::string error;
    if (!(dm = root->MakeDataManager(error))) throw std::runtime_error(error);
    dm->server = "KR";
    if (!tables::LoadTableSetFolder(HEMLINE_SOURCE_DIR "/content", dm->table, error)) throw std::runtime_error(error);
    dm->SetInit();
    dm->SetUserData(nlohmann::json::object());
    if (!root->MakeResourceManager(error) || !root->MakeUIManager(error)) throw std::runtime_error(error);
    UIManager::Instance()->OffInitImage();
    if (!(sm = root->MakeStateManager(error))) throw std::runtime_error(error);
    Step(1);
  }
  ~World() {
    root.reset();
    engine.reset();
    NetUi::SetCurrent(nullptr);
    FrameServices::SetCurrent(nullptr);
    AudioDevice::SetCurrent(nullptr);
    Preferences::SetCurrent(nullptr);
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(kDt);
  }
  template <class T>
  T* Enter(StateID id, StateArgs args = {}) {
    sm->GotoState(id, false, std::move(args));
    Step(240);
    return dynamic_cast<T*>(sm->GetCurrentSceneScript());
  }
};

void BM_LobbyFrame(benchmark::State& state) {
  World world;
  auto* lobby = world.Enter<SceneMain>(StateID::Main);
  if (!lobby) return state.SkipWithError("the lobby did not load");
  lobby->idleSpeechTimer = 1e6f;  // speak now
  world.Step(2);
  lobby->DoOnDown({360, 640});
  int frame = 0, speaking = 0;
  const int callsBefore = world.renderer.drawCalls();
  for (auto _ : state) {
    // Back and forth across the panorama, 300 units each way.
    const float t = static_cast<float>(frame++ % 120) / 60.f;
    lobby->DoOnDrag({360 + 150 * (t < 1 ? t : 2 - t), 640});
    world.engine->Step(kDt);
    speaking += lobby->idleSpeechObj->activeSelf();
  }
  // The share of measured frames with the balloon up (it comes and goes on its timer).
  state.counters["speaking"] = frame ? static_cast<double>(speaking) / frame : 0;
  state.counters["drawCalls"] = static_cast<double>(world.renderer.drawCalls() - callsBefore) / std::max(1, frame);
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond);

void BM_CarouselFrame(benchmark::State& state) {
  World world;
  auto* stage = world.Enter<SceneStageMain>(StateID::StoryMainStage, {StateValue(int32_t{1})});
  if (!stage) return state.SkipWithError("the stage screen did not load");
  const auto sample = stage->storyGameDataSmallList;
  std::vector<DataManager::StoryGameData*> list;
  for (int i = 0; i < state.range(0); ++i) list.push_back(sample[static_cast<size_t>(i) % sample.size()]);
  stage->storyGameDataSmallList = list;
  stage->scroller->ReloadData();
  for (auto _ : state) {
    if (!stage->scroller->isMoving()) stage->DoOnClickRight();
    world.engine->Step(kDt);
  }
  state.counters["cards"] = stage->scroller->createdCellCount();
}
BENCHMARK(BM_CarouselFrame)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
