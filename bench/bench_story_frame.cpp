// The story screen on the built sample game:
//   BM_StoryFrame/0   one Engine::Step of a scene with three dressed characters,
//                     kept particles and a typing bubble: update, sequences and
//                     the draw list on the null renderer (goal: under 1 ms).
//   BM_StoryFrame/1   the same frame drawn by the software renderer at 720 x 1280
//                     (read against the 16.7 ms of a 60 Hz frame).
//   BM_SkipStory480   SkipStory to row 480 of a 500-row script from its first
//                     row: every row passed applied, the chat rebuilt (goal: under 5 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game/game_root.h"
#include "common/net_ui.h"
#include "data/data_manager.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/preferences.h"
#include "platform/render/sdl_renderer.h"
#include "story/scene_story_base.h"
#include "story/speech_bubble.h"
#include "tables/table_set.h"
#include "ui/ui_manager.h"

namespace {

using namespace hemline;

const std::string kContent = std::string(HEMLINE_BINARY_DIR) + "/content";

nlohmann::json Row(const std::string& ment) {
  return {{"left", ""}, {"center", ""}, {"right", ""}, {"talkType", "0"}, {"focus", "0"}, {"ment", ment}};
}

// Three dressed characters in focus, kept petals, then lines that type for a long time.
std::string SceneScript() {
  nlohmann::json rows = nlohmann::json::array();
  std::string line;
  for (int i = 0; i < 12; ++i) line += "한 글자씩 천천히 나타나는 긴 대사입니다. ";
  for (int i = 0; i < 40; ++i) {
    nlohmann::json r = Row(line);
    r["name"] = "이안";
    r["left"] = "1_2_0_101";
    r["center"] = "2_3_1_201";
    r["right"] = "3_1_0_301";
    r["focus"] = "2";
    if (i == 0) {
      r["bgm"] = "st_daily";
      r["background"] = "bg10_2";
      r["effect"] = "12#petals";
    }
    rows.push_back(r);
  }
  return rows.dump();
}

// 500 rows: music and places changing, characters coming and going, chats opening and closing.
std::string LongScript() {
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < 500; ++i) {
    nlohmann::json r = Row("줄 " + std::to_string(i));
    if (i % 50 == 0) r["bgm"] = i % 100 ? "st_night" : "st_daily";
    if (i % 25 == 0) r["background"] = "bg" + std::to_string(10 + (i / 25) % 3) + "_2";
    r["left"] = std::to_string(1 + i % 4) + "_" + std::to_string(1 + i % 5);
    if (i % 3 == 0) r["right"] = "5_2";
    const int inChat = i % 40;
    if (inChat == 10) r["effect"] = "4#0";
    if (inChat >= 10 && inChat < 20) r["talkType"] = inChat % 2 ? "80" : "82";
    if (inChat == 20) r["effect"] = "4#9";
    rows.push_back(r);
  }
  return rows.dump();
}

struct StoryWorld {
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<GameRoot> root;
  DataManager* dm = nullptr;
  SceneStoryBase* story = nullptr;

  explicit StoryWorld(bool software) {
    Preferences::SetCurrent(Preferences::InMemory());
    AudioDevice::SetCurrent(std::make_unique<NullAudioDevice>());
    if (software) renderer = CreateHeadlessRenderer(720, 1280);
    engine = std::make_unique<Engine>(EngineOptions{kContent, true}, renderer.get());
    root = std::make_unique<GameRoot>(*engine);
    std::string error;
    if (!(dm = root->MakeDataManager(error)) || !root->MakeResourceManager(error) || !root->MakeUIManager(error))
      return;
    dm->server = "KR";
    if (!tables::LoadTableSetFolder(kContent, dm->table, error)) return;
    dm->SetInit();
    dm->SetUserData(nlohmann::json::object());
    dm->table.dicDownloadTableData["bench_scene"] = SceneScript();
    dm->table.LoadStory("bench_scene");
    dm->table.dicDownloadTableData["bench_long"] = LongScript();
    dm->table.LoadStory("bench_long");
    UIManager::Instance()->OffInitImage();
    LayoutScene* screen = engine->LoadScene("Scene_StoryBase", &error);
    if (!screen) return;
    for (GameObject* root : screen->GetRootGameObjects())
      if ((story = root->GetComponent<SceneStoryBase>())) break;
  }
  ~StoryWorld() {
    root.reset();
    engine.reset();  // the managers go with it
    NetUi::SetCurrent(nullptr);
    AudioDevice::SetCurrent(nullptr);
    Preferences::SetCurrent(nullptr);
  }
  void Open(const std::string& name) {
    Common::Pref::Delete(name + "_idx");
    story->Init(name);
    for (int i = 0; i < 30 && story->storyIndex < 0; ++i) engine->Step(1.f / 60.f);
  }
};

void BM_StoryFrame(benchmark::State& state) {
  if (!std::filesystem::exists(kContent + "/layouts/Scene_StoryBase.json")) {
    state.SkipWithError("built content missing: build the content target first");
    return;
  }
  StoryWorld world(state.range(0) == 1);
  if (!world.story) {
    state.SkipWithError("the story screen does not load");
    return;
  }
  world.Open("bench_scene");
  for (int i = 0; i < 90; ++i) world.engine->Step(1.f / 60.f);  // past the fade, into the typing
  // HEMLINE_BENCH_SHOT=FILE: the measured frame as a picture, to see what is measured.
  if (const char* shot = std::getenv("HEMLINE_BENCH_SHOT"); shot && state.range(0) == 1)
    world.engine->CaptureFrame(shot);
  for (auto _ : state) {
    world.engine->Step(1.f / 60.f);
    if (!world.story->speech || !world.story->speech->IsTyping()) {
      state.PauseTiming();  // the next identical row, typing again
      world.story->NextStep();
      if (world.story->storyIndex >= 39) world.Open("bench_scene");
      for (int i = 0; i < 40; ++i) world.engine->Step(1.f / 60.f);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_StoryFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SkipStory480(benchmark::State& state) {
  if (!std::filesystem::exists(kContent + "/layouts/Scene_StoryBase.json")) {
    state.SkipWithError("built content missing: build the content target first");
    return;
  }
  StoryWorld world(false);
  if (!world.story) {
    state.SkipWithError("the story screen does not load");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    world.Open("bench_long");
    state.ResumeTiming();
    world.story->SkipStory(480);
    benchmark::DoNotOptimize(world.story->currentStoryData.get());
  }
}
BENCHMARK(BM_SkipStory480)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
