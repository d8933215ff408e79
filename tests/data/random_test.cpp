// Draw weights and what a player can still draw.
#include "data_fixture.h"

namespace hemline::testing {
namespace {

std::vector<int> Weights(const std::vector<DataManager::RandomData>& list) {
  std::vector<int> out;
  for (const auto& r : list) out.push_back(r.per);
  return out;
}

std::vector<int> Ids(const std::vector<DataManager::RandomData>& list) {
  std::vector<int> out;
  for (const auto& r : list) out.push_back(r.id);
  return out;
}

TEST_F(DataTest, DrawWeightsFromGroupsAndPrizes) {
  NewPlayer();
  // Groups 70/30; the first holds two prizes of rate 1, the second one of rate 5.
  EXPECT_EQ(Weights(dm.dicRandomData.at(1)), (std::vector<int>{35000, 35000, 30000}));
  // One group of weight 10 with three prizes of rate 1: truncated thirds.
  EXPECT_EQ(Weights(dm.dicRandomData.at(2)), (std::vector<int>{33333, 33333, 33333}));
  const auto& prize = dm.dicRandomData.at(1)[1];
  EXPECT_EQ(prize.rewardType, Common::Enum::RewardType::WearPiece);
  EXPECT_EQ(prize.rewardRefId, 1102);
  EXPECT_EQ(prize.rewardCount, 2);
  EXPECT_EQ(prize.GetRewardData()->nId(), 2);
}

TEST_F(DataTest, DrawWeightsOfUnevenTables) {
  Set("randomObjectList", {{{"id", 1}}, {{"id", 3}}});
  Set("randomObjectGroupList", {
                                   {{"randomObjectId", 1}, {"group", 1}, {"rate", 1}},
                                   {{"randomObjectId", 1}, {"group", 2}, {"rate", 2}},
                                   {{"randomObjectId", 3}, {"group", 1}, {"rate", 0}},
                               });
  Set("randomObjectRewardList",
      {
          {{"id", 1}, {"randomObjectId", 1}, {"group", 1}, {"rewardRefId", 1101}, {"rate", "0.5"}},
          {{"id", 2}, {"randomObjectId", 1}, {"group", 2}, {"rewardRefId", 1102}, {"rate", "2.5"}},
          {{"id", 3}, {"randomObjectId", 1}, {"group", 2}, {"rewardRefId", 2001}, {"rate", "7.5"}},
          {{"id", 4}, {"randomObjectId", 1}, {"group", 9}, {"rewardRefId", 2001}, {"rate", 1}},  // no group row
          {{"id", 5}, {"randomObjectId", 3}, {"group", 1}, {"rewardRefId", 2001}, {"rate", 1}},  // no total weight
      });
  Load();
  // 1/3 of the pool for group 1, 2/3 split 1:3 in group 2.
  EXPECT_EQ(Weights(dm.dicRandomData.at(1)), (std::vector<int>{33333, 16666, 50000, 0}));
  EXPECT_EQ(Weights(dm.dicRandomData.at(3)), (std::vector<int>{0}));
}

TEST_F(DataTest, SoldOutPrizesLeaveThePool) {
  NewPlayer();
  EXPECT_EQ(Ids(dm.GetRandomDataList(1)), (std::vector<int>{1, 2, 3}));
  dm.GetWearPiece(1101, 9);  // pieces only: still drawable
  EXPECT_EQ(Ids(dm.GetRandomDataList(1)), (std::vector<int>{1, 2, 3}));
  dm.GetWear(1101, 3);  // sold out at 3 copies
  EXPECT_EQ(Ids(dm.GetRandomDataList(1)), (std::vector<int>{2, 3}));
  EXPECT_EQ(Weights(dm.GetRandomDataList(1)), (std::vector<int>{35000, 30000}));  // not renormalised
  dm.GetWear(1102, 3);  // the piece prize of a sold-out item goes too
  dm.GetWear(2001, 3);
  EXPECT_TRUE(dm.GetRandomDataList(1).empty());
  EXPECT_FALSE(dm.IsTryGacha(1));
  EXPECT_TRUE(dm.GetRandomDataList(2).empty());
  EXPECT_FALSE(dm.IsTryGacha(2));
  EXPECT_FALSE(dm.IsTryGacha());
  EXPECT_TRUE(dm.GetRandomDataList(77).empty());  // no such pool
}

TEST_F(DataTest, OneDrawableLeverIsEnough) {
  NewPlayer();
  dm.GetWear(1101, 3);
  dm.GetWear(1102, 3);
  EXPECT_TRUE(dm.IsTryGacha(1));  // 2001 is still in pool 1
  EXPECT_EQ(Ids(dm.GetRandomDataList(2)), (std::vector<int>{6}));
  EXPECT_TRUE(dm.IsTryGacha());
}

}  // namespace
}  // namespace hemline::testing
