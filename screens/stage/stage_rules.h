#pragma once
// What the story selection screens show of an episode, computed from the
// record: shared by the carousel cell and the episode list cell, and the part
// of them the tests check.
#include <optional>
#include <vector>

#include "data/data_manager.h"

namespace hemline::stage {

struct EpisodeLook {
  bool locked = false;            // the episode cannot be read yet
  bool hasPerfectReward = false;  // a 100% reward exists
  int percent = 0;                // achievement, 0..100
  float gaugeValue = 0, gaugeMax = 1;
  bool rewardTaken = false;
  bool rewardLocked = true;  // below 100%
  bool rewardDot = false;    // 100% and not taken
};

EpisodeLook LookOf(const DataManager& dm, const DataManager::StoryGameData& data);

// The main-story episodes in id order (the table's order need not be).
std::vector<DataManager::StoryGameData*> EpisodesInIdOrder(DataManager& dm);
// Drops views without a stage row and sorts the rest by stage id, keeping the order of equal ids.
void SortByStageId(std::vector<DataManager::StoryGameData*>& list);

// Index of the episode with stage id `_stageId`, else `_stageId - 1` clamped to the list.
int IndexOfStage(const std::vector<DataManager::StoryGameData*>& list, int _stageId);

// Wraps a carousel index around the list (after the last comes the first).
inline int Wrap(int _idx, int _count) { return _count <= 0 ? 0 : ((_idx % _count) + _count) % _count; }

}  // namespace hemline::stage

namespace hemline::stage {

// What a sub-story tag shows.
struct TagLook {
  bool hidden = false;  // the row is for the other server region
  bool isOpen = false;  // its quest is cleared
  bool isBuy = false;   // free or owned
  bool lockShown = false, priceShown = false, tabShown = false;
};
TagLook TagLookOf(const DataManager& dm, const tables::characterStoryList& row);

}  // namespace hemline::stage
