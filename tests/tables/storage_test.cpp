// Storages, the registry's load order, lookups and reloading.
#include <gtest/gtest.h>

#include "table_fixture.h"

namespace hemline::tables {
namespace {

using testing::TableFixture;

// Checks how tables are filed, found and replaced. JSON texts go into the download map,
// SetTextData reads the text lists, and Init converts the other tables and files them in a fixed
// order, then picks the scripts they name. Lookups afterwards return pointers to rows, or null or
// empty results for what is absent. Tests that expect a failure run the two steps themselves and
// read lastError, which must name the table at fault.
class Storages : public TableFixture {};

TEST_F(Storages, DictionaryLookupByNumberUsesTheDecimalText) {
  // Keys are compared as text, so "7" and "07" are two rows and no duplicate, and "x" is an
  // acceptable key. A lookup by number turns 7 into "7" first.
  Add("questList", R"([{"id": "7", "missionType": "10"}, {"id": "07", "missionType": "11"}, {"id": "x"}])");
  Load();
  ASSERT_NE(storage.GetData<questList>(7), nullptr);
  EXPECT_EQ(storage.GetData<questList>(7)->missionType, 10);  // "7", not "07"
  EXPECT_EQ(storage.GetData<questList>("07")->missionType, 11);
  EXPECT_EQ(storage.GetData<questList>(8), nullptr);
  EXPECT_EQ(storage.GetDataList<questList>().size(), 3u);
  EXPECT_EQ(storage.GetData<stageList>(1), nullptr);  // a table that was not in the set
  EXPECT_TRUE(storage.GetDataList<stageList>().empty());
  // Asking for a row without giving a key also yields null when the table is absent.
  EXPECT_EQ(storage.GetData<stageList>(), nullptr);
}

TEST_F(Storages, QuestMissionTypesAreKeyedByTheirTypeColumn) {
  // The type column 30 is the key here, not the id, so a lookup by id 1 must find nothing.
  Add("questMissionTypeList", R"([{"id": "1", "type": "30", "textDescriptionId": "desc_1"}])");
  Load();
  EXPECT_NE(storage.GetData<questMissionTypeList>(30), nullptr);
  EXPECT_EQ(storage.GetData<questMissionTypeList>(1), nullptr);
}

TEST_F(Storages, GroupsKeepFileOrderAndMissingGroupsGiveNothing) {
  Add("wearGradeList", R"([{"id": "2", "isSetWear": "0"}, {"id": "1"}, {"id": "2", "isSetWear": "1"}])");
  Load();
  auto group = storage.GetGroup<wearGradeList>(2);
  ASSERT_TRUE(group.has_value());
  ASSERT_EQ(group->size(), 2u);
  EXPECT_FALSE((*group)[0]->setWear());
  EXPECT_TRUE((*group)[1]->setWear());
  EXPECT_FALSE(storage.GetGroup<wearGradeList>(3).has_value());  // nothing, not an empty list
  // The second argument is the position within the group counted from 0; one past the end gives
  // null instead of an error.
  EXPECT_EQ(storage.GetData<wearGradeList>("2", 1), (*group)[1]);
  EXPECT_EQ(storage.GetData<wearGradeList>("2", 2), nullptr);
  // Three is the number of rows over all groups; there are just two groups.
  EXPECT_EQ(storage.GetGroupList<wearGradeList>().size(), 3u);
}

TEST_F(Storages, DrawGroupsAreFiledByPoolAfterPostProcessing) {
  // Rows are grouped by randomObjectId, not by id. Pool 5 gets rows 1 and 3, and within it Key is
  // taken from the "group" column, so the second entry has Key "2".
  Add("randomObjectGroupList", R"([
    {"id": "1", "randomObjectId": "5", "group": "1", "rate": "10"},
    {"id": "2", "randomObjectId": "6", "group": "1", "rate": "20"},
    {"id": "3", "randomObjectId": "5", "group": "2", "rate": "30"}])");
  Load();
  auto pool = storage.GetGroup<randomObjectGroupList>(5);
  ASSERT_TRUE(pool.has_value());
  ASSERT_EQ(pool->size(), 2u);
  EXPECT_EQ((*pool)[1]->Key, "2");
  EXPECT_EQ((*pool)[1]->iKey(), 2);
  EXPECT_FALSE(storage.GetGroup<randomObjectGroupList>(1).has_value());
}

TEST_F(Storages, DuplicateDictionaryKeyStopsTheLoadNamingTableKeyAndRows) {
  // The bare 0 is not a record but still takes up a row number, so the repeated key is reported in
  // row 4 and matches its place in the file.
  Add("characterList", R"([{"id": "1"}, {"id": "2"}, 0, {"id": "1"}])");
  Add("questList", R"([{"id": "1"}])");
  ASSERT_TRUE(storage.SetTextData());
  EXPECT_FALSE(storage.Init());
  EXPECT_FALSE(storage.isInit);
  EXPECT_EQ(storage.lastError(), "characterList: duplicate key '1' in rows 1 and 4");
}

TEST_F(Storages, BrokenTableFileNamesTheFile) {
  // The closing bracket of the array is missing. The text step still succeeds because this table
  // is not parsed until Init.
  Add("stageList", R"([{"id": "1"})");
  ASSERT_TRUE(storage.SetTextData());
  EXPECT_FALSE(storage.Init());
  EXPECT_NE(storage.lastError().find("stageList: not a JSON table"), std::string::npos) << storage.lastError();
}

// Tables convert in parallel, but errors and filing follow the load order.
TEST_F(Storages, FirstFailureInLoadOrderIsReportedForAnyThreadCount) {
  Add("characterList", R"([{"id": "1"}])");
  Add("characterStoryList", R"([{"id": "1"}, {"id": "1"}])");  // duplicate, earlier in load order
  Add("stageList", "[{");                                      // broken, later
  Add("guideList", "not json");                                // broken, last
  // One thread gives the plain sequential result; the larger counts must report the same error
  // even if a later table fails sooner.
  for (int threads : {1, 2, 8}) {
    storage.loadThreads = threads;
    ASSERT_TRUE(storage.SetTextData());
    EXPECT_FALSE(storage.Init()) << threads;
    EXPECT_EQ(storage.lastError(), "characterStoryList: duplicate key '1' in rows 1 and 2") << threads;
    EXPECT_NE(storage.GetData<characterList>(1), nullptr) << threads;  // tables before the failure are filed
    EXPECT_EQ(storage.GetStorage(stageList::kClassName), nullptr) << threads;
  }
}

TEST_F(Storages, NumericIdIsConvertedOnceExceptForTheMarkerValue) {
  // The first id equals the value that marks a number as not yet converted. Such an id is simply
  // converted again, so the two equal checks below must both give 9999999.
  Add("questList", R"([{"id": "9999999"}, {"id": "12"}, {"id": "abc"}])");
  Load();
  EXPECT_EQ(storage.GetData<questList>(9999999)->nId(), 9999999);
  EXPECT_EQ(storage.GetData<questList>(9999999)->nId(), 9999999);
  EXPECT_EQ(storage.GetData<questList>(12)->nId(), 12);
  // A text id loads without complaint; the error comes when its number is asked for.
  EXPECT_THROW(storage.GetData<questList>("abc")->nId(), TableDataError);
}

TEST_F(Storages, TextsNeedBothListsAndDescriptionsWin) {
  Add("textNameList", R"([{"KEY": "name_1", "Korean": "이름", "English": "Name"},
                          {"KEY": "same", "Korean": "first"}])");
  // A missing list is no failure: the step returns true and leaves all texts out, including those
  // of the list that was there.
  ASSERT_TRUE(storage.SetTextData());
  EXPECT_TRUE(storage.GetAllTextData().empty());  // the description list is missing
  Add("textDescriptionList", R"([{"KEY": "same", "Korean": "second"}])");
  ASSERT_TRUE(storage.SetTextData());
  EXPECT_EQ(storage.GetTextData("name_1")->English, "Name");
  EXPECT_EQ(storage.GetTextData("same")->Korean, "second");
  EXPECT_EQ(storage.GetTextData("absent"), nullptr);
}

