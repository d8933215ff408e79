// Story progress, episode rewards, quests and the character factor.
#include "data_fixture.h"

namespace hemline::testing {
namespace {

using Common::Enum::RewardType;

// Follows story progress from the stored record to what is derived from it: completion percentage,
// episode rewards, quest conditions and character grades. Story calls write entries in
// dicStoryData under script names such as "mainstory_1", while the reward calls take the episode
// number and mark the same entries. Owned clothes feed the character factor, which in turn decides
// grades and one of the quests. Several tests build on the state left by their earlier steps, so
// the order of those steps matters.
TEST_F(DataTest, StoryOwnershipAndCompletion) {
  NewPlayer();
  EXPECT_FALSE(dm.IsHaveStory("substory_1"));
  EXPECT_FALSE(dm.IsReadStory("substory_1"));
  EXPECT_EQ(dm.GetStorySelectCount("substory_1"), 0);
  EXPECT_EQ(user().dicStoryData.count("substory_1"), 0u);  // reading creates no entry
  dm.BuyStory("substory_1");
  // This is a reference into the record, not a copy, so the later check of selectCharIdList
  // through it sees what the calls in between have written.
  const StorySaveData& entry = user().dicStoryData.at("substory_1");
  EXPECT_TRUE(entry.isHave);
  EXPECT_FALSE(entry.isComplete || entry.isGetStoryCompleteReward || entry.isGetStoryPerfectReward);
  dm.ReadStory("substory_1");
  EXPECT_TRUE(dm.IsHaveStory("substory_1"));
  EXPECT_TRUE(dm.IsReadStory("substory_1"));
  EXPECT_TRUE(dm.CanReadStory("substory_1"));

  // Repeating a choice adds nothing: the pair 15, 2 is sent twice and 16, 0 once, which counts as
  // 2. The character list below likewise keeps 3 once.
  dm.AddSelectIdxStory("substory_1", 15, 2);
  dm.AddSelectIdxStory("substory_1", 15, 2);
  dm.AddSelectIdxStory("substory_1", 16, 0);
  EXPECT_EQ(dm.GetStorySelectCount("substory_1"), 2);
  dm.AddStorySelectCharid("substory_1", 3);
  dm.AddStorySelectCharid("substory_1", 3);
  EXPECT_EQ(entry.selectCharIdList, (std::vector<int>{3}));
  EXPECT_TRUE(dm.IsStorySelectCharId("substory_1", 3));
  EXPECT_FALSE(dm.IsStorySelectCharId("substory_1", 2));
  fake->EndFrame();
  EXPECT_TRUE(fake->savedRecords.empty());  // the callers save
}

TEST_F(DataTest, CompletionPercentage) {
  NewPlayer();
  // The percentage is the counted choices over the number the episode needs, and it stays 0 until
  // the episode is read. With 3 needed, 2 choices give 200 / 3 = 66.
  struct Case {
    std::string script;
    bool read;
    int choices;
    int percent;
  } cases[] = {
      {"mainstory_1", false, 3, 0},                                  // not read to the end
      {"mainstory_1", true, 0, 0},                                   // read without counted choices
      {"mainstory_1", true, 1, 33},  {"mainstory_1", true, 2, 66},   // truncated, not rounded
      {"mainstory_1", true, 3, 100}, {"mainstory_3", true, 5, 100},  // 5 of 4 is capped
      {"mainstory_2", false, 0, 0},  {"mainstory_2", true, 0, 100},  // no choices needed
  };
  for (const Case& c : cases) {
    // Each row must start without a record. Otherwise the three choices of the first row would
    // still count in the row that expects 33 for one choice.
    user().dicStoryData.erase(c.script);
    if (c.read) dm.ReadStory(c.script);
    // The choice index changes with i because a repeated choice would not raise the count.
    for (int i = 0; i < c.choices; ++i) dm.AddSelectIdxStory(c.script, 10 + i, 0);
    EXPECT_EQ(dm.GetStoryGameData(c.script)->GetAchivePercent(), c.percent) << c.script << " " << c.choices;
  }
}

TEST_F(DataTest, StoryViews) {
  NewPlayer();
  auto* view = dm.GetStoryGameData("mainstory_1");
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->stageData, nullptr);
  EXPECT_EQ(view->subStoryData, nullptr);
  ASSERT_EQ(view->GetCompleteRewardDataList().size(), 2u);
  EXPECT_EQ(view->GetCompleteRewardDataList()[1].rewardId, 102);
  ASSERT_TRUE(view->GetPerfectRewardData());
  EXPECT_EQ(view->GetPerfectRewardData()->count, 5);
  EXPECT_FALSE(dm.GetStoryGameData("mainstory_3")->GetPerfectRewardData());  // perfect type 0
  EXPECT_NE(dm.GetStoryGameData("substory_1")->subStoryData, nullptr);
  EXPECT_NE(dm.GetStoryGameData("call_1")->callStoryData, nullptr);
  // An unknown script name gives null, so a caller that is not sure of the name must check before
  // using the view.
  EXPECT_EQ(dm.GetStoryGameData("nothing"), nullptr);
  EXPECT_EQ(dm.GetMainStoryGameDataList().size(), 3u);
  // A new player already stands at episode 1 although nothing has been read.
  EXPECT_EQ(dm.GetLastReadMainStoryIdx(), 1);
  dm.SetLastReadMainStoryIdx(3);
  EXPECT_EQ(dm.GetLastReadMainStoryIdx(), 3);
}

TEST_F(DataTest, EpisodeRewardsAreGrantedAndMarked) {
  NewPlayer();
  int done = 0;
  dm.GetStoryCompleteReward(1, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(dm.IsGetCompleteReward("mainstory_1"));
  // The completion reward is paid without a popup, so its logs and callback are complete as soon
  // as the call returns. The 100 gold logged below lifts the balance to 1100.
  EXPECT_EQ(user().Gold(), 1100);
  EXPECT_EQ(user().Ticket(), 6);
  EXPECT_TRUE(fake->popups.empty());
  ASSERT_EQ(fake->logs.size(), 2u);
  EXPECT_EQ(fake->logs[0].tag, "스토리 완료 보상");
  EXPECT_EQ(fake->logs[0].desc, "첫 만남");
  EXPECT_EQ(fake->logs[0].refId, 101);
  EXPECT_EQ(fake->logs[0].changeAmount, 100);
  EXPECT_EQ(fake->logs[1].refId, 102);

  // The perfect reward comes with the popup; its log and callback wait for the popup's end.
  dm.GetStoryPerfectReward(1, [&] { ++done; });
  // The mark and the tickets, 6 + 5 = 11, are in place while the popup is still open.
  EXPECT_TRUE(dm.IsGetPerfectReward("mainstory_1"));
  EXPECT_EQ(user().Ticket(), 11);
  ASSERT_EQ(fake->popups.size(), 1u);
  EXPECT_EQ(fake->logs.size(), 2u);
  EXPECT_EQ(done, 1);
  fake->CloseRewardPopup();
  EXPECT_EQ(done, 2);
  ASSERT_EQ(fake->logs.size(), 3u);
  EXPECT_EQ(fake->logs[2].tag, "스토리 100% 보상");
  EXPECT_EQ(fake->logs[2].changeAmount, 5);
  EXPECT_EQ(fake->logs[2].desc, "첫 만남");

  // Both rewards are granted once for the life of the record; a repeated call only runs the callback.
  const int gold = user().Gold(), tickets = user().Ticket();
  dm.GetStoryCompleteReward(1, [&] { ++done; });
  dm.GetStoryPerfectReward(1, [&] { ++done; });
  // Both repeated calls run their callback at once, 2 + 2 = 4. The perfect reward does not wait
  // this time because no popup is opened.
  EXPECT_EQ(done, 4);
  EXPECT_EQ(user().Gold(), gold);
  EXPECT_EQ(user().Ticket(), tickets);
  EXPECT_EQ(fake->popups.size(), 1u);
  EXPECT_EQ(fake->logs.size(), 3u);

  // Once collected, the 100 percent dot is gone.
  dm.ReadStory("mainstory_1");
  // Three choices bring the episode to 100 percent, so the collected mark is what keeps the notice
  // off.
  for (int i = 0; i < 3; ++i) dm.AddSelectIdxStory("mainstory_1", i, 0);
  EXPECT_FALSE(dm.IsNoticeMainStoryReward(1));
}

TEST_F(DataTest, QuestConditionsOfEveryType) {
  NewPlayer();
  // The steps add up: each change acts on what the earlier ones left, so moving a step changes the
  // expected results. Quest 30 needs a factor of 30: set 1300 gives 25, which is too little, and
  // the copy of 1101 brings it to 35. The pieces of 1101 satisfy quest 20 but add no factor.
  struct Step {
    std::string what;
    std::function<void()> change;
    std::map<int, bool> met;  // quest id -> met
  } steps[] = {
      {"new player", [] {}, {{10, false}, {11, true}, {12, false}, {20, false}, {21, false}, {30, false}, {404, true}}},
      {"episode 1 read", [&] { dm.ReadStory("mainstory_1"); }, {{10, true}, {12, false}}},
      {"character 2 chosen in episode 1", [&] { dm.AddStorySelectCharid("mainstory_1", 2); }, {{12, true}}},
      {"pieces of 1101 only", [&] { dm.GetWearPiece(1101, 1); }, {{20, true}, {30, false}}},
      {"set 1300", [&] { dm.GetWear(1300, 1); }, {{21, true}, {30, false}}},  // factor 25
      {"copy of 1101", [&] { dm.GetWear(1101, 1); }, {{30, true}}},           // factor 35
  };
  for (const Step& s : steps) {
    s.change();
    // Only the quests listed in a step are checked; one left out of the map is not claimed to be
    // unchanged.
    for (const auto& [quest, met] : s.met) EXPECT_EQ(dm.CheckMission(quest), met) << s.what << ": quest " << quest;
  }
  EXPECT_EQ(dm.GetMissionDesc(10), "1화 완료");
  EXPECT_EQ(dm.GetMissionDesc(11), "외전 완료");
  EXPECT_EQ(dm.GetMissionDesc(12), "1화에서 서준 선택");
  EXPECT_EQ(dm.GetMissionDesc(20), "빨간 코트 획득");
  EXPECT_EQ(dm.GetMissionDesc(30), "민준 매력 30");
}

TEST_F(DataTest, FactorGrades) {
  NewPlayer();
  EXPECT_EQ(dm.GetCharacterFactor(9), 0);  // no entry
  // Character 1's grades: 10 -> 1, 30 -> 2, 60 -> 3 (listed out of order in the table).
  struct Case {
    // The grade is the highest one whose threshold has been reached, and an exact hit counts: 25
    // is still grade 1, 30 is already grade 2.
    std::vector<int> owned;  // wear 1101 adds 10, 1102 adds 20, set 1300 adds 25
    int factor, grade;
  } cases[] = {
      {{}, 0, 0},
      {{1101}, 10, 1},
      {{1102}, 20, 1},
      {{1300}, 25, 1},
      {{1101, 1102}, 30, 2},
      {{1101, 1300}, 35, 2},
      {{1101, 1102, 1300}, 55, 2},
  };
  for (const Case& c : cases) {
    // The entries and their order are cleared together, so no id stays in wearOrder without its
    // entry.
    user().dicWearData.clear();
    user().wearOrder.clear();
    for (int id : c.owned) dm.GetWear(id, 1);
    EXPECT_EQ(dm.GetCharacterFactor(1), c.factor);
    EXPECT_EQ(dm.GetCharacterFactorGrade(1), c.grade) << c.factor;
  }
  // This relies on the last row above leaving a factor of 55: 55 + 4 = 59 and 55 + 5 = 60. The
  // question does not change the factor, since the second call counts from 55 again.
  EXPECT_FALSE(dm.IsAddFactorCharacterUpgrade(1, 4));  // 59 stays in grade 2
  EXPECT_TRUE(dm.IsAddFactorCharacterUpgrade(1, 5));   // 60 reaches grade 3
  // Pieces add nothing; two copies add the factor once.
  user().dicWearData.clear();
  user().wearOrder.clear();
  dm.GetWearPiece(1102, 5);
  EXPECT_EQ(dm.GetCharacterFactor(1), 0);
  // The second copy is ignored: the factor is 20, not 40, and the five pieces alone gave 0.
  dm.GetWear(1102, 2);
  EXPECT_EQ(dm.GetCharacterFactor(1), 20);
  EXPECT_EQ(dm.GetCharacterFactorGrade(2), 0);  // no grade rows at all
}

}  // namespace
}  // namespace hemline::testing
