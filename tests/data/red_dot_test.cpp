// Red dots: each notice type's rule and the per-item flags.
#include "data_fixture.h"

namespace hemline::testing {
namespace {

using Common::Enum::RedDotNoticeType;

class Widget : public RedDotWidget {
 public:
  void UpdateNotice() override { ++updates; }
  int updates = 0;
};

TEST_F(DataTest, WidgetsRegisterAndRefresh) {
  Load();
  Widget a, b;
  dm.AddReddot(&a);
  dm.AddReddot(&b);
  dm.AddReddot(&a);
  dm.UpdateReddot();
  dm.RemoveReddot(&a);
  dm.UpdateReddot();
  EXPECT_EQ(a.updates, 1);
  EXPECT_EQ(b.updates, 2);
}

TEST_F(DataTest, DailyDotComesBackAtMidnight) {
  NewPlayer();
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::Offerwall, "offerwallDot"));  // never acknowledged
  now = kDay0 + 86400 - 60;                                                 // 23:59
  dm.CheckRedDot(RedDotNoticeType::Offerwall, "offerwallDot");
  EXPECT_EQ(Common::Pref::GetInt("offerwallDot"), int(kDay0 + 86400 - 60));
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::Offerwall, "offerwallDot"));
  now = kDay0 + 86400;  // 00:00 the next day
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::Offerwall, "offerwallDot"));
  dm.CheckRedDot(RedDotNoticeType::Gacha, "otherDot");  // only offerwall dots are acknowledged
  EXPECT_FALSE(Preferences::Current().HasKey("otherDot"));
}

TEST_F(DataTest, TypesLeftToTheirScreensAndBadSubKeys) {
  NewPlayer();
  dm.SetNoticeFittingRoomWear(1101, true);
  for (auto type : {RedDotNoticeType::FittingTab, RedDotNoticeType::FittingWear, RedDotNoticeType::ReviewCharacter,
                    RedDotNoticeType::CallItem, RedDotNoticeType::SNSView, RedDotNoticeType::SNSReply,
                    RedDotNoticeType::SNSReplyView})
    EXPECT_FALSE(dm.IsOnRedDot(type, "1")) << int(type);
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::FittingCharacter, "1"));
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::FittingCharacter, "1x"));
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::FittingCharacter, ""));
}

TEST_F(DataTest, FittingFactorAndMailDots) {
  NewPlayer();
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::Fitting));
  dm.GetWear(2001, 1);
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::Fitting));
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::FittingCharacter, "2"));
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::FittingCharacter, "1"));
  dm.SetNoticeFittingRoomWear(2001, false);
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::Fitting));
  dm.SetNoticeFittingRoomWear(1300, true);  // sets count too
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::FittingCharacter, "1"));

  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::Review));
  dm.SetNoticeCharUpgrade(5, true);  // the heroine is no leading character
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::Review));
  dm.SetNoticeCharUpgrade(3, true);
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::Review));

  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::Post));
  dm.SetPostDataList({PostData{}});
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::Post));
}

TEST_F(DataTest, CallDots) {
  NewPlayer();
  // Call 1 (no quest): not owned, its flag starts on. Call 2's quest (episode 1 read) is not met.
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::CallCharacter, "1"));
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::CallCharacter, "2"));
  dm.SetNoticeCall(1, false);
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::Call));
  dm.BuyStory("call_1");  // owned and unread
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::Call));
  dm.ReadStory("call_1");
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::Call));
  dm.ReadStory("mainstory_1");  // opens call 2, whose flag is still on
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::CallCharacter, "2"));
}

TEST_F(DataTest, SideAndMainStoryDots) {
  NewPlayer();
  // Side story 1 needs episode 1 read; side story 2 has no quest.
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::SubStoryOpen, "1"));
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::SubStoryOpen, "2"));
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::SubStoryCharacter, "2"));
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::SubStoryCharacter, "1"));
  dm.SetNoticeSubStory(2, false);
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::SubStory));
  dm.BuyStory("substory_1");  // owned: the read dot, quest or not
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::SubStoryRead, "1"));
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::SubStoryOpen, "1"));
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::SubStory));
  dm.ReadStory("substory_1");
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::SubStory));

  // Episode 1 is owned and unread.
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::MainStoryRead, "1"));
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::MainStory));
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::MainStoryAllReward));
  dm.ReadStory("mainstory_1");
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::MainStory));
  for (int i = 0; i < 3; ++i) dm.AddSelectIdxStory("mainstory_1", i, 0);
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::MainStoryReward, "1"));
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::MainStoryAllReward));
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::MainStory));
  // Episode 3 at 100 percent has no perfect reward to show.
  dm.ReadStory("mainstory_3");
  for (int i = 0; i < 4; ++i) dm.AddSelectIdxStory("mainstory_3", i, 0);
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::MainStoryReward, "3"));
}

