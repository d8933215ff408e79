#pragma once
// Records of the tables about wear items, draws, shop goods, advertising
// rewards and the shopping mall. Column members keep the tables' column names;
// members filled by SetData() are marked "derived".
#include <optional>
#include <string>
#include <vector>

#include "common/common.h"
#include "tables/table_data.h"

namespace hemline::tables {

class wearGradeList;

// The common part of single wear items and wear sets; both tables share one id space.
class wear : public ItemData {
 public:
  std::string thumbnailFileName;  // in "Images/UI/4_Thumbnail/Fitting_room/"
  int grade = 0;                  // 0: no grade
  int characterId = 0;
  int factor = 0;
  std::string unequipWearTypeList;  // list cell of WearType values

  // unequipWearTypeList, plus the item's own slot for a single item.
  virtual std::vector<Common::Enum::WearType> unequipTypeList() const;
  // A wearSetList row has this item's nId.
  bool IsSetWear() const;
  // nId of the first set (table order) whose parts include this item; 0 when none.
  int GetSetWearId() const;
  // First row of the grade's group whose set flag equals IsSetWear(); null when none.
  const wearGradeList* GradeData() const;
  // The grade badge picture name; empty for grade 0 or no grade row.
  std::string GetGradeSprite() const;
};

class wearList : public wear {
 public:
  std::string wearImageFileName;
  int type = 0;                                             // WearType slot
  int isBaseWear = 0, isSetPartsWear = 0, isEventWear = 0;  // yes/no

  Common::Enum::WearType wearType() const { return static_cast<Common::Enum::WearType>(type); }
  bool isBase() const { return Common::GetIntTobool(isBaseWear); }
  bool isSetParts() const { return Common::GetIntTobool(isSetPartsWear); }
  bool isEvent() const { return Common::GetIntTobool(isEventWear); }
  std::vector<Common::Enum::WearType> unequipTypeList() const override;
  static constexpr const char* kClassName = "wearList";
  static const RecordDescription& Description();
};

class wearSetList : public wear {
 public:
  std::string textEquipDescriptionId;
  std::string voiceEquipFileName;
  std::string wearIdList;    // list cell of wearList ids
  std::vector<int> wearIds;  // derived

  std::string textEquipDescription() const;
  void SetData() override;
  static constexpr const char* kClassName = "wearSetList";
  static const RecordDescription& Description();
};

// Group table: grouped by id = the grade; one row for single items and one for sets.
class wearGradeList : public TableData {
 public:
  int isSetWear = 0;  // yes/no
  std::string imageFileName;
  int demandSoldoutCount = 0;
  int pieceCompleteCount = 0;
  int deliverySecond = 0;
  int rewardShoppingMallExp = 0;
  int deliveryFinishRewardType = 0, deliveryFinishRewardRefId = 0, deliveryFinishRewardCount = 0;
  int sellPieceRewardType = 0, sellPieceRewardRefId = 0, sellPieceRewardCount = 0;

  bool setWear() const { return Common::GetIntTobool(isSetWear); }
  static constexpr const char* kClassName = "wearGradeList";
  static const RecordDescription& Description();
};

// A named outfit that scripts put on a character.
class wearSettings : public TableData {
 public:
  std::string wearList;         // list cell of wearList ids
  std::vector<int> wearIdList;  // derived
  void SetData() override;
  static constexpr const char* kClassName = "wearSettings";
  static const RecordDescription& Description();
};

// A draw pool.
class randomObjectList : public TableData {
 public:
  std::string textNameId;
  std::string textName() const;
  static constexpr const char* kClassName = "randomObjectList";
  static const RecordDescription& Description();
};

// A reward group of a pool with its weight; grouped by pool.
class randomObjectGroupList : public GroupData {
 public:
  int randomObjectId = 0;
  int group = 0;
  int rate = 0;
  // id = randomObjectId, Key = group (decimal texts).
  void SetData() override;
  static constexpr const char* kClassName = "randomObjectGroupList";
  static const RecordDescription& Description();
};

// One possible outcome of a draw.
class randomObjectRewardList : public TableData {
 public:
  int randomObjectId = 0;
  int group = 0;
  int rewardType = 0, rewardRefId = 0, rewardCount = 0;
  float rate = 0;
  static constexpr const char* kClassName = "randomObjectRewardList";
  static const RecordDescription& Description();
};

// A draw machine.
class shopGachaList : public TableData {
 public:
  std::string leverIdList;  // list cell of shopGachaLeverList ids
  std::string bgFileName;
  std::vector<int> leverList;  // derived
  void SetData() override;
  static constexpr const char* kClassName = "shopGachaList";
  static const RecordDescription& Description();
};

// One draw button.
class shopGachaLeverList : public TableData {
 public:
  std::string randomObjectIdList;
  int buyResourceRefId = 0, buyResourceCount = 0;
  int rewardType = 0, rewardRefId = 0, rewardCount = 0;
  int shopPayPerViewId = 0;
  std::vector<int> randomObjectIds;  // derived
  void SetData() override;
  static constexpr const char* kClassName = "shopGachaLeverList";
  static const RecordDescription& Description();
};

// One good of the store (tabs 1-3) or of the fitting room (tab 4).
class shopContentsList : public ItemData {
 public:
  std::string imageFileName;  // in "Images/UI/3_item/"
  int tab = 0;
  int sortNumber = 0;
  int dailyLimitBuyCount = 0;
  int limitBuyCount = 0;
  int iapId = 0;
  float bonusRate = 0;
  int demandShoppingMallLevel = 0;
  int demandCashMileageId = 0;
  int isCashWear = 0;  // yes/no
  int uiType = 0, uiSubType = 0;
  int popupShopType = 0;
  int buyResourceRefId = 0, buyResourceCount = 0;
  int viewResourceCount = 0;
  std::string rewardTypeList, rewardRefIdList, rewardCountList;  // parallel list cells
  int shopPackageDisplayId = 0;
  int saleServerType = 0;  // 0 every server, 1 Korean only, 2 global only

