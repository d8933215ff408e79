// Catalogue records: derived members and getters that read other tables.
#include <gtest/gtest.h>

#include "table_fixture.h"

namespace hemline::tables {
namespace {

using Common::Enum::WearType;
using testing::TableFixture;

// Checks values that catalogue records work out from their own columns or fetch from other tables.
// Each test adds small JSON tables, loads them, and then asks single records for flags, rewards,
// sprites, time windows or descriptions. Derived members such as reward lists are ready after
// loading, while getters look up the other tables and the current context when called. Tests of
// bad data call Init themselves, since the load is expected to fail.
class Records : public TableFixture {};

TEST_F(Records, SpeechListsFollowTheSpeechTableOrder) {
  Add("characterList", R"([{"id": "1", "idleSpeechIdList": "[7,3]"}])");
  Add("characterIdleSpeechList", R"([{"id": "3"}, {"id": "5"}, {"id": "7"}])");
  Load();
  // The id list "[7,3]" acts as a filter on the speech table: rows 3 and 7 come out in that
  // table's order, and 5 is left out.
  const auto speeches = storage.GetData<characterList>(1)->GetIdleSpeechDataList();
  ASSERT_EQ(speeches.size(), 2u);
  EXPECT_EQ(speeches[0]->id, "3");
  EXPECT_EQ(speeches[1]->id, "7");
}

TEST_F(Records, PostFlags) {
  // The table name and the record type differ in the case of one letter, "Post" against "post".
  // Both spellings are in use, so changing one alone breaks the match.
  Add("characterSNSPostList", R"([
    {"id": "1", "illustFileName": "0", "voiceFileName": "v", "isBase": "1", "linkStageId": "0"},
    {"id": "2", "illustFileName": "", "isBase": "2", "linkStageId": "3"},
    {"id": "3", "illustFileName": "pic"}])");
  Load();
  const auto* a = storage.GetData<characterSNSpostList>(1);
  const auto* b = storage.GetData<characterSNSpostList>(2);
  EXPECT_FALSE(a->isIllust());
  EXPECT_FALSE(b->isIllust());
  EXPECT_TRUE(storage.GetData<characterSNSpostList>(3)->isIllust());
  EXPECT_TRUE(a->isVoice());
  EXPECT_FALSE(b->isVoice());
  EXPECT_TRUE(a->isBaseSNS());
  EXPECT_FALSE(b->isBaseSNS());  // only 1 is yes
  EXPECT_FALSE(a->isLink());
  EXPECT_TRUE(b->isLink());
}

TEST_F(Records, StageRewards) {
  // The reference list of stage 1 has no brackets, unlike its neighbours, and must be read the
  // same way.
  Add("stageList", R"([
    {"id": "1", "completeRewardTypeList": "[20,10]", "completeRewardRefIdList": "101,10001",
     "completeRewardCountList": "[50,1]", "perfectCompleteRewardType": "0", "perfectCompleteRewardRefId": "102",
     "perfectCompleteRewardCount": "5"},
    {"id": "2", "perfectCompleteRewardType": "20", "perfectCompleteRewardRefId": "102", "perfectCompleteRewardCount": "3"}])");
  Load();
  const auto* one = storage.GetData<stageList>(1);
  ASSERT_EQ(one->completeRewardList.size(), 2u);
  // Lists are joined by position: the second entries are type 10, reference 10001 and count 1,
  // giving one Wear reward.
  EXPECT_EQ(one->completeRewardList[1], (RewardItem{Common::Enum::RewardType::Wear, 10001, 1}));
  EXPECT_FALSE(one->perfectReward.has_value());  // type 0: none, whatever the other columns say
  // Stage 2 has no list columns at all, which gives an empty list and no error.
  const auto* two = storage.GetData<stageList>(2);
  EXPECT_TRUE(two->completeRewardList.empty());
  ASSERT_TRUE(two->perfectReward.has_value());
  EXPECT_EQ(two->perfectReward->count, 3);
}

TEST_F(Records, UnequalRewardListsAreADataError) {
  // Two types and two counts face a single reference, so the second reward cannot be completed.
  // The load must stop instead of dropping it.
  Add("stageList", R"([{"id": "1", "completeRewardTypeList": "[20,20]", "completeRewardRefIdList": "[101]",
                        "completeRewardCountList": "[1,2]"}])");
  // The text step does not look at stageList's contents, so it succeeds; the failure belongs to
  // Init.
  ASSERT_TRUE(storage.SetTextData());
  EXPECT_FALSE(storage.Init());
  EXPECT_NE(storage.lastError().find("stageList"), std::string::npos);
}