TEST_F(Storages, GlobalsAreReadByName) {
  Add("globalList", R"([{"id": "maxNameLength", "value": "12"}, {"id": "nightBGNumberList", "value": "[3,5]"},
                        {"id": "maxNameLength", "value": "8"}, {"id": "word", "value": "abc"}])");
  Load();
  EXPECT_EQ(storage.GetGlobalData("maxNameLength")->GetIntValue(), 8);  // the later row replaces
  EXPECT_EQ(storage.GetGlobalData("nightBGNumberList")->valueList, (std::vector<int>{3, 5}));
  // A value that is not a number reads as 0 and does not throw.
  EXPECT_EQ(storage.GetGlobalData("word")->GetIntValue(), 0);
  EXPECT_EQ(storage.GetGlobalData("none"), nullptr);
}

// Two lines without ids, so that the ids seen later must come from their positions.
const char* kScript = R"([{"ment": "a"}, {"ment": "b"}])";

TEST_F(Storages, ScriptsLoadInStageOrderAndNamedNoticeScriptsMustExist) {
  Add("mainstory_0", kScript);
  // Stage 1 has an empty notice name and stage 4 has no such column; neither asks for a notice
  // script. Stage 2 names one that is not supplied, while stage 3's is.
  Add("stageList", R"([
    {"id": "1", "scriptFileName": "mainstory_1", "noticeScriptFileName": ""},
    {"id": "2", "scriptFileName": "mainstory_2", "noticeScriptFileName": "notice_2"},
    {"id": "3", "scriptFileName": "mainstory_3", "noticeScriptFileName": "notice_3"},
    {"id": "4", "scriptFileName": "mainstory_4"}])");
  // The script "gone" is not supplied, and this must not make the load fail.
  Add("characterStoryList", R"([{"id": "1", "scriptFileName": "substory_1"}, {"id": "2", "scriptFileName": "gone"}])");
  Add("characterPhoneCallList", R"([{"id": "1", "scriptFileName": "call_1"}])");
  for (const char* name : {"mainstory_1", "mainstory_2", "mainstory_3", "notice_3", "substory_1", "call_1", "stray"})
    Add(name, kScript);
  Load();
  const auto& all = storage.GetAllStoryData();
  for (const char* name : {"mainstory_0", "mainstory_1", "mainstory_3", "notice_3", "substory_1", "call_1"})
    EXPECT_EQ(all.count(name), 1u) << name;
  EXPECT_EQ(all.count("mainstory_2"), 0u);  // its notice script is missing: the stage is skipped whole
  EXPECT_EQ(all.count("stray"), 0u);        // no table names it
  EXPECT_EQ(storage.GetStoryData("mainstory_1").size(), 2u);
  EXPECT_TRUE(storage.GetStoryData("mainstory_2").empty());
  // Rows are already set up when the load ends, so callers need not prepare them.
  EXPECT_TRUE(storage.GetStoryData("mainstory_1")[1].isSetup);
  EXPECT_EQ(storage.GetStoryData("mainstory_1")[1].id, "2");
  EXPECT_TRUE(storage.isInit);
}

