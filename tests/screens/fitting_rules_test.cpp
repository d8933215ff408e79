// One goods cell of the fitting room on the sample game's tables: what it
// shows and what its button does in every state, the mileage price lowered by
// pieces, and the catalogue per character and tab.
#include <gtest/gtest.h>

#include "screens/fitting/fitting_rules.h"
#include "tables/records_wear_shop.h"
#include "tables/table_set.h"
#include "tests/data/data_fixture.h"

namespace hemline::testing {
namespace {

class FittingRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Preferences::SetCurrent(Preferences::InMemory());
    dm.SetServices(std::make_unique<RecordingGameServices>());
    dm.server = "KR";
    std::string error;
    ASSERT_TRUE(tables::LoadTableSetFolder(HEMLINE_SOURCE_DIR "/content", dm.table, error)) << error;
    dm.SetInit();
    dm.SetUserData(nlohmann::json::object());
  }
  void TearDown() override { Preferences::SetCurrent(nullptr); }
  const tables::shopContentsList& Row(int id) { return *dm.table.GetData<tables::shopContentsList>(id); }
  WearData& Hold(int wearId, int copies, int pieces) {
    WearData w(wearId);
    w.getCount = copies;
    w.havePieceCount = pieces;
    return dm.userData->PutWear(w);
  }
  std::string L(const char* key) { return dm.GetLocalization(key); }
  DataManager dm;
};

