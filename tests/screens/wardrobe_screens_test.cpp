// The fitting room and the draw screens on their real layouts, the sample
// tables and the UI layer: try-on versus owned saves, entering with a wear id,
// a purchase tapped twice, the list keeping its place, the balloon on a
// character switch, the free draw's mileage, the ten-draw and the ticket pack.
#include <gtest/gtest.h>

#include <random>

#include "common/common.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list_view.h"
#include "platform/ui/text.h"
#include "screens/fitting/fitting_char_item.h"
#include "screens/fitting/fitting_wear_item.h"
#include "screens/fitting/scene_fitting_room.h"
#include "screens/fitting/wear_preview_popup.h"
#include "story/character_spine.h"
#include "screens/gacha/gacha_result_item.h"
#include "screens/gacha/scene_gacha.h"
#include "screens/gacha/scene_gacha_get.h"
#include "tables/records_wear_shop.h"
#include "tests/ui/ui_fixture.h"
#include "ui/button_popup.h"
#include "ui/ui_services.h"

namespace hemline::test {
namespace {

class WardrobeScreenTest : public UiLayerTest {
 protected:
  // The UI layer as UiLayerTest makes it, over the built content: the
  // characters need their drawn skeletons to show (and save) an outfit.
  void SetUp() override {
    Preferences::SetCurrent(Preferences::InMemory());
    auto device = std::make_unique<NullAudioDevice>();
    audio = device.get();
    AudioDevice::SetCurrent(std::move(device));
    engine = std::make_unique<Engine>(EngineOptions{HEMLINE_BUILT_CONTENT_DIR, false});
    root = std::make_unique<GameRoot>(*engine);
    std::string error;
    dm = root->MakeDataManager(error);
    ASSERT_NE(dm, nullptr) << error;
    dm->server = "KR";
    ASSERT_TRUE(tables::LoadTableSetFolder(HEMLINE_SOURCE_DIR "/content", dm->table, error)) << error;
    dm->SetInit();
    dm->SetUserData(nlohmann::json::object());
    rm = root->MakeResourceManager(error);
    ASSERT_NE(rm, nullptr) << error;
    ui = root->MakeUIManager(error);
    ASSERT_NE(ui, nullptr) << error;
    ui->OffInitImage();
    dm->SetServices(std::make_unique<UIGameServices>());
    Common::SetRandomSource([this] { return std::uniform_real_distribution<float>(0, 1)(rng); });
  }
  void TearDown() override {
    Common::SetRandomSource({});
    UiLayerTest::TearDown();
  }
  template <class T>
  T* Load(const char* scene) {
    std::string error;
    LayoutScene* s = engine->LoadScene(scene, &error);
    EXPECT_NE(s, nullptr) << error;
    if (!s) return nullptr;
    for (GameObject* root : s->GetRootGameObjects())
      if (auto* c = root->GetComponentInChildren<T>(true)) return c;
    return nullptr;
  }
  FittingWearItem* Cell(SceneFittingRoom* room, int shopId) {
    GameObject* content = room->wearScroller->gameObject()->Find("Content");
    for (int i = 0; content && i < content->childCount(); ++i)
      if (GameObject* c = content->child(i); c->activeSelf() && c->name() == "Good" + std::to_string(shopId))
        return c->GetComponent<FittingWearItem>();
    return nullptr;
  }
  ButtonPopup* TopButtonPopup() {
    return ui->stackPopup.empty() ? nullptr : dynamic_cast<ButtonPopup*>(ui->stackPopup.back());
  }
  std::vector<int> Saved(int charId) { return dm->GetCharacterEquipWearList(charId); }
  std::mt19937 rng{11};
};

TEST_F(WardrobeScreenTest, TryingOnNeverReachesTheSavedOutfitWearingWhatIsOwnedDoes) {
  auto* room = Load<SceneFittingRoom>("Scene_FittingRoom");
  ASSERT_NE(room, nullptr);
  Step(2);
  room->Init(1, 1, 0);
  Step(2);
  const std::vector<int> before = Saved(1);
  FittingWearItem* coat = Cell(room, 411002);
  ASSERT_NE(coat, nullptr);
  coat->DoOnClickThumnail();  // not owned: only the picture changes
  Step(2);
  EXPECT_TRUE(room->IsEquipWear(11002));
  EXPECT_EQ(Saved(1), before);
  EXPECT_FALSE(room->wearNameText->text.empty());
  EXPECT_TRUE(room->scriptObj->activeSelf());  // the lead comments on it
  Cell(room, 411002)->DoOnClickThumnail();     // the selected good again: off, name cleared
  EXPECT_FALSE(room->IsEquipWear(11002));
  EXPECT_TRUE(room->wearNameText->text.empty());
  // Taking a tried-on item off stores what is shown now, owned ids only: the
  // coat never, the base top it had displaced no longer.
  const std::vector<int> untried = Saved(1);
  EXPECT_EQ(untried, room->charItem->GetCurrentEqiupWearIds());
  EXPECT_EQ(std::find(untried.begin(), untried.end(), 11002), untried.end());

  dm->GetWear(11001, 1);
  Cell(room, 411001)->DoOnClickThumnail();
  const std::vector<int> after = Saved(1);
  EXPECT_NE(std::find(after.begin(), after.end(), 11001), after.end());
  EXPECT_EQ(std::find(after.begin(), after.end(), 10001), after.end());  // the base top came off

  // Switching character stops the talk; the same character again changes nothing.
  room->SelectChar(2);
  EXPECT_FALSE(room->scriptObj->activeSelf());
  EXPECT_EQ(room->selectCharId, 2);
  const auto list = room->wearDataList;
  room->SelectChar(2);
  EXPECT_EQ(room->wearDataList, list);

  // A touch on the head answers with a line (every lead has one at charm 0)
  // for the global pause after its (silent) voice.
  room->TouchBody(1);
  Step(2);
  EXPECT_TRUE(room->scriptObj->activeSelf());
  EXPECT_FALSE(room->scriptText->text.empty());
  StepSeconds(3.5f);
  EXPECT_FALSE(room->scriptObj->activeSelf());
}

TEST_F(WardrobeScreenTest, EnteringWithAWearIdPutsItOnNamesItAndScrollsToIt) {
  auto* room = Load<SceneFittingRoom>("Scene_FittingRoom");
  ASSERT_NE(room, nullptr);
  Step(2);
  // The last good of the one-piece tab, far down the list.
  const auto& tab = BuildFittingCatalogue(*dm).at(1)[6];
  ASSERT_GT(tab.size(), 3u);
  const int wearId = tab.back()->rewardRefIds.front();
  room->Init(1, 6, wearId);
  Step(3);
  EXPECT_TRUE(room->IsEquipWear(wearId));
  EXPECT_EQ(room->equipWearId, wearId);
  EXPECT_EQ(room->wearNameText->text, WearData(wearId).GetWearData()->textName());
  EXPECT_NE(Cell(room, tab.back()->nId()), nullptr);  // scrolled into view
  EXPECT_GT(room->wearScroller->scrollOffset(), 0);
}

TEST_F(WardrobeScreenTest, APurchaseTappedTwicePaysOnceAndTheListKeepsItsPlace) {
  auto* room = Load<SceneFittingRoom>("Scene_FittingRoom");
  ASSERT_NE(room, nullptr);
  Step(2);
  room->Init(1, 1, 0);
  Step(2);
  room->wearScroller->SetScrollOffset(120);
  Step(2);
  const float offset = room->wearScroller->scrollOffset();
  const int gold = dm->userData->Gold();
  FittingWearItem* knit = Cell(room, 411001);
  ASSERT_NE(knit, nullptr);
  knit->DoOnClickBuy();
  ButtonPopup* popup = TopButtonPopup();
  ASSERT_NE(popup, nullptr);
  Step(30);
  popup->DoOnClickOK();
  popup->DoOnClickOK();
  StepSeconds(1);
  EXPECT_EQ(dm->userData->Gold(), gold - 1200);
  EXPECT_EQ(dm->GetWearData(11001)->getCount, 1);
  EXPECT_FLOAT_EQ(room->wearScroller->scrollOffset(), offset);
  // The cell now offers a further copy from pieces; without them, a toast and no popup.
  knit = Cell(room, 411001);
  ASSERT_NE(knit, nullptr);
  EXPECT_EQ(knit->btnText->text, dm->GetLocalization("name_150013"));
  knit->DoOnClickBuy();
  EXPECT_EQ(TopButtonPopup(), nullptr);
}

TEST_F(WardrobeScreenTest, FreeDrawTakesNoTicketButGivesMileageTenDrawShowsTenSlots) {
  const int tickets = dm->userData->Ticket();
  auto* get = Load<SceneGachaGet>("Scene_Gacha_Get");
  ASSERT_NE(get, nullptr);
  Step(2);
  get->Init(1, true);
  get->DoOnClickSkip();
  EXPECT_EQ(dm->userData->Ticket(), tickets);
  EXPECT_EQ(dm->userData->gachaMileage, 5);
  EXPECT_EQ(get->gachaRewardDataList.size(), 1u);
  EXPECT_TRUE(get->oneResultObj->activeSelf());
  EXPECT_FALSE(get->tenResultObj->activeSelf());

  dm->userData->SetTicket(10);
  auto* ten = Load<SceneGachaGet>("Scene_Gacha_Get");
  ASSERT_NE(ten, nullptr);
  Step(2);
  ten->Init(2, false);
  StepSeconds(3);  // the box opens by itself
  EXPECT_EQ(dm->userData->Ticket(), 0);
  EXPECT_EQ(dm->userData->gachaMileage, 65);
  ASSERT_EQ(ten->gachaRewardDataList.size(), 10u);
  EXPECT_TRUE(ten->tenResultObj->activeSelf());
  int shown = 0;
  for (GachaResultItem* slot : ten->tenResult) shown += slot->gameObject()->activeSelf();
  EXPECT_EQ(shown, 10);
}

TEST_F(WardrobeScreenTest, AResultCardMarksNewSoldOutOwnedAndPieces) {
  auto* get = Load<SceneGachaGet>("Scene_Gacha_Get");
  ASSERT_NE(get, nullptr);
  Step(2);
  const tables::randomObjectRewardList* whole = nullptr;
  const tables::randomObjectRewardList* piece = nullptr;
  for (const auto* r : dm->table.GetDataList<tables::randomObjectRewardList>()) {
    if (!whole && r->rewardType == 10) whole = r;
    if (!piece && r->rewardType == 11) piece = r;
  }
  ASSERT_NE(whole, nullptr);
  ASSERT_NE(piece, nullptr);
  const int soldOut = WearData(whole->rewardRefId).GetSoldOutCount();
  ASSERT_GT(soldOut, 2);
  GachaResultItem* card = get->oneResult;
  struct Case {
    const tables::randomObjectRewardList* prize;
    int count;
    bool isNew, isSoldOut, isOwned, isPiece;
  } cases[] = {{whole, 1, true, false, false, false},
               {whole, 2, false, false, true, false},
               {whole, soldOut, false, true, false, false},
               {piece, 3, false, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    card->SetItem(c.prize, c.count, nullptr);
    EXPECT_EQ(card->newObj->activeSelf(), c.isNew);
    EXPECT_EQ(card->soldOutObj->activeSelf(), c.isSoldOut);
    EXPECT_EQ(card->getObj->activeSelf(), c.isOwned);
    EXPECT_EQ(card->pieceObj->activeSelf(), c.isPiece);
    EXPECT_EQ(card->countText->gameObject()->activeSelf(), c.isPiece);  // "x3" only on pieces
    EXPECT_EQ(card->bgImage->spritePath(), card->bgSprites[c.isPiece ? 0 : 1]);
  }
}

TEST_F(WardrobeScreenTest, ShortOfTheTenDrawThePackOffersTheMissingTickets) {
  auto* machine = Load<SceneGacha>("Scene_Gacha");
  ASSERT_NE(machine, nullptr);
  Step(2);
  machine->Init(1);
  dm->userData->SetTicket(7);
  machine->DoOnClickTenGacha();
  ButtonPopup* popup = TopButtonPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->itemDataList.size(), 1u);
  EXPECT_EQ(popup->itemDataList[0].rewardId, kResourceTicket);
  EXPECT_EQ(popup->itemDataList[0].count, 3);
  ASSERT_EQ(popup->resourceDataList.size(), 1u);
  EXPECT_EQ(popup->resourceDataList[0].count, 900);  // 3 x 300 gold
  Step(30);
  popup->DoOnClickOK();
  popup->DoOnClickOK();
  StepSeconds(1);
  EXPECT_EQ(dm->userData->Ticket(), 10);
  EXPECT_FALSE(machine->isMove);
}

TEST_F(WardrobeScreenTest, PreviewShowsTheItemOverTheBaseOutfitAndSavesNothing) {
  dm->GetWear(11001, 1);
  dm->SetCharacterWear(1, {11001, 10002});
  auto* popup = ui->GetPopup<WearPreviewPopup>();
  ASSERT_NE(popup, nullptr);
  popup->SetChar(WearData(12002));  // a bottom the player does not own
  popup->Open(true);
  Step(2);
  const auto shown = popup->charSpine->GetCurrentEquipWearIds();
  EXPECT_NE(std::find(shown.begin(), shown.end(), 12002), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), 10001), shown.end());  // the base top, not the player's
  EXPECT_EQ(Saved(1), (std::vector<int>{11001, 10002}));
  popup->Close();
  EXPECT_FALSE(popup->charSpine->IsActive());
}

}  // namespace
}  // namespace hemline::test
