// References of a saved record to rows the tables no longer have.
#include "data/record_check.h"

#include "data_fixture.h"

namespace hemline::testing {
namespace {

// Breaks a new player's record one reference at a time, then expects one message per broken
// reference, in a fixed order. The whole list is compared, so an extra or reordered message fails
// as well.
TEST_F(DataTest, MissingRowsAreNamed) {
  NewPlayer();
  EXPECT_TRUE(FindMissingRows(dm).empty());  // a new player refers only to rows that exist
  WearData gone;
  gone.id = 777;
  user().PutWear(gone);
  // Stories are keyed by script name, not by number.
  user().dicStoryData["mainstory_99"].isHave = true;
  user().dicCharData[1].equipWearList.push_back(1300);  // a set is worn as its parts, never itself
  user().dicCharData[1].snsPostDataList.push_back(SNSPostData(55));
  user().dicCharData[9] = CharacterData(9);
  user().parcelDataList[2].wearId = 778;
  user().dicBuyShopItemCount[60] = 1;
  user().dicAdViewDelay[8] = 1;
  user().landingRewardGetIdList.push_back(4);
  // Entry 1 names an existing row, so only 3 is reported: each id in the list is judged by itself.
  user().dicRewardTimeData["20260310"] = {1, 3};
  user().storeMileageLevel = 1003;
  EXPECT_EQ(FindMissingRows(dm), (std::vector<std::string>{
                                     "dicWearData.777: no wearList or wearSetList row",
                                     "dicStoryData.mainstory_99: no story names this script",
                                     "dicCharData.1.equipWearList: no wearList row 1300",
                                     "dicCharData.1.snsPostDataList: no characterSNSPostList row 55",
                                     "dicCharData.9: no characterList row",
                                     "parcelDataList[2]: no wear row 778",
                                     "dicBuyShopItemCount.60: no shopContentsList row",
                                     "dicAdViewDelay.8: no shopPayPerViewList row",
                                     "landingRewardGetIdList: no shopLandingList row 4",
                                     "dicRewardTimeData.20260310: no shoppingMallRewardSaleTimeList row 3",
                                     "storeMileageLevel: no shopCashMileageList level 1003",
                                 }));
  // 1003 was reported but 1004 is accepted, although no step has that level either: it marks a
  // finished mileage. The other broken references are still there, so 11 messages become 10.
  user().storeMileageLevel = 1004;  // every step claimed
  EXPECT_EQ(FindMissingRows(dm).size(), 10u);
}

}  // namespace
}  // namespace hemline::testing
