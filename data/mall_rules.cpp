// The shopping mall (level, experience, parcels), store purchases and the store mileage steps.
#include <algorithm>

#include "data/data_manager.h"
#include "common/common.h"

namespace hemline {

using tables::iapList;
using tables::shopCashMileageList;
using tables::shopContentsList;
using tables::shoppingMallList;
using tables::wearGradeList;

namespace {

// One reward item per element of the parallel lists (a shorter list ends them).
std::vector<ItemData> GoodItems(const shopContentsList& good) {
  std::vector<ItemData> items;
  // Cutting to the shortest list keeps every index valid: 3 types, 3 ids and 2 counts give 2
  // items.
  const size_t n = std::min({good.rewardTypes.size(), good.rewardRefIds.size(), good.rewardCounts.size()});
  for (size_t i = 0; i < n; ++i) items.emplace_back(good.rewardTypes[i], good.rewardRefIds[i], good.rewardCounts[i]);
  return items;
}

}  // namespace

// ---------------------------------------------------------------- level

int DataManager::GetLvCalc(int exp) const {
  // Each row's maxExp is the cost of leaving that level, not a running total, so it is subtracted
  // on the way up. With costs 100, 200 and 0 for ids 1 to 3, exp 250 leaves 150 after the first
  // row and stops at level 2, while exp 300 reaches level 3, where the zero cost ends the walk.
  // The rows must come in level order; an empty table gives level 1.
  int level = 1;
  for (const shoppingMallList* row : table.GetDataList<shoppingMallList>()) {
    if (row->maxExp == 0 || exp < row->maxExp) break;
    exp -= row->maxExp;
    level = row->nId() + 1;
  }
  return level;
}

// Makes the same walk as GetLvCalc, so a change to one must be made in both. With costs 100, 200
// and 0, exp 250 returns 150, the progress inside level 2.
int DataManager::GetRemainderExp(int exp) const {
  for (const shoppingMallList* row : table.GetDataList<shoppingMallList>()) {
    if (row->maxExp == 0) return 0;  // the last level shows no progress
    if (exp < row->maxExp) break;
    exp -= row->maxExp;
  }
  return exp;
}

void DataManager::GetLvAndRemainderExp(int& lv, int& remainder) const {
  const int exp = userData ? userData->shoppingMallExp : 0;
  lv = GetLvCalc(exp);
  remainder = GetRemainderExp(exp);
}

int DataManager::GetShoppingMallLv() const { return GetLvCalc(userData ? userData->shoppingMallExp : 0); }

void DataManager::AddShoppingMallExp(int addExp) {
  if (!userData) return;
  User& u = *userData;
  // The level is not stored but derived from the total exp, so the old and new levels are both
  // computed before the total is written at the end.
  const int before = GetLvCalc(u.shoppingMallExp);
  const int after = GetLvCalc(u.shoppingMallExp + addExp);
  if (before < after) {
    services().PlayEffect("ui_success");
    // Stays set until CheckLvUp clears it; the reward flag below is cleared separately by
    // CheckLvUpReward.
    u.isShoppingmMallLvUp = true;
    // Only the level reached is looked at: a gain that skips an unlock level unlocks nothing.
    const shoppingMallList* reached = table.GetData<shoppingMallList>(after);
    if (reached && reached->prefabFileName != 0) {
      for (const shopContentsList* good : table.GetDataList<shopContentsList>())
        if (good->demandShoppingMallLevel == after && !good->rewardRefIds.empty())
          SetNoticeFittingRoomWear(good->rewardRefIds.front(), true);
      u.isShoppingMallRewardLvUp = true;
    }
    // Tests only the level reached, so a gain that goes from 2 straight to 4 logs no event for 3.
    if (after == 3 || after == 6 || after == 9)
      services().LogEvent("cu_level_achieved" + std::to_string(after), {{"af_param_1", std::to_string(after)}});
  }
  u.shoppingMallExp += addExp;
}

void DataManager::CheckLvUp() {
  if (userData) userData->isShoppingmMallLvUp = false;
}

void DataManager::CheckLvUpReward() {
  if (userData) userData->isShoppingMallRewardLvUp = false;
}

// ---------------------------------------------------------------- parcels

int DataManager::UsableParcelCount() const {
  if (!userData) return 0;
  const shoppingMallList* level = table.GetData<shoppingMallList>(GetShoppingMallLv());
  const int guests = level ? level->guestCount : 0;
  // The level's guest count is capped by the slots the user really has: 5 guests with 3 slots give
  // 3. A missing level row gives 0.
  return std::clamp(guests, 0, static_cast<int>(userData->parcelDataList.size()));
}

void DataManager::ParcelRegisterWear(int idx, int wearId) {
  if (!userData || idx < 0 || idx >= static_cast<int>(userData->parcelDataList.size())) return;
  userData->parcelDataList[idx].wearId = wearId;
}

void DataManager::SendParcel(int idx) {
  if (!userData || idx < 0 || idx >= static_cast<int>(userData->parcelDataList.size())) return;
  ParcelData& slot = userData->parcelDataList[idx];
  const tables::wear* row = FindWear(slot.wearId);
  const wearGradeList* grade = row ? row->GradeData() : nullptr;
  // Stores the moment the delivery ends, not when it began: sent at 1000 with 600 seconds, the
  // slot holds 1600. Without a grade row the delivery ends at once.
  slot.timestamp = GetNowTimestamp() + (grade ? grade->deliverySecond : 0);
  SaveUserData();
}

void DataManager::GetParcelReward(int idx) {
  if (!userData || idx < 0 || idx >= static_cast<int>(userData->parcelDataList.size())) return;
  ParcelData& slot = userData->parcelDataList[idx];
  // Copied before Clear, because the steps below still need the id after the slot has been reset.
  const int wearId = slot.wearId;
  slot.Clear();
  SendWear(wearId, 1);
  const tables::wear* row = FindWear(wearId);
  const wearGradeList* grade = row ? row->GradeData() : nullptr;
  // Without a grade row the slot is already cleared and SendWear has run; only the exp and the
  // finish reward are left out.
  if (!grade) return;
  AddShoppingMallExp(grade->rewardShoppingMallExp);
  const int type = grade->deliveryFinishRewardType, refId = grade->deliveryFinishRewardRefId,
            count = grade->deliveryFinishRewardCount;
  // The lambda copies the reward values because it may run after this function has returned.
  GetReward(type, refId, count, true,
            [this, type, refId, count] { services().InsertLog("쇼핑몰 택배 보상", type, refId, count, "쇼핑몰"); });
}

// ---------------------------------------------------------------- purchases

bool DataManager::CanBuyShopItem(int id) const {
  const shopContentsList* good = table.GetData<shopContentsList>(id);
  if (!good || !userData) return true;
  // A daily limit takes precedence: when it is set, limitBuyCount is not looked at.
  if (good->dailyLimitBuyCount != 0) {
    auto it = userData->dicDailyBuyShopItemCount.find(id);
    if (it == userData->dicDailyBuyShopItemCount.end()) return true;
    auto day = it->second.find(Today());
    // Only today's entry counts, so purchases of earlier days do not block. With a limit of 3, a
    // count of 2 still passes and 3 does not.
    return day == it->second.end() || day->second < good->dailyLimitBuyCount;
  }
  auto it = userData->dicBuyShopItemCount.find(id);
  return it == userData->dicBuyShopItemCount.end() || it->second < good->limitBuyCount;
}

void DataManager::UpdateShopItemData(int id, int count) {
  if (userData) userData->dicBuyShopItemCount[id] += count;
}

// Counts a daily good under today's date only, and passes any other good on to the total count of
// the overload above.
void DataManager::UpdateShopItemData(const shopContentsList& good, int count) {
  if (!userData) return;
  if (good.dailyLimitBuyCount == 0) {
    UpdateShopItemData(good.nId(), count);
    return;
  }
  auto& days = userData->dicDailyBuyShopItemCount[good.nId()];
  const Date today = Today();
  days[today] += count;
  const tables::globalList* keep = table.GetGlobalData("dailyBuyDataConservationDay");
  // With 7 days to keep and today the 10th, the limit is the 3rd: entries of the 3rd stay and
  // those of the 2nd go. Without the setting only entries before today are removed.
  const Date limit = today - std::chrono::days(keep ? keep->GetIntValue() : 0);
  std::erase_if(days, [limit](const auto& entry) { return entry.first < limit; });
}

void DataManager::BuyShopItem(const shopContentsList& good) {
  // Over its limit (today's count for a daily good) the good is not sold,
  // whoever asks.
  if (!CanBuyShopItem(good.nId())) return;
  // Tested before anything is changed, so a refused purchase leaves the counts and the resource as
  // they were.
  if (!CheckUseResource(good.buyResourceRefId, good.buyResourceCount)) return;
  std::vector<ItemData> items = GoodItems(good);
  if (const iapList* iap = table.GetData<iapList>(good.iapId))
    items.emplace_back(iap->rewardType, iap->rewardRefId, iap->rewardCount);
  // Adds to the total count for every good. The overload taking the good is called only for daily
  // goods, since for others it would add to this same total a second time.
  UpdateShopItemData(good.nId(), 1);
  // A good sold once a day also counts for today: without it a daily deal
  // bought with gold or tickets would never reach its limit.
  if (good.dailyLimitBuyCount != 0) UpdateShopItemData(good, 1);
  UseResource(good.buyResourceRefId, good.buyResourceCount, false);
  // The items are captured by copy so that the log does not depend on this function's locals when
  // the callback runs.
  GetRewards(items, false, [this, items] { InsertLog("상점 아이템 구매", items, "게임 재화 소모 구매"); });
  const std::string format = GetLocalization("desc_900007");
  for (const ItemData& item : items)
    services().ShowNormalToast(Common::Format(format, {item.nameStr, std::to_string(item.count)}));
}

void DataManager::BuyShopItemPackage(const shopContentsList& good) {
  // The toasts go out before the iapList reward is appended, so that reward is granted and logged
  // without a toast. In BuyShopItem it is appended first and gets one.
  std::vector<ItemData> items = GoodItems(good);
  const std::string format = GetLocalization("desc_900007");
  for (const ItemData& item : items)
    services().ShowNormalToast(Common::Format(format, {item.nameStr, std::to_string(item.count)}));
  if (const iapList* iap = table.GetData<iapList>(good.iapId))
    items.emplace_back(iap->rewardType, iap->rewardRefId, iap->rewardCount);
  UpdateShopItemData(good, 1);
  const std::string name = GetLocalization(good.textNameId);
  GetRewards(items, false, [this, items, name] {
    InsertLog("상점 패키지 구매", items, name);
    // Ended inside the callback, so the loading state lasts until GetRewards runs it.
    services().EndBufferLoading();
  });
}

// ---------------------------------------------------------------- store mileage

bool DataManager::CheckCurrentStoreMileageReward(const shopCashMileageList& row) const {
  if (!userData) return false;
  for (const shopCashMileageList* step : table.GetGroupList<shopCashMileageList>())
    if (userData->getMileageRewardPoint < step->demandMileagePoint &&
        step->demandMileagePoint <= userData->storeMileage)
      return step == &row;  // steps are claimed strictly in table order
  return false;
}

void DataManager::SetStoreMileageReward(int point) {
  // Replaces the claimed mark rather than adding to it; the steps are measured against this value.
  if (userData) userData->getMileageRewardPoint = point;
}

// Needs three things: the current level has a row leading to another level, some step of the whole
// table is still unclaimed, and every step of the current level is claimed. With steps 100 and 200
// here and 300 in the next level, a claimed mark of 200 passes and 100 does not.
bool DataManager::CanStoreLevelUp() const {
  if (!userData) return false;
  const int claimed = userData->getMileageRewardPoint;
  auto group = table.GetGroup<shopCashMileageList>(userData->storeMileageLevel);
  if (!group) return false;
  const bool leadsOn = std::any_of(group->begin(), group->end(), [](auto* r) { return r->nextId != 0; });
  const auto all = table.GetGroupList<shopCashMileageList>();
  const bool stepsLeft = std::any_of(all.begin(), all.end(), [&](auto* r) { return claimed < r->demandMileagePoint; });
  const bool levelDone =
      std::all_of(group->begin(), group->end(), [&](auto* r) { return r->demandMileagePoint <= claimed; });
  return leadsOn && stepsLeft && levelDone;
}

void DataManager::StoreLevelUp() {
  if (!userData) return;
  // Does not test CanStoreLevelUp itself. The first row with a nonzero nextId decides the new
  // level; without one the level stays, and the save below still runs.
  if (auto group = table.GetGroup<shopCashMileageList>(userData->storeMileageLevel)) {
    for (const shopCashMileageList* row : *group) {
      if (row->nextId != 0) {
        userData->storeMileageLevel = row->nextId;
        break;
      }
    }
  }
  SaveUserData();
}

// Not a plain query: once no step lies above the claimed mark, it also sets storeMileageLevel. It
// does not save, so the caller has to see to that. An empty step list counts as finished.
bool DataManager::IsCloseStoreMileage() {
  if (!userData) return false;
  const auto all = table.GetGroupList<shopCashMileageList>();
  const int claimed = userData->getMileageRewardPoint;
  if (std::any_of(all.begin(), all.end(), [&](auto* r) { return claimed < r->demandMileagePoint; })) return false;
  userData->storeMileageLevel = 1004;
  return true;
}

}  // namespace hemline
