// The social-network screens over the sample game's posts and comment scripts:
// the thread as list rows, waits in the game clock, replies, changed answers,
// skips priced in steps, the counter, broken scripts, notices and toasts.
#include <gtest/gtest.h>

#include "platform/ui/recycling_list_view.h"
#include "screens/sns/scene_sns.h"
#include "tests/screens/sns_mall_store/screen_fixture.h"

namespace hemline::test {
namespace {

// sns_1_1: 1 Doyun; 2 Ian after 60 s; 3 the heroine's two replies "chair|who";
// 4 "chair" ends the thread; 5 "who" after 300 s ends it too.
constexpr int kPost = 1001;

class SnsScreenTest : public FeatureScreenTest {
 protected:
  SceneSNSPost* OpenFeed(int charId = 1, int postId = -1) {
    SceneSNSPost* feed = Load<SceneSNSPost>("Scene_SNS_Post");
    if (feed) feed->Init(charId, postId);
    Step(2);
    return feed;
  }
  SNSPostData& Post(int id = kPost) { return *dm->GetSnsPostData(id / 1000, id); }
  std::vector<int> ThreadIds(int id = kPost) {
    std::vector<int> ids;
    for (const SNSCommentData& c : Post(id).GetCommentData()) ids.push_back(c.isOpen ? c.id : -c.id);  // pending < 0
    return ids;
  }
  std::string Comment(int id) const { return "Comment_" + std::to_string(kPost) + "_" + std::to_string(id); }
  // Replaces a post's comment script with `rows` (JSON text) and reloads the post's comments.
  void Script(const std::string& name, const std::string& rows, int postId = kPost) {
    dm->table.dicDownloadTableData[name] = rows;
    dm->ClearCommentScripts();
    Post(postId).SetData(postId);
  }
};

class SnsKoreanTest : public SnsScreenTest {
  std::string server() const override { return "KR"; }
};

TEST_F(SnsScreenTest, ThePriceOfASkipRisesByTheCountPerStartedStandardBlock) {
  // Sample settings: 50 gold per started 300 s.
  struct Case {
    double left;
    int price;
  } cases[] = {{0, 0}, {-5, 0}, {0.1, 50}, {300, 50}, {300.5, 100}, {600, 100}, {601, 150}, {3600, 600}};
  for (const Case& c : cases) EXPECT_EQ(sns_rules::SkipPrice(c.left), c.price) << c.left;
}

TEST_F(SnsScreenTest, AWaitingCommentCountsDownAndTurnsReadableWithoutLeaving) {
  SceneSNSPost* feed = OpenFeed();
  ASSERT_NE(feed, nullptr);
  EXPECT_EQ(ThreadIds(), (std::vector<int>{1, -2}));
  EXPECT_TRUE(Shown(Comment(2) + "/Skip"));
  EXPECT_FALSE(Shown(Comment(2) + "/Check"));
  EXPECT_EQ(TextOf(Comment(2) + "/Skip/Price"), "50");
  StepSeconds(0.4f);
  EXPECT_NE(TextOf(Comment(2) + "/Ment").find("01:00"), std::string::npos) << TextOf(Comment(2) + "/Ment");
  Pass(45);
  EXPECT_NE(TextOf(Comment(2) + "/Ment").find("00:15"), std::string::npos) << TextOf(Comment(2) + "/Ment");
  now -= 7200;  // a clock set back: the wait is never longer than its own 60 s
  Step(2);
  EXPECT_NE(TextOf(Comment(2) + "/Ment").find("01:00"), std::string::npos) << TextOf(Comment(2) + "/Ment");
  now += 7200 + 16;
  Step(3);
  EXPECT_TRUE(Shown(Comment(2) + "/Check"));
  EXPECT_FALSE(Shown(Comment(2) + "/Skip"));
}

TEST_F(SnsScreenTest, ARepliedOptionFollowsItsArrivalAndTheCounterSkipsThePrompt) {
  SceneSNSPost* feed = OpenFeed();
  Pass(61);
  Click(Comment(2) + "/Check");
  EXPECT_EQ(ThreadIds(), (std::vector<int>{1, 2, -3}));
  EXPECT_TRUE(Shown(Comment(3) + "/Reply"));
  EXPECT_EQ(TextOf("Post_1001/Comments/Count"), "2");  // the unanswered prompt does not count

  Click(Comment(3) + "/Reply");
  ASSERT_TRUE(Shown("Select/Sheet/Options/1"));
  EXPECT_EQ(TextOf("Select/Sheet/Options/1/Text"), "Who's going to sit in it?");  // the English server's text
  Click("Select/Sheet/Options/1");
  EXPECT_FALSE(Shown("Select"));
  feed->DoOnClickSelectItem(0);  // a late second tap on the closed chooser answers nothing
  EXPECT_EQ(Post().dicSelectIdx.at(3), 1);
  // The second option's tag "who" arrives at comment 5; comment 4 is skipped.
  EXPECT_EQ(ThreadIds(), (std::vector<int>{1, 2, 3, -5}));
  EXPECT_EQ(TextOf("Post_1001/Comments/Count"), "4");
  EXPECT_DOUBLE_EQ(Post().commentDataList[4].WaitTime(Post()), 300);
}

TEST_F(SnsScreenTest, ASkipEndsTheCurrentWaitOnceAndTheThreadEndsAtItsZeroDeparture) {
  OpenFeed();
  const int gold = user().Gold();
  Click(Comment(2) + "/Skip");
  ASSERT_TRUE(Shown("ButtonPopup/BG/TwoButton/OK"));
  Click("ButtonPopup/BG/TwoButton/OK");
  if (Shown("ButtonPopup/BG/TwoButton/OK")) Click("ButtonPopup/BG/TwoButton/OK");  // tapped twice
  StepSeconds(1);
  EXPECT_EQ(user().Gold(), gold - 50);
  EXPECT_TRUE(Shown(Comment(2) + "/Check"));
  Click(Comment(2) + "/Check");
  Click(Comment(3) + "/Reply");
  Click("Select/Sheet/Options/1");
  // Only the skipped wait ended: the next one counts its full length from the opening.
  EXPECT_DOUBLE_EQ(Post().commentDataList[4].WaitTime(Post()), 300);
  Pass(300);
  Step(2);
  Click(Comment(5) + "/Check");
  // Departure "0": the thread is complete, nothing pending.
  EXPECT_EQ(ThreadIds(), (std::vector<int>{1, 2, 3, 5}));
  EXPECT_TRUE(Shown(Comment(3) + "/Edit"));
}

TEST_F(SnsScreenTest, ChangingAnAnswerHidesWhatFollowedAndStartsTheWaitsAgain) {
  Post().openIdx = 5;
  Post().dicSelectIdx = {{3, 1}};
  Post().lastGetCommentTimestamp = now - 1000;
  OpenFeed();
  ASSERT_EQ(ThreadIds(), (std::vector<int>{1, 2, 3, 5}));
  const int gold = user().Gold();
  Click(Comment(3) + "/Edit");
  Click("ButtonPopup/BG/TwoButton/OK");
  StepSeconds(1);
  EXPECT_EQ(user().Gold(), gold - 200);
  EXPECT_EQ(ThreadIds(), (std::vector<int>{1, 2, -3}));
  EXPECT_EQ(Post().lastGetCommentTimestamp, now);
  EXPECT_FALSE(Shown(Comment(5)));
  Pass(120);
  Click(Comment(3) + "/Reply");
  Click("Select/Sheet/Options/1");
  EXPECT_DOUBLE_EQ(Post().commentDataList[4].WaitTime(Post()), 300);  // counted from this answer
  // Too little gold to change it again: a toast, no popup.
  user().RestoreGold(10);
  Pass(300);
  Click(Comment(5) + "/Check");
  Click(Comment(3) + "/Edit");
  EXPECT_FALSE(Shown("ButtonPopup"));
  EXPECT_EQ(Toasts().back(), L("desc_900001"));
}

TEST_F(SnsScreenTest, ABrokenScriptEndsTheThreadWhereItCannotGoOnWithOneLogLine) {
  const std::string opening =
      R"({"characterId":"1","departure":"","arrival":"","waitSeconds":"0","ment":"a","ment_en":"a"},)";
  struct Case {
    const char* name;
    std::string rows;
    int openIdx;
    std::map<int, int> chosen;
    std::vector<int> thread;
  } cases[] = {
      {"departure without arrival",
       "[" + opening +
           R"({"characterId":"5","departure":"x|y","arrival":"","waitSeconds":"0","ment":"p|q","ment_en":"p|q"},
                         {"characterId":"1","departure":"0","arrival":"x","waitSeconds":"0","ment":"b","ment_en":"b"}])",
       2,
       {{2, 1}},
       {1, 2}},
      {"tags that loop back",
       "[" + opening +
           R"({"characterId":"5","departure":"back","arrival":"back","waitSeconds":"0","ment":"p","ment_en":"p"},
                         {"characterId":"1","departure":"0","arrival":"","waitSeconds":"0","ment":"b","ment_en":"b"}])",
       3,
       {},
       {1, 2}},
      {"a departure of zero",
       "[" + opening + R"({"characterId":"1","departure":"0","arrival":"","waitSeconds":"0","ment":"b","ment_en":"b"},
                         {"characterId":"1","departure":"","arrival":"","waitSeconds":"0","ment":"c","ment_en":"c"}])",
       2,
       {},
       {1, 2}},
      {"not a list", R"({"characterId":"1"})", 1, {}, {}},
  };
  for (const Case& c : cases) {
    Script("sns_1_1", c.rows);
    Post().openIdx = c.openIdx;
    Post().dicSelectIdx = c.chosen;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ThreadIds(), c.thread) << c.name;
    ThreadIds();  // shown again: no second line
    const std::string log = testing::internal::GetCapturedStderr();
    const bool broken = std::string(c.name).find("zero") == std::string::npos && !c.thread.empty();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), broken ? 1 : 0) << c.name << ": " << log;
  }
  // The feed shows such a post without failing.
  EXPECT_NE(OpenFeed(), nullptr);
  EXPECT_TRUE(Shown("Post_1001"));
}

