/*
 * Keeps the player's record: wear items with their counts, parcels, characters and the balances.
 * The records hold ids and counters, and look up their table rows, the clock and the current user
 * through the DataManager singleton, so that must be set up first. Stock and character factor are
 * derived from the counters on each call rather than stored. A new record is filled by InitData, a
 * loaded one has its posts completed by SetData, and SameRecord compares two records by content.
 */
#include "data/user.h"

#include <unordered_set>

#include "data/data_manager.h"

namespace hemline {

using tables::characterList;
using tables::characterSNSpostList;
using tables::resourceList;
using tables::stageList;
using tables::wearGradeList;
using tables::wearList;
using tables::wearSetList;

namespace {
DataManager& Data() { return *DataManager::Instance(); }
}  // namespace

// ---------------------------------------------------------------- WearData

WearData::WearData(int wearId) : id(wearId) { GetWearData(); }

// Looks the row up on first use and remembers it together with whether it is a set. Single items
// are tried first, so an id found in both tables counts as a single item.
const tables::wear* WearData::GetWearData() const {
  if (!resolved_) {
    const auto& table = Data().table;
    if (const wearList* single = table.GetData<wearList>(id)) {
      row_ = single;
    } else if (const wearSetList* set = table.GetData<wearSetList>(id)) {
      row_ = set;
      isSet_ = true;
    }
    resolved_ = row_ != nullptr;  // a table loaded later may still have the row
  }
  return row_;
}

bool WearData::IsSet() const {
  GetWearData();
  return isSet_;
}

// What is at hand is derived: with 5 obtained, 1 in a parcel and 2 sent, 2 remain. The parcels are
// those of the current user, and each parcel holds one copy.
int WearData::GetHaveCount() const {
  int parked = 0;
  if (const User* user = Data().userData.get())
    for (const ParcelData& p : user->parcelDataList) parked += p.wearId == id ? 1 : 0;
  return getCount - parked - sendCount;
}

int WearData::GetSoldOutCount() const {
  const tables::wear* row = GetWearData();
  if (!row || row->grade == 0) return 0;
  const wearGradeList* grade = row->GradeData();
  return grade ? grade->demandSoldoutCount : 0;
}

// An item without a wear row or a grade row takes nothing more: it is treated as sold out.
bool WearData::IsSoldOut() const {
  const tables::wear* row = GetWearData();
  if (!row || row->grade == 0 || !row->GradeData()) return true;
  return getCount >= GetSoldOutCount();
}

// Asks whether adding would pass the limit. With a limit of 10 and 9 obtained, adding 1 is allowed
// and adding 2 is not. The sum is taken in 64 bits so that a large amount cannot overflow.
bool WearData::IsSoldOut(int add) const {
  const tables::wear* row = GetWearData();
  if (!row || row->grade == 0 || !row->GradeData()) return true;
  return int64_t(getCount) + add > GetSoldOutCount();
}

// All or nothing: if the whole amount does not fit under the limit, none of it is added.
bool WearData::GetWear(int n) {
  if (IsSoldOut(n)) return false;
  getCount += n;
  return true;
}

bool WearData::SendWear(int n) {
  // The last copy at hand is never shipped.
  if (GetHaveCount() - n <= 0) return false;
  // Shipping raises sendCount and leaves getCount alone, so sent copies still count towards the
  // sold-out limit and the character factor.
  sendCount += n;
  return true;
}

// Refused once the whole item is sold out. Pieces are only counted here, not turned into an item.
bool WearData::GetWearPiece(int n) {
  if (IsSoldOut()) return false;
  havePieceCount += n;
  return true;
}

// ---------------------------------------------------------------- ParcelData

bool ParcelData::IsGetReward() const { return timestamp != 0 && wearId != 0 && timestamp <= Data().GetNowTimestamp(); }

// Negative once the time has passed. An empty parcel has timestamp 0 and gives a large negative
// value, so this alone does not show that a reward is waiting.
double ParcelData::GetTimeSpan() const { return timestamp - Data().GetNowTimestamp(); }

// ---------------------------------------------------------------- CharacterData

CharacterData::CharacterData(int id) : charId(id) {
  // A new character starts out wearing its base items, so the wear table must be loaded before one
  // is constructed.
  for (const wearList* row : Data().table.GetDataList<wearList>())
    if (row->characterId == charId && row->isBase()) equipWearList.push_back(row->nId());
}

int CharacterData::GetFactor() const {
  int factor = 0;
  const User* user = Data().userData.get();
  if (!user) return 0;
  for (const auto& [wearId, record] : user->dicWearData) {
    const tables::wear* row = record.GetWearData();
    // An item adds its factor once, however many copies were obtained: factor 3 with 4 copies adds
    // 3.
    if (row && row->characterId == charId && record.getCount > 0) factor += row->factor;
  }
  return factor;
}

// ---------------------------------------------------------------- User

void User::SetGold(int value) {
  gold_ = value;
  Data().services().UpdateTopUI();
}

void User::SetTicket(int value) {
  ticket_ = value;
  Data().services().UpdateTopUI();
}

WearData& User::PutWear(const WearData& data) {
  auto [it, added] = dicWearData.insert_or_assign(data.id, data);
  // Only a new id joins the order; replacing a record keeps its place.
  if (added) wearOrder.push_back(data.id);
  return it->second;
}

// Returns each owned id exactly once, even if wearOrder has repeats, stale ids or gaps. With the
// order 7, 3, 7, 9 and records for 3, 5 and 7, the result is 7, 3, 5.
std::vector<int> User::WearIds() const {
  std::vector<int> ids;
  ids.reserve(dicWearData.size());
  std::unordered_set<int> seen;
  for (int id : wearOrder)
    if (dicWearData.count(id) && seen.insert(id).second) ids.push_back(id);
  // The sizes differ only when some record is missing from the order; those follow at the end.
  if (ids.size() != dicWearData.size())
    for (const auto& [id, record] : dicWearData)
      if (seen.insert(id).second) ids.push_back(id);
  return ids;
}

void User::InitData() {
  // The calls on the manager below act on its current user, so this record must already be
  // installed there. The characters come first because assigning them later would wipe the posts
  // just added.
  DataManager& dm = Data();
  const auto& table = dm.table;
  for (const characterList* row : table.GetDataList<characterList>())
    dicCharData[row->nId()] = CharacterData(row->nId());
  parcelDataList.assign(4, ParcelData{});
  for (const resourceList* row : table.GetDataList<resourceList>())
    if (row->defaultCount != 0) dm.GetReward(Common::Enum::RewardType::Resource, row->nId(), row->defaultCount, false);
  for (const characterSNSpostList* row : table.GetDataList<characterSNSpostList>())
    if (row->isBaseSNS()) dm.AddSnsData(row->nId(), true);
  for (const wearList* row : table.GetDataList<wearList>()) {
    // Base items are given with a count of 1, except those of character 5.
    if (!row->isBase() || row->characterId == 5) continue;
    WearData record(row->nId());
    record.getCount = 1;
    PutWear(record);
  }
  if (const stageList* first = table.GetData<stageList>(1)) dm.BuyStory(first->scriptFileName);
}

void User::SetData() {
  for (auto& [charId, character] : dicCharData)
    for (SNSPostData& post : character.snsPostDataList) post.SetData(post.dataId);
}

bool User::SameRecord(const User& o) const {
  auto storiesEqual = [&] {
    // With equal sizes, finding each name of one side in the other is enough; no second pass is
    // needed.
    if (dicStoryData.size() != o.dicStoryData.size()) return false;
    for (const auto& [name, s] : dicStoryData) {
      auto it = o.dicStoryData.find(name);
      if (it == o.dicStoryData.end()) return false;
      const StorySaveData& t = it->second;
      if (s.dicStoryIdxSelect != t.dicStoryIdxSelect || s.isComplete != t.isComplete ||
          s.isGetStoryCompleteReward != t.isGetStoryCompleteReward ||
          s.isGetStoryPerfectReward != t.isGetStoryPerfectReward || s.isHave != t.isHave ||
          s.selectCharIdList != t.selectCharIdList)
        return false;
    }
    return true;
  };
  // The wear order is compared through WearIds, so repeats or stale ids in wearOrder do not make
  // two records differ.
  return firstName == o.firstName && lastName == o.lastName && gachaMileage == o.gachaMileage &&
         isShoppingmMallLvUp == o.isShoppingmMallLvUp && isShoppingMallRewardLvUp == o.isShoppingMallRewardLvUp &&
         gold_ == o.gold_ && ticket_ == o.ticket_ && storiesEqual() && storeMileage == o.storeMileage &&
         getMileageRewardPoint == o.getMileageRewardPoint && storeMileageLevel == o.storeMileageLevel &&
         dicBuyShopItemCount == o.dicBuyShopItemCount && dicDailyBuyShopItemCount == o.dicDailyBuyShopItemCount &&
         dicWearData == o.dicWearData && WearIds() == o.WearIds() && shoppingMallExp == o.shoppingMallExp &&
         parcelDataList == o.parcelDataList && dicRewardTimeData == o.dicRewardTimeData &&
         dicAdViewCount == o.dicAdViewCount && dicAdViewDelay == o.dicAdViewDelay &&
         dicAdMileageReward == o.dicAdMileageReward && dicCharData == o.dicCharData &&
         deletePostIdList == o.deletePostIdList && landingRewardGetIdList == o.landingRewardGetIdList;
}

}  // namespace hemline