TEST_F(Records, GuideMaskAndEventEffects) {
  // The mask flag is derived: guide 1 lacks a "bottom" value and gets none, while guide 2 has one
  // and is masked.
  Add("guideList", R"([{"id": "1"}, {"id": "2", "bottom": "4"}])");
  Add("eventList", R"([{"id": "1", "effectGroupId": "2", "endDate": "2026-12-31 23:59:59"}])");
  Add("eventEffectList", R"([{"id": "1", "group": "2"}, {"id": "2", "group": "1"}, {"id": "3", "group": "2"}])");
  Load();
  EXPECT_FALSE(storage.GetData<guideList>(1)->isMask);
  EXPECT_TRUE(storage.GetData<guideList>(2)->isMask);
  const auto* event = storage.GetData<eventList>(1);
  // The event names group 2, so effects 1 and 3 are returned and effect 2, which belongs to group
  // 1, is not.
  const auto effects = event->GetEffectDataList();
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[1]->id, "3");
  // This is one second before 1798761600, the start of 2027 in UTC, so the date text is read as
  // UTC whatever the zone of the machine.
  EXPECT_EQ(Common::ConvertToUnixTimestamp(event->endDateTime()), 1798761599);
  EXPECT_THROW(event->addressTime(), TableDataError);  // empty date text
}

TEST_F(Records, WearGradesSetsAndSlots) {
  Add("wearList", R"([
    {"id": "10", "grade": "0", "type": "1"},
    {"id": "11", "grade": "2", "type": "2", "unequipWearTypeList": "[6]"},
    {"id": "12", "grade": "2", "type": "3"}])");
  Add("wearSetList", R"([
    {"id": "50", "grade": "2", "wearIdList": "[11,12]", "unequipWearTypeList": "[1,2]"},
    {"id": "51", "grade": "9", "wearIdList": "[12]"}])");
  // Grade 2 has two rows, one for sets and one for single pieces. Grades 0 and 9, used above, have
  // none, so their records must return a null grade and not a default one.
  Add("wearGradeList", R"([
    {"id": "2", "isSetWear": "1", "imageFileName": "set_badge"},
    {"id": "2", "isSetWear": "0", "imageFileName": "single_badge"}])");
  Load();
  const auto* plain = storage.GetData<wearList>(10);
  const auto* part = storage.GetData<wearList>(12);
  const auto* set = storage.GetData<wearSetList>(50);
  EXPECT_EQ(plain->GradeData(), nullptr);
  EXPECT_EQ(plain->GetGradeSprite(), "");
  EXPECT_EQ(part->GetGradeSprite(), "single_badge");
  EXPECT_EQ(set->GetGradeSprite(), "set_badge");  // the row whose set flag matches
  EXPECT_EQ(storage.GetData<wearSetList>(51)->GradeData(), nullptr);
  EXPECT_EQ(part->GetSetWearId(), 50);  // listed in two sets: the first in table order
  EXPECT_EQ(plain->GetSetWearId(), 0);
  EXPECT_TRUE(set->IsSetWear());
  EXPECT_FALSE(part->IsSetWear());
  EXPECT_EQ(set->unequipTypeList(), (std::vector<WearType>{WearType::TopWear, WearType::BottomWear}));
  // A single piece adds its own type after the listed ones: "[6]" gives AllWear, then type 2 gives
  // BottomWear. The set above returns just its list.
  EXPECT_EQ(storage.GetData<wearList>(11)->unequipTypeList(),
            (std::vector<WearType>{WearType::AllWear, WearType::BottomWear}));
}

TEST_F(Records, SaleWindowAcrossMidnight) {
  Add("textNameList", R"([{"KEY": "name_100007", "Korean": "{0}:{1} ~ {2}:{3}"}])");
  Add("textDescriptionList", "[]");
  // Seconds of the day: 79200 is 22:00 and 7200 is 02:00. Since the end lies before the start, 24
  // hours are added to it, giving the 26 hours checked below.
  Add("shoppingMallRewardSaleTimeList", R"([{"id": "1", "secondList": "[79200,7200]"},
                                            {"id": "2", "secondList": "[32400,36000]"}])");
  Load();
  const auto* night = storage.GetData<shoppingMallRewardSaleTimeList>(1);
  using std::chrono::hours;
  EXPECT_EQ(night->afterTime, Common::TimeSpan(hours(26)));
  // The result is 0 before the window, 1 inside it and 2 after it.
  EXPECT_EQ(night->GetCompareCurrentTime(hours(23)), 1);
  EXPECT_EQ(night->GetCompareCurrentTime(hours(1)), 0);  // counted from the current midnight
  // The shown end wraps back to the clock, 26 hours becoming 02, and every part is padded to two
  // digits.
  EXPECT_EQ(night->strTerm(), "22:00 ~ 02:00");
  const auto* day = storage.GetData<shoppingMallRewardSaleTimeList>(2);
  EXPECT_EQ(day->GetCompareCurrentTime(hours(8)), 0);
  // The window opens at 32400 seconds, exactly 9:00, so the start itself counts as inside.
  EXPECT_EQ(day->GetCompareCurrentTime(hours(9)), 1);
  EXPECT_EQ(day->GetCompareCurrentTime(hours(11)), 2);
}

