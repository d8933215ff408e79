// The shopping mall, parcels, store purchases and store mileage steps.
#include "data_fixture.h"

namespace hemline::testing {
namespace {

using Common::Enum::RewardType;

// Total experience fills one level after another: the first 100 points fill level 1 and the next
// 200 fill level 2, so level 3 starts at 300. A total of 299 gives level 2 with 299 - 100 = 199
// left over. The maxExp of 0 in the last row ends the curve: 5000 points stay at level 3 and the
// remainder reads 0.
TEST_F(DataTest, MallLevelCurve) {
  Set("shoppingMallList", {{{"id", 1}, {"maxExp", 100}}, {{"id", 2}, {"maxExp", 200}}, {{"id", 3}, {"maxExp", 0}}});
  Load();
  struct Case {
    int exp, level, remainder;
  } cases[] = {{0, 1, 0}, {99, 1, 99}, {100, 2, 0}, {299, 2, 199}, {300, 3, 0}, {5000, 3, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(dm.GetLvCalc(c.exp), c.level) << c.exp;
    EXPECT_EQ(dm.GetRemainderExp(c.exp), c.remainder) << c.exp;
  }
}

// Two flags are told apart: one for any level change, one for reaching a level that unlocks goods.
// A jump over a level gives nothing for the level in between, so 100 + 250 reports 2001 but not
// 1102.
TEST_F(DataTest, MallExperienceLevelsUpAndUnlocksGoods) {
  NewPlayer();
  struct Case {
    int startExp, add;
    bool levelUp, rewardLevelUp;
    std::vector<int> noticedWear;
    std::vector<std::string> events;
  } cases[] = {
      {0, 50, false, false, {}, {}},
      {50, 60, true, false, {}, {}},                           // 1 -> 2
      {150, 100, true, true, {1102}, {"cu_level_achieved3"}},  // 2 -> 3: an unlock level
      {100, 250, true, true, {2001}, {}},                      // 2 -> 4 skips 3: only level 4 counts
      {250, 10, false, false, {}, {}},
  };
  for (const Case& c : cases) {
    // A fresh store keeps what one case left in the preferences from showing up in the next. The
    // flags, sounds and events are reset for the same reason.
    Preferences::SetCurrent(Preferences::InMemory());
    user().shoppingMallExp = c.startExp;
    user().isShoppingmMallLvUp = false;
    user().isShoppingMallRewardLvUp = false;
    fake->effects.clear();
    fake->events.clear();
    dm.AddShoppingMallExp(c.add);
    EXPECT_EQ(user().shoppingMallExp, c.startExp + c.add);
    EXPECT_EQ(user().isShoppingmMallLvUp, c.levelUp) << c.startExp << "+" << c.add;
    EXPECT_EQ(user().isShoppingMallRewardLvUp, c.rewardLevelUp) << c.startExp << "+" << c.add;
    EXPECT_EQ(fake->effects, c.levelUp ? std::vector<std::string>{"ui_success"} : std::vector<std::string>{});
    // Both ids are checked in every case, so a notice for a skipped or wrong level fails too.
    for (int id : {1102, 2001})
      EXPECT_EQ(dm.IsNoticeFittingRoomWear(id), std::count(c.noticedWear.begin(), c.noticedWear.end(), id) == 1);
    std::vector<std::string> events;
    for (auto& e : fake->events) events.push_back(e.name);
    EXPECT_EQ(events, c.events);
  }
  // 150 + 100 = 250 takes the player from level 2 to 3 again. The loop compared event names only;
  // here the parameter must carry the level reached, as text.
  user().shoppingMallExp = 150;
  fake->events.clear();
  dm.AddShoppingMallExp(100);
  EXPECT_EQ(fake->events[0].params, (Analytics::Params{{"af_param_1", "3"}}));
  dm.CheckLvUp();
  dm.CheckLvUpReward();
  EXPECT_FALSE(user().isShoppingmMallLvUp || user().isShoppingMallRewardLvUp);
}

TEST_F(DataTest, ParcelArrivesAndPays) {
  NewPlayer();
  // Two copies, so the parcel can ship one and still leave one at hand.
  dm.GetWear(1101, 2);
  dm.ParcelRegisterWear(1, 1101);
  dm.SendParcel(1);
  fake->EndFrame();
  EXPECT_EQ(fake->savedRecords.size(), 1u);
  const ParcelData& slot = user().parcelDataList[1];
  // The slot stores the arrival time, not the sending time: the 600 seconds of travel are already
  // added.
  EXPECT_DOUBLE_EQ(slot.timestamp, now + 600);
  now += 599;
  EXPECT_FALSE(slot.IsGetReward());
  EXPECT_DOUBLE_EQ(slot.GetTimeSpan(), 1);
  now += 1;
  EXPECT_TRUE(slot.IsGetReward());  // arrival time equal to now
  const int gold = user().Gold();
  dm.GetParcelReward(1);
  EXPECT_EQ(user().parcelDataList[1], ParcelData{});
  EXPECT_EQ(wear(1101)->sendCount, 1);
  EXPECT_EQ(user().shoppingMallExp, 15);
  EXPECT_EQ(user().Gold(), gold + 150);
  ASSERT_EQ(fake->popups.size(), 1u);
  // The gold is in the account as soon as the reward is collected, but its log entry waits until
  // the popup is closed.
  EXPECT_TRUE(fake->logs.empty());
  fake->CloseRewardPopup();
  ASSERT_EQ(fake->logs.size(), 1u);
  EXPECT_EQ(fake->logs[0].tag, "쇼핑몰 택배 보상");
  EXPECT_EQ(fake->logs[0].desc, "쇼핑몰");
  EXPECT_EQ(fake->logs[0].changeAmount, 150);

  // With one copy left at hand the parcel still pays, but ships nothing.
  dm.ParcelRegisterWear(0, 1101);
  dm.SendParcel(0);
  now += 600;
  dm.GetParcelReward(0);
  EXPECT_EQ(wear(1101)->sendCount, 1);
  EXPECT_EQ(user().shoppingMallExp, 30);
}

TEST_F(DataTest, DailyPurchaseLimitAndConservationDays) {
  NewPlayer();
  const auto& good = *dm.table.GetData<tables::shopContentsList>(1);  // 2 a day, 100 gold for 3 tickets
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(dm.CanBuyShopItem(1));
    dm.UpdateShopItemData(good, 1);
  }
  EXPECT_FALSE(dm.CanBuyShopItem(1));
  now += 86400;  // tomorrow
  EXPECT_TRUE(dm.CanBuyShopItem(1));
  dm.UpdateShopItemData(good, 1);
  now += 2 * 86400;
  dm.UpdateShopItemData(good, 1);
  // Days older than today minus "dailyBuyDataConservationDay" (2) are gone.
  const auto& days = user().dicDailyBuyShopItemCount.at(1);
  std::vector<int> kept;
  // Days are counted from 2026-03-10, the day of the first purchases. Purchases fell on days 0, 1
  // and 3; on day 3 the oldest day kept is 3 - 2 = 1, so day 0 is dropped while day 1, exactly on
  // the limit, stays.
  for (const auto& [day, count] : days) kept.push_back(int(day.time_since_epoch().count()) - 20522);
  EXPECT_EQ(kept, (std::vector<int>{1, 3}));
  EXPECT_EQ(user().dicBuyShopItemCount.count(1), 0u);  // the daily form keeps no total
}

TEST_F(DataTest, TotalPurchaseLimit) {
  NewPlayer();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(dm.CanBuyShopItem(2)) << i;
    dm.UpdateShopItemData(*dm.table.GetData<tables::shopContentsList>(2), 1);
  }
  EXPECT_FALSE(dm.CanBuyShopItem(2));
  // limitBuyCount 0 can be bought once.
  EXPECT_TRUE(dm.CanBuyShopItem(3));
  dm.UpdateShopItemData(3, 1);
  EXPECT_FALSE(dm.CanBuyShopItem(3));
}

TEST_F(DataTest, BuyingWithGameResources) {
  NewPlayer();
  const auto& good = *dm.table.GetData<tables::shopContentsList>(2);  // 1 ticket: 10 gold and the iap extra
  // Exactly one ticket, so the first purchase goes through and the second one below is short of
  // the price.
  user().RestoreTicket(1);
  const int gold = user().Gold();
  dm.BuyShopItem(good);
  EXPECT_EQ(user().Ticket(), 0);
  EXPECT_EQ(user().Gold(), gold + 10);
  EXPECT_EQ(user().storeMileage, 30);  // the iap row's extra item
  EXPECT_EQ(user().dicBuyShopItemCount.at(2), 1);
  ASSERT_EQ(fake->logs.size(), 3u);  // the payment, then the two resource items
  EXPECT_EQ(fake->logs[0].tag, "소모");
  EXPECT_EQ(fake->logs[1].tag, "상점 아이템 구매");
  EXPECT_EQ(fake->logs[1].desc, "게임 재화 소모 구매");
  EXPECT_EQ(fake->logs[2].refId, 104);
  EXPECT_EQ(fake->toasts, (std::vector<std::string>{"골드 10개 획득", " 30개 획득"}));
  // Refused without the price: nothing changes.
  fake->logs.clear();
  dm.BuyShopItem(good);
  EXPECT_EQ(user().Gold(), gold + 10);
  EXPECT_EQ(user().dicBuyShopItemCount.at(2), 1);
  EXPECT_TRUE(fake->logs.empty());
}

// Buying counts what CanBuyShopItem checks: a daily good twice today, then
// refused (and unpaid) until tomorrow.
TEST_F(DataTest, BuyingADailyGoodCountsTodayAndStopsAtTheLimit) {
  NewPlayer();
  const auto& good = *dm.table.GetData<tables::shopContentsList>(1);  // 2 a day, 100 gold for 3 tickets
  // 1000 gold would pay for ten purchases, so only the daily limit can stop the third: 1000 - 2 *
  // 100 = 800 gold remain, and 2 * 3 tickets came in.
  user().RestoreGold(1000);
  const int tickets = user().Ticket();
  for (int i = 0; i < 3; ++i) dm.BuyShopItem(good);
  EXPECT_EQ(user().Gold(), 800);
  EXPECT_EQ(user().Ticket(), tickets + 6);
  EXPECT_FALSE(dm.CanBuyShopItem(1));
  now += 86400;
  EXPECT_TRUE(dm.CanBuyShopItem(1));
  dm.BuyShopItem(good);
  EXPECT_EQ(user().Ticket(), tickets + 9);
}

TEST_F(DataTest, PackageGrant) {
  NewPlayer();
  const auto& good = *dm.table.GetData<tables::shopContentsList>(3);
  const int gold = user().Gold();
  dm.BuyShopItemPackage(good);
  EXPECT_EQ(user().Gold(), gold + 500);
  // A package mixes kinds of goods: gold, a copy of wear 1101 and mileage arrive in one call, and
  // the purchase counts once.
  EXPECT_EQ(wear(1101)->getCount, 1);
  EXPECT_EQ(user().storeMileage, 30);
  EXPECT_EQ(user().dicBuyShopItemCount.at(3), 1);
  EXPECT_EQ(fake->toasts.size(), 2u);  // the iap extra comes without a toast
  ASSERT_EQ(fake->logs.size(), 2u);    // resource items only
  EXPECT_EQ(fake->logs[0].tag, "상점 패키지 구매");
  EXPECT_EQ(fake->logs[0].desc, "봄 패키지");
  EXPECT_EQ(fake->bufferLoadingEnds, 1);
}

TEST_F(DataTest, StoreMileageSteps) {
  NewPlayer();
  const auto steps = dm.table.GetGroupList<tables::shopCashMileageList>();  // 30, 60 (level 1001), 100 (1002)
  // 70 points reach the steps at 30 and 60 but not the one at 100. Steps are claimed in order, and
  // a level-up needs the steps of the current level claimed, so it stays closed until both 30 and
  // 60 are taken.
  user().storeMileage = 70;
  EXPECT_TRUE(dm.CheckCurrentStoreMileageReward(*steps[0]));
  EXPECT_FALSE(dm.CheckCurrentStoreMileageReward(*steps[1]));  // reached, but the earlier one comes first
  EXPECT_FALSE(dm.CanStoreLevelUp());
  dm.SetStoreMileageReward(30);
  EXPECT_TRUE(dm.CheckCurrentStoreMileageReward(*steps[1]));
  EXPECT_FALSE(dm.CheckCurrentStoreMileageReward(*steps[2]));
  dm.SetStoreMileageReward(60);
  EXPECT_FALSE(dm.CheckCurrentStoreMileageReward(*steps[2]));  // 100 not reached
  EXPECT_TRUE(dm.CanStoreLevelUp());
  EXPECT_FALSE(dm.IsCloseStoreMileage());
  dm.StoreLevelUp();
  EXPECT_EQ(user().storeMileageLevel, 1002);
  fake->EndFrame();
  EXPECT_EQ(fake->savedRecords.size(), 1u);
  user().storeMileage = 100;
  EXPECT_TRUE(dm.CheckCurrentStoreMileageReward(*steps[2]));
  // Claiming the last step moves the level from 1002 to 1004 with no StoreLevelUp call. 1004 marks
  // a mileage with nothing left to claim, which IsCloseStoreMileage reports.
  dm.SetStoreMileageReward(100);
  EXPECT_FALSE(dm.CanStoreLevelUp());  // the last level leads nowhere
  EXPECT_TRUE(dm.IsCloseStoreMileage());
  EXPECT_EQ(user().storeMileageLevel, 1004);
}

}  // namespace
}  // namespace hemline::testing
