// The store screen over the sample game's shop: tabs in sort order, the tag and
// points rules, purchases that act once, limits across the game clock's
// midnight, gifts claimed in order and entering with a package id.
#include <gtest/gtest.h>

#include "platform/ui/recycling_list_view.h"
#include "screens/store/scene_store.h"
#include "screens/store/slider_shop_popup.h"
#include "ui/popups/select_popup.h"
#include "tests/screens/sns_mall_store/screen_fixture.h"

namespace hemline::test {
namespace {

using tables::shopContentsList;

class StoreScreenTest : public FeatureScreenTest {
 protected:
  SceneStore* Open(int tab = 0, int packageId = 0) {
    SceneStore* store = Load<SceneStore>("Scene_Store");
    if (!store) return nullptr;
    store->Init(tab, packageId);
    StepSeconds(0.2f);
    return store;
  }
  static std::vector<std::string> Ids(const std::vector<const shopContentsList*>& rows) {
    std::vector<std::string> ids;
    for (auto* r : rows) ids.push_back(r->id);
    return ids;
  }
};

TEST_F(StoreScreenTest, TabsListTheirGoodsBySortNumberAndShowTheTabAskedFor) {
  SceneStore* store = Open();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(Ids(store->packageItemList), (std::vector<std::string>{"1001", "1002", "1011", "1012", "1013", "1014"}));
  EXPECT_EQ(Ids(store->ticketItemList), (std::vector<std::string>{"2001", "2002", "2003"}));
  EXPECT_EQ(Ids(store->goldItemList), (std::vector<std::string>{"3003", "3001", "3002"}));
  // Tab captions are the resource names; the pane shown follows the tab argument.
  EXPECT_EQ(TextOf("TicketTab/Label"), dm->table.GetData<tables::resourceList>(102)->textName());
  for (int tab : {0, 1, 2}) {
    store->Init(tab, 0);
    Step();
    EXPECT_EQ(store->CurrentTab(), tab);
    EXPECT_EQ(Shown("Panes/PackagePane"), tab == 0);
    EXPECT_EQ(Shown("Panes/TicketPane"), tab == 1);
    EXPECT_EQ(Shown("Panes/GoldPane"), tab == 2);
  }
}

TEST_F(StoreScreenTest, TagsAndPointsFollowTheirRules) {
  struct Tag {
    float bonus;
    int view, price;
    const char *bonusTag, *saleTag;
  } tags[] = {
      {0.1f, 0, 2700, "10%", ""},                          // bonus only
      {0.2f, 1500, 1000, "20%", ""},                       // a bonus hides the sale tag
      {0, 100, 80, "", "20.00%"},                          // sale: two decimals
      {0, 1500, 1000, "", "33.33%"}, {0, 0, 300, "", ""},  // neither
  };
  for (const Tag& t : tags) {
    shopContentsList row;
    row.bonusRate = t.bonus;
    row.viewResourceCount = t.view;
    row.buyResourceCount = t.price;
    EXPECT_EQ(store_text::BonusTag(row), t.bonusTag) << t.bonus << " " << t.view;
    EXPECT_EQ(store_text::SaleTag(row), t.saleTag) << t.bonus << " " << t.view;
  }
  const int max = dm->table.GetData<tables::resourceList>(104)->maxCount;
  ASSERT_EQ(max, 1200);
  for (auto [points, shown] : std::vector<std::pair<int, std::string>>{
           {0, "0/1,200"}, {1199, "1,199/1,200"}, {1200, "1,200/1,200"}, {4500, "1,200/1,200"}})
    EXPECT_EQ(store_text::PointsText(points), shown) << points;

  // The cells show them: the sale good with its crossed-out regular price.
  Open(1);
  EXPECT_EQ(TextOf("ResourceItem_2003/SaleTag/Text"), "33.33%");
  EXPECT_EQ(TextOf("ResourceItem_2003/BuyButton/RegularPrice"), "1,500");
  EXPECT_FALSE(Shown("ResourceItem_2001/SaleTag"));
  EXPECT_FALSE(Shown("ResourceItem_2001/BuyButton/RegularPrice"));
}

TEST_F(StoreScreenTest, ADailyDealSellsOncePerGameDayHoweverOftenItIsTapped) {
  Open(1);
  ASSERT_EQ(user().Gold(), 3000);
  Click("ResourceItem_2003/BuyButton");
  ASSERT_TRUE(Shown("SliderShopPopup/BG/BuyButton"));
  Click("SliderShopPopup/BG/BuyButton");
  if (Shown("SliderShopPopup/BG/BuyButton")) Click("SliderShopPopup/BG/BuyButton");  // a second tap while it closes
  StepSeconds(1);
  EXPECT_EQ(user().Gold(), 2000);
  EXPECT_EQ(user().Ticket(), 15);
  EXPECT_EQ(user().dicBuyShopItemCount[2003], 1);
  EXPECT_TRUE(Shown("ResourceItem_2003/SoldOut"));

  // Sold out until the game clock's midnight, bought again after it.
  struct Moment {
    double at;
    bool canBuy;
  } moments[] = {{kNoon + 11 * 3600 + 3599, false}, {kNoon + 12 * 3600, true}};
  for (const Moment& m : moments) {
    now = m.at;
    EXPECT_EQ(dm->CanBuyShopItem(2003), m.canBuy) << m.at;
  }
  now = kNoon;
  StepSeconds(1);
  Find("ResourceItem_2003")->GetComponent<StoreResourceItem>()->DoOnClickItem();  // no sheet for a sold-out deal
  Step();
  EXPECT_FALSE(Shown("SliderShopPopup"));
  EXPECT_EQ(user().Gold(), 2000);
}

TEST_F(StoreScreenTest, ThePackageOfADayIsSoldOutUntilTheNextDayAndGrantsOnce) {
  SceneStore* store = Open();
  auto& list = *store->packageScroll;
  list.SetScrollOffset(list.CellStart(1));
  Step(2);
  ASSERT_TRUE(Shown("PackageItem_1002/BuyButton"));
  const int tickets = user().Ticket();
  Click("PackageItem_1002/BuyButton");
  EXPECT_EQ(user().Ticket(), tickets + 5);
  EXPECT_TRUE(Shown("PackageItem_1002/SoldOut"));
  EXPECT_FALSE(Shown("PackageItem_1002/BuyButton"));
  // Pressing what is left does nothing more.
  Find("PackageItem_1002")->GetComponent<StorePackageItem>()->DoOnClickBuy();
  EXPECT_EQ(user().Ticket(), tickets + 5);
  // The next day of the game clock it is on sale again.
  now += 86400;
  store->Init(0, 0);
  list.SetScrollOffset(list.CellStart(1));
  Step(2);
  EXPECT_TRUE(Shown("PackageItem_1002/BuyButton"));
}

TEST_F(StoreScreenTest, GiftsAreClaimedInOrder) {
  user().storeMileage = 100;  // steps at 30, 60 and 100 are reached
  SceneStore* store = Open();
  ASSERT_EQ(store->giftList.size(), 4u);
  StoreGiftItem* g30 = store->giftList[0];
  StoreGiftItem* g60 = store->giftList[1];
  StoreGiftItem* g150 = store->giftList[3];
  EXPECT_TRUE(g30->noticeObj->activeSelf());
  EXPECT_FALSE(g60->noticeObj->activeSelf());

  g60->DoOnClickGift();  // out of order
  EXPECT_EQ(user().getMileageRewardPoint, 0);
  EXPECT_EQ(Toasts().back(), L("desc_900009"));

  const int gold = user().Gold();
  g30->DoOnClickGift();
  g30->DoOnClickGift();  // the second tap finds it claimed
  EXPECT_EQ(user().getMileageRewardPoint, 30);
  EXPECT_EQ(user().Gold(), gold + 500);
  EXPECT_EQ(Toasts().back(), L("desc_900008"));
  EXPECT_TRUE(g60->noticeObj->activeSelf());  // now the next one

  g150->DoOnClickGift();  // not reached: a preview, nothing granted
  EXPECT_EQ(user().getMileageRewardPoint, 30);
  EXPECT_TRUE(Shown("ButtonPopup"));
}

TEST_F(StoreScreenTest, TheBigGiftIsOneRewardOfThePlayersChoiceAndOpensTheNextLevel) {
  user().storeMileage = 200;
  SceneStore* store = Open();
  for (StoreGiftItem* g : store->giftList) g->DoOnClickGift();  // the four small gifts, in order
  ui->CloseAllPopup();
  Step();
  ASSERT_EQ(user().getMileageRewardPoint, 150);
  const int gold = user().Gold(), tickets = user().Ticket();
  store->bigGift->DoOnClickGift();
  ASSERT_TRUE(Shown("SelectPopup"));
  auto* choice = Find("SelectPopup")->GetComponent<SelectPopup>();
  ASSERT_EQ(choice->itemDataList.size(), 3u);
  store->bigGift->DoOnClickGift();  // a second tap while the choice is open opens nothing more
  Click("SelectPopup/BG/OK");       // nothing chosen yet: nothing happens
  EXPECT_EQ(user().getMileageRewardPoint, 150);
  choice->CallbackActSelect(1);  // 5,000 gold
  Click("SelectPopup/BG/OK");
  StepSeconds(1);
  EXPECT_EQ(user().getMileageRewardPoint, 200);
  EXPECT_EQ(user().Gold(), gold + 5000);
  EXPECT_EQ(user().Ticket(), tickets);   // only the chosen reward
  ASSERT_EQ(ui->stackPopup.size(), 1u);  // the reward popup of the choice, and no second choice
  Click("RewardPopup/BG/OK");
  EXPECT_TRUE(Shown("Mileage/NextStep"));
  Click("Mileage/NextStep");
  EXPECT_EQ(user().storeMileageLevel, 1002);
  EXPECT_EQ(store->giftList.front()->data->demandMileagePoint, 260);
  EXPECT_FALSE(Shown("Mileage/NextStep"));
}

TEST_F(StoreScreenTest, TheTicketTabRefusesWhenNothingIsLeftToDraw) {
  Open(1);
  dm->dicRandomData.clear();  // every prize of every pool drawn
  Click("ResourceItem_2001/BuyButton");
  EXPECT_FALSE(Shown("SliderShopPopup"));
  EXPECT_EQ(Toasts().back(), L("desc_140008"));
  EXPECT_EQ(user().Gold(), 3000);
}

TEST_F(StoreScreenTest, EnteringWithAPackageIdScrollsToItExceptForTheFirst) {
  struct Case {
    int packageId;
    bool scrolls;
  } cases[] = {{0, false}, {1001, false}, {1014, true}, {1012, true}, {424242, false}};
  for (const Case& c : cases) {
    SceneStore* store = Load<SceneStore>("Scene_Store");
    store->Init(0, c.packageId);
    StepSeconds(0.2f);
    EXPECT_EQ(store->packageScroll->scrollOffset() > 0, c.scrolls) << c.packageId;
    if (c.scrolls) {
      EXPECT_TRUE(Shown("PackageItem_" + std::to_string(c.packageId))) << c.packageId;
    }
    engine->UnloadSceneAsync("Scene_Store");
    Step(3);
  }
}

}  // namespace
}  // namespace hemline::test