TEST_F(SnsScreenTest, NewPostsRaiseAToastAndRedDotsUntilShown) {
  // A post granted as a reward, through the game's own UI services.
  dm->GetReward(static_cast<int>(Common::Enum::RewardType::SNS), 1002, 1, false);
  ASSERT_EQ(ui->newSNSPostDataList, std::vector<int>{1});
  ui->ActiveNewSNSPostToast();  // what the lobby does when it starts
  Step(20);
  ASSERT_EQ(ui->snsToastObjList.size(), 1u);
  GameObject* toastText = ui->snsToastObjList[0]->FindChild("Text");
  ASSERT_NE(toastText, nullptr);
  EXPECT_EQ(toastText->GetComponent<Text>()->text,
            Common::Format(L("desc_120004"), {dm->table.GetData<tables::characterList>(1)->textNickName()}));

  auto* profile = Load<SceneSNSProfile>("Scene_SNS_Profile");
  profile->Init(1);
  Step(2);
  EXPECT_TRUE(ui->newSNSPostDataList.empty());  // the profile took the character off the toast list
  // Newest first; a third cell stays empty.
  EXPECT_TRUE(Shown("Row_0/Post_1002"));
  EXPECT_TRUE(Shown("Row_0/Post_1001"));
  EXPECT_TRUE(Shown("Row_0/Empty_2"));
  EXPECT_TRUE(Shown("Post_1002/RedDot"));
  EXPECT_EQ(TextOf("Header/Posts/Count"), "2");
  EXPECT_NEAR(Find("Row_0")->rectTransform().sizeDelta.y, 0.32857f * profile->gridList->rectTransform().LocalSize().x,
              0.5f);

  // The feed clears the new-post notices of what it shows.
  engine->UnloadSceneAsync("Scene_SNS_Profile");
  Step(3);
  OpenFeed(1, 1002);
  EXPECT_FALSE(dm->IsNoticeGetSNSPost(1002));
  EXPECT_FALSE(Shown("Post_1002/Voice"));  // a post without a voice shows no voice button
  EXPECT_TRUE(Shown("Post_1002/Picture/Illust"));
  EXPECT_TRUE(Shown("Post_1002/Story"));
}