TEST_F(DataTest, ManagementDotConsidersOnlyUsableSlots) {
  NewPlayer();  // level 1: two usable slots of four
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::Management));
  dm.GetWear(1101, 2);  // a copy that can be shipped, and an empty slot
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::Management));
  for (int i = 0; i < 2; ++i) {
    dm.ParcelRegisterWear(i, 1102);
    dm.SendParcel(i);
  }
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::Management));
  // An arrived parcel in slot 3 is beyond the usable slots.
  user().parcelDataList[3] = {now - 1, 1101};
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::Management));
  now += 600;
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::Management));
  // A record with fewer slots than the level allows is read up to its end.
  user().parcelDataList.resize(1);
  user().shoppingMallExp = 250;
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::Management));
}

TEST_F(DataTest, GachaDot) {
  NewPlayer();
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::Gacha));  // the free ad draw of lever 1
  for (int i = 0; i < 3; ++i) {
    dm.AdView(1);
    now += 601;
  }
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::Gacha));  // five tickets
  user().RestoreTicket(0);
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::Gacha));
  user().RestoreTicket(1);
  for (int id : {1101, 1102, 2001}) dm.GetWear(id, 3);
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::Gacha));  // nothing left to draw
}

TEST_F(DataTest, TimeRewardDot) {
  NewPlayer();
  struct Case {
    double at;  // seconds after midnight
    bool on;
  } cases[] = {{8 * 3600, false},      {9 * 3600, true},  {11 * 3600, true},
               {11 * 3600 + 1, false}, {23 * 3600, true}, {3600, false}};  // 22:00-02:00 counts from today's midnight
  for (const Case& c : cases) {
    now = kDay0 + c.at;
    EXPECT_EQ(dm.IsOnRedDot(RedDotNoticeType::TimeReward), c.on) << c.at;
  }
  now = kDay0 + 10 * 3600;
  dm.SetRewardTimeData(1, false);
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::TimeReward));
}

TEST_F(DataTest, AdMissionDot) {
  NewPlayer();
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::AdMission, "2"));
  for (int i = 0; i < 20; ++i) dm.AdView(2);                     // the daily maximum
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::AdMission, "2"));  // bonuses are due
  for (int i = 0; i < 3; ++i) dm.GetAdMileageReward(1);
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::AdMission, "2"));
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::AdMission, "9"));
}

TEST_F(DataTest, SnsDots) {
  NewPlayer();
  // Base posts 1 and 2 of character 1 carry their flag.
  EXPECT_EQ(dm.GetCharacterNoticeSNSPost(1), (std::vector<int>{2, 1}));
  dm.SetNoticeSNSPost(1, false);
  dm.SetNoticeSNSPost(2, false);
  EXPECT_FALSE(dm.IsOnRedDot(RedDotNoticeType::SNS));
  // Post 3: comment 1 is open, comment 2 waits 60 s.
  dm.AddSnsData(3, true);
  dm.SetNoticeSNSPost(3, false);
  EXPECT_FALSE(dm.IsNoticeReplySNSPost(2, 3));
  now += 60;
  EXPECT_TRUE(dm.IsNoticeReplySNSPost(2, 3));
  dm.SetNoticeSNSPost(3, true);
  EXPECT_EQ(dm.GetCharacterNoticeSNSPost(2), (std::vector<int>{3}));  // flag and reply: listed once
  EXPECT_TRUE(dm.IsOnRedDot(RedDotNoticeType::SNSCharacter, "2"));
  EXPECT_EQ(dm.GetAllNoticeSNSPost(), (std::vector<int>{3}));
  // The heroine's own pending comment needs her at once.
  dm.SetNoticeSNSPost(3, false);
  SNSPostData post = *dm.GetSnsPostData(2, 3);
  post.openIdx = 2;
  post.lastGetCommentTimestamp = now;
  dm.UpdateSnsData(2, post);
  EXPECT_TRUE(dm.IsNoticeReplySNSPost(2, 3));
}

}  // namespace
}  // namespace hemline::testing