TEST_F(Storages, NoPrologueMeansNoScriptsAtAll) {
  // The stage and its script are both present, yet without mainstory_0 no script is taken. The
  // load still counts as a success.
  Add("stageList", R"([{"id": "1", "scriptFileName": "mainstory_1"}])");
  Add("mainstory_1", kScript);
  Load();
  EXPECT_TRUE(storage.GetAllStoryData().empty());
}

TEST_F(Storages, ReloadReplacesByKeyAndKeepsWhatTheNewSetLacks) {
  Add("textNameList", R"([{"KEY": "k1", "Korean": "old"}, {"KEY": "k2", "Korean": "kept"}])");
  Add("textDescriptionList", "[]");
  Add("questList", R"([{"id": "1", "missionType": "10"}])");
  Add("stageList", R"([{"id": "1"}])");
  Load();
  // Held across the reload to show that a replaced row is not overwritten in place. A caller that
  // keeps such a pointer goes on seeing the old values and must look the row up again.
  const questList* before = storage.GetData<questList>(1);

  // Without this the second set would still contain stageList, and its survival would prove
  // nothing.
  storage.dicDownloadTableData.clear();
  Add("textNameList", R"([{"KEY": "k1", "Korean": "new"}])");
  Add("textDescriptionList", "[]");
  Add("questList", R"([{"id": "1", "missionType": "20"}])");
  Load();
  EXPECT_EQ(storage.GetTextData("k1")->Korean, "new");
  EXPECT_EQ(storage.GetTextData("k2")->Korean, "kept");
  EXPECT_EQ(storage.GetData<questList>(1)->missionType, 20);
  EXPECT_NE(storage.GetData<stageList>(1), nullptr);  // absent from the new set: stays
  EXPECT_EQ(before->missionType, 10);                 // rows handed out earlier stay valid
}

