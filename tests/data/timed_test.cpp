// Timed settlements, advertisement counters, bonuses, landing pages, the
// offerwall, mail, posts and their comment timing, events and server notices.
#include "data_fixture.h"

namespace hemline::testing {
namespace {

using Common::Enum::RewardType;

TEST_F(DataTest, SettlementsKeepOnlyToday) {
  NewPlayer();
  user().dicRewardTimeData["20260309"] = {1, 2};
  EXPECT_TRUE(dm.GetRewardTimeDatas().empty());
  const int gold = user().Gold();
  dm.SetRewardTimeData(1, false);
  EXPECT_EQ(user().dicRewardTimeData.size(), 1u);  // yesterday is erased
  EXPECT_EQ(dm.GetRewardTimeDatas(), (std::vector<int>{1}));
  EXPECT_EQ(user().Gold(), gold + 100);  // level 1, normal
  dm.SetRewardTimeData(2, true);
  EXPECT_EQ(dm.GetRewardTimeDatas(), (std::vector<int>{1, 2}));
  EXPECT_EQ(user().Gold(), gold + 400);  // with an advertisement
  ASSERT_EQ(fake->popups.size(), 2u);
  fake->CloseRewardPopup();
  fake->CloseRewardPopup();
  ASSERT_EQ(fake->logs.size(), 2u);
  EXPECT_EQ(fake->logs[0].tag, "Lv1 매출정산(일반)");
  EXPECT_EQ(fake->logs[1].tag, "Lv1 매출정산(광고)");
  EXPECT_EQ(fake->logs[1].desc, "시간 보상");
  EXPECT_EQ(fake->logs[1].changeAmount, 300);
  // The next game-clock day starts empty; its first window erases this one.
  now += 86400;
  EXPECT_TRUE(dm.GetRewardTimeDatas().empty());
  dm.SetRewardTimeData(1, false);
  EXPECT_EQ(user().dicRewardTimeData.count("20260311"), 1u);
  EXPECT_EQ(user().dicRewardTimeData.size(), 1u);
}

TEST_F(DataTest, SettlementDayFollowsTheServerClock) {
  NewPlayer();
  now = kDay0 + 86400 - 60;              // the device is at 23:59
  dm.SetInGameTime(kDay0 + 86400 + 60);  // the server already at 00:01 of the next day
  dm.SetRewardTimeData(1, false);
  EXPECT_EQ(user().dicRewardTimeData.count("20260311"), 1u);
}

TEST_F(DataTest, AdCountsPerDayAndCooldownAcrossMidnight) {
  NewPlayer();
  now = kDay0 + 86400 - 60;  // 23:59
  EXPECT_TRUE(dm.CanAdView(1));
  dm.AdView(1);
  ASSERT_EQ(fake->events.size(), 1u);
  EXPECT_EQ(fake->events[0].name, "af_ad_veiw");
  EXPECT_EQ(fake->events[0].params, (Analytics::Params{{"af_adrev_ad_type", "1"}}));
  EXPECT_EQ(dm.GetAdCount(1), 1);
  EXPECT_FALSE(dm.CanAdView(1));  // cool-down of 600 s
  now = kDay0 + 86400;            // 00:00
  EXPECT_EQ(dm.GetAdCount(1, false), 0);
  EXPECT_TRUE(user().dicAdViewCount.at(1).empty());  // pruned and stored back
  EXPECT_FALSE(dm.CanAdView(1));                     // the cool-down still runs
  now = kDay0 + 86400 - 60 + 600;
  EXPECT_TRUE(dm.CanAdView(1));
  for (int i = 0; i < 3; ++i) {
    dm.AdView(1);
    now += 600;
  }
  EXPECT_FALSE(dm.CanAdView(1));  // three a day
  EXPECT_FALSE(dm.CanAdView(42));
  EXPECT_EQ(dm.GetAdCount(42), 0);
}

TEST_F(DataTest, ViewCountBonusesOneByOne) {
  NewPlayer();  // bonuses at 3, 5 and 10 views of offer 2
  for (int i = 0; i < 6; ++i) dm.AdView(2);
  EXPECT_TRUE(dm.IsGetAdMileageReward(2));
  dm.GetAdMileageReward(1);
  EXPECT_TRUE(dm.IsGetAdMileageReward(2));  // the second is due
  dm.GetAdMileageReward(1);
  EXPECT_FALSE(dm.IsGetAdMileageReward(2));
  for (int i = 0; i < 4; ++i) dm.AdView(2);
  EXPECT_TRUE(dm.IsGetAdMileageReward(2));  // the tenth view
  dm.GetAdMileageReward(1);
  EXPECT_EQ(dm.GetAdMileageRewardCount(1), 3);
  EXPECT_FALSE(dm.IsGetAdMileageReward(2));
  now += 86400;  // every bonus once per day
  EXPECT_EQ(dm.GetAdMileageRewardCount(1), 0);
  EXPECT_FALSE(dm.IsGetAdMileageReward(2));
  for (int i = 0; i < 3; ++i) dm.AdView(2);
  EXPECT_TRUE(dm.IsGetAdMileageReward(2));
  EXPECT_FALSE(dm.IsGetAdMileageReward(1));  // offer 1 has no bonus row
}

TEST_F(DataTest, LandingRewardOnceAndOfferwallGold) {
  NewPlayer();
  const int tickets = user().Ticket();
  dm.GetLandingReward(1);
  dm.GetLandingReward(1);
  EXPECT_TRUE(dm.IsGetLandingReward(1));
  EXPECT_EQ(user().Ticket(), tickets + 2);
  ASSERT_EQ(fake->popups.size(), 1u);
  fake->CloseRewardPopup();
  ASSERT_EQ(fake->logs.size(), 1u);
  EXPECT_EQ(fake->logs[0].tag, "SNS 랜딩 보상");
  EXPECT_EQ(fake->logs[0].desc, "SNS 랜딩");

  const int gold = user().Gold();
  dm.OfferwallRewardFunc(70);
  EXPECT_EQ(user().Gold(), gold + 70);
  fake->CloseRewardPopup();
  EXPECT_EQ(fake->logs.back().tag, "오퍼월");
  EXPECT_EQ(fake->logs.back().refId, 101);
  EXPECT_EQ(fake->logs.back().desc, "오퍼월 리워드 보상");
}

TEST_F(DataTest, SetInitRunsOnceAndWiresTheOutsideNotices) {
  Load();
  // Load() ran SetInit with the first fake: advertising id and offerwall were asked for there.
  auto services = std::make_unique<RecordingGameServices>();
  RecordingGameServices* second = services.get();
  dm.SetServices(std::move(services));
  dm.SetInit();
  EXPECT_FALSE(second->adIdRequest);  // not again
  EXPECT_TRUE(dm.isInit);
  EXPECT_FALSE(dm.dicStoryGameData.empty());
  EXPECT_FALSE(dm.dicRandomData.empty());
}

TEST_F(DataTest, AdvertisingIdAndOfferwallSubscription) {
  Load();
  ASSERT_TRUE(fake->adIdRequest);
  fake->adIdRequest("ad-123");
  EXPECT_EQ(dm.adID, "ad-123");
  ASSERT_TRUE(fake->offerwallLogin);
  fake->offerwallLogin();  // nothing to do, and nothing breaks
  ASSERT_TRUE(fake->offerwallReward);
  dm.SetUserData(nlohmann::json::object());
  const int gold = user().Gold();
  fake->offerwallReward(15);
  EXPECT_EQ(user().Gold(), gold + 15);
}

TEST_F(DataTest, MailItemsAndTheMailFormOfTheDispatcher) {
  NewPlayer();
  const PostItemData fromText("abc", "x", "5");
  EXPECT_EQ(fromText.key, 20);  // a type that is not a number becomes gold
  EXPECT_EQ(fromText.keyDetail, 101);
  EXPECT_EQ(fromText.count, 5);
  const PostItemData none("10", "1101", "");
  EXPECT_EQ(none.count, 0);

  PostData mail;
  mail.postId = 9;
  mail.itemDataList = {PostItemData(20, 102, 3), PostItemData(10, 1101, 1)};
  dm.SetPostDataList({mail});
  const int tickets = user().Ticket();
  std::vector<std::string> order;
  dm.GetPostReward(mail.itemDataList, [&] { order.push_back("ok"); });
  EXPECT_EQ(order.size(), 1u);
  EXPECT_EQ(user().Ticket(), tickets + 3);
  EXPECT_EQ(wear(1101)->getCount, 1);
  ASSERT_EQ(fake->popups.size(), 1u);
  EXPECT_FALSE(fake->popups[0].ok);  // the popup comes after the callback and has none
  fake->EndFrame();
  EXPECT_TRUE(fake->savedRecords.empty());  // the receive operation saves

  int received = 0;
  dm.RecievePostData(mail, [&] { ++received; });
  EXPECT_EQ(fake->receivedMailIds, (std::vector<int>{9}));
  EXPECT_EQ(received, 1);
  dm.DeletePostData(mail);
  EXPECT_TRUE(dm.GetPostDataList().empty());
}

TEST_F(DataTest, PostsArriveOnceNewestFirst) {
  NewPlayer();
  dm.SetNoticeSNSPost(3, false);
  dm.AddSnsData(3, true);
  EXPECT_TRUE(dm.IsNoticeGetSNSPost(3));
  EXPECT_EQ(fake->newSnsCharIds, (std::vector<int>{2}));
  const SNSPostData* post = dm.GetSnsPostData(2, 3);
  ASSERT_NE(post, nullptr);
  EXPECT_DOUBLE_EQ(post->lastGetCommentTimestamp, now);
  EXPECT_EQ(post->commentDataList.size(), 5u);
  // The same post again changes nothing and raises nothing.
  dm.SetNoticeSNSPost(3, false);
  now += 100;
  dm.AddSnsData(2, 3, true);
  EXPECT_FALSE(dm.IsNoticeGetSNSPost(3));
  EXPECT_EQ(fake->newSnsCharIds.size(), 1u);
  EXPECT_EQ(dm.GetSNSPostDataList(2).size(), 1u);
  EXPECT_DOUBLE_EQ(dm.GetSnsPostData(2, 3)->lastGetCommentTimestamp, now - 100);
  // Posts go in front; no notice without the flag; unknown characters have an empty list.
  dm.AddSnsData(1, SNSPostData(3), false);
  EXPECT_EQ(dm.GetSNSPostDataList(1).front().dataId, 3);
  EXPECT_EQ(fake->newSnsCharIds.size(), 1u);
  EXPECT_TRUE(dm.GetSNSPostDataList(42).empty());
  EXPECT_FALSE(dm.HaveSNSPostData(42, 3));
  EXPECT_EQ(dm.GetSNSSelectCharId(), 1);
  dm.SetSNSSelectCharId(3);
  EXPECT_EQ(dm.GetSNSSelectCharId(), 3);
}

TEST_F(DataTest, CommentThreadTiming) {
  NewPlayer();
  dm.AddSnsData(3, true);
  SNSPostData post = *dm.GetSnsPostData(2, 3);
  auto thread = post.GetCommentData();
  ASSERT_EQ(thread.size(), 2u);  // first open, second pending
  EXPECT_TRUE(thread[0].isOpen);
  EXPECT_FALSE(thread[1].isOpen);
  EXPECT_DOUBLE_EQ(thread[1].WaitTime(post), 60);
  EXPECT_TRUE(post.IsWait());
  now += 59;
  EXPECT_FALSE(thread[1].IsEndTimer(post));
  now += 1;
  EXPECT_TRUE(thread[1].IsEndTimer(post));
  EXPECT_FALSE(post.IsWait());

  // Open comment 2 and answer the heroine's comment 3 with option 1: the thread follows tag "b".
  post.dicSelectIdx[2] = 0;
  post.openIdx = 3;
  post.dicSelectIdx[3] = 1;
  post.lastGetCommentTimestamp = now;
  thread = post.GetCommentData();
  ASSERT_EQ(thread.size(), 4u);
  EXPECT_EQ(thread[2].mentList(), (std::vector<std::string>{"일해", "쉬어"}));
  EXPECT_EQ(thread[3].id, 5);  // comment 4 (tag "a") is skipped
  EXPECT_FALSE(thread[3].isOpen);
  post.openIdx = 5;
  thread = post.GetCommentData();
  EXPECT_EQ(thread.size(), 4u);  // departure "0": complete, nothing pending
  EXPECT_TRUE(thread.back().isOpen);
  dm.UpdateSnsData(2, post);
  EXPECT_EQ(dm.GetSnsPostData(2, 3)->openIdx, 5);
  fake->EndFrame();
  EXPECT_EQ(fake->savedRecords.size(), 1u);
  dm.server = "GB";
  EXPECT_EQ(thread[0].Ment(), "Hi");
}

TEST_F(DataTest, ActiveEventsByAddressDate) {
  NewPlayer();
  // Event 1's address date (03-09 23:59:59) is past; event 2's (03-20) is ahead, whatever its start and end.
  auto active = dm.GetActiveEventDataList();
  ASSERT_EQ(active.size(), 1u);
  EXPECT_EQ(active[0]->nId(), 2);
  now = kDay0 + 11 * 86400;
  EXPECT_TRUE(dm.GetActiveEventDataList().empty());
}

TEST_F(DataTest, ServerNoticesAtMostOncePerDelay) {
  NewPlayer();
  dm.Notice();
  ASSERT_EQ(fake->noticeRequests, (std::vector<int>{3}));
  fake->noticeAnswer(nlohmann::json::parse(R"({"result": 1, "res_data": {"resResult": [
      {"ENABLE_YN": "Y", "MESSAGE": "점검 안내"}, {"ENABLE_YN": "N", "MESSAGE": "hidden"}, {"MESSAGE": "no flag"}]}})"));
  EXPECT_EQ(fake->toasts, (std::vector<std::string>{"점검 안내", "no flag"}));
  now += 599;
  dm.Notice();
  EXPECT_EQ(fake->noticeRequests.size(), 1u);
  now += 2;
  dm.Notice();
  ASSERT_EQ(fake->noticeRequests.size(), 2u);
  fake->noticeAnswer(nlohmann::json::parse(R"({"result": -99, "res_data": {}})"));
  dm.Notice();  // a failed answer does not push the next request back
  EXPECT_EQ(fake->noticeRequests.size(), 3u);
}

TEST_F(DataTest, ReviewAndCrossPromotion) {
  NewPlayer();
  dm.ReviewPopup();
  EXPECT_EQ(fake->reviewPopups, 0);
  dm.ReadyReviewPopup();
  dm.ReviewPopup();
  EXPECT_EQ(fake->reviewPopups, 1);
  Common::Pref::Set("storeReview", true);
  dm.ReviewPopup();
  EXPECT_EQ(fake->reviewPopups, 1);

  Common::Pref::Set("FrontAdViewOff", dm.DeviceDateText());
  dm.ActiveFrontAdView();
  EXPECT_EQ(fake->frontAds, 0);  // switched off for today
  now += 86400;
  dm.ActiveFrontAdView();
  dm.ActiveFrontAdView();
  EXPECT_EQ(fake->frontAds, 1);  // once per run
  EXPECT_EQ(dm.DeviceDateText(), "2026-03-11");
}

}  // namespace
}  // namespace hemline::testing
