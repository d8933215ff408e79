#pragma once
// A small world for the rule tests: a handful of rows per table, an in-memory
// preference store, a fake clock and the recording services. Tests change a
// table with Set() before Load(), or start from a fresh player with NewPlayer().
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/record_json.h"
#include "common/common.h"
#include "platform/core/preferences.h"

namespace hemline::testing {

// A table cell: every cell of a table file is a text.
struct Cell {
  // The constructors below are not explicit, so a row can mix numbers and texts in plain braces:
  // {"id", 1} is stored as the text "1".
  std::string text;
  Cell(int v) : text(std::to_string(v)) {}
  Cell(const char* v) : text(v) {}
  Cell(std::string v) : text(std::move(v)) {}
};
using Row = std::vector<std::pair<std::string, Cell>>;

// Turns rows into the text of a table file: an array with one object per row. A column left out of
// a row is absent from its object rather than empty, a column given twice keeps its last value,
// and no rows at all give "[]".
inline std::string TableText(const std::vector<Row>& rows) {
  nlohmann::json out = nlohmann::json::array();
  for (const Row& row : rows) {
    nlohmann::json o = nlohmann::json::object();
    // Writes the text and not a number, so 1 comes out as "1" in quotes.
    for (const auto& [k, v] : row) o[k] = v.text;
    out.push_back(o);
  }
  return out.dump();
}

// 2026-03-10 00:00:00 on the game clock.
inline constexpr double kDay0 = 1773100800.0;

// GoogleTest makes a new fixture object for each test, so tables, clock and manager start over
// every time. Members are destroyed in reverse order of declaration: now stands before dm because
// the manager's clock reads it, and must outlive the manager.
class DataTest : public ::testing::Test {
 protected:
  // Leaves a manager that is wired up but has no tables and no player. BaseTables only fills
  // files, which leaves room for a test to replace a table before it loads.
  DataTest() {
    // The current store is shared by the whole process, so a new one is installed for each test to
    // keep saved values from reaching the next.
    Preferences::SetCurrent(Preferences::InMemory());
    auto services = std::make_unique<RecordingGameServices>();
    // Taken before the move, because services is empty afterwards.
    fake = services.get();
    dm.SetServices(std::move(services));
    // Reads the member at each call, so a test moves time just by assigning to now.
    dm.SetDeviceClock([this] { return now; });
    dm.server = "KR";
    dm.localLang = Language::Korean;
    BaseTables();
  }

  // Replaces the whole table of that name, not single rows: a test that needs one more row has to
  // give the others again. It changes only files, so a call after Load has no effect until the
  // next Load.
  void Set(const std::string& name, const std::vector<Row>& rows) { files[name] = TableText(rows); }
  // For content that isn't a plain list of cells built in code, such as the scripts, which are
  // written out as JSON.
  void SetText(const std::string& name, const std::string& text) { files[name] = text; }

  // Loads the tables and runs the one-time set-up.
  void Load() {
    // Copies the texts under their names into the table store, where SetTextData and then Init
    // work on them; SetInit comes last because it needs loaded tables. A failed ASSERT_TRUE prints
    // lastError and leaves this function only, which is also why it has to return void.
    for (const auto& [name, text] : files) dm.table.dicDownloadTableData[name] = text;
    ASSERT_TRUE(dm.table.SetTextData()) << dm.table.lastError();
    ASSERT_TRUE(dm.table.Init()) << dm.table.lastError();
    dm.SetInit();
  }

  // Loads the tables and makes a new player, as a first load with an empty DATA does.
  void NewPlayer() {
    // The order matters: the tables must be loaded before the player is made from an empty object,
    // and Clear comes last so that calls made during that set-up don't count in the test.
    Load();
    ASSERT_TRUE(dm.SetUserData(nlohmann::json::object()).empty());
    Clear();
  }

  // Forgets what the services saw so far.
  void Clear() {
    // Ends the frame on the old recorder first, so whatever that sets off is recorded there and
    // not in the new one. After this fake points at the replacement, and a copy of the pointer
    // taken earlier must not be used any more.
    fake->EndFrame();
    auto services = std::make_unique<RecordingGameServices>();
    fake = services.get();
    dm.SetServices(std::move(services));
  }

