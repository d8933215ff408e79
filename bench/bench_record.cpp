// The player record's saved form: the save runs at the end of a frame on the
// phone, so writing must stay well inside a frame (reported against 2 ms).
//   ./bench/bench_record            (from the build folder)
#include <benchmark/benchmark.h>

#include <iostream>

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/record_json.h"
#include "platform/core/preferences.h"
#include "tables/table_set.h"

namespace hemline {
namespace {

struct World {
  DataManager dm;
  std::string saved;

  World() {
    Preferences::SetCurrent(Preferences::InMemory());
    dm.SetDeviceClock([] { return 1773136800.0; });
    dm.server = "KR";
    std::string error;
    if (!tables::LoadTableSetFolder(std::string(HEMLINE_SOURCE_DIR) + "/content", dm.table, error)) {
      std::cerr << "bench_record: " << error << "\n";
      std::exit(1);
    }
    dm.SetInit();
    dm.SetUserData(nlohmann::json::object());
    Fill(*dm.userData);
    saved = WriteUserRecord(*dm.userData);
  }

  // Every story read with choices, every wear with copies and pieces, 50 posts for each leading character.
  void Fill(User& u) {
    auto story = [&](const std::string& name) {
      StorySaveData& s = u.dicStoryData[name];
      s.isHave = s.isComplete = s.isGetStoryCompleteReward = true;
      for (int row = 1; row <= 6; ++row) s.AddSelectStory(row * 7, row % 3);
      s.selectCharIdList = {1, 3};
    };
    for (auto* r : dm.table.GetDataList<tables::stageList>()) story(r->scriptFileName);
    for (auto* r : dm.table.GetDataList<tables::characterStoryList>()) story(r->scriptFileName);
    for (auto* r : dm.table.GetDataList<tables::characterPhoneCallList>()) story(r->scriptFileName);
    auto wear = [&](int id) {
      WearData w;
      w.id = id;
      w.getCount = 2;
      w.sendCount = 1;
      w.havePieceCount = 7;
      u.PutWear(w);
    };
    for (auto* r : dm.table.GetDataList<tables::wearList>()) wear(r->nId());
    for (auto* r : dm.table.GetDataList<tables::wearSetList>()) wear(r->nId());
    std::vector<int> postIds;
    for (auto* r : dm.table.GetDataList<tables::characterSNSpostList>()) postIds.push_back(r->nId());
    for (int c = 1; c <= 4; ++c) {
      CharacterData& ch = u.dicCharData[c];
      ch.snsPostDataList.clear();
      for (int p = 0; p < 50; ++p) {
        SNSPostData post;
        post.dataId = postIds.empty() ? c * 1000 + p : postIds[(c * 50 + p) % postIds.size()];
        post.openIdx = 3;
        post.dicSelectIdx = {{2, 1}, {5, 0}};
        post.lastGetCommentTimestamp = 1773136800.0 + p * 37.5;
        ch.snsPostDataList.push_back(post);
      }
    }
    for (int g = 1; g <= 20; ++g) u.dicDailyBuyShopItemCount[g][Date(std::chrono::days(20522))] = 1;
    for (int ad = 1; ad <= 5; ++ad) u.dicAdViewCount[ad] = {1773136800.0, 1773137400.5};
  }
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_WriteRecord(benchmark::State& state) {
  World& w = TheWorld();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = WriteUserRecord(*w.dm.userData);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteRecord)->Unit(benchmark::kMicrosecond);

// Parsing the text and reading every member (the record part of a load).
void BM_ReadRecord(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) {
    User user;
    auto problems = ReadUserRecordText(w.saved, user);
    benchmark::DoNotOptimize(problems);
  }
  state.counters["bytes"] = static_cast<double>(w.saved.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * w.saved.size()));
}
BENCHMARK(BM_ReadRecord)->Unit(benchmark::kMicrosecond);

// The whole load as the server answer hands it over: read, then rebuild each post's thread.
void BM_SetUserData(benchmark::State& state) {
  World& w = TheWorld();
  const auto parsed = nlohmann::ordered_json::parse(w.saved);
  for (auto _ : state) {
    auto problems = w.dm.SetUserData(parsed);
    benchmark::DoNotOptimize(problems);
  }
}
BENCHMARK(BM_SetUserData)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hemline

BENCHMARK_MAIN();
