/*
 * Looks up ids and script names from a player record in the loaded tables and collects one text
 * for each lookup that finds no row. The record is walked member by member, with shared lambdas
 * that recognise a wear id and append the text, so the result follows the order of the checks
 * below. The record and the tables are only read.
 */
#include "data/record_check.h"

#include "data/data_manager.h"

namespace hemline {

std::vector<std::string> FindMissingRows(const DataManager& dm) {
  std::vector<std::string> missing;
  // Without a loaded user there is nothing to look up, so the result is empty, just as for a
  // record with no missing rows.
  if (!dm.userData) return missing;
  const User& u = *dm.userData;
  const tables::TableStorage& t = dm.table;
  // An id counts as a wear if either table has it, because owned wears and parcels may refer to a
  // set as well as to a single wear.
  auto isWear = [&](int id) { return t.GetData<tables::wearList>(id) || t.GetData<tables::wearSetList>(id); };
  auto report = [&](const std::string& where, const std::string& what) { missing.push_back(where + ": " + what); };

  for (int id : u.WearIds())
    if (!isWear(id)) report("dicWearData." + std::to_string(id), "no wearList or wearSetList row");

  // The three lists are scanned from the start for each name, and a stage matches by either of its
  // two script names. A name found in none of them still passes if the story data has an entry for
  // it.
  auto isScript = [&](const std::string& name) {
    for (auto* r : t.GetDataList<tables::stageList>())
      if (r->scriptFileName == name || r->noticeScriptFileName == name) return true;
    for (auto* r : t.GetDataList<tables::characterStoryList>())
      if (r->scriptFileName == name) return true;
    for (auto* r : t.GetDataList<tables::characterPhoneCallList>())
      if (r->scriptFileName == name) return true;
    return t.GetAllStoryData().count(name) > 0;
  };
  for (const auto& [name, entry] : u.dicStoryData)
    if (!isScript(name)) report("dicStoryData." + name, "no story names this script");

  for (const auto& [charId, c] : u.dicCharData) {
    const std::string where = "dicCharData." + std::to_string(charId);
    if (!t.GetData<tables::characterList>(charId)) report(where, "no characterList row");
    // Equipped wears are looked up in wearList alone, so a set id is reported here although isWear
    // would accept it.
    for (int wearId : c.equipWearList)
      if (!t.GetData<tables::wearList>(wearId))
        report(where + ".equipWearList", "no wearList row " + std::to_string(wearId));
    for (const SNSPostData& post : c.snsPostDataList)
      if (!t.GetData<tables::characterSNSpostList>(post.dataId))
        report(where + ".snsPostDataList", "no characterSNSPostList row " + std::to_string(post.dataId));
  }

  for (size_t i = 0; i < u.parcelDataList.size(); ++i) {
    // A parcel with wearId 0 refers to no wear and is passed over.
    const int wearId = u.parcelDataList[i].wearId;
    if (wearId != 0 && !isWear(wearId))
      report("parcelDataList[" + std::to_string(i) + "]", "no wear row " + std::to_string(wearId));
  }
  for (const auto& [id, count] : u.dicBuyShopItemCount)
    if (!t.GetData<tables::shopContentsList>(id))
      report("dicBuyShopItemCount." + std::to_string(id), "no shopContentsList row");
  for (const auto& [id, days] : u.dicDailyBuyShopItemCount)
    if (!t.GetData<tables::shopContentsList>(id))
      report("dicDailyBuyShopItemCount." + std::to_string(id), "no shopContentsList row");
  for (const auto& [id, times] : u.dicAdViewCount)
    if (!t.GetData<tables::shopPayPerViewList>(id))
      report("dicAdViewCount." + std::to_string(id), "no shopPayPerViewList row");
  for (const auto& [id, time] : u.dicAdViewDelay)
    if (!t.GetData<tables::shopPayPerViewList>(id))
      report("dicAdViewDelay." + std::to_string(id), "no shopPayPerViewList row");
  for (const auto& [id, times] : u.dicAdMileageReward)
    if (!t.GetData<tables::shopPayPerViewMileageList>(id))
      report("dicAdMileageReward." + std::to_string(id), "no shopPayPerViewMileageList row");
  for (int id : u.landingRewardGetIdList)
    if (!t.GetData<tables::shopLandingList>(id))
      report("landingRewardGetIdList", "no shopLandingList row " + std::to_string(id));
  for (const auto& [day, windows] : u.dicRewardTimeData)
    for (int id : windows)
      if (!t.GetData<tables::shoppingMallRewardSaleTimeList>(id))
        report("dicRewardTimeData." + day, "no shoppingMallRewardSaleTimeList row " + std::to_string(id));
  // 1004 marks a store mileage whose every step is claimed.
  if (u.storeMileageLevel != 1004 && !t.GetGroup<tables::shopCashMileageList>(u.storeMileageLevel))
    report("storeMileageLevel", "no shopCashMileageList level " + std::to_string(u.storeMileageLevel));
  return missing;
}

}  // namespace hemline