TEST_F(Storages, PackagedNamesRoundTripWithoutSlashes) {
  for (const char* name : {"characterList", "shoppingMallRewardSaleTimeList", "a"}) {
    const std::string stored = TableStorage::Encrypt(name);
    // The encrypted name serves as a file name, where a slash would be taken for a folder.
    EXPECT_EQ(stored.find('/'), std::string::npos);
    EXPECT_EQ(TableStorage::Decrypt(stored), name);
  }
}

// A program about to end leaves the rows to the system: what was handed out
// stays readable after the storage is gone, texts and scripts included.
TEST(StorageAtExit, RowsHandedOutOutliveAStorageThatLeavesThemToTheSystem) {
  // Declared outside the block so that they can be read after the storage has been destroyed.
  const questList* quest = nullptr;
  const TextData* text = nullptr;
  const StoryData* line = nullptr;
  {
    TableStorage storage;
    // The context refers to the storage, so it is created after it and destroyed before it.
    DefaultTableContext context(storage);
    TableContext::SetCurrent(&context);
    storage.dicDownloadTableData = {
        {"questList", R"([{"id": "7", "missionType": "10"}])"},
        {"textNameList", R"([{"KEY": "name_1", "Korean": "가방", "English": "Bag"}])"},
        {"textDescriptionList", "[]"},
        {"mainstory_0", R"([{"name": "", "name_en": "", "ment": "안녕", "ment_en": "Hello"}])"}};
    // The order matters: the texts are read first, and Init runs only if that succeeded.
    ASSERT_TRUE(storage.SetTextData() && storage.Init()) << storage.lastError();
    quest = storage.GetData<questList>(7);
    text = storage.GetTextData("name_1");
    ASSERT_EQ(storage.GetStoryData("mainstory_0").size(), 1u);
    // This points at an element inside the storage's own list, so the list must be left alone as
    // well, not just separately held rows.
    line = &storage.GetStoryData("mainstory_0")[0];
    ASSERT_TRUE(quest && text);
    // This has to be set before the block ends, because the destructor runs there and the reads
    // below rely on the rows staying in memory.
    storage.leaveRowsAtExit = true;
    // The context is about to end too, and the global pointer must not keep its address.
    TableContext::SetCurrent(nullptr);
  }
  EXPECT_EQ(quest->missionType, 10);
  EXPECT_EQ(text->English, "Bag");
  EXPECT_EQ(line->ment_en, "Hello");
}

}  // namespace
}  // namespace hemline::tables
