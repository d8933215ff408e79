/*
 * Works out what episodes and sub-story tags should show, without touching any UI object. The
 * episode functions also set the list order and turn stage ids into list positions, which the
 * carousel and popup both rely on.
 */
#include "screens/stage/stage_rules.h"

#include <algorithm>

#include "tables/records_characters.h"

namespace hemline::stage {

EpisodeLook LookOf(const DataManager& dm, const DataManager::StoryGameData& data) {
  EpisodeLook look;
  // Without a stage row the defaults stand: nothing to take, 0% and an empty gauge.
  if (!data.stageData) return look;
  const tables::stageList& stage = *data.stageData;
  look.locked = !dm.CanReadStory(stage.scriptFileName);
  look.hasPerfectReward = data.perfectRewardData.has_value();
  look.percent = data.GetAchivePercent();
  const bool read = dm.IsReadStory(stage.scriptFileName);
  // A read story with counted choices fills by choices, so 3 of 5 gives 3 out of 5, and min stops
  // a higher count from overfilling. Other stories have a gauge of one step, full once read.
  if (read && stage.totalConditionChoicesCount > 0) {
    look.gaugeMax = static_cast<float>(stage.totalConditionChoicesCount);
    look.gaugeValue =
        static_cast<float>(std::min(dm.GetStorySelectCount(stage.scriptFileName), stage.totalConditionChoicesCount));
  } else {
    look.gaugeMax = 1;
    look.gaugeValue = read ? 1.f : 0.f;
  }
  look.rewardTaken = dm.IsGetPerfectReward(stage.scriptFileName);
  look.rewardLocked = look.percent != 100;
  look.rewardDot = look.percent == 100 && !look.rewardTaken;
  return look;
}

void SortByStageId(std::vector<DataManager::StoryGameData*>& list) {
  // Must come before the sort, whose comparison dereferences stageData.
  std::erase_if(list, [](const auto* view) { return !view->stageData; });
  std::stable_sort(list.begin(), list.end(),
                   [](const auto* a, const auto* b) { return a->stageData->nId() < b->stageData->nId(); });
}

std::vector<DataManager::StoryGameData*> EpisodesInIdOrder(DataManager& dm) {
  std::vector<DataManager::StoryGameData*> list = dm.GetMainStoryGameDataList();
  SortByStageId(list);
  return list;
}

// Expects a list already cleared by SortByStageId. With ids 1, 2, 4 and 5, asking for 3 finds no
// match and returns index 2, which is stage 4.
int IndexOfStage(const std::vector<DataManager::StoryGameData*>& list, int _stageId) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]->stageData->nId() == _stageId) return static_cast<int>(i);
  if (list.empty()) return 0;
  return std::clamp(_stageId - 1, 0, static_cast<int>(list.size()) - 1);
}

}  // namespace hemline::stage

namespace hemline::stage {

TagLook TagLookOf(const DataManager& dm, const tables::characterStoryList& row) {
  TagLook look;
  // Type 1 rows show only on the KR server and type 2 rows only elsewhere; other values show on
  // both.
  look.hidden = (row.serverType == 1 && !dm.IsKRServer()) || (row.serverType == 2 && dm.IsKRServer());
  look.isOpen = dm.CheckMission(row.questId);
  look.isBuy = row.buyResourceType == 0 || dm.IsHaveStory(row.scriptFileName);
  look.lockShown = !look.isOpen;
  // The lock wins over the price: a closed, unbought story shows only the lock. The tab appears
  // whenever either of them does.
  look.priceShown = look.isOpen && !look.isBuy;
  look.tabShown = !look.isOpen || !look.isBuy;
  return look;
}

}  // namespace hemline::stage