TEST(MileagePriceTest, PiecesLowerThePriceAndNeverBelowZero) {
  struct Case {
    int pieces, complete, price;
    bool graded;
    int want;
  } cases[] = {{0, 10, 100, true, 100}, {3, 10, 100, true, 70}, {5, 10, 100, true, 50}, {3, 20, 150, true, 128},
               {10, 10, 100, true, 0},  {25, 10, 100, true, 0}, {3, 10, 100, false, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(MileagePrice(c.pieces, c.complete, c.price, c.graded), c.want) << c.pieces << "/" << c.complete;
}

// Goods of the sample game: 411001 grade-1 top for 1,200 gold (sold out at 5,
// 10 pieces make one), 411003 grade-3 top for 150 mileage (3 / 20) at shop
// level 6, 410001 base wear, 417011 a set part, 418001 event wear, 419002 a
// cash set sold in the store.
TEST_F(FittingRulesTest, EveryStateOfOneCellAndItsButton) {
  struct Case {
    const char* name;
    int shop, wear, copies, pieces, mallExp;
    std::string btn, caption, soldout, move, resource;
    WearBuyAction action;
  } cases[] = {
      {"gold, not owned", 411001, 11001, 0, 0, 0, "Fitting_btn_buy_1", "name_150013", "", "", "1,200",
       WearBuyAction::Purchase},
      {"gold, too poor", 411001, 11001, 0, 0, -1, "Fitting_btn_buy_1", "name_150013", "", "", "1,200",
       WearBuyAction::ToastGoldShort},
      {"owned, few pieces", 411001, 11001, 1, 4, 0, "Fitting_btn_buy_1", "name_150013", "", "", "4/10",
       WearBuyAction::ToastPiecesShort},
      {"owned, enough pieces", 411001, 11001, 1, 10, 0, "Fitting_btn_buy_1", "name_150013", "", "", "10/10",
       WearBuyAction::Purchase},
      {"sold out, 3 pieces", 411001, 11001, 5, 3, 0, "Fitting_btn_buy_2", "name_150014", "", "", "3",
       WearBuyAction::SellPieces},
      {"sold out, no pieces", 411001, 11001, 5, 0, 0, "Fitting_btn_buy_1-2", "", "name_200003", "", "0",
       WearBuyAction::Refresh},
      {"mileage, 3 pieces, low level", 411003, 11003, 0, 3, 0, "Fitting_btn_buy_1", "name_150013", "", "", "128",
       WearBuyAction::ToastShopLevel},
      {"base wear", 410001, 10001, 1, 0, 0, "Fitting_btn_buy_1-2", "", "name_200003", "", "", WearBuyAction::Nothing},
      // Grade 0 counts as sold out, yet a set part still leads to its set.
      {"set part", 417011, 17011, 0, 0, 0, "Fitting_btn_buy_4", "", "", "name_150019", "", WearBuyAction::JumpToSet},
      {"event wear", 418001, 18001, 0, 0, 0, "Fitting_btn_buy_1-2", "", "name_150020", "", "",
       WearBuyAction::ToastEventOnly},
      {"cash set", 419002, 19002, 0, 0, 0, "Fitting_btn_buy_4", "", "", "name_150015", "",
       WearBuyAction::ToastMileageLevel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dm.SetUserData(nlohmann::json::object());
    dm.userData->dicWearData.erase(c.wear);
    if (c.copies || c.pieces) Hold(c.wear, c.copies, c.pieces);
    if (c.mallExp < 0) dm.userData->SetGold(0);
    const WearCellView v = ComputeWearCell(dm, Row(c.shop));
    EXPECT_EQ(v.btnSprite, c.btn);
    EXPECT_EQ(v.btnText, c.caption.empty() ? "" : L(c.caption.c_str()));
    EXPECT_EQ(v.soldoutText, c.soldout.empty() ? "" : L(c.soldout.c_str()));
    EXPECT_EQ(v.moveBtnText, c.move.empty() ? "" : L(c.move.c_str()));
    EXPECT_EQ(v.resourceText, c.resource);
    EXPECT_EQ(DecideWearBuy(dm, Row(c.shop)).action, c.action);
  }
}

TEST_F(FittingRulesTest, MileagePurchaseTakesAtMostOneCopysPieces) {
  dm.userData->shoppingMallExp = 100000000;  // every shop level
  dm.userData->gachaMileage = 100;
  for (auto [pieces, wantPieces, wantMileage] : {std::tuple{3, 3, 128}, {25, 20, 0}, {0, 0, 150}}) {
    SCOPED_TRACE(pieces);
    dm.userData->dicWearData.erase(11003);
    if (pieces) Hold(11003, 0, pieces);
    const WearBuyDecision d = DecideWearBuy(dm, Row(411003));
    if (wantMileage > dm.userData->gachaMileage) {
      EXPECT_EQ(d.action, WearBuyAction::ToastMileageShort);
      continue;
    }
    ASSERT_EQ(d.action, WearBuyAction::Purchase);
    ASSERT_EQ(d.costs.size(), 2u);
    EXPECT_EQ(d.costs[0].id, kResourceWearPiece);
    EXPECT_EQ(d.costs[0].count, wantPieces);
    EXPECT_EQ(d.costs[1].count, wantMileage);
    EXPECT_EQ(d.costs[1].originCount, 150);
    EXPECT_EQ(d.descKey, "desc_150005");
  }
}

TEST_F(FittingRulesTest, CashGoodsWaitForTheMileageLevelThenLeadToTheStore) {
  const auto& cash = Row(419002);
  ASSERT_TRUE(cash.isCash());
  const WearBuyDecision low = DecideWearBuy(dm, cash);
  EXPECT_EQ(low.action, WearBuyAction::ToastMileageLevel);
  EXPECT_EQ(low.mileageLevel, cash.demandCashMileageId - 1001);  // 1002 shows level 1
  dm.userData->storeMileageLevel = cash.demandCashMileageId;
  EXPECT_EQ(DecideWearBuy(dm, cash).action, WearBuyAction::GotoStore);
  // An event item already held does nothing; one not held says where it comes from.
  EXPECT_EQ(DecideWearBuy(dm, Row(418001)).action, WearBuyAction::ToastEventOnly);
  Hold(18001, 1, 0);
  EXPECT_EQ(DecideWearBuy(dm, Row(418001)).action, WearBuyAction::Nothing);
}

TEST_F(FittingRulesTest, SetPartJumpsToItsSetUntilTheSetIsOwned) {
  const WearBuyDecision jump = DecideWearBuy(dm, Row(417011));
  ASSERT_EQ(jump.action, WearBuyAction::JumpToSet);
  const auto* set = dm.table.GetData<tables::wearSetList>(jump.setId);
  ASSERT_NE(set, nullptr);
  EXPECT_NE(std::find(set->wearIds.begin(), set->wearIds.end(), 17011), set->wearIds.end());
  dm.GetWear(jump.setId, 1);
  EXPECT_EQ(DecideWearBuy(dm, Row(417011)).action, WearBuyAction::Nothing);
  EXPECT_EQ(ComputeWearCell(dm, Row(417011)).soldoutText, L("name_200003"));
}

TEST_F(FittingRulesTest, CatalogueHoldsOnlyWearAndSetsOfHeroesSortedHighestFirst) {
  std::vector<const tables::shopContentsList*> all;
  const FittingCatalogue catalogue = BuildFittingCatalogue(dm, &all);
  EXPECT_EQ(catalogue.size(), 4u);  // the four leads; the heroine is no hero
  size_t listed = 0;
  for (const auto& [charId, tabs] : catalogue) {
    ASSERT_EQ(tabs.size(), 7u);
    for (size_t tab = 0; tab < tabs.size(); ++tab)
      for (size_t i = 0; i < tabs[tab].size(); ++i) {
        ++listed;
        const int id = tabs[tab][i]->rewardRefIds.front();
        const auto* single = dm.table.GetData<tables::wearList>(id);
        EXPECT_EQ(tab == 0, single == nullptr) << id;
        if (single) {
          EXPECT_EQ(single->type, static_cast<int>(tab));
        }
        if (i) {
          EXPECT_GE(tabs[tab][i - 1]->sortNumber, tabs[tab][i]->sortNumber);
        }
      }
  }
  EXPECT_LE(listed, all.size());
}

}  // namespace
}  // namespace hemline::testing
