#pragma once
// A reward item (what the player gains) and a cost item (what the player pays).
// DataManager::ItemData and DataManager::ResourceData name these two.
#include <string>

#include "common/common_enum.h"

namespace hemline {

namespace tables {
class rewardTypeList;
}

// Resource ids of resourceList.
inline constexpr int kResourceGold = 101;
inline constexpr int kResourceTicket = 102;
inline constexpr int kResourceGachaMileage = 103;
inline constexpr int kResourceStoreMileage = 104;
inline constexpr int kResourceWearPiece = 999;  // pieces of one wear item (costs only)

struct ItemData {
  int rewardId = 0;  // wear, resource, story, call or post id
  Common::Enum::RewardType type{};
  const tables::rewardTypeList* typeData = nullptr;
  std::string nameStr, descStr;
  std::string itemSprite;  // picture path for display
  int count = 0;
  bool isPiece = false;

  ItemData() = default;
  ItemData(Common::Enum::RewardType type, int refId, int count) { SetData(type, refId, count); }
  ItemData(int type, int refId, int count) { SetData(static_cast<Common::Enum::RewardType>(type), refId, count); }
  // Fills the display fields from the tables of the live data manager (none without one).
  void SetData(Common::Enum::RewardType type, int refId, int count);
};

struct ResourceData {
  int id = 0;           // resource id
  int count = 0;        // amount to pay
  int originCount = 0;  // amount before any discount, for display
  std::string resourceSprite;
  int wearId = 0;  // wear whose pieces are paid (id 999)
  std::string name;

  ResourceData() = default;
  ResourceData(int id, int count, int wearId = 0, int originCount = -1);
};

}  // namespace hemline
