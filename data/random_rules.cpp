// Draw weights: one integer weight per prize, in 1/100000 of its pool.
#include <cmath>
#include <map>

#include "data/data_manager.h"

namespace hemline {

using tables::randomObjectGroupList;
using tables::randomObjectList;
using tables::randomObjectRewardList;
using tables::shopGachaLeverList;

void DataManager::SetRandomData() {
  const auto prizes = table.GetDataList<randomObjectRewardList>();
  for (const randomObjectList* pool : table.GetDataList<randomObjectList>()) {
    const int poolId = pool->nId();
    const auto groups =
        table.GetGroup<randomObjectGroupList>(poolId).value_or(std::vector<const randomObjectGroupList*>{});
    int total = 0;
    for (auto* g : groups) total += g->rate;
    std::map<int, float> groupRate;  // sum of the prize rates of each group
    for (auto* r : prizes)
      if (r->randomObjectId == poolId) groupRate[r->group] += r->rate;
    std::vector<RandomData> list;
    for (auto* r : prizes) {
      if (r->randomObjectId != poolId) continue;
      int w = 0;
      for (auto* g : groups)
        if (g->group == r->group) {
          w = g->rate;
          break;
        }
      // Single precision and truncation: the weights of a pool add up to at most 100000.
      // A pool without a positive total or a prize without its group weighs nothing.
      int per = 0;
      const float t = groupRate[r->group];
      if (total > 0 && t > 0) {
        const float share = static_cast<float>(w) / static_cast<float>(total) * (r->rate / t) * 100000.0f;
        per = static_cast<int>(std::trunc(share));
      }
      list.push_back(
          {r->nId(), per, static_cast<Common::Enum::RewardType>(r->rewardType), r->rewardRefId, r->rewardCount, r});
    }
    dicRandomData[poolId] = std::move(list);
  }
}

std::vector<DataManager::RandomData> DataManager::GetRandomDataList(int poolId) const {
  std::vector<RandomData> out;
  if (!table.GetData<randomObjectList>(poolId)) return out;
  auto it = dicRandomData.find(poolId);
  if (it == dicRandomData.end()) return out;
  for (const RandomData& prize : it->second) {
    // Tested on the reference id whatever the reward type: pieces of a sold-out item go too.
    const WearData* record = nullptr;
    if (userData) {
      auto w = userData->dicWearData.find(prize.rewardRefId);
      if (w != userData->dicWearData.end()) record = &w->second;
    }
    if (!record || !record->IsSoldOut()) out.push_back(prize);
  }
  return out;
}

bool DataManager::IsTryGacha(int leverId) const {
  const shopGachaLeverList* lever = table.GetData<shopGachaLeverList>(leverId);
  if (!lever) return false;
  for (int poolId : lever->randomObjectIds)
    if (!GetRandomDataList(poolId).empty()) return true;
  return false;
}

bool DataManager::IsTryGacha() const {
  for (const shopGachaLeverList* lever : table.GetDataList<shopGachaLeverList>())
    if (IsTryGacha(lever->nId())) return true;
  return false;
}

}  // namespace hemline
