// Story progress, episode rewards, quests and the character factor.
#include <algorithm>
#include <cmath>

#include "data/data_manager.h"
#include "common/common.h"

namespace hemline {

using Common::Enum::QuestMissionType;
using tables::characterFactorCommentList;
using tables::characterPhoneCallList;
using tables::characterStoryList;
using tables::questList;
using tables::questMissionTypeList;
using tables::stageList;
using tables::wearList;
using tables::wearSetList;

namespace {

ItemData ToItem(const tables::RewardItem& r) { return ItemData(r.type, r.rewardId, r.count); }

// Scans the rows in table order and returns the first whose script name matches, so a later row
// with the same name is never reached. Null means that this table has no such script.
template <class Row>
const Row* FirstWithScript(const tables::TableStorage& table, const std::string& name) {
  for (const Row* row : table.GetDataList<Row>())
    if (row->scriptFileName == name) return row;
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- views

void DataManager::StoryGameData::SetData(const std::string& scriptName) {
  // The three lookups are independent: each table that lacks the script leaves its pointer null,
  // and callers tell the kind of story by which pointer is set.
  const tables::TableStorage& table = DataManager::Instance()->table;
  stageData = FirstWithScript<stageList>(table, scriptName);
  subStoryData = FirstWithScript<characterStoryList>(table, scriptName);
  callStoryData = FirstWithScript<characterPhoneCallList>(table, scriptName);
  storyDataList.clear();
  // Keeps the addresses of the rows, not copies, so the view is usable only while those rows stay
  // where they are.
  for (const tables::StoryData& row : table.GetStoryData(scriptName)) storyDataList.push_back(&row);
  // Both reward members are emptied before the stage check, so a view that is filled again for a
  // script without a stage row keeps nothing from the earlier one.
  completeRewardDataList.clear();
  perfectRewardData.reset();
  if (stageData) {
    for (const auto& r : stageData->completeRewardList) completeRewardDataList.push_back(ToItem(r));
    if (stageData->perfectReward) perfectRewardData = ToItem(*stageData->perfectReward);
  }
}

// Only main stages have a percentage. An episode not yet read to its end gives 0 even if choices
// are already recorded, and the read check comes before the zero check so that an episode without
// choices gives 100 only once it is read.
int DataManager::StoryGameData::GetAchivePercent() const {
  if (!stageData) return 0;
  const DataManager& dm = *DataManager::Instance();
  if (!dm.IsReadStory(stageData->scriptFileName)) return 0;
  const int c = stageData->totalConditionChoicesCount;
  if (c == 0) return 100;
  // Single precision, truncated: 2 of 3 choices read 66.
  const float s = static_cast<float>(dm.GetStorySelectCount(stageData->scriptFileName));
  const float percent = s / static_cast<float>(c) * 100.0f;
  // The cap matters when more choices are recorded than the row counts: 4 against a total of 3
  // would come out as 133.
  return std::min(100, static_cast<int>(std::trunc(percent)));
}

// Builds one view per script name found in the three tables, which must be loaded by then. A name
// that occurs twice is simply built again, with the same result, because SetData searches all
// three tables each time.
void DataManager::SetStoryGameData() {
  auto add = [this](const std::string& name) {
    StoryGameData view;
    view.SetData(name);
    dicStoryGameData[name] = std::move(view);
  };
  for (const stageList* row : table.GetDataList<stageList>()) add(row->scriptFileName);
  for (const characterStoryList* row : table.GetDataList<characterStoryList>()) add(row->scriptFileName);
  for (const characterPhoneCallList* row : table.GetDataList<characterPhoneCallList>()) add(row->scriptFileName);
}

// Hands out a pointer into the stored views, or null for a name that SetStoryGameData did not
// build.
DataManager::StoryGameData* DataManager::GetStoryGameData(const std::string& fileName) {
  auto it = dicStoryGameData.find(fileName);
  return it == dicStoryGameData.end() ? nullptr : &it->second;
}

// The order is that of the stage table, not of the view map. Stages without a view are left out,
// so the list is empty until SetStoryGameData has run.
std::vector<DataManager::StoryGameData*> DataManager::GetMainStoryGameDataList() {
  std::vector<StoryGameData*> out;
  for (const stageList* row : table.GetDataList<stageList>())
    if (StoryGameData* view = GetStoryGameData(row->scriptFileName)) out.push_back(view);
  return out;
}

// ---------------------------------------------------------------- save entries

StorySaveData& DataManager::StoryEntry(const std::string& name) { return userData->dicStoryData[name]; }

// The reading side of StoryEntry: it looks up without creating. A query through StoryEntry would
// add an empty entry, and User::SameRecord would then see a different number of stories.
const StorySaveData* DataManager::FindStoryEntry(const std::string& name) const {
  if (!userData) return nullptr;
  auto it = userData->dicStoryData.find(name);
  return it == userData->dicStoryData.end() ? nullptr : &it->second;
}

void DataManager::BuyStory(const std::string& name) {
  if (userData) StoryEntry(name).isHave = true;
}

// Independent of isHave: reading neither requires nor sets ownership.
void DataManager::ReadStory(const std::string& name) {
  if (userData) StoryEntry(name).isComplete = true;
}

bool DataManager::IsHaveStory(const std::string& name) const {
  const StorySaveData* s = FindStoryEntry(name);
  return s && s->isHave;
}

bool DataManager::IsReadStory(const std::string& name) const {
  const StorySaveData* s = FindStoryEntry(name);
  return s && s->isComplete;
}

bool DataManager::IsGetCompleteReward(const std::string& name) const {
  const StorySaveData* s = FindStoryEntry(name);
  return s && s->isGetStoryCompleteReward;
}

bool DataManager::IsGetPerfectReward(const std::string& name) const {
  const StorySaveData* s = FindStoryEntry(name);
  return s && s->isGetStoryPerfectReward;
}

// The choices collected here are what GetStorySelectCount totals, and so they drive
// GetAchivePercent.
void DataManager::AddSelectIdxStory(const std::string& name, int idx, int order) {
  if (userData) StoryEntry(name).AddSelectStory(idx, order);
}

int DataManager::GetStorySelectCount(const std::string& name) const {
  const StorySaveData* s = FindStoryEntry(name);
  return s ? s->GetStorySelectTotalCount() : 0;
}

// Each character is kept once, in the order of first choice. User::SameRecord compares these lists
// element by element, so the order is part of the record.
void DataManager::AddStorySelectCharid(const std::string& name, int charId) {
  if (!userData) return;
  std::vector<int>& ids = StoryEntry(name).selectCharIdList;
  if (std::find(ids.begin(), ids.end(), charId) == ids.end()) ids.push_back(charId);
}

bool DataManager::IsStorySelectCharId(const std::string& name, int charId) const {
  const StorySaveData* s = FindStoryEntry(name);
  return s && std::find(s->selectCharIdList.begin(), s->selectCharIdList.end(), charId) != s->selectCharIdList.end();
}

// ---------------------------------------------------------------- episode rewards

void DataManager::GetStoryCompleteReward(int storyId, Callback callback) {
  // Without a stage row or a user nothing is granted and the callback is not run.
  const stageList* stage = table.GetData<stageList>(storyId);
  if (!stage || !userData) return;
  // Collected once for the life of the record: a second call only continues the caller's flow.
  if (IsGetCompleteReward(stage->scriptFileName)) {
    if (callback) callback();
    return;
  }
  // Set before the grant, so a second call that comes in while the rewards are still being handled
  // already takes the branch above.
  StoryEntry(stage->scriptFileName).isGetStoryCompleteReward = true;
  std::vector<ItemData> items;
  for (const auto& r : stage->completeRewardList) items.push_back(ToItem(r));
  const std::string title = GetLocalization(stage->textNameId);
  // The items, the title and the callback are captured by value because the continuation may run
  // after this function has returned.
  GetRewards(items, false, [this, items, title, callback] {
    InsertLog("스토리 완료 보상", items, title);
    if (callback) callback();
  });
}

// Works like GetStoryCompleteReward but with a flag of its own, so the two rewards are collected
// independently. The percentage is not examined here; the caller decides when the reward is due.
void DataManager::GetStoryPerfectReward(int storyId, Callback callback) {
  const stageList* stage = table.GetData<stageList>(storyId);
  if (!stage || !userData) return;
  if (IsGetPerfectReward(stage->scriptFileName)) {
    if (callback) callback();
    return;
  }
  StoryEntry(stage->scriptFileName).isGetStoryPerfectReward = true;
  const ItemData item(stage->perfectCompleteRewardType, stage->perfectCompleteRewardRefId,
                      stage->perfectCompleteRewardCount);
  const std::string title = GetLocalization(stage->textNameId);
  GetReward(item, true, [this, item, title, callback] {
    InsertLog("스토리 100% 보상", item, title);
    if (callback) callback();
  });
}

// Kept in the preferences rather than in the user record, with 1 as the answer before anything is
// stored.
int DataManager::GetLastReadMainStoryIdx() const { return Common::Pref::GetInt("ReadMainStoryIdx", 1); }

void DataManager::SetLastReadMainStoryIdx(int idx) { Common::Pref::Set("ReadMainStoryIdx", idx); }

// ---------------------------------------------------------------- quests

bool DataManager::CheckMission(int missionId) const {
  const questList* quest = table.GetData<questList>(missionId);
  // An id without a quest row counts as fulfilled, as does a mission type that the switch below
  // does not know.
  if (!quest) return true;
  // Turns a stage id into its script name, which is the key of the story entries. A missing stage
  // gives an empty name, which both callers treat as not fulfilled.
  auto stageScript = [&](int stageId) -> std::string {
    const stageList* stage = table.GetData<stageList>(stageId);
    return stage ? stage->scriptFileName : "";
  };
  switch (quest->questMissionType()) {
    case QuestMissionType::MainStoryClear: {
      // For the two story types missionCount holds a stage id, not an amount.
      const std::string script = stageScript(quest->missionCount);
      return !script.empty() && IsReadStory(script);
    }
    case QuestMissionType::MainStorySelect: {
      const std::string script = stageScript(quest->missionCount);
      return !script.empty() && IsStorySelectCharId(script, quest->missionValue);
    }
    case QuestMissionType::GetWear:
    // Here missionCount is the id of the wear item or set.
    case QuestMissionType::GetSetWear: return CheckGetWear(quest->missionCount);
    // The factor has to reach the threshold, not pass it: with missionCount 50, a factor of 50 is
    // enough. missionValue names the character.
    case QuestMissionType::CharacterFactor: return GetCharacterFactor(quest->missionValue) >= quest->missionCount;
    default: return true;
  }
}

std::string DataManager::GetMissionDesc(int missionId) const {
  const questList* quest = table.GetData<questList>(missionId);
  if (!quest) return "";
  const questMissionTypeList* kind = table.GetData<questMissionTypeList>(quest->missionType);
  // A missing type row leaves the format empty instead of stopping the description.
  const std::string format = kind ? GetLocalization(kind->textDescriptionId) : "";
  switch (quest->questMissionType()) {
    case QuestMissionType::MainStoryClear: return Common::Format(format, {std::to_string(quest->missionCount)});
    case QuestMissionType::MainStorySelect:
    case QuestMissionType::CharacterFactor:
      // The name goes in as the first argument and the number as the second, so the localized text
      // must use them in that order.
      return Common::Format(format, {GetNameFromID(quest->missionValue), std::to_string(quest->missionCount)});
    case QuestMissionType::GetWear:
    case QuestMissionType::GetSetWear: {
      // FindWear covers single items and sets alike, which is why both types can share this
      // branch.
      const tables::wear* row = FindWear(quest->missionCount);
      return Common::Format(format, {row ? GetLocalization(row->textNameId) : ""});
    }
    default: return format;
  }
}

// ---------------------------------------------------------------- factor

int DataManager::GetCharacterFactor(int charId) const {
  if (!userData) return 0;
  auto it = userData->dicCharData.find(charId);
  // Computed anew from the wear records at each call, so it needs no update when an item is
  // gained.
  return it == userData->dicCharData.end() ? 0 : it->second.GetFactor();
}

// Picks the grade of the highest threshold that the factor reaches. With thresholds 0, 10 and 30
// for grades 1, 2 and 3, a factor of 29 gives 2 and 30 gives 3. A factor below the lowest
// threshold, or a character without rows, gives 0.
int DataManager::GradeOfFactor(int charId, int factor) const {
  auto rows = table.GetGroup<characterFactorCommentList>(charId);
  if (!rows) return 0;
  // Sorts a copy so that the table's own group keeps its order. The early break below relies on
  // ascending thresholds.
  std::vector<const characterFactorCommentList*> sorted = *rows;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](auto* a, auto* b) { return a->demandCharacterFactor < b->demandCharacterFactor; });
  int grade = 0;
  for (const characterFactorCommentList* row : sorted) {
    if (row->demandCharacterFactor > factor) break;
    grade = row->grade;
  }
  return grade;
}

int DataManager::GetCharacterFactorGrade(int charId) const { return GradeOfFactor(charId, GetCharacterFactor(charId)); }

// Tells beforehand whether a gain would lift the grade. With the thresholds 0, 10 and 30, a factor
// of 25 plus 5 gives true, while 25 plus 4 stays in the same grade and gives false.
bool DataManager::IsAddFactorCharacterUpgrade(int charId, int addFactor) const {
  return GradeOfFactor(charId, GetCharacterFactor(charId) + addFactor) > GetCharacterFactorGrade(charId);
}

// Single items are tried before sets, the same order as in WearData::GetWearData, so both resolve
// an id to the same row.
const tables::wear* DataManager::FindWear(int id) const {
  if (const wearList* single = table.GetData<wearList>(id)) return single;
  return table.GetData<wearSetList>(id);
}

}  // namespace hemline
