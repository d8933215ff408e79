// Wardrobe costs, on the sample game's tables and the built content:
//   BM_OutfitSwitch    one outfit change of a lead: take everything off, put
//                      on six items (one per wear type) and pose the skeleton
//                      with the new attachments.
//   BM_GoodsListFrame  one frame of the fitting room's goods list scrolling
//                      steadily (arg: number of goods, 100 or 10,000; the
//                      sample goods repeated). Update only, no drawing; the
//                      cost should not grow with the number of goods.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game/game_root.h"
#include "data/data_manager.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "platform/skeleton/skeleton_view.h"
#include "platform/ui/recycling_list_view.h"
#include "screens/fitting/scene_fitting_room.h"
#include "story/character_spine.h"
#include "tables/records_wear_shop.h"
#include "tables/table_set.h"

namespace {

using namespace hemline;

// The game's managers over the built content, with a new player.
struct World {
  World() {
    Preferences::SetCurrent(Preferences::InMemory());
    AudioDevice::SetCurrent(std::make_unique<NullAudioDevice>());
    engine = std::make_unique<Engine>(EngineOptions{HEMLINE_BUILT_CONTENT_DIR, false});
    root = std::make_unique<GameRoot>(*engine);
    std::string error;
    dm = root->MakeDataManager(error);
    if (!dm) throw std::runtime_error(error);
    dm->server = "KR";
    if (!tables::LoadTableSetFolder(HEMLINE_SOURCE_DIR "/content", dm->table, error)) throw std::runtime_error(error);
    dm->SetInit();
    dm->SetUserData(nlohmann::json::object());
    if (!root->MakeResourceManager(error) || !root->MakeUIManager(error)) throw std::runtime_error(error);
  }
  ~World() {
    root.reset();
    engine.reset();
    AudioDevice::SetCurrent(nullptr);
    Preferences::SetCurrent(nullptr);
  }
  std::unique_ptr<Engine> engine;
  std::unique_ptr<GameRoot> root;
  DataManager* dm = nullptr;
};

void BM_OutfitSwitch(benchmark::State& state) {
  World w;
  CharacterSpine* character = CreateCharacterSpine(1, nullptr);
  if (!character || !character->HasSkeleton()) {
    state.SkipWithError("no character skeleton in the built content");
    return;
  }
  character->Active();
  // Two outfits of Doyun, one item of each wear type in each.
  std::vector<int> outfits[2];
  for (const auto* row : w.dm->table.GetDataList<tables::wearList>()) {
    if (row->characterId != 1 || row->grade < 1 || row->grade > 2) continue;
    auto& outfit = outfits[row->grade - 1];
    if (outfit.size() < 6) outfit.push_back(row->nId());
  }
  int n = 0;
  for (auto _ : state) {
    character->AllUndress(false);
    character->PullOn(outfits[n++ & 1], false);
    character->skeleton->UpdatePose();
    benchmark::DoNotOptimize(character->GetCurrentEquipWearIds().data());
  }
  state.counters["items"] = static_cast<double>(outfits[0].size());
}
BENCHMARK(BM_OutfitSwitch)->Unit(benchmark::kMicrosecond);

void BM_GoodsListFrame(benchmark::State& state) {
  World w;
  std::string error;
  LayoutScene* scene = w.engine->LoadScene("Scene_FittingRoom", &error);
  SceneFittingRoom* room = nullptr;
  for (GameObject* root : scene ? scene->GetRootGameObjects() : std::vector<GameObject*>{})
    if ((room = root->GetComponentInChildren<SceneFittingRoom>(true))) break;
  if (!room) {
    state.SkipWithError(error.c_str());
    return;
  }
  w.engine->Step(1.f / 60);
  room->Init(1, 1, 0);
  // Every good of the lead, repeated up to the asked number.
  std::vector<const tables::shopContentsList*> goods;
  for (const auto& tab : room->dicCharShopData.at(1)) goods.insert(goods.end(), tab.begin(), tab.end());
  const int count = static_cast<int>(state.range(0));
  room->wearDataList.clear();
  for (int i = 0; i < count; ++i) room->wearDataList.push_back(goods[i % goods.size()]);
  room->wearScroller->ReloadData();
  w.engine->Step(1.f / 60);
  const float length = room->wearScroller->contentLength();
  float offset = 0;
  for (auto _ : state) {
    offset += 37;  // a steady drag, wrapping at the end of the list
    if (offset > length - 1500) offset = 0;
    room->wearScroller->SetScrollOffset(offset);
    w.engine->Step(1.f / 60);
  }
  state.counters["cells"] = room->wearScroller->createdCellCount();
  state.counters["goods"] = count;
}
BENCHMARK(BM_GoodsListFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
