#include "screens/gacha/gacha_rules.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "common/common.h"
#include "tables/records_wear_shop.h"

namespace hemline {

using Common::Enum::RewardType;
using tables::randomObjectGroupList;
using tables::randomObjectRewardList;
using tables::shopGachaLeverList;

namespace {

int TotalWeight(const std::vector<DataManager::RandomData>& list) {  // only positive weights count
  int total = 0;
  for (const auto& r : list) total += std::max(0, r.per);
  return total;
}

bool IsPieceReward(int type) {
  return type == static_cast<int>(RewardType::WearPiece) || type == static_cast<int>(RewardType::WearSetPiece);
}

bool IsSoldOutNow(DataManager& dm, int wearId) {
  const WearData* record = dm.GetWearData(wearId);
  return record && record->IsSoldOut();
}

}  // namespace

std::vector<std::pair<int, int>> CountLeverDraws(const shopGachaLeverList& lever) {
  std::vector<std::pair<int, int>> out;
  for (int pool : lever.randomObjectIds) {
    auto it = std::find_if(out.begin(), out.end(), [pool](const auto& p) { return p.first == pool; });
    if (it == out.end()) out.emplace_back(pool, 1);
    else ++it->second;
  }
  return out;
}

bool CanDrawPool(const DataManager& dm, int poolId) { return TotalWeight(dm.GetRandomDataList(poolId)) > 0; }

bool CanDrawLever(const DataManager& dm, int leverId) {
  const auto* lever = dm.table.GetData<shopGachaLeverList>(leverId);
  if (!lever) return false;
  return std::any_of(lever->randomObjectIds.begin(), lever->randomObjectIds.end(),
                     [&dm](int pool) { return CanDrawPool(dm, pool); });
}

bool CanDrawAnyLever(const DataManager& dm) {
  for (const auto* lever : dm.table.GetDataList<shopGachaLeverList>())
    if (CanDrawLever(dm, lever->nId())) return true;
  return false;
}

GachaDrawResult DrawGacha(DataManager& dm, const std::vector<std::pair<int, int>>& draws, int resourceRefId,
                          int resourceCount, bool isFree) {
  GachaDrawResult result;
  int total = 0;
  for (const auto& [pool, n] : draws) total += n;
  int made = 0;
  for (const auto& [pool, n] : draws) {
    for (int k = 0; k < n; ++k) {
      // The candidates shrink as this batch sells prizes out; picking from what
      // is left is the same as picking again until an unsold prize comes up.
      const std::vector<DataManager::RandomData> list = dm.GetRandomDataList(pool);
      std::vector<int> weights;
      weights.reserve(list.size());
      int weight = 0;
      for (const auto& r : list) weight += weights.emplace_back(std::max(0, r.per));
      const int index = weight > 0 ? Common::ProbabilityRandom(weights) : -1;
      // A pool that ran dry: its remaining draws are paid back below.
      if (index < 0 || index >= static_cast<int>(list.size()) || IsSoldOutNow(dm, list[index].rewardRefId)) break;
      const DataManager::RandomData& prize = list[index];
      const WearData* before = dm.GetWearData(prize.rewardRefId);
      result.prizes.push_back({prize.rewardData, (before ? before->getCount : 0) + prize.rewardCount});
      if (IsPieceReward(static_cast<int>(prize.rewardType))) {
        dm.GetWearPiece(prize.rewardRefId, prize.rewardCount);
      } else {
        dm.GetWear(prize.rewardRefId, prize.rewardCount);
        result.isNotPiece = true;
      }
      ++made;
    }
  }
  // Nothing drawn at all is the caller's to refuse (no price, no refund).
  if (isFree || made == 0 || made >= total) return result;
  result.refundCount = resourceCount / total * (total - made);
  if (result.refundCount > 0) {
    dm.GetReward(RewardType::Resource, resourceRefId, result.refundCount, false);
    dm.InsertLog("가챠 마일리지", ItemData(RewardType::Resource, resourceRefId, result.refundCount),
                 "의상 수량 부족할 때 발생");
  }
  return result;
}

int TicketPackUnits(bool isTen, int price, int tickets) { return isTen ? std::max(1, price - tickets) : 1; }

std::vector<GachaChance> GachaChanceTable(const tables::TableStorage& table) {
  // Per pool: the group's share of its pool times the row's share of its group.
  // Pools share group numbers, so the groups are always taken within one pool.
  const auto groups = table.GetGroupList<randomObjectGroupList>();
  const auto rows = table.GetDataList<randomObjectRewardList>();
  std::map<int, double> poolTotal;                  // pool -> sum of its group rates
  std::map<std::pair<int, int>, double> groupRate;  // (pool, group) -> first group row's rate
  std::map<std::pair<int, int>, double> rowTotal;   // (pool, group) -> sum of its row rates
  for (const auto* g : groups) {
    poolTotal[g->randomObjectId] += g->rate;
    groupRate.try_emplace({g->randomObjectId, g->group}, g->rate);
  }
  for (const auto* r : rows) rowTotal[{r->randomObjectId, r->group}] += r->rate;
  std::vector<GachaChance> out;
  for (const auto* r : rows) {
    const std::pair<int, int> key{r->randomObjectId, r->group};
    const double pool = poolTotal[r->randomObjectId], inGroup = rowTotal[key];
    const double chance = pool > 0 && inGroup > 0 ? groupRate[key] / pool * (r->rate / inGroup) : 0;
    out.push_back({r, chance});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const GachaChance& a, const GachaChance& b) { return a.row->group > b.row->group; });
  return out;
}

}  // namespace hemline
