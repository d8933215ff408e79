// The reward dispatcher and payments.
#include "data_fixture.h"

namespace hemline::testing {
namespace {

using Common::Enum::RewardType;

// Runs grants and payments through dm and compares the user record with what the fake services
// recorded: sounds, popups, logs, events and saves. A test sets up balances, makes the call and
// reads both sides. The fake's lists keep growing, so sounds are cleared before a check that must
// see one call alone. Save requests reach savedRecords only at EndFrame, so the frame has to be
// ended before saves are counted.
TEST_F(DataTest, ResourceRewardsAddClampAndSound) {
  NewPlayer();
  struct Case {
    int id, start, add, expected;
    std::string sound;  // "" for none
  } cases[] = {
      {101, 1000, 250, 1250, "ui_getgold"},
      {101, 99990, 100, 99999, "ui_getgold"},  // lifted above the cap: exactly the cap
      {101, 120000, 1, 99999, "ui_getgold"},   // already above a lowered cap: brought down
      {102, 990, 50, 999, "ui_ticket1"},
      {103, 95, 10, 100, ""},
      {104, 10, 20, 30, ""},
      {999, 0, 5, 0, ""},  // pieces are never granted as a resource
      {555, 0, 5, 0, ""},  // unknown resource: nothing
  };
  // Ids without a balance here, such as 999 and 555, read as 0, which is what their rows expect.
  auto held = [&](int id) {
    switch (id) {
      case 101: return user().Gold();
      case 102: return user().Ticket();
      case 103: return user().gachaMileage;
      case 104: return user().storeMileage;
      default: return 0;
    }
  };
  for (const Case& c : cases) {
    // Balances other than the one under test go back to 0, so nothing carries over from the
    // previous row.
    user().RestoreGold(c.id == 101 ? c.start : 0);
    user().RestoreTicket(c.id == 102 ? c.start : 0);
    user().gachaMileage = c.id == 103 ? c.start : 0;
    user().storeMileage = c.id == 104 ? c.start : 0;
    fake->effects.clear();
    dm.GetReward(RewardType::Resource, c.id, c.add, false);
    EXPECT_EQ(held(c.id), c.expected) << c.id << " from " << c.start;
    // The whole list is compared, so an extra sound fails the row just as a missing one does.
    EXPECT_EQ(fake->effects, c.sound.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sound}) << c.id;
  }
  // held returns 0 for 999 whatever happens, so the wear records are checked separately for a
  // stray entry.
  EXPECT_TRUE(user().dicWearData.count(999) == 0);
}

TEST_F(DataTest, StoryCallAndPostRewardsUnlockAndIgnoreAmounts) {
  NewPlayer();
  // The sub story and the post carry amount 0 and must still be unlocked.
  dm.GetRewards({ItemData(RewardType::SubStory, 2, 0), ItemData(RewardType::Call, 1, 7),
                 ItemData(RewardType::SNS, 3, 0), ItemData(RewardType::CharTouchText, 1, 5), ItemData(99, 1, 5)},
                false);
  EXPECT_TRUE(dm.IsHaveStory("substory_2"));
  EXPECT_TRUE(dm.IsHaveStory("call_1"));
  // The item names just post 3; the grant itself has to find that it belongs to character 2.
  EXPECT_TRUE(dm.HaveSNSPostData(2, 3));
  EXPECT_EQ(fake->newSnsCharIds, (std::vector<int>{2}));  // a post that is not a base post is announced
}

TEST_F(DataTest, CallbackRunsBeforeTheSaveRequestOrWhenThePopupEnds) {
  NewPlayer();
  std::vector<std::string> order;
  dm.GetReward(RewardType::Resource, 101, 1, false, [&] { order.push_back("callback"); });
  // Without a popup the callback has already run when GetReward returns, while the save still
  // waits for the end of the frame.
  EXPECT_EQ(order, (std::vector<std::string>{"callback"}));
  EXPECT_TRUE(fake->savedRecords.empty());
  fake->EndFrame();
  EXPECT_EQ(fake->savedRecords.size(), 1u);

  order.clear();
  dm.GetReward(RewardType::Resource, 102, 1, true, [&] { order.push_back("callback"); });
  ASSERT_EQ(fake->popups.size(), 1u);
  EXPECT_EQ(fake->popups[0].items[0].rewardId, 102);
  // With a popup the callback is held back until the popup closes, so the list must still be empty
  // here.
  EXPECT_TRUE(order.empty());
  fake->CloseRewardPopup();
  EXPECT_EQ(order, (std::vector<std::string>{"callback"}));

  // An empty grant still asks for a save.
  fake->EndFrame();
  dm.GetRewards({}, false);
  fake->EndFrame();
  // One save came from the gold grant, one from the ticket grant and one from the empty list.
  EXPECT_EQ(fake->savedRecords.size(), 3u);
}

TEST_F(DataTest, RewardItemsCarryTheirDisplay) {
  NewPlayer();
  const ItemData wear(RewardType::Wear, 1101, 1);
  EXPECT_EQ(wear.nameStr, "빨간 코트");
  EXPECT_EQ(wear.itemSprite, "Images/UI/4_Thumbnail/Fitting_room/thumb_1101");
  EXPECT_FALSE(wear.isPiece);
  const ItemData piece(RewardType::WearPiece, 1101, 3);
  EXPECT_TRUE(piece.isPiece);
  const ItemData gold(RewardType::Resource, 101, 10);
  EXPECT_EQ(gold.nameStr, "골드");
  EXPECT_EQ(gold.itemSprite, "Images/UI/3_item/icon_gold");
  const ItemData call(RewardType::Call, 1, 1);
  EXPECT_EQ(call.itemSprite, "Images/UI/1_Main/1_Public/Public_pop_icon_comment");
  // For id 999 the third argument is the wear the pieces belong to, and it picks the icon: 1300 is
  // a set, 1101 a single item.
  const ResourceData setPieces(999, 4, 1300);
  EXPECT_EQ(setPieces.resourceSprite, "Images/UI/3_item/icon_setpiece");
  const ResourceData singlePieces(999, 4, 1101);
  EXPECT_EQ(singlePieces.resourceSprite, "Images/UI/3_item/icon_piece");
}

TEST_F(DataTest, CheckUseResources) {
  NewPlayer();
  user().RestoreGold(100);
  user().RestoreTicket(2);
  user().gachaMileage = 10;
  user().storeMileage = 0;
  // A cost equal to the balance passes: 100 gold of 100 is enough, 101 is not. In a list one
  // shortfall fails the whole: 2 tickets are covered, but 11 mileage against 10 is not.
  struct Case {
    std::vector<ResourceData> cost;
    bool ok;
  } cases[] = {
      {{ResourceData(101, 100)}, true},
      {{ResourceData(101, 101)}, false},
      {{ResourceData(102, 2), ResourceData(103, 10)}, true},
      {{ResourceData(102, 2), ResourceData(103, 11)}, false},
      {{ResourceData(104, 1000000)}, true},   // store mileage is not checked
      {{ResourceData(999, 50, 1101)}, true},  // nor pieces
  };
  for (const Case& c : cases) EXPECT_EQ(dm.CheckUseResources(c.cost), c.ok);
  EXPECT_FALSE(dm.CheckUseResource(102, 3));
}

TEST_F(DataTest, UseResourcesPaysLogsAndReports) {
  NewPlayer();
  user().RestoreGold(500);
  user().RestoreTicket(4);
  user().gachaMileage = 30;
  // Six pieces are needed so that paying 4 leaves 2. savedRecords is not cleared after this setup,
  // so the empty check further down also covers this call.
  dm.GetWearPiece(1101, 6);
  fake->EndFrame();
  fake->effects.clear();
  dm.UseResources({ResourceData(101, 200), ResourceData(102, 0), ResourceData(102, 1), ResourceData(103, 30),
                   ResourceData(999, 4, 1101), ResourceData(104, 9)},
                  false);
  // Each balance drops by its own entries: 500 - 200 = 300 gold, 4 - 0 - 1 = 3 tickets, 30 - 30 =
  // 0 mileage.
  EXPECT_EQ(user().Gold(), 300);
  EXPECT_EQ(user().Ticket(), 3);
  EXPECT_EQ(user().gachaMileage, 0);
  EXPECT_EQ(wear(1101)->havePieceCount, 2);
  // Paying 9 store mileage from 0 leaves it at 0 instead of going negative.
  EXPECT_EQ(user().storeMileage, 0);
  EXPECT_EQ(fake->effects, (std::vector<std::string>{"ui_gold2", "ui_ticket2"}));  // nothing for the zero item
  // Six cost entries give three logs: the zero ticket entry, the pieces and the store mileage
  // write none.
  ASSERT_EQ(fake->logs.size(), 3u);
  const std::tuple<std::string, int, int> logs[] = {{"골드", 200, 500}, {"티켓", 1, 4}, {"가챠 마일리지", 30, 30}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(fake->logs[i].tag, "소모");
    EXPECT_EQ(fake->logs[i].cashType, std::get<0>(logs[i]));
    EXPECT_EQ(fake->logs[i].changeAmount, std::get<1>(logs[i]));
    EXPECT_EQ(fake->logs[i].amount, std::get<2>(logs[i]));  // the balance before paying
    EXPECT_EQ(fake->logs[i].desc, "");
  }
  ASSERT_EQ(fake->events.size(), 3u);
  EXPECT_EQ(fake->events[0].name, "af_spent_credits");
  EXPECT_EQ(fake->events[0].params,
            (Analytics::Params{{"af_content_type", "IngameResource"}, {"af_content_id", "101"}, {"af_price", "200"}}));
  EXPECT_GE(fake->topUIUpdates, 1);
  fake->EndFrame();
  EXPECT_TRUE(fake->savedRecords.empty());  // asked not to save
  // The same kind of payment with the save flag set gives the first save of this test.
  dm.UseResource(101, 1, true);
  fake->EndFrame();
  EXPECT_EQ(fake->savedRecords.size(), 1u);
}

TEST_F(DataTest, GoldAndTicketRefreshTheTopBar) {
  NewPlayer();
  user().SetGold(10);
  user().SetTicket(3);
  // Each setter refreshes the bar once, so two calls make exactly two updates.
  EXPECT_EQ(fake->topUIUpdates, 2);
}

}  // namespace
}  // namespace hemline::testing