TEST_F(SnsScreenTest, TheSelectorOffersEveryOtherCharacterWithANickname) {
  auto* profile = Load<SceneSNSProfile>("Scene_SNS_Profile");
  profile->Init(2);
  Step();
  profile->DoOnClickSelectOpen();
  Step();
  for (int id : {1, 3, 4, 5}) EXPECT_TRUE(Shown("Others/Char_" + std::to_string(id))) << id;
  EXPECT_FALSE(Shown("Others/Char_2"));
  EXPECT_FALSE(Shown("Others/Char_6"));  // no nickname
  Click("Others/Char_3");
  EXPECT_EQ(profile->charId, 3);
  EXPECT_EQ(dm->GetSNSSelectCharId(), 3);
  EXPECT_FALSE(Shown("Select"));
}

TEST_F(SnsKoreanTest, TheKoreanServerShowsTheKoreanTexts) {
  OpenFeed();
  EXPECT_EQ(TextOf(Comment(1) + "/Ment"), "빈 의자. 오늘의 빛.");
  Pass(61);
  Click(Comment(2) + "/Check");
  Click(Comment(3) + "/Reply");
  EXPECT_EQ(TextOf("Select/Sheet/Options/0/Text"), "의자가 주인공이네요");
}

}  // namespace
}  // namespace hemline::test
