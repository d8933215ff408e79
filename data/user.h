#pragma once
// The player record: everything the game server keeps for one player. It is
// saved whole (see record_json.h for its saved form) and changed in place by
// the rules of DataManager.
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "data/sns_post_data.h"
#include "tables/story_data.h"

namespace hemline {

namespace tables {
class wear;
}
using tables::StorySaveData;

// Copies and pieces of one wear item (a wearList or wearSetList row).
class WearData {
 public:
  int id = 0;
  int getCount = 0;        // copies obtained in total
  int sendCount = 0;       // copies shipped to customers
  int havePieceCount = 0;  // pieces held

  WearData() = default;
  explicit WearData(int wearId);

  // The wear row of `id`: the wearList row, else the wearSetList row; null when neither exists.
  const tables::wear* GetWearData() const;
  bool IsSet() const;

  int GetHaveCount() const;  // copies at hand: not parked in a parcel slot, not shipped
  int GetSoldOutCount() const;
  bool IsSoldOut() const;
  bool IsSoldOut(int add) const;
  bool GetWear(int n);
  bool SendWear(int n);
  bool GetWearPiece(int n);

  bool operator==(const WearData& o) const {
    return id == o.id && getCount == o.getCount && sendCount == o.sendCount && havePieceCount == o.havePieceCount;
  }

 private:
  mutable const tables::wear* row_ = nullptr;
  mutable bool isSet_ = false;
  mutable bool resolved_ = false;
};

// One parcel slot of the shopping mall.
struct ParcelData {
  double timestamp = 0;  // game-clock Unix seconds of arrival; 0 for an empty slot
  int wearId = 0;        // 0 for none

  bool IsGetReward() const;    // arrived
  double GetTimeSpan() const;  // seconds until arrival (negative once arrived)
  void Clear() {
    timestamp = 0;
    wearId = 0;
  }
  bool operator==(const ParcelData&) const = default;
};

struct CharacterData {
  int charId = 0;
  std::vector<int> equipWearList;            // wearList ids the character has on
  std::vector<SNSPostData> snsPostDataList;  // newest first

  CharacterData() = default;
  // Starts with the character's base wear on and no posts.
  explicit CharacterData(int charId);
  // Sum of the factor of every owned copy (getCount > 0) of the character's wear.
  int GetFactor() const;
  bool operator==(const CharacterData& o) const {
    return charId == o.charId && equipWearList == o.equipWearList && snsPostDataList == o.snsPostDataList;
  }
};

using Date = std::chrono::sys_days;

class User {
 public:
  std::string firstName;
  std::string lastName;
  int gachaMileage = 0;
  bool isShoppingmMallLvUp = false;
  bool isShoppingMallRewardLvUp = false;
  // Gold and Ticket: setting either refreshes the top bar.
  int Gold() const { return gold_; }
  void SetGold(int value);
  int Ticket() const { return ticket_; }
  void SetTicket(int value);
  std::map<std::string, StorySaveData> dicStoryData;
  int storeMileage = 0;
  int getMileageRewardPoint = 0;
  int storeMileageLevel = 1001;
  std::map<int, int> dicBuyShopItemCount;
  std::map<int, std::map<Date, int>> dicDailyBuyShopItemCount;
  std::map<int, WearData> dicWearData;
  std::vector<int> wearOrder;  // ids of dicWearData in the order first added (PutWear keeps it)
  int shoppingMallExp = 0;
  std::vector<ParcelData> parcelDataList;
  std::map<std::string, std::vector<int>> dicRewardTimeData;
  std::map<int, std::vector<double>> dicAdViewCount;
  std::map<int, double> dicAdViewDelay;
  std::map<int, std::vector<double>> dicAdMileageReward;
  std::map<int, CharacterData> dicCharData;
  std::vector<int> deletePostIdList;
  std::vector<int> landingRewardGetIdList;
  // Offerwall spend receipts granted as gold and not yet confirmed to their
  // provider: a receipt listed here is never granted again.
  std::vector<int> offerwallReceiptList;

  // A new player: base characters, four parcel slots, default resources, base
  // posts and wear, the first main episode owned.
  void InitData();
  // After loading: rebuilds each post's table row and comment thread.
  void SetData();

  // Stores a wear record, remembering the order in which ids first appeared.
  WearData& PutWear(const WearData& data);
  // The ids of dicWearData in the order first added; records put into the map
  // directly come last, in id order, so no record is ever left out.
  std::vector<int> WearIds() const;

  // Member-by-member equality of the saved members.
  bool SameRecord(const User& o) const;

  // The saved form stores Gold and Ticket without the top-bar refresh.
  void RestoreGold(int value) { gold_ = value; }
  void RestoreTicket(int value) { ticket_ = value; }

 private:
  int gold_ = 0;
  int ticket_ = 0;
};

}  // namespace hemline