  std::vector<int> rewardTypes, rewardRefIds, rewardCounts;  // derived

  bool isCash() const { return Common::GetIntTobool(isCashWear); }
  bool isSale() const;
  // The good's description; fitting-room goods (tab 4) describe their wear
  // depending on the player's progress.
  std::string GetDescription() const;
  void SetData() override;
  static constexpr const char* kClassName = "shopContentsList";
  static const RecordDescription& Description();
};

class shopPackageDisplayList : public TableData {
 public:
  std::string bannerFileName, imageFileName, ImageButtonBuy, ImageButtonBuyOff;
  std::string textColorButtonBuy;
  static constexpr const char* kClassName = "shopPackageDisplayList";
  static const RecordDescription& Description();
};

class iapList : public TableData {
 public:
  int rewardType = 0, rewardRefId = 0, rewardCount = 0;
  static constexpr const char* kClassName = "iapList";
  static const RecordDescription& Description();
};

// One advertisement reward offer.
class shopPayPerViewList : public TableData {
 public:
  int rewardType = 0, rewardRefId = 0, rewardCount = 0;
  int cooltime = 0;
  int dailyMaxViewCount = 0;
  int ppvMileageId = 0;
  static constexpr const char* kClassName = "shopPayPerViewList";
  static const RecordDescription& Description();
};

// Bonuses for reaching a number of views.
class shopPayPerViewMileageList : public TableData {
 public:
  int isDailyInt = 0;  // yes/no
  std::string viewCountList;
  std::string rewardTypeList, rewardRefIdList, rewardCountList;
  std::vector<int> viewCounts, rewardTypes, rewardRefIds, rewardCounts;  // derived

  bool isDaily() const { return Common::GetIntTobool(isDailyInt); }
  void SetData() override;
  static constexpr const char* kClassName = "shopPayPerViewMileageList";
  static const RecordDescription& Description();
};

// Group table: grouped by id = the store mileage level (from 1001).
class shopCashMileageList : public TableData {
 public:
  int rewardStep = 0;
  int demandMileagePoint = 0;
  int isRewardChoice = 0;  // yes/no
  std::string rewardTypeList, rewardRefIdList, rewardCountList;
  int nextId = 0;
  std::vector<int> rewardTypes, rewardRefIds, rewardCounts;  // derived

  bool isChoiceReward() const { return Common::GetIntTobool(isRewardChoice); }
  void SetData() override;
  static constexpr const char* kClassName = "shopCashMileageList";
  static const RecordDescription& Description();
};

// An advertised page that pays once for a visit.
class shopLandingList : public TableData {
 public:
  std::string textNameId;
  std::string landingPageAddress;
  std::string imageFileName;
  int order = 0;
  int rewardType = 0, rewardRefId = 0, rewardCount = 0;
  std::string textName() const;
  static constexpr const char* kClassName = "shopLandingList";
  static const RecordDescription& Description();
};

// One level of the shopping mall; id = the level.
class shoppingMallList : public TableData {
 public:
  int maxExp = 0;          // 0: last level
  int prefabFileName = 0;  // not 0 on levels that unlock new wear goods
  int guestCount = 0;
  int rewardType = 0, rewardRefId = 0;
  int rewardNormalCount = 0;
  int rewardPPVCount = 0;
  static constexpr const char* kClassName = "shoppingMallList";
  static const RecordDescription& Description();
};

// A daily window in which the sales settlement can be collected.
class shoppingMallRewardSaleTimeList : public TableData {
 public:
  std::string secondList;          // list cell: start and end, seconds after midnight
  std::vector<int> seconds;        // derived
  Common::TimeSpan beforeTime{0};  // derived: the start
  Common::TimeSpan afterTime{0};   // derived: the end, plus a day across midnight

  // "name_100007" filled with start hours, start minutes, end hours, end minutes (two digits each).
  std::string strTerm() const;
  // t = time since midnight: 1 inside the window, 2 after it, 0 before it.
  int GetCompareCurrentTime(Common::TimeSpan t) const;
  // Fewer than two numbers is a TableDataError.
  void SetData() override;
  static constexpr const char* kClassName = "shoppingMallRewardSaleTimeList";
  static const RecordDescription& Description();
};

}  // namespace hemline::tables
