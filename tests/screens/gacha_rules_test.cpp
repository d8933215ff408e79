// The draw without the screen: the refund when a pool runs dry, a free draw,
// the ticket-pack offer, the chance table, and the weights checked against
// 100,000 draws.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "screens/gacha/gacha_rules.h"
#include "tables/records_wear_shop.h"
#include "tables/table_set.h"
#include "tests/data/data_fixture.h"

namespace hemline::testing {
namespace {

class GachaRulesTest : public DataTest {
 protected:
  void SetUp() override {
    // Pool 10: two whole-wear prizes of grade 1 (sold out at 3 copies).
    Set("randomObjectList", {{{"id", 10}}});
    Set("randomObjectGroupList", {{{"randomObjectId", 10}, {"group", 1}, {"rate", 1}}});
    Set("randomObjectRewardList", {
                                      {{"id", 1},
                                       {"randomObjectId", 10},
                                       {"group", 1},
                                       {"rewardType", 10},
                                       {"rewardRefId", 1101},
                                       {"rewardCount", 1},
                                       {"rate", 1}},
                                      {{"id", 2},
                                       {"randomObjectId", 10},
                                       {"group", 1},
                                       {"rewardType", 10},
                                       {"rewardRefId", 2001},
                                       {"rewardCount", 1},
                                       {"rate", 1}},
                                  });
    NewPlayer();
    Common::SetRandomSource([this] { return std::uniform_real_distribution<float>(0, 1)(rng); });
  }
  void TearDown() override { Common::SetRandomSource({}); }
  std::mt19937 rng{7};
};

TEST_F(GachaRulesTest, TenDrawThatRunsDryAfterFourKeepsThemAndRefundsTheRest) {
  dm.GetWear(1101, 1);  // two copies left of each: four draws sell both out
  dm.GetWear(2001, 1);
  const int tickets = user().Ticket();
  const GachaDrawResult r = DrawGacha(dm, {{10, 10}}, kResourceTicket, 10, false);
  EXPECT_EQ(r.prizes.size(), 4u);
  EXPECT_TRUE(r.isNotPiece);
  EXPECT_EQ(r.refundCount, 6);              // (10 / 10) x 6
  EXPECT_EQ(user().Ticket(), tickets + 6);  // the price itself is the screen's to take
  EXPECT_EQ(wear(1101)->getCount, 3);
  EXPECT_EQ(wear(2001)->getCount, 3);
  // Each result counts the copies owned after it.
  std::map<int, int> last;
  for (const auto& p : r.prizes) {
    EXPECT_EQ(p.count, ++last[p.rewardData->rewardRefId] + 1);
  }
  // Nothing left: the lever is refused before any price.
  EXPECT_FALSE(CanDrawPool(dm, 10));
}

TEST_F(GachaRulesTest, FreeDrawIsNeverRefundedAndAnEmptyPoolDrawsNothing) {
  dm.GetWear(1101, 2);
  dm.GetWear(2001, 3);
  const int tickets = user().Ticket();
  const GachaDrawResult free = DrawGacha(dm, {{10, 10}}, kResourceTicket, 10, true);
  EXPECT_EQ(free.prizes.size(), 1u);
  EXPECT_EQ(free.refundCount, 0);
  EXPECT_EQ(user().Ticket(), tickets);
  const GachaDrawResult none = DrawGacha(dm, {{10, 1}}, kResourceTicket, 1, false);
  EXPECT_TRUE(none.prizes.empty());
  EXPECT_EQ(none.refundCount, 0);  // nothing drawn: the screen refuses and takes no price
}

class TwoPoolTest : public DataTest {
 protected:
  void TearDown() override { Common::SetRandomSource({}); }
};

TEST_F(TwoPoolTest, ADryPoolGivesUpItsDrawsAndTheNextPoolGoesOn) {
  std::mt19937 rng(3);
  Common::SetRandomSource([&rng] { return std::uniform_real_distribution<float>(0, 1)(rng); });
  Set("randomObjectList", {{{"id", 10}}, {{"id", 20}}});
  Set("randomObjectGroupList",
      {{{"randomObjectId", 10}, {"group", 1}, {"rate", 1}}, {{"randomObjectId", 20}, {"group", 1}, {"rate", 1}}});
  Set("randomObjectRewardList", {
                                    {{"id", 1},
                                     {"randomObjectId", 10},
                                     {"group", 1},
                                     {"rewardType", 10},
                                     {"rewardRefId", 1101},
                                     {"rewardCount", 1},
                                     {"rate", 1}},
                                    {{"id", 2},
                                     {"randomObjectId", 20},
                                     {"group", 1},
                                     {"rewardType", 11},
                                     {"rewardRefId", 2001},
                                     {"rewardCount", 2},
                                     {"rate", 1}},
                                });
  NewPlayer();
  dm.GetWear(1101, 3);  // pool 10 is dry from the start
  const int tickets = user().Ticket();
  // The ten-draw lever's shape: nine draws from the dry pool, one from the other.
  const GachaDrawResult r = DrawGacha(dm, {{10, 9}, {20, 1}}, kResourceTicket, 10, false);
  ASSERT_EQ(r.prizes.size(), 1u);
  EXPECT_EQ(r.prizes[0].rewardData->rewardRefId, 2001);
  EXPECT_FALSE(r.isNotPiece);
  EXPECT_EQ(wear(2001)->havePieceCount, 2);
  EXPECT_EQ(r.refundCount, 9);
  EXPECT_EQ(user().Ticket(), tickets + 9);
}

// A pool whose groups weigh nothing refuses the draw before any price, like an empty one.
class WeightlessPoolTest : public DataTest {};

TEST_F(WeightlessPoolTest, IsRefusedAndDrawsNothing) {
  Set("randomObjectList", {{{"id", 10}}, {{"id", 11}}});
  Set("randomObjectGroupList", {{{"randomObjectId", 10}, {"group", 1}, {"rate", 0}}});
  Set("randomObjectRewardList", {
                                    {{"id", 1},
                                     {"randomObjectId", 10},
                                     {"group", 1},
                                     {"rewardType", 10},
                                     {"rewardRefId", 1101},
                                     {"rewardCount", 1},
                                     {"rate", 1}},
                                });
  NewPlayer();
  for (int pool : {10, 11, 99}) {
    EXPECT_FALSE(CanDrawPool(dm, pool)) << pool;
    const GachaDrawResult r = DrawGacha(dm, {{pool, 10}}, kResourceTicket, 10, false);
    EXPECT_TRUE(r.prizes.empty()) << pool;
  }
  EXPECT_EQ(wear(1101), nullptr);
}

TEST(GachaOfferTest, TicketPackUnits) {
  struct Case {
    bool ten;
    int price, tickets, units;
  } cases[] = {{false, 1, 0, 1}, {true, 10, 7, 3}, {true, 10, 0, 10}, {true, 10, 9, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(TicketPackUnits(c.ten, c.price, c.tickets), c.units) << c.ten << " " << c.price << " " << c.tickets;
}

TEST(GachaLeverTest, CountsDrawsPerPoolInOrderOfFirstAppearance) {
  tables::shopGachaLeverList lever;
  lever.randomObjectIds = {1, 1, 2, 1, 3, 2};
  EXPECT_EQ(CountLeverDraws(lever), (std::vector<std::pair<int, int>>{{1, 3}, {2, 2}, {3, 1}}));
}

// The sample game's tables, loaded as the game loads them.
class SampleDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Preferences::SetCurrent(Preferences::InMemory());
    dm.server = "KR";
    std::string error;
    ASSERT_TRUE(tables::LoadTableSetFolder(HEMLINE_SOURCE_DIR "/content", dm.table, error)) << error;
    dm.SetInit();
    dm.SetUserData(nlohmann::json::object());
  }
  void TearDown() override {
    Common::SetRandomSource({});
    Preferences::SetCurrent(nullptr);
  }
  DataManager dm;
};

TEST_F(SampleDrawTest, ChanceTableSumsToOnePerPoolAndListsHighGroupsFirst) {
  const auto table = GachaChanceTable(dm.table);
  ASSERT_FALSE(table.empty());
  std::map<int, double> sums;
  for (size_t i = 0; i < table.size(); ++i) {
    sums[table[i].row->randomObjectId] += table[i].chance;
    if (i) {
      EXPECT_GE(table[i - 1].row->group, table[i].row->group);
    }
  }
  // The two sample pools share group numbers; each pool's chances still add up to one.
  ASSERT_EQ(sums.size(), 2u);
  for (const auto& [pool, sum] : sums) EXPECT_NEAR(sum, 1.0, 1e-9) << "pool " << pool;
  // And every chance matches the weight the draw uses, to the 1/100000 of its truncation.
  for (const auto& c : table)
    for (const auto& p : dm.dicRandomData.at(c.row->randomObjectId))
      if (p.id == c.row->nId()) {
        EXPECT_NEAR(c.chance * 100000, p.per, 1.0) << p.id;
      }
}

// Each prize's expected share from the table rates alone (group share times
// share within the group), independent of the weights the game computes.
std::map<int, double> ExpectedShares(const DataManager& dm, int pool) {
  std::map<int, double> groupRate, rowTotal, out;
  double groupTotal = 0;
  for (const auto* g : dm.table.GetGroupList<tables::randomObjectGroupList>())
    if (g->randomObjectId == pool) {
      if (!groupRate.count(g->group)) groupRate[g->group] = g->rate;
      groupTotal += g->rate;
    }
  const auto rows = dm.table.GetDataList<tables::randomObjectRewardList>();
  for (const auto* r : rows)
    if (r->randomObjectId == pool) rowTotal[r->group] += r->rate;
  for (const auto* r : rows)
    if (r->randomObjectId == pool) out[r->nId()] = groupRate[r->group] / groupTotal * r->rate / rowTotal[r->group];
  return out;
}

// Draws n times from the pool's weights and returns the worst |z| of any prize.
double WorstDeviation(const DataManager& dm, int pool, uint32_t seed, int n) {
  std::mt19937 rng(seed);
  Common::SetRandomSource([&rng] { return std::uniform_real_distribution<float>(0, 1)(rng); });
  const auto list = dm.GetRandomDataList(pool);
  std::vector<int> weights;
  for (const auto& p : list) weights.push_back(p.per);
  std::vector<int> hits(list.size());
  for (int i = 0; i < n; ++i) ++hits[Common::ProbabilityRandom(weights)];
  const auto expected = ExpectedShares(dm, pool);
  double worst = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const double p = expected.at(list[i].id);
    const double z = (hits[i] - n * p) / std::sqrt(n * p * (1 - p));
    worst = std::max(worst, std::abs(z));
  }
  return worst;
}

TEST_F(SampleDrawTest, HundredThousandDrawsLandWithinTheSpreadOfEachRate) {
  for (int pool : {1, 2}) {
    // A fixed seed, then many: every prize within 5 standard deviations of its rate.
    EXPECT_LT(WorstDeviation(dm, pool, 20261224, 100000), 5.0) << "pool " << pool;
    for (uint32_t seed = 1; seed <= 12; ++seed)
      EXPECT_LT(WorstDeviation(dm, pool, seed, 100000), 5.0) << "pool " << pool << " seed " << seed;
  }
}

}  // namespace
}  // namespace hemline::testing