TEST_F(Records, SaleWindowNeedsTwoNumbers) {
  Add("shoppingMallRewardSaleTimeList", R"([{"id": "1", "secondList": "[79200]"}])");
  EXPECT_FALSE(storage.Init());
}

// A player record of the test: owned wear and progress levels.
class ProgressContext : public DefaultTableContext {
 public:
  using DefaultTableContext::DefaultTableContext;
  // One wear id stands for the whole wardrobe; with the default 0 the player owns none of the wear
  // used below.
  bool HasWear(int wearId) const override { return wearId == owned; }
  int GetShoppingMallLevel() const override { return mallLevel; }
  int GetCashMileageLevel() const override { return mileageLevel; }
  int owned = 0, mallLevel = 1, mileageLevel = 1001;
};

// Goods 1 to 4 sell the same wear and differ in what can hide its text: a mall level, a mileage
// level, not owning it, or nothing. Good 5 is on another tab and shows its own text.
TEST_F(Records, ShopGoodsSaleAndFittingRoomDescriptions) {
  Add("textNameList",
      R"([{"KEY": "desc_870001", "Korean": "level {0}"}, {"KEY": "desc_870003", "Korean": "mileage {0}"},
                          {"KEY": "desc_870004", "Korean": "soon"}, {"KEY": "desc_good", "Korean": "good"},
                          {"KEY": "desc_wear", "Korean": "wear text"}])");
  Add("textDescriptionList", "[]");
  Add("wearList", R"([{"id": "10", "textDescriptionId": "desc_wear"}])");
  Add("shopContentsList", R"([
    {"id": "1", "tab": "4", "textDescriptionId": "desc_870001", "demandShoppingMallLevel": "5", "rewardRefIdList": "[10]"},
    {"id": "2", "tab": "4", "textDescriptionId": "desc_870003", "demandCashMileageId": "1003", "rewardRefIdList": "[10]"},
    {"id": "3", "tab": "4", "textDescriptionId": "desc_870004", "rewardRefIdList": "[10]"},
    {"id": "4", "tab": "4", "textDescriptionId": "0", "rewardRefIdList": "[10]"},
    {"id": "5", "tab": "1", "textDescriptionId": "desc_good", "saleServerType": "3"},
    {"id": "6", "saleServerType": "1"}, {"id": "7", "saleServerType": "2"}])");
  ProgressContext progress(storage);
  // The getters ask the current context for player data, so this one must replace the fixture's
  // before they are called.
  TableContext::SetCurrent(&progress);
  Load();
  // The record is fetched and asked anew at each call, so changes to the progress fields show up
  // without another load.
  auto description = [&](int id) { return storage.GetData<shopContentsList>(id)->GetDescription(); };
  EXPECT_EQ(description(1), "level 5");
  // The required mileage level 1003 appears to the player as 2, not as the raw number.
  EXPECT_EQ(description(2), "mileage 2");
  EXPECT_EQ(description(3), "soon");
  // A description id of "0" means no own text, so the text of wear 10 is used.
  EXPECT_EQ(description(4), "wear text");
  EXPECT_EQ(description(5), "good");
  // Both levels now equal the demand exactly, which must be enough: 5 of 5 and 1003 of 1003.
  progress.mallLevel = 5;
  progress.mileageLevel = 1003;
  EXPECT_EQ(description(1), "wear text");
  EXPECT_EQ(description(2), "wear text");
  progress.owned = 10;
  EXPECT_EQ(description(3), "wear text");
  EXPECT_FALSE(storage.GetData<shopContentsList>(5)->isSale());  // type 3: on no server
  EXPECT_TRUE(storage.GetData<shopContentsList>(6)->isSale());
  EXPECT_FALSE(storage.GetData<shopContentsList>(7)->isSale());
  // Sale type 1 holds for the Korean setting and type 2 for the other, so these two swap while
  // type 3 stays off.
  progress.SetKorean(false);
  EXPECT_FALSE(storage.GetData<shopContentsList>(5)->isSale());
  EXPECT_FALSE(storage.GetData<shopContentsList>(6)->isSale());
  EXPECT_TRUE(storage.GetData<shopContentsList>(7)->isSale());
  // The local context ends with this function, so the current pointer must go back to the
  // fixture's before that.
  TableContext::SetCurrent(&context);
}

}  // namespace
}  // namespace hemline::tables
