// The social-network feed on its real layout and controller, update only:
//   BM_ThreadOpen    laying out one post whose thread shows N comments (Init and its first frame)
//   BM_ThreadScroll  one frame of that feed scrolling steadily
//   BM_FeedOpen      a feed of N posts of five comments each
//   BM_FeedScroll    one frame of it scrolling
// A per-frame cost flat in N is what the list rows buy; the counters give the rows and the cells alive.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/user.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "platform/ui/recycling_list_view.h"
#include "screens/sns/scene_sns.h"
#include "tables/table_set.h"
#include "ui/ui_manager.h"

namespace {

using namespace hemline;

constexpr int kChar = 1;

// A linear thread: every comment open, none waiting.
std::string Thread(int comments) {
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < comments; ++i)
    rows.push_back({{"characterId", std::to_string(i % 2 ? 2 : 1)},
                    {"departure", i + 1 == comments ? "0" : ""},
                    {"arrival", ""},
                    {"waitSeconds", "0"},
                    {"ment", "댓글 " + std::to_string(i)},
                    {"ment_en", "Comment " + std::to_string(i)}});
  return rows.dump();
}

struct Feed {
  std::unique_ptr<DataManager> dm;
  std::unique_ptr<Engine> engine;
  SceneSNSPost* scene = nullptr;

  Feed(int posts, int comments) {
    Preferences::SetCurrent(Preferences::InMemory());
    AudioDevice::SetCurrent(std::make_unique<NullAudioDevice>());
    dm = std::make_unique<DataManager>();
    dm->server = "GB";
    std::string error;
    if (!tables::LoadTableSetFolder(HEMLINE_SOURCE_DIR "/content", dm->table, error)) std::abort();
    dm->SetInit();
    dm->SetUserData(nlohmann::json::object());
    dm->table.dicDownloadTableData["sns_1_1"] = Thread(comments);
    dm->ClearCommentScripts();
    auto& list = dm->GetSNSPostDataList(kChar);
    SNSPostData base(1001);
    base.openIdx = comments;
    list.clear();
    for (int i = 0; i < posts; ++i) {
      SNSPostData p = base;
      p.dataId = 100000 + i;  // distinct posts on the same row and script
      list.push_back(p);
    }
    engine = std::make_unique<Engine>(EngineOptions{HEMLINE_SOURCE_DIR "/content", false});
    engine->LoadScene("UI/UIManager", &error);
    engine->LoadScene("Scene_SNS_Post", &error);
    scene = engine->FindActiveObject("Scene_SNS_Post")->GetComponent<SceneSNSPost>();
  }
  ~Feed() {
    engine.reset();
    dm.reset();
    AudioDevice::SetCurrent(nullptr);
    Preferences::SetCurrent(nullptr);
  }
  void Open() {
    scene->Init(kChar, -1);
    engine->Step(1 / 60.f);
  }
};

void Open(benchmark::State& state, int posts, int comments) {
  Feed feed(posts, comments);
  for (auto _ : state) feed.Open();
  state.counters["rows"] = static_cast<double>(feed.scene->rows.size());
}

void Scroll(benchmark::State& state, int posts, int comments) {
  Feed feed(posts, comments);
  feed.Open();
  RecyclingListView& list = *feed.scene->feedList;
  const float view = list.rectTransform().LocalSize().y;
  float offset = 0;
  for (auto _ : state) {
    offset += 37;  // a brisk scroll: a new comment row every few frames
    if (offset > list.contentLength() - view) offset = 0;
    list.SetScrollOffset(offset);
    feed.engine->Step(1 / 60.f);
  }
  state.counters["rows"] = static_cast<double>(feed.scene->rows.size());
  state.counters["cells_alive"] = list.activeCellCount();
  state.counters["cells_made"] = list.createdCellCount();
}

void BM_ThreadOpen(benchmark::State& state) { Open(state, 1, static_cast<int>(state.range(0))); }
void BM_ThreadScroll(benchmark::State& state) { Scroll(state, 1, static_cast<int>(state.range(0))); }
void BM_FeedOpen(benchmark::State& state) { Open(state, static_cast<int>(state.range(0)), 5); }
void BM_FeedScroll(benchmark::State& state) { Scroll(state, static_cast<int>(state.range(0)), 5); }

BENCHMARK(BM_ThreadOpen)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThreadScroll)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FeedOpen)->Arg(50)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FeedScroll)->Arg(50)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
