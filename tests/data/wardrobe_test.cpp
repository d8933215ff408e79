// Wear copies, pieces, sets, sales, sold-out and the notices of a gain.
#include "data_fixture.h"

namespace hemline::testing {
namespace {

using Common::Enum::RewardType;

TEST_F(DataTest, CopiesStopAtTheSoldOutCount) {
  NewPlayer();
  // Grade 1 single items are sold out at 3 copies.
  struct Case {
    int held, gain;
    bool ok;
    int after;
  } cases[] = {{0, 1, true, 1}, {2, 1, true, 3}, {2, 2, false, 2}, {3, 1, false, 3}, {0, 3, true, 3}};
  for (const Case& c : cases) {
    WearData record(1101);
    record.getCount = c.held;
    EXPECT_EQ(record.GetWear(c.gain), c.ok) << c.held << "+" << c.gain;
    EXPECT_EQ(record.getCount, c.after);
  }
  WearData base(1001);  // grade 0: always sold out, held only when given directly
  EXPECT_TRUE(base.IsSoldOut());
  EXPECT_FALSE(base.GetWear(1));
  EXPECT_EQ(base.GetSoldOutCount(), 0);
  WearData missing(424242);  // no row: nothing more can be gained
  EXPECT_FALSE(missing.GetWear(1));
}

TEST_F(DataTest, PiecesUntilSoldOut) {
  NewPlayer();
  WearData record(1101);
  record.getCount = 2;  // one short of sold out
  EXPECT_TRUE(record.GetWearPiece(4));
  record.getCount = 3;
  EXPECT_FALSE(record.GetWearPiece(4));
  EXPECT_EQ(record.havePieceCount, 4);
}

TEST_F(DataTest, FirstCopyRaisesTheNoticesOnce) {
  NewPlayer();
  // Pieces first: a record without copies and no notice.
  dm.GetWearPiece(1102, 3);
  EXPECT_EQ(wear(1102)->getCount, 0);
  EXPECT_FALSE(dm.IsNoticeFittingRoomWear(1102));
  // The first copy of an item held as pieces: fitting-room notice and (factor 20 reaches grade 1) the upgrade.
  dm.GetReward(RewardType::Wear, 1102, 1, false);
  EXPECT_EQ(wear(1102)->getCount, 1);
  EXPECT_EQ(wear(1102)->havePieceCount, 3);
  EXPECT_TRUE(dm.IsNoticeFittingRoomWear(1102));
  EXPECT_TRUE(dm.IsNoticeCharacterUpgrade(1));
  // A second copy raises nothing.
  dm.SetNoticeFittingRoomWear(1102, false);
  dm.SetNoticeCharUpgrade(1, false);
  dm.GetWear(1102, 1);
  EXPECT_EQ(wear(1102)->getCount, 2);
  EXPECT_FALSE(dm.IsNoticeFittingRoomWear(1102));
  // A new item that stays within the grade sets only the fitting-room notice.
  dm.GetWear(1101, 1);  // 30: grade 2
  EXPECT_TRUE(dm.IsNoticeCharacterUpgrade(1));
  dm.SetNoticeCharUpgrade(1, false);
  dm.GetWear(2001, 1);  // character 2 has no grades
  EXPECT_TRUE(dm.IsNoticeFittingRoomWear(2001));
  EXPECT_FALSE(dm.IsNoticeCharacterUpgrade(2));
  // A sold-out first grant still leaves a record, without copies.
  dm.GetWear(1300, 5);
  EXPECT_EQ(wear(1300)->getCount, 0);
  EXPECT_TRUE(dm.IsNoticeFittingRoomWear(1300));
}

TEST_F(DataTest, SetsGiveEachPartOneCopy) {
  NewPlayer();
  dm.GetWear(1201, 0);
  WearData part(1202);
  part.getCount = 4;
  part.havePieceCount = 9;
  user().PutWear(part);
  dm.GetReward(RewardType::WearSet, 1300, 1, false);
  EXPECT_EQ(wear(1300)->getCount, 1);
  for (int id : {1201, 1202}) {
    ASSERT_NE(wear(id), nullptr);
    EXPECT_EQ(wear(id)->getCount, 1);
    EXPECT_EQ(wear(id)->havePieceCount, 0);  // a fresh record replaces what the part had
  }
  ASSERT_EQ(dm.GetCharSetWearDataList(1).size(), 1u);
  EXPECT_EQ(dm.GetCharSetWearDataList(1)[0]->nId(), 1300);
  dm.GetReward(RewardType::WearSetPiece, 1300, 2, false);  // sold out at one copy
  EXPECT_EQ(wear(1300)->havePieceCount, 0);
  std::vector<int> order;
  for (WearData* w : dm.GetCharWearDataList(1)) order.push_back(w->id);
  EXPECT_EQ(order, (std::vector<int>{1001, 1002, 1201, 1202, 1300}));
}

TEST_F(DataTest, CopiesAtHandAndShipping) {
  NewPlayer();
  dm.GetWear(1101, 1);
  dm.ParcelRegisterWear(0, 1101);
  EXPECT_EQ(wear(1101)->GetHaveCount(), 0);  // the only copy is parked in a parcel
  dm.ParcelRegisterWear(0, 0);
  EXPECT_EQ(wear(1101)->GetHaveCount(), 1);
  EXPECT_FALSE(wear(1101)->SendWear(1));  // the last copy at hand stays
  dm.GetWear(1101, 1);
  EXPECT_TRUE(wear(1101)->SendWear(1));
  EXPECT_EQ(wear(1101)->GetHaveCount(), 1);
  EXPECT_FALSE(wear(1101)->SendWear(1));
  EXPECT_EQ(wear(1101)->sendCount, 1);
}

TEST_F(DataTest, SellingPiecesPaysTheGradeReward) {
  NewPlayer();
  dm.GetWearPiece(1101, 7);
  const int gold = user().Gold();
  dm.SellWearPiece(1101);
  EXPECT_EQ(wear(1101)->havePieceCount, 0);
  EXPECT_EQ(user().Gold(), gold + 140);  // 7 pieces x 20
  ASSERT_EQ(fake->popups.size(), 1u);
  EXPECT_EQ(fake->popups[0].items[0].count, 140);
}

TEST_F(DataTest, WhatCharactersWear) {
  NewPlayer();
  user().dicCharData.erase(2);
  EXPECT_TRUE(dm.GetCharacterEquipWearList(2).empty());  // made on demand; character 2 has no base wear
  EXPECT_EQ(user().dicCharData.count(2), 1u);
  dm.SetCharacterWear(1, {1101, 1102});
  EXPECT_EQ(dm.GetCharacterEquipWearList(1), (std::vector<int>{1101, 1102}));
  dm.GetCharacterEquipWearList(1).push_back(1201);  // the stored list itself
  EXPECT_EQ(user().dicCharData.at(1).equipWearList.size(), 3u);
}

}  // namespace
}  // namespace hemline::testing
