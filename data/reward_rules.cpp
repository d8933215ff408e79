// Rewards (the one dispatcher every gain goes through) and payments.
#include <algorithm>
#include <cstdint>

#include "data/data_manager.h"
#include "common/common.h"

namespace hemline {

using Common::Enum::RewardType;
using tables::characterPhoneCallList;
using tables::characterStoryList;
using tables::resourceList;
using tables::rewardTypeList;
using tables::wearList;
using tables::wearSetList;

namespace {

constexpr const char* kItemFolder = "Images/UI/3_item/";
constexpr const char* kThumbnailFolder = "Images/UI/4_Thumbnail/Fitting_room/";

// The reward icon of a kind: a resource's own icon, else the icon of the reward type.
std::string RewardImage(const DataManager& dm, int type, int id) {
  if (type == static_cast<int>(RewardType::Resource)) {
    const resourceList* row = dm.table.GetData<resourceList>(id);
    // A missing row gives an empty path, not the bare folder.
    return row ? kItemFolder + row->iconFileName : "";
  }
  const rewardTypeList* row = dm.table.GetData<rewardTypeList>(type);
  return row ? kItemFolder + row->iconFileName : "";
}

// value + add, clamped to the resource's maxCount (no cap without a row) and to the int range.
int AddClamped(const DataManager& dm, int value, int add, int resourceId) {
  // The sum is taken in 64 bits so that it cannot overflow before the clamp. With a maxCount of
  // 999, 950 + 100 becomes 1050 and ends at 999. There is no floor at 0, so a negative `add` can
  // bring the value below it.
  int64_t sum = int64_t(value) + add;
  if (const resourceList* row = dm.table.GetData<resourceList>(resourceId)) sum = std::min<int64_t>(sum, row->maxCount);
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

// ---------------------------------------------------------------- items

void ItemData::SetData(RewardType t, int refId, int c) {
  // These fields are set before the data manager is looked up, so an item built without one can
  // still be applied as a reward; only its display fields go unfilled.
  type = t;
  rewardId = refId;
  count = c;
  isPiece = t == RewardType::WearPiece || t == RewardType::WearSetPiece;
  const DataManager* dm = DataManager::Instance();
  if (!dm) return;
  typeData = dm->table.GetData<rewardTypeList>(static_cast<int>(t));
  switch (t) {
    case RewardType::Wear:
    case RewardType::WearPiece:
    case RewardType::WearSet:
    case RewardType::WearSetPiece: {
      // Wear and wear set rows are read through their shared base, because name, description and
      // thumbnail are used the same way for both. A piece shows the texts and picture of the whole
      // item.
      const tables::wear* row = nullptr;
      if (t == RewardType::Wear || t == RewardType::WearPiece) row = dm->table.GetData<wearList>(refId);
      else row = dm->table.GetData<wearSetList>(refId);
      if (!row) return;
      nameStr = row->textName();
      descStr = row->textDescription();
      itemSprite = kThumbnailFolder + row->thumbnailFileName;
      break;
    }
    case RewardType::Resource: {
      if (const resourceList* row = dm->table.GetData<resourceList>(refId)) {
        nameStr = row->textName();
        descStr = row->textDescription();
      }
      // The localized text replaces any name the row gave, and is set even when resourceList has
      // no row for 999.
      if (refId == kResourceWearPiece) nameStr = dm->GetLocalization("name_150017");
      itemSprite = RewardImage(*dm, static_cast<int>(t), refId);
      break;
    }
    case RewardType::Call:
      // A call shows the texts of its reward type and a fixed picture, so calls look alike
      // whatever refId is.
      if (typeData) {
        nameStr = typeData->textName();
        descStr = typeData->textDescription();
      }
      itemSprite = "Images/UI/1_Main/1_Public/Public_pop_icon_comment";
      break;
    default: break;
  }
}

// A negative origin, the default, means no discount: ResourceData(101, 300) gets originCount 300,
// while an origin of 500 is kept beside the 300 to pay.
ResourceData::ResourceData(int resourceId, int amount, int wear, int origin)
    : id(resourceId), count(amount), originCount(origin < 0 ? amount : origin), wearId(wear) {
  const DataManager* dm = DataManager::Instance();
  if (!dm) return;
  const tables::ItemData* row = nullptr;
  std::string icon;
  if (id == kResourceWearPiece) {
    // Pieces of single items and of sets share id 999, so the kind is found by looking for wearId
    // in wearSetList; an id that is not there is taken as a single wear item.
    const bool isSet = dm->table.GetData<wearSetList>(wearId) != nullptr;
    const auto* kind =
        dm->table.GetData<rewardTypeList>(static_cast<int>(isSet ? RewardType::WearSetPiece : RewardType::WearPiece));
    row = kind;
    if (kind) icon = kind->iconFileName;
  } else if (const resourceList* res = dm->table.GetData<resourceList>(id)) {
    row = res;
    icon = res->iconFileName;
  }
  // Without a row, name and picture stay empty, but id, count and wearId are already set, and
  // those are what payment reads.
  if (!row) return;
  name = row->textName();
  resourceSprite = kItemFolder + icon;
}

// ---------------------------------------------------------------- gains

void DataManager::ApplyReward(const ItemData& item) {
  // Applies one gain to the record and neither saves nor opens a popup; GetRewards handles both
  // for the whole list. Without a record nothing is gained, and types or resource ids with no case
  // are ignored.
  if (!userData) return;
  User& u = *userData;
  switch (item.type) {
    case RewardType::Wear:
    case RewardType::WearSet: GetWear(item.rewardId, item.count); break;
    case RewardType::WearPiece:
    case RewardType::WearSetPiece: GetWearPiece(item.rewardId, item.count); break;
    case RewardType::Resource:
      switch (item.rewardId) {
        case kResourceGold:
          u.SetGold(AddClamped(*this, u.Gold(), item.count, kResourceGold));
          services().PlayEffect("ui_getgold");
          break;
        case kResourceTicket:
          u.SetTicket(AddClamped(*this, u.Ticket(), item.count, kResourceTicket));
          services().PlayEffect("ui_ticket1");
          break;
        case kResourceGachaMileage:
          u.gachaMileage = AddClamped(*this, u.gachaMileage, item.count, kResourceGachaMileage);
          break;
        case kResourceStoreMileage:
          u.storeMileage = AddClamped(*this, u.storeMileage, item.count, kResourceStoreMileage);
          break;
        default: break;
      }
      break;
    case RewardType::SubStory:
      // BuyStory takes a script file name, so the id is turned into one first; an id without a row
      // gains nothing.
      if (const characterStoryList* row = table.GetData<characterStoryList>(item.rewardId))
        BuyStory(row->scriptFileName);
      break;
    case RewardType::Call:
      if (const characterPhoneCallList* row = table.GetData<characterPhoneCallList>(item.rewardId))
        BuyStory(row->scriptFileName);
      break;
    case RewardType::SNS: AddSnsData(item.rewardId, true); break;
    default: break;
  }
}

void DataManager::GetRewards(const std::vector<ItemData>& list, bool isPopup, Callback okCallback) {
  // The whole list is applied before the popup or callback, so okCallback meets the new balances.
  // Without a popup it runs right here, and changes it makes to the record come before the save
  // below.
  for (const ItemData& item : list) ApplyReward(item);
  if (isPopup) services().OpenRewardPopup(list, std::move(okCallback));
  else if (okCallback) okCallback();
  SaveUserData();
}

void DataManager::GetReward(int type, int refId, int count, bool isPopup, Callback okCallback) {
  GetRewards({ItemData(type, refId, count)}, isPopup, std::move(okCallback));
}

void DataManager::GetReward(RewardType type, int refId, int count, bool isPopup, Callback okCallback) {
  GetRewards({ItemData(type, refId, count)}, isPopup, std::move(okCallback));
}

void DataManager::GetReward(const ItemData& item, bool isPopup, Callback okCallback) {
  GetRewards({item}, isPopup, std::move(okCallback));
}

// ---------------------------------------------------------------- payments

bool DataManager::CheckUseResource(int id, int count) const { return CheckUseResources({ResourceData(id, count)}); }

bool DataManager::CheckUseResources(const std::vector<ResourceData>& list) const {
  if (!userData) return false;
  for (const ResourceData& item : list) {
    int held = 0;
    switch (item.id) {
      case kResourceGold: held = userData->Gold(); break;
      case kResourceTicket: held = userData->Ticket(); break;
      case kResourceGachaMileage: held = userData->gachaMileage; break;
      default: continue;  // other resources are not checked
    }
    // Exactly enough passes: 300 gold held covers a cost of 300, not 301. One shortfall fails the
    // whole list.
    if (item.count > held) return false;
  }
  return true;
}

void DataManager::UseResource(int id, int count, bool save) { UseResources({ResourceData(id, count)}, save); }

// Takes the amounts without testing what is held; CheckUseResources is the separate test to run
// first.
void DataManager::UseResources(const std::vector<ResourceData>& list, bool save) {
  if (!userData) return;
  User& u = *userData;
  for (const ResourceData& item : list) {
    if (item.count == 0) continue;
    // Has to run before the balance changes, since `before` is logged as the amount held until
    // then: paying 200 of 500 gold logs 200 and 500, and only then is gold set to 300.
    auto report = [&](const char* cashType, int before) {
      services().LogEvent("af_spent_credits", {{"af_content_type", "IngameResource"},
                                               {"af_content_id", std::to_string(item.id)},
                                               {"af_price", std::to_string(item.count)}});
      services().Insert_UserCashLog("소모", cashType, item.count, before, "");
    };
    switch (item.id) {
      case kResourceGold:
        report("골드", u.Gold());
        u.SetGold(u.Gold() - item.count);
        services().PlayEffect("ui_gold2");
        break;
      case kResourceTicket:
        report("티켓", u.Ticket());
        u.SetTicket(u.Ticket() - item.count);
        services().PlayEffect("ui_ticket2");
        break;
      case kResourceGachaMileage:
        report("가챠 마일리지", u.gachaMileage);
        u.gachaMileage -= item.count;
        break;
      // Paying with pieces calls no report, so it leaves no spending event or cash log entry.
      case kResourceWearPiece:
        // Pieces are paid only for an item the player holds; there is nothing to take otherwise.
        if (WearData* record = GetWearData(item.wearId)) record->havePieceCount -= item.count;
        break;
      default: break;
    }
  }
  services().UpdateTopUI();
  // With `save` false the change is not saved here, so a caller can add further changes and then
  // has to save them itself.
  if (save) SaveUserData();
}

// ---------------------------------------------------------------- currency log

void DataManager::InsertLog(const std::string& tag, const ItemData& item, const std::string& desc) {
  // The range test works because the resource ids 101 to 104 are consecutive; wear pieces (999)
  // and rewards of other types leave no entry.
  if (item.type != RewardType::Resource || item.rewardId < kResourceGold || item.rewardId > kResourceStoreMileage)
    return;
  services().InsertLog(tag, static_cast<int>(item.type), item.rewardId, item.count, desc);
}

void DataManager::InsertLog(const std::string& tag, const std::vector<ItemData>& items, const std::string& desc) {
  for (const ItemData& item : items) InsertLog(tag, item, desc);
}

}  // namespace hemline
