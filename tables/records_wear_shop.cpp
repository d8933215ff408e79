// Member descriptions, post-processing and getters of the wear, draw, shop
// and shopping-mall tables.
#include "tables/records_wear_shop.h"

#include <algorithm>

#include "tables/detail/describer.h"
#include "tables/localization.h"
#include "tables/table_context.h"
#include "tables/table_storage.h"

namespace hemline::tables {

using detail::Describer;
using detail::TableDataMembers;

namespace {

// Looks up the current context on each call and keeps no reference, so the getters below read from
// whichever table storage is current at that moment.
const TableStorage& Tables() { return TableContext::Current().table(); }

// Adds the columns shared by wearList and wearSetList to a description that the caller has
// started. R must derive from wear, because the member pointers are taken from wear and applied to
// R. The same builder comes back, so the caller can chain its own columns and finish with Build().
template <class R>
Describer<R>& WearMembers(Describer<R>& b) {
  return detail::ItemDataMembers(b)
      .Field("thumbnailFileName", &wear::thumbnailFileName)
      .Field("grade", &wear::grade)
      .Field("characterId", &wear::characterId)
      .Field("factor", &wear::factor)
      .Field("unequipWearTypeList", &wear::unequipWearTypeList);
}

}  // namespace

// wear

std::vector<Common::Enum::WearType> wear::unequipTypeList() const {
  // Parsed from the list cell on every call rather than kept as a derived member. The numbers are
  // cast to WearType without a range check, so a value outside the enum passes through as it is.
  std::vector<Common::Enum::WearType> out;
  for (int t : Common::GetListToInt(unequipWearTypeList)) out.push_back(static_cast<Common::Enum::WearType>(t));
  return out;
}

// Single items and sets share one id space, so a record is a set exactly when its own id is found
// in the set table. A null result is the normal answer for a single item.
bool wear::IsSetWear() const { return Tables().GetData<wearSetList>(nId()) != nullptr; }

// Finds the set that contains this item by scanning the sets in table order and searching the
// wearIds of each. The first match wins if several sets list the item, and 0 means that none does.
// It relies on wearSetList::SetData() having filled wearIds. The cost grows with the number of
// sets, so avoid calling it in tight loops.
int wear::GetSetWearId() const {
  const int self = nId();
  for (const wearSetList* set : Tables().GetDataList<wearSetList>())
    if (std::find(set->wearIds.begin(), set->wearIds.end(), self) != set->wearIds.end()) return set->nId();
  return 0;
}

// Picks the grade row in two steps: the group stored under this grade, then the first row in it
// whose set flag matches this record. A single item and a set of the same grade can therefore get
// different rows. Returns null when the grade has no group or the group has no row of the right
// kind, so callers must check.
const wearGradeList* wear::GradeData() const {
  auto group = Tables().GetGroup<wearGradeList>(grade);
  if (!group) return nullptr;
  // Worked out once before the loop, since each call to IsSetWear() is a table lookup.
  const bool isSet = IsSetWear();
  for (const wearGradeList* row : *group)
    if (row->setWear() == isSet) return row;
  return nullptr;
}

std::string wear::GetGradeSprite() const {
  // Grade 0 means no sprite and skips the table lookup. A grade without a matching row also ends
  // as an empty name, so callers have just one "no image" case to handle.
  if (grade == 0) return "";
  const wearGradeList* g = GradeData();
  return g ? g->imageFileName : "";
}

// wearList

const RecordDescription& wearList::Description() {
  // The description is built once, on the first call, by a lambda that is invoked on the spot; C++
  // makes this initialization thread-safe. Later calls return the same object, so the reference
  // stays valid until static objects are destroyed at exit. The other Description() functions here
  // follow the same pattern.
  static const RecordDescription d = [] {
    // The builder has to be a named local, because WearMembers() takes it by non-const reference
    // and the chain keeps using it up to Build().
    Describer<wearList> b(kClassName);
    return WearMembers(b)
        .Field("wearImageFileName", &wearList::wearImageFileName)
        .Field("type", &wearList::type)
        .Field("isBaseWear", &wearList::isBaseWear)
        .Field("isSetPartsWear", &wearList::isSetPartsWear)
        .Field("isEventWear", &wearList::isEventWear)
        .Build();
  }();
  return d;
}

// Extends the base list with the item's own type, so an item also displaces whatever is worn in
// its own place. If the list cell already names that type, it appears twice in the result.
std::vector<Common::Enum::WearType> wearList::unequipTypeList() const {
  auto out = wear::unequipTypeList();
  out.push_back(wearType());
  return out;
}

// wearSetList

const RecordDescription& wearSetList::Description() {
  static const RecordDescription d = [] {
    Describer<wearSetList> b(kClassName);
    return WearMembers(b)
        .Field("textEquipDescriptionId", &wearSetList::textEquipDescriptionId)
        .Field("voiceEquipFileName", &wearSetList::voiceEquipFileName)
        .Field("wearIdList", &wearSetList::wearIdList)
        .Derived("wearIds", &wearSetList::wearIds)
        .Build();
  }();
  return d;
}

// The base class does its own processing first, then the list cell becomes numbers. GetSetWearId()
// searches wearIds, so a set whose SetData() has not run is never found as the owner of an item.
void wearSetList::SetData() {
  wear::SetData();
  wearIds = Common::GetListToInt(wearIdList);
}
std::string wearSetList::textEquipDescription() const { return GetLocalization(textEquipDescriptionId); }

// wearGradeList

const RecordDescription& wearGradeList::Description() {
  static const RecordDescription d = [] {
    Describer<wearGradeList> b(kClassName);
    return TableDataMembers(b)
        .Field("isSetWear", &wearGradeList::isSetWear)
        .Field("imageFileName", &wearGradeList::imageFileName)
        .Field("demandSoldoutCount", &wearGradeList::demandSoldoutCount)
        .Field("pieceCompleteCount", &wearGradeList::pieceCompleteCount)
        .Field("deliverySecond", &wearGradeList::deliverySecond)
        .Field("rewardShoppingMallExp", &wearGradeList::rewardShoppingMallExp)
        .Field("deliveryFinishRewardType", &wearGradeList::deliveryFinishRewardType)
        .Field("deliveryFinishRewardRefId", &wearGradeList::deliveryFinishRewardRefId)
        .Field("deliveryFinishRewardCount", &wearGradeList::deliveryFinishRewardCount)
        .Field("sellPieceRewardType", &wearGradeList::sellPieceRewardType)
        .Field("sellPieceRewardRefId", &wearGradeList::sellPieceRewardRefId)
        .Field("sellPieceRewardCount", &wearGradeList::sellPieceRewardCount)
        .Build();
  }();
  return d;
}

// wearSettings

const RecordDescription& wearSettings::Description() {
  static const RecordDescription d = [] {
    // Within this class wearList is the text cell, which hides the record type of the same name;
    // the record type would need its namespace in front.
    Describer<wearSettings> b(kClassName);
    return TableDataMembers(b)
        .Field("wearList", &wearSettings::wearList)
        .Derived("wearIdList", &wearSettings::wearIdList)
        .Build();
  }();
  return d;
}

void wearSettings::SetData() {
  TableData::SetData();
  // The argument is this record's list cell, not the wearList record type.
  wearIdList = Common::GetListToInt(wearList);
}

// Draws

const RecordDescription& randomObjectList::Description() {
  static const RecordDescription d = [] {
    Describer<randomObjectList> b(kClassName);
    return TableDataMembers(b).Field("textNameId", &randomObjectList::textNameId).Build();
  }();
  return d;
}
std::string randomObjectList::textName() const { return GetLocalization(textNameId); }

const RecordDescription& randomObjectGroupList::Description() {
  static const RecordDescription d = [] {
    Describer<randomObjectGroupList> b(kClassName);
    // Key is inherited from GroupData and is registered as derived because SetData() computes it
    // from the group column.
    return TableDataMembers(b)
        .Derived("Key", &GroupData::Key)
        .Field("randomObjectId", &randomObjectGroupList::randomObjectId)
        .Field("group", &randomObjectGroupList::group)
        .Field("rate", &randomObjectGroupList::rate)
        .Build();
  }();
  return d;
}

// Replaces id and Key with texts made from two number columns. With randomObjectId 12 and group 3,
// id becomes "12" and Key becomes "3". Rows of the same random object therefore share one id, so
// id does not identify a single row here.
void randomObjectGroupList::SetData() {
  GroupData::SetData();
  // Assigned after the base call, so that nothing the base class does to id or Key can overwrite
  // these values.
  id = std::to_string(randomObjectId);
  Key = std::to_string(group);
}

const RecordDescription& randomObjectRewardList::Description() {
  static const RecordDescription d = [] {
    Describer<randomObjectRewardList> b(kClassName);
    return TableDataMembers(b)
        .Field("randomObjectId", &randomObjectRewardList::randomObjectId)
        .Field("group", &randomObjectRewardList::group)
        .Field("rewardType", &randomObjectRewardList::rewardType)
        .Field("rewardRefId", &randomObjectRewardList::rewardRefId)
        .Field("rewardCount", &randomObjectRewardList::rewardCount)
        .Field("rate", &randomObjectRewardList::rate)
        .Build();
  }();
  return d;
}

const RecordDescription& shopGachaList::Description() {
  static const RecordDescription d = [] {
    Describer<shopGachaList> b(kClassName);
    return TableDataMembers(b)
        .Field("leverIdList", &shopGachaList::leverIdList)
        .Field("bgFileName", &shopGachaList::bgFileName)
        .Derived("leverList", &shopGachaList::leverList)
        .Build();
  }();
  return d;
}

// leverIdList is the raw cell and leverList the parsed numbers; code that needs the ids should
// read leverList, which is filled only here.
void shopGachaList::SetData() {
  TableData::SetData();
  leverList = Common::GetListToInt(leverIdList);
}

const RecordDescription& shopGachaLeverList::Description() {
  static const RecordDescription d = [] {
    Describer<shopGachaLeverList> b(kClassName);
    return TableDataMembers(b)
        .Field("randomObjectIdList", &shopGachaLeverList::randomObjectIdList)
        .Field("buyResourceRefId", &shopGachaLeverList::buyResourceRefId)
        .Field("buyResourceCount", &shopGachaLeverList::buyResourceCount)
        .Field("rewardType", &shopGachaLeverList::rewardType)
        .Field("rewardRefId", &shopGachaLeverList::rewardRefId)
        .Field("rewardCount", &shopGachaLeverList::rewardCount)
        .Field("shopPayPerViewId", &shopGachaLeverList::shopPayPerViewId)
        .Derived("randomObjectIds", &shopGachaLeverList::randomObjectIds)
        .Build();
  }();
  return d;
}

// Only the random object ids come as a list. The price and reward of a lever are single columns
// and need no processing.
void shopGachaLeverList::SetData() {
  TableData::SetData();
  randomObjectIds = Common::GetListToInt(randomObjectIdList);
}

// shopContentsList

const RecordDescription& shopContentsList::Description() {
  static const RecordDescription d = [] {
    Describer<shopContentsList> b(kClassName);
    return detail::ItemDataMembers(b)
        .Field("imageFileName", &shopContentsList::imageFileName)
        .Field("tab", &shopContentsList::tab)
        .Field("sortNumber", &shopContentsList::sortNumber)
        .Field("dailyLimitBuyCount", &shopContentsList::dailyLimitBuyCount)
        .Field("limitBuyCount", &shopContentsList::limitBuyCount)
        .Field("iapId", &shopContentsList::iapId)
        .Field("bonusRate", &shopContentsList::bonusRate)
        .Field("demandShoppingMallLevel", &shopContentsList::demandShoppingMallLevel)
        .Field("demandCashMileageId", &shopContentsList::demandCashMileageId)
        .Field("isCashWear", &shopContentsList::isCashWear)
        .Field("uiType", &shopContentsList::uiType)
        .Field("uiSubType", &shopContentsList::uiSubType)
        .Field("popupShopType", &shopContentsList::popupShopType)
        .Field("buyResourceRefId", &shopContentsList::buyResourceRefId)
        .Field("buyResourceCount", &shopContentsList::buyResourceCount)
        .Field("viewResourceCount", &shopContentsList::viewResourceCount)
        .Field("rewardTypeList", &shopContentsList::rewardTypeList)
        .Field("rewardRefIdList", &shopContentsList::rewardRefIdList)
        .Field("rewardCountList", &shopContentsList::rewardCountList)
        .Field("shopPackageDisplayId", &shopContentsList::shopPackageDisplayId)
        .Field("saleServerType", &shopContentsList::saleServerType)
        .Derived("rewardTypes", &shopContentsList::rewardTypes)
        .Derived("rewardRefIds", &shopContentsList::rewardRefIds)
        .Derived("rewardCounts", &shopContentsList::rewardCounts)
        .Build();
  }();
  return d;
}

// Turns the three reward cells into number lists in which position i of each describes the same
// reward. Each cell is parsed on its own and the lengths are not compared, so code that walks them
// together must not take the size of one for the size of the others. GetDescription() depends on
// rewardRefIds from here.
void shopContentsList::SetData() {
  ItemData::SetData();
  rewardTypes = Common::GetListToInt(rewardTypeList);
  rewardRefIds = Common::GetListToInt(rewardRefIdList);
  rewardCounts = Common::GetListToInt(rewardCountList);
}

// Matches saleServerType against the server kind: 0 sells everywhere, 1 only where IsKorean() is
// true, 2 only where it is false. Any other value matches no case, so the good is not on sale
// anywhere.
bool shopContentsList::isSale() const {
  const bool korean = TableContext::Current().IsKorean();
  return saleServerType == 0 || (saleServerType == 1 && korean) || (saleServerType == 2 && !korean);
}

// Chooses between the good's own text and the description of the wear it grants. Goods outside tab
// 4 always show their own text. In tab 4 the description id acts as a switch: some ids stand for a
// condition, and their text is shown only while the player does not own the wear and, for two of
// them, has not met the demand.
std::string shopContentsList::GetDescription() const {
  if (tab != 4) return textDescription();
  const TableContext& context = TableContext::Current();
  // The first reward is taken as the wear being sold; further rewards do not affect the text. With
  // no rewards the id is 0, which keeps front() from being called on an empty list.
  const int wearId = rewardRefIds.empty() ? 0 : rewardRefIds.front();
  const bool owned = context.HasWear(wearId);
  // The wear of a good is a single item or a set (one id space).
  auto wearDescription = [&]() -> std::string {
    // Single items are tried before sets. An id found in neither table gives an empty text instead
    // of an error.
    if (const wearList* w = context.table().GetData<wearList>(wearId)) return w->textDescription();
    if (const wearSetList* s = context.table().GetData<wearSetList>(wearId)) return s->textDescription();
    return "";
  };
  const std::string& key = textDescriptionId;
  // "0" in the cell means the good has no text of its own, so the wear's description is shown
  // whether or not it is owned.
  if (key == "0") return wearDescription();
  if (key == "desc_870001") {
    // Here the good's text is a template that takes the demanded level. With a demand of 5, a
    // player at level 3 without the wear sees the text with "5" filled in; at level 5, or once the
    // wear is owned, the wear's description appears instead.
    if (!owned && context.GetShoppingMallLevel() < demandShoppingMallLevel)
      return Common::Format(textDescription(), {std::to_string(demandShoppingMallLevel)});
    return wearDescription();
  }
  if (key == "desc_870003") {
    // The comparison uses the demanded id as it stands, while the text shows it less 1001: a
    // demand of 1004 is displayed as "3". A change to the numbering of these ids must be carried
    // over to this subtraction.
    if (!owned && context.GetCashMileageLevel() < demandCashMileageId)
      return Common::Format(textDescription(), {std::to_string(demandCashMileageId - 1001)});
    return wearDescription();
  }
  // These ids have no level to compare and no number to fill in, so ownership alone decides which
  // text is shown.
  if (key == "desc_870004" || key == "desc_870005" || key == "desc_870006" || key == "desc_870007")
    return owned ? wearDescription() : textDescription();
  // Any other id is ordinary text, even in tab 4.
  return textDescription();
}

// Store tables

const RecordDescription& shopPackageDisplayList::Description() {
  static const RecordDescription d = [] {
    Describer<shopPackageDisplayList> b(kClassName);
    return TableDataMembers(b)
        .Field("bannerFileName", &shopPackageDisplayList::bannerFileName)
        .Field("imageFileName", &shopPackageDisplayList::imageFileName)
        .Field("ImageButtonBuy", &shopPackageDisplayList::ImageButtonBuy)
        .Field("ImageButtonBuyOff", &shopPackageDisplayList::ImageButtonBuyOff)
        .Field("textColorButtonBuy", &shopPackageDisplayList::textColorButtonBuy)
        .Build();
  }();
  return d;
}

const RecordDescription& iapList::Description() {
  static const RecordDescription d = [] {
    Describer<iapList> b(kClassName);
    return TableDataMembers(b)
        .Field("rewardType", &iapList::rewardType)
        .Field("rewardRefId", &iapList::rewardRefId)
        .Field("rewardCount", &iapList::rewardCount)
        .Build();
  }();
  return d;
}

const RecordDescription& shopPayPerViewList::Description() {
  static const RecordDescription d = [] {
    Describer<shopPayPerViewList> b(kClassName);
    return TableDataMembers(b)
        .Field("rewardType", &shopPayPerViewList::rewardType)
        .Field("rewardRefId", &shopPayPerViewList::rewardRefId)
        .Field("rewardCount", &shopPayPerViewList::rewardCount)
        .Field("cooltime", &shopPayPerViewList::cooltime)
        .Field("dailyMaxViewCount", &shopPayPerViewList::dailyMaxViewCount)
        .Field("ppvMileageId", &shopPayPerViewList::ppvMileageId)
        .Build();
  }();
  return d;
}

const RecordDescription& shopPayPerViewMileageList::Description() {
  static const RecordDescription d = [] {
    Describer<shopPayPerViewMileageList> b(kClassName);
    return TableDataMembers(b)
        .Field("isDailyInt", &shopPayPerViewMileageList::isDailyInt)
        .Field("viewCountList", &shopPayPerViewMileageList::viewCountList)
        .Field("rewardTypeList", &shopPayPerViewMileageList::rewardTypeList)
        .Field("rewardRefIdList", &shopPayPerViewMileageList::rewardRefIdList)
        .Field("rewardCountList", &shopPayPerViewMileageList::rewardCountList)
        .Derived("viewCounts", &shopPayPerViewMileageList::viewCounts)
        .Derived("rewardTypes", &shopPayPerViewMileageList::rewardTypes)
        .Derived("rewardRefIds", &shopPayPerViewMileageList::rewardRefIds)
        .Derived("rewardCounts", &shopPayPerViewMileageList::rewardCounts)
        .Build();
  }();
  return d;
}

// Four cells are parsed, each on its own: the view counts and the three parts of the rewards.
// Their lengths are not compared here, so an index valid in viewCounts has to be checked against
// the reward lists too.
void shopPayPerViewMileageList::SetData() {
  TableData::SetData();
  viewCounts = Common::GetListToInt(viewCountList);
  rewardTypes = Common::GetListToInt(rewardTypeList);
  rewardRefIds = Common::GetListToInt(rewardRefIdList);
  rewardCounts = Common::GetListToInt(rewardCountList);
}

const RecordDescription& shopCashMileageList::Description() {
  static const RecordDescription d = [] {
    Describer<shopCashMileageList> b(kClassName);
    return TableDataMembers(b)
        .Field("rewardStep", &shopCashMileageList::rewardStep)
        .Field("demandMileagePoint", &shopCashMileageList::demandMileagePoint)
        .Field("isRewardChoice", &shopCashMileageList::isRewardChoice)
        .Field("rewardTypeList", &shopCashMileageList::rewardTypeList)
        .Field("rewardRefIdList", &shopCashMileageList::rewardRefIdList)
        .Field("rewardCountList", &shopCashMileageList::rewardCountList)
        .Field("nextId", &shopCashMileageList::nextId)
        .Derived("rewardTypes", &shopCashMileageList::rewardTypes)
        .Derived("rewardRefIds", &shopCashMileageList::rewardRefIds)
        .Derived("rewardCounts", &shopCashMileageList::rewardCounts)
        .Build();
  }();
  return d;
}

// Only the reward cells are lists; the step, the demanded points and nextId are used as loaded.
void shopCashMileageList::SetData() {
  TableData::SetData();
  rewardTypes = Common::GetListToInt(rewardTypeList);
  rewardRefIds = Common::GetListToInt(rewardRefIdList);
  rewardCounts = Common::GetListToInt(rewardCountList);
}

const RecordDescription& shopLandingList::Description() {
  static const RecordDescription d = [] {
    Describer<shopLandingList> b(kClassName);
    return TableDataMembers(b)
        .Field("textNameId", &shopLandingList::textNameId)
        .Field("landingPageAddress", &shopLandingList::landingPageAddress)
        .Field("imageFileName", &shopLandingList::imageFileName)
        .Field("order", &shopLandingList::order)
        .Field("rewardType", &shopLandingList::rewardType)
        .Field("rewardRefId", &shopLandingList::rewardRefId)
        .Field("rewardCount", &shopLandingList::rewardCount)
        .Build();
  }();
  return d;
}
std::string shopLandingList::textName() const { return GetLocalization(textNameId); }

// Shopping mall

const RecordDescription& shoppingMallList::Description() {
  static const RecordDescription d = [] {
    Describer<shoppingMallList> b(kClassName);
    return TableDataMembers(b)
        .Field("maxExp", &shoppingMallList::maxExp)
        .Field("prefabFileName", &shoppingMallList::prefabFileName)
        .Field("guestCount", &shoppingMallList::guestCount)
        .Field("rewardType", &shoppingMallList::rewardType)
        .Field("rewardRefId", &shoppingMallList::rewardRefId)
        .Field("rewardNormalCount", &shoppingMallList::rewardNormalCount)
        .Field("rewardPPVCount", &shoppingMallList::rewardPPVCount)
        .Build();
  }();
  return d;
}

const RecordDescription& shoppingMallRewardSaleTimeList::Description() {
  static const RecordDescription d = [] {
    Describer<shoppingMallRewardSaleTimeList> b(kClassName);
    return TableDataMembers(b)
        .Field("secondList", &shoppingMallRewardSaleTimeList::secondList)
        .Derived("seconds", &shoppingMallRewardSaleTimeList::seconds)
        .Derived("beforeTime", &shoppingMallRewardSaleTimeList::beforeTime)
        .Derived("afterTime", &shoppingMallRewardSaleTimeList::afterTime)
        .Build();
  }();
  return d;
}

// Turns the list cell into a window measured from midnight. Seconds 36000 and 43200 give 10:00 to
// 12:00. Entries after the second stay in seconds but do not affect the window.
void shoppingMallRewardSaleTimeList::SetData() {
  TableData::SetData();
  seconds = Common::GetListToInt(secondList);
  // Checked before the indexing below, which would otherwise read past the end of a short list.
  // The record's id goes into the message so the bad row can be found.
  if (seconds.size() < 2)
    throw TableDataError("shoppingMallRewardSaleTimeList " + id + ": secondList needs a start and an end");
  // std::chrono::seconds has to stay qualified, because a plain "seconds" inside this class names
  // the member list.
  beforeTime = std::chrono::duration_cast<Common::TimeSpan>(std::chrono::seconds(this->seconds[0]));
  afterTime = std::chrono::duration_cast<Common::TimeSpan>(std::chrono::seconds(this->seconds[1]));
  // A start later than the end means the window runs past midnight, so the end moves to the next
  // day. Seconds 79200 and 7200 are 22:00 and 02:00, and afterTime becomes 26 hours. After this
  // step beforeTime <= afterTime holds. Equal times are not moved and leave a window of a single
  // instant.
  if (beforeTime > afterTime) afterTime += std::chrono::hours(24);
}

// Fills the localized pattern with four numbers in fixed order: start hour, start minute, end
// hour, end minute. A translation of this text has to accept all four.
std::string shoppingMallRewardSaleTimeList::strTerm() const {
  using namespace std::chrono;
  // The cast to minutes drops leftover seconds. For a window ending at 26 hours, endMinutes is
  // 1560; 1560 / 60 is 26, and 26 % 24 gives hour 2.
  const auto startMinutes = duration_cast<minutes>(beforeTime).count();
  const auto endMinutes = duration_cast<minutes>(afterTime).count();
  // Hours within the day, as a clock shows them.
  return Common::Format(GetLocalization("name_100007"),
                        {Common::TwoDigits(startMinutes / 60 % 24), Common::TwoDigits(startMinutes % 60),
                         Common::TwoDigits(endMinutes / 60 % 24), Common::TwoDigits(endMinutes % 60)});
}

// Places t relative to the window: 0 before it, 1 inside, 2 after. Both ends count as inside. t is
// compared as given, on the same scale as beforeTime and afterTime, where afterTime can exceed 24
// hours. For a window of 10:00 to 12:00, 09:59 gives 0, 12:00 gives 1 and 12:01 gives 2.
int shoppingMallRewardSaleTimeList::GetCompareCurrentTime(Common::TimeSpan t) const {
  if (beforeTime <= t && t <= afterTime) return 1;
  if (t > afterTime) return 2;
  return 0;
}

}  // namespace hemline::tables