  // Dereferences userData without a check, so it needs a player: call NewPlayer, or SetUserData
  // after Load, first.
  User& user() { return *dm.userData; }
  WearData* wear(int id) { return dm.GetWearData(id); }

  void BaseTables();

  // 36000 seconds into the day, which lies inside the first sale window below (32400 to 39600) and
  // outside the second.
  double now = kDay0 + 10 * 3600;  // 10:00
  // Text by table or script name, without a file extension. BaseTables fills it first, and a later
  // Set or SetText with the same name overwrites the entry.
  std::map<std::string, std::string> files;
  DataManager dm;
  // Doesn't own the recorder: the manager holds it. The constructor and Clear set the pointer each
  // time they install a new one.
  RecordingGameServices* fake = nullptr;
};

// Defined outside the class in a header, so it must be inline to be included by more than one test
// file.
inline void DataTest::BaseTables() {
  // Characters 1 to 4 are the leads and 5 is not one. Character 5 gives the answers in post 3's
  // thread and has a base wear of its own in wearList.
  Set("characterList", {
                           {{"id", 1}, {"textNameId", "name_101"}, {"isHero", 1}},
                           {{"id", 2}, {"textNameId", "name_102"}, {"isHero", 1}},
                           {{"id", 3}, {"textNameId", "name_103"}, {"isHero", 1}},
                           {{"id", 4}, {"textNameId", "name_104"}, {"isHero", 1}},
                           {{"id", 5}, {"textNameId", "name_105"}, {"isHero", 0}},
                       });
  // The KEY values are what the textNameId cells of other tables refer to, for example name_1101
  // for wear 1101. Both languages are given, and they differ in every row, so a text in the wrong
  // language shows up.
  Set("textNameList", {
                          {{"KEY", "name_101"}, {"Korean", "민준"}, {"English", "Minjun"}},
                          {{"KEY", "name_102"}, {"Korean", "서준"}, {"English", "Seojun"}},
                          {{"KEY", "name_103"}, {"Korean", "도윤"}, {"English", "Doyun"}},
                          {{"KEY", "name_104"}, {"Korean", "하준"}, {"English", "Hajun"}},
                          {{"KEY", "name_105"}, {"Korean", "나"}, {"English", "Me"}},
                          {{"KEY", "name_1101"}, {"Korean", "빨간 코트"}, {"English", "Red coat"}},
                          {{"KEY", "name_stage1"}, {"Korean", "첫 만남"}, {"English", "First meeting"}},
                          {{"KEY", "name_gold"}, {"Korean", "골드"}, {"English", "Gold"}},
                          {{"KEY", "name_ticket"}, {"Korean", "티켓"}, {"English", "Ticket"}},
                          {{"KEY", "name_package"}, {"Korean", "봄 패키지"}, {"English", "Spring package"}},
                      });
  // Placeholders are numbered because word order differs by language: desc_q12 has {1} before {0}
  // in Korean and {0} before {1} in English. Filling them by position would swap the choice and
  // the episode in one of the two.
  Set("textDescriptionList",
      {
          {{"KEY", "desc_900007"}, {"Korean", "{0} {1}개 획득"}, {"English", "{0} x{1}"}},
          {{"KEY", "desc_q10"}, {"Korean", "{0}화 완료"}, {"English", "Clear episode {0}"}},
          {{"KEY", "desc_q12"}, {"Korean", "{1}화에서 {0} 선택"}, {"English", "Pick {0} in episode {1}"}},
          {{"KEY", "desc_q20"}, {"Korean", "{0} 획득"}, {"English", "Get {0}"}},
          {{"KEY", "desc_q30"}, {"Korean", "{0} 매력 {1}"}, {"English", "{0} charm {1}"}},
          {{"KEY", "desc_q11"}, {"Korean", "외전 완료"}, {"English", "Clear the side story"}},
      });
  // The ids here are words and not numbers, unlike those of the other tables with an id column.
  Set("globalList", {
                        {{"id", "dailyBuyDataConservationDay"}, {"value", 2}},
                        {{"id", "noticeDelaySecond"}, {"value", 600}},
                    });
  // Reward columns with type 20 name one of these ids in their RefId cell, so 20, 102, 3 means
  // three tickets. The ceilings differ widely: 103 stops at 100, which a test reaches with small
  // amounts, while gold has room up to 99999.
  Set("resourceList", {
                          {{"id", 101},
                           {"textNameId", "name_gold"},
                           {"iconFileName", "icon_gold"},
                           {"defaultCount", 1000},
                           {"maxCount", 99999}},
                          {{"id", 102},
                           {"textNameId", "name_ticket"},
                           {"iconFileName", "icon_ticket"},
                           {"defaultCount", 5},
                           {"maxCount", 999}},
                          {{"id", 103}, {"iconFileName", "icon_mileage"}, {"defaultCount", 0}, {"maxCount", 100}},
                          {{"id", 104}, {"iconFileName", "icon_store"}, {"defaultCount", 0}, {"maxCount", 5000}},
                      });
  // Types 10 and 20, which the reward columns below also use, have no row here. The resources
  // behind type 20 have icons of their own in resourceList.
  Set("rewardTypeList", {
                            {{"id", 11}, {"iconFileName", "icon_piece"}},
                            {{"id", 13}, {"iconFileName", "icon_setpiece"}},
                            {{"id", 50}, {"textNameId", "name_call"}, {"iconFileName", "icon_call"}},
                        });
  // Episode 1: three choices make it complete; episode 2 is complete when read.
  Set("stageList", {
                       {{"id", 1},
                        {"textNameId", "name_stage1"},
                        {"scriptFileName", "mainstory_1"},
                        {"totalConditionChoicesCount", 3},
                        {"completeRewardTypeList", "20,20"},
                        {"completeRewardRefIdList", "101,102"},
                        {"completeRewardCountList", "100,1"},
                        {"perfectCompleteRewardType", 20},
                        {"perfectCompleteRewardRefId", 102},
                        {"perfectCompleteRewardCount", 5}},
                       {{"id", 2},
                        {"textNameId", "name_stage2"},
                        {"scriptFileName", "mainstory_2"},
                        {"totalConditionChoicesCount", 0},
                        {"completeRewardTypeList", ""},
                        {"completeRewardRefIdList", ""},
                        {"completeRewardCountList", ""},
                        {"perfectCompleteRewardType", 20},
                        {"perfectCompleteRewardRefId", 101},
                        {"perfectCompleteRewardCount", 50}},
                       {{"id", 3},
                        {"scriptFileName", "mainstory_3"},
                        {"totalConditionChoicesCount", 4},
                        {"perfectCompleteRewardType", 0},
                        {"perfectCompleteRewardRefId", 101},
                        {"perfectCompleteRewardCount", 50}},
                   });
  // One story names quest 10 and the other has 0, which is no id in questList, so both a story
  // with a quest and one without are at hand.
  Set("characterStoryList", {
                                {{"id", 1}, {"scriptFileName", "substory_1"}, {"characterId", 1}, {"questId", 10}},
                                {{"id", 2}, {"scriptFileName", "substory_2"}, {"characterId", 2}, {"questId", 0}},
                            });
  // The reverse of the stories: here character 1's call has no quest and character 2's names quest
  // 10. A mix-up of the two tables therefore gives a different answer.
  Set("characterPhoneCallList", {
                                    {{"id", 1}, {"scriptFileName", "call_1"}, {"characterId", 1}, {"questId", 0}},
                                    {{"id", 2}, {"scriptFileName", "call_2"}, {"characterId", 2}, {"questId", 10}},
                                });
  // Posts 1 and 2 are base posts of one character, while post 3 is not a base post and belongs to
  // another. Only post 3 has its script text below, so a test that opens a thread should use that
  // one.
  Set("characterSNSPostList", {
                                  {{"id", 1}, {"characterId", 1}, {"isBase", 1}, {"scriptFileName", "sns_1"}},
                                  {{"id", 2}, {"characterId", 1}, {"isBase", 1}, {"scriptFileName", "sns_2"}},
                                  {{"id", 3}, {"characterId", 2}, {"isBase", 0}, {"scriptFileName", "sns_3"}},
                              });
  // Post 3's thread: 1 (char) -> 2 waits 60 s -> 3 the heroine answers with two options.
  SetText("sns_3", R"([
    {"characterId": "2", "departure": "", "arrival": "", "waitSeconds": "0", "ment": "안녕", "ment_en": "Hi"},
    {"characterId": "2", "departure": "", "arrival": "", "waitSeconds": "60", "ment": "뭐해?", "ment_en": "What's up?"},
    {"characterId": "5", "departure": "a|b", "arrival": "", "waitSeconds": "0", "ment": "일해|쉬어", "ment_en": "Work|Rest"},
    {"characterId": "2", "departure": "0", "arrival": "a", "waitSeconds": "0", "ment": "힘내", "ment_en": "Go!"},
    {"characterId": "2", "departure": "0", "arrival": "b", "waitSeconds": "0", "ment": "좋아", "ment_en": "Nice"}
  ])");
  // What missionCount means depends on missionType. For types 20 and 21 it holds an id, wear 1101
  // and set 1300, and not an amount. Quest 30 asks character 1 for a charm of 30, which is just
  // the factors of wear 1101 and 1102 together (10 + 20).
  Set("questList", {
                       {{"id", 10}, {"missionType", 10}, {"missionCount", 1}},
                       {{"id", 11}, {"missionType", 11}, {"missionCount", 99}},
                       {{"id", 12}, {"missionType", 12}, {"missionValue", 2}, {"missionCount", 1}},
                       {{"id", 20}, {"missionType", 20}, {"missionCount", 1101}},
                       {{"id", 21}, {"missionType", 21}, {"missionCount", 1300}},
                       {{"id", 30}, {"missionType", 30}, {"missionValue", 1}, {"missionCount", 30}},
                   });
  // Quests refer to the type column and not to id: quest 20 has type 20, which is the row with id
  // 4 and gives desc_q20. Types 20 and 21 share that text, since both are about getting one item.
  Set("questMissionTypeList", {
                                  {{"id", 1}, {"type", 10}, {"textDescriptionId", "desc_q10"}},
                                  {{"id", 2}, {"type", 11}, {"textDescriptionId", "desc_q11"}},
                                  {{"id", 3}, {"type", 12}, {"textDescriptionId", "desc_q12"}},
                                  {{"id", 4}, {"type", 20}, {"textDescriptionId", "desc_q20"}},
                                  {{"id", 5}, {"type", 21}, {"textDescriptionId", "desc_q20"}},
                                  {{"id", 6}, {"type", 30}, {"textDescriptionId", "desc_q30"}},
                              });
  // Grades of character 1, deliberately out of order.
  Set("characterFactorCommentList", {
                                        {{"id", 1}, {"characterId", 1}, {"grade", 2}, {"demandCharacterFactor", 30}},
                                        {{"id", 1}, {"characterId", 1}, {"grade", 1}, {"demandCharacterFactor", 10}},
                                        {{"id", 1}, {"characterId", 1}, {"grade", 3}, {"demandCharacterFactor", 60}},
                                    });
  // Covers the kinds of wear that the rules tell apart: base wear (1001, 1002, 5001), graded wear
  // with a factor (1101, 1102, 2001) and parts of a set (1201, 1202). Characters 3 and 4 have
  // none, which gives tests a lead with an empty wardrobe.
  Set("wearList", {
                      {{"id", 1001}, {"characterId", 1}, {"grade", 0}, {"isBaseWear", 1}, {"type", 1}},
                      {{"id", 1002}, {"characterId", 1}, {"grade", 0}, {"isBaseWear", 1}, {"type", 2}},
                      {{"id", 1101},
                       {"textNameId", "name_1101"},
                       {"thumbnailFileName", "thumb_1101"},
                       {"characterId", 1},
                       {"grade", 1},
                       {"factor", 10},
                       {"type", 1}},
                      {{"id", 1102}, {"characterId", 1}, {"grade", 1}, {"factor", 20}, {"type", 2}},
                      {{"id", 1201}, {"characterId", 1}, {"grade", 0}, {"isSetPartsWear", 1}, {"type", 1}},
                      {{"id", 1202}, {"characterId", 1}, {"grade", 0}, {"isSetPartsWear", 1}, {"type", 2}},
                      {{"id", 2001}, {"characterId", 2}, {"grade", 1}, {"factor", 5}, {"type", 1}},
                      {{"id", 5001}, {"characterId", 5}, {"grade", 0}, {"isBaseWear", 1}, {"type", 1}},
                  });
  // The factor of 25 sits on the set, while its parts 1201 and 1202 have grade 0 and no factor.
  // The id 1300 doesn't occur in wearList, so an id alone tells a set from a single wear.
  Set("wearSetList", {
                         {{"id", 1300}, {"characterId", 1}, {"grade", 1}, {"factor", 25}, {"wearIdList", "1201,1202"}},
                     });
  // Both rows have id 1, so a grade is found by id and isSetWear together. Each amount differs
  // between the two, for example 600 against 1200 seconds and 150 against 400 gold, so taking the
  // wrong row can't go unnoticed.
  Set("wearGradeList", {
                           {{"id", 1},
                            {"isSetWear", 0},
                            {"demandSoldoutCount", 3},
                            {"deliverySecond", 600},
                            {"rewardShoppingMallExp", 15},
                            {"deliveryFinishRewardType", 20},
                            {"deliveryFinishRewardRefId", 101},
                            {"deliveryFinishRewardCount", 150},
                            {"sellPieceRewardCount", 20}},
                           {{"id", 1},
                            {"isSetWear", 1},
                            {"demandSoldoutCount", 1},
                            {"deliverySecond", 1200},
                            {"rewardShoppingMallExp", 40},
                            {"deliveryFinishRewardType", 20},
                            {"deliveryFinishRewardRefId", 101},
                            {"deliveryFinishRewardCount", 400},
                            {"sellPieceRewardCount", 50}},
                       });
  // Five levels whose normal reward is 100 gold times the level. Levels 1 and 2 also have a
  // rewardPPVCount, three times the normal one, and levels 3 to 5 leave it out. Level 5 is the
  // last and has a maxExp of 0, the case to watch in anything that compares or divides by it.
  Set("shoppingMallList", {
                              {{"id", 1},
                               {"maxExp", 100},
                               {"guestCount", 2},
                               {"rewardType", 20},
                               {"rewardRefId", 101},
                               {"rewardNormalCount", 100},
                               {"rewardPPVCount", 300}},
                              {{"id", 2},
                               {"maxExp", 100},
                               {"guestCount", 3},
                               {"rewardType", 20},
                               {"rewardRefId", 101},
                               {"rewardNormalCount", 200},
                               {"rewardPPVCount", 600}},
                              {{"id", 3},
                               {"maxExp", 100},
                               {"guestCount", 4},
                               {"prefabFileName", 1},
                               {"rewardType", 20},
                               {"rewardRefId", 101},
                               {"rewardNormalCount", 300}},
                              {{"id", 4},
                               {"maxExp", 100},
                               {"guestCount", 4},
                               {"prefabFileName", 1},
                               {"rewardType", 20},
                               {"rewardRefId", 101},
                               {"rewardNormalCount", 400}},
                              {{"id", 5},
                               {"maxExp", 0},
                               {"guestCount", 4},
                               {"rewardType", 20},
                               {"rewardRefId", 101},
                               {"rewardNormalCount", 500}},
                          });
  // Each list is a start and an end in seconds of the day. The second window runs over midnight,
  // so its start is greater than its end: 23:00 (82800) lies after the start and 01:00 (3600)
  // before the end, and no time of day meets both conditions at once.
  Set("shoppingMallRewardSaleTimeList", {
                                            {{"id", 1}, {"secondList", "32400,39600"}},  // 09:00-11:00
                                            {{"id", 2}, {"secondList", "79200,7200"}},   // 22:00-02:00
                                        });
  // The three reward lists are read side by side: good 3 gives 20, 101, 500 (gold) and 10, 1101, 1
  // (one wear). Good 1 is limited per day and good 2 in total. Two buys of good 1 cost 200 of the
  // default 1000 gold, so its limit is reached before the gold runs out. Goods 4 and 5 ask for
  // mall levels 3 and 4, one step apart, to test the level on both sides.
  Set("shopContentsList", {
                              {{"id", 1},
                               {"tab", 1},
                               {"dailyLimitBuyCount", 2},
                               {"buyResourceRefId", 101},
                               {"buyResourceCount", 100},
                               {"rewardTypeList", "20"},
                               {"rewardRefIdList", "102"},
                               {"rewardCountList", "3"}},
                              {{"id", 2},
                               {"tab", 1},
                               {"limitBuyCount", 3},
                               {"buyResourceRefId", 102},
                               {"buyResourceCount", 1},
                               {"rewardTypeList", "20"},
                               {"rewardRefIdList", "101"},
                               {"rewardCountList", "10"},
                               {"iapId", 7}},
                              {{"id", 3},
                               {"tab", 2},
                               {"textNameId", "name_package"},
                               {"rewardTypeList", "20,10"},
                               {"rewardRefIdList", "101,1101"},
                               {"rewardCountList", "500,1"},
                               {"iapId", 7}},
                              {{"id", 4},
                               {"tab", 4},
                               {"demandShoppingMallLevel", 3},
                               {"rewardTypeList", "10"},
                               {"rewardRefIdList", "1102"},
                               {"rewardCountList", "1"}},
                              {{"id", 5},
                               {"tab", 4},
                               {"demandShoppingMallLevel", 4},
                               {"rewardTypeList", "10"},
                               {"rewardRefIdList", "2001"},
                               {"rewardCountList", "1"}},
                          });
  // Goods 2 and 3 share this entry. Its count of 30 equals the first demandMileagePoint below, and
  // twice that equals the second.
  Set("iapList", {{{"id", 7}, {"rewardType", 20}, {"rewardRefId", 104}, {"rewardCount", 30}}});
  // The id repeats, so a row is found by id and rewardStep together. Only the last step of 1001
  // names a nextId, which leads on to 1002; the 0 there ends the chain.
  Set("shopCashMileageList", {
                                 {{"id", 1001}, {"rewardStep", 1}, {"demandMileagePoint", 30}, {"nextId", 0}},
                                 {{"id", 1001}, {"rewardStep", 2}, {"demandMileagePoint", 60}, {"nextId", 1002}},
                                 {{"id", 1002}, {"rewardStep", 1}, {"demandMileagePoint", 100}, {"nextId", 0}},
                             });
  // Pool 1: groups of weight 70 (two prizes of rate 1) and 30 (one prize of rate 5).
  Set("randomObjectList", {{{"id", 1}}, {{"id", 2}}});
  // Rates are weights within a pool and need not add up to 100: pool 2 has a single group of rate
  // 10, which therefore comes up every time.
  Set("randomObjectGroupList", {
                                   {{"randomObjectId", 1}, {"group", 1}, {"rate", 70}},
                                   {{"randomObjectId", 1}, {"group", 2}, {"rate", 30}},
                                   {{"randomObjectId", 2}, {"group", 1}, {"rate", 10}},
                               });
  // A prize's rate counts only against others in its group. In pool 1 the two prizes of group 1
  // share its 70 equally, 35% each, and the lone prize of group 2 gets the full 30% whatever its
  // rate of 5. The three prizes of pool 2 have one chance in three each.
  Set("randomObjectRewardList", {
                                    {{"id", 1},
                                     {"randomObjectId", 1},
                                     {"group", 1},
                                     {"rewardType", 10},
                                     {"rewardRefId", 1101},
                                     {"rewardCount", 1},
                                     {"rate", 1}},
                                    {{"id", 2},
                                     {"randomObjectId", 1},
                                     {"group", 1},
                                     {"rewardType", 11},
                                     {"rewardRefId", 1102},
                                     {"rewardCount", 2},
                                     {"rate", 1}},
                                    {{"id", 3},
                                     {"randomObjectId", 1},
                                     {"group", 2},
                                     {"rewardType", 10},
                                     {"rewardRefId", 2001},
                                     {"rewardCount", 1},
                                     {"rate", 5}},
                                    {{"id", 4},
                                     {"randomObjectId", 2},
                                     {"group", 1},
                                     {"rewardType", 10},
                                     {"rewardRefId", 1101},
                                     {"rewardCount", 1},
                                     {"rate", 1}},
                                    {{"id", 5},
                                     {"randomObjectId", 2},
                                     {"group", 1},
                                     {"rewardType", 10},
                                     {"rewardRefId", 1102},
                                     {"rewardCount", 1},
                                     {"rate", 1}},
                                    {{"id", 6},
                                     {"randomObjectId", 2},
                                     {"group", 1},
                                     {"rewardType", 11},
                                     {"rewardRefId", 2001},
                                     {"rewardCount", 1},
                                     {"rate", 1}},
                                });
  // The default 5 tickets pay for five pulls of lever 1 but not for one of lever 2, which costs
  // 10. Only lever 1 is linked to a view reward, so lever 2 covers the case without one.
  Set("shopGachaLeverList",
      {
          {{"id", 1},
           {"randomObjectIdList", "1"},
           {"buyResourceRefId", 102},
           {"buyResourceCount", 1},
           {"shopPayPerViewId", 1}},
          {{"id", 2}, {"randomObjectIdList", "2"}, {"buyResourceRefId", 102}, {"buyResourceCount", 10}},
      });
  // Row 1 tests the waiting time, with 600 seconds between views and three views a day. Row 2 has
  // no wait and allows 20 a day, so a test can pass the last mileage step of 10 views without
  // moving the clock.
  Set("shopPayPerViewList", {
                                {{"id", 1},
                                 {"rewardType", 20},
                                 {"rewardRefId", 102},
                                 {"rewardCount", 1},
                                 {"cooltime", 600},
                                 {"dailyMaxViewCount", 3},
                                 {"ppvMileageId", 0}},
                                {{"id", 2},
                                 {"rewardType", 20},
                                 {"rewardRefId", 101},
                                 {"rewardCount", 50},
                                 {"cooltime", 0},
                                 {"dailyMaxViewCount", 20},
                                 {"ppvMileageId", 1}},
                            });
  // The lists run in step: 3 views earn 1 ticket, 5 earn 2 and 10 earn 3, which makes 6 tickets
  // for all three steps.
  Set("shopPayPerViewMileageList", {
                                       {{"id", 1},
                                        {"isDailyInt", 1},
                                        {"viewCountList", "3,5,10"},
                                        {"rewardTypeList", "20,20,20"},
                                        {"rewardRefIdList", "102,102,102"},
                                        {"rewardCountList", "1,2,3"}},
                                   });
  Set("shopLandingList", {{{"id", 1}, {"rewardType", 20}, {"rewardRefId", 102}, {"rewardCount", 2}}});
  // The two dates of an event are set against each other at the fixture's start time. Event 1 is
  // running, but its address date passed one second before kDay0; event 2 ended in 2025, but its
  // address date is still ten days ahead. A check that looks at the wrong date gives the opposite
  // answer for both.
  Set("eventList", {
                       {{"id", 1},
                        {"startDate", "2026-01-01"},
                        {"endDate", "2026-12-31"},
                        {"addressInputDate", "2026-03-09 23:59:59"}},
                       {{"id", 2},
                        {"startDate", "2025-01-01"},
                        {"endDate", "2025-02-01"},
                        {"addressInputDate", "2026-03-20 00:00:00"}},
                   });
  // A script of a single line. The rows of stageList start at mainstory_1, so no stage refers to
  // this one; it travels to the table store with the other texts when Load runs.
  SetText("mainstory_0", R"([{"name": "", "ment": "..."}])");
}

}  // namespace hemline::testing
