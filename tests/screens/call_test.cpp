// The call list: each state of a call with its button, buying and taking a
// call once, and playing an owned call through the story state.
#include "screen_fixture.h"
#include "platform/ui/text.h"
#include "screens/call/scene_call.h"
#include "tables/records_characters.h"
#include "ui/button_popup.h"

namespace hemline::test {
namespace {

// Call 21 (Ian's first): its mission is reading episode 1; it costs 800 gold.
constexpr int kCall = 21;
constexpr const char* kScript = "call_2_1";

class CallTest : public ScreenTest {
 protected:
  SceneCallItem* Cell(int id) {
    GameObject* o = engine->FindObjectByName("call_" + std::to_string(id));
    return o ? o->GetComponent<SceneCallItem>() : nullptr;
  }
  const tables::characterPhoneCallList& Row(int id) { return *dm->table.GetData<tables::characterPhoneCallList>(id); }
};

TEST_F(CallTest, EachStateShowsItsTextButtonAndDot) {
  auto* scene = Enter<SceneCall>(StateID::Call, {StateValue(int32_t{2})});
  ASSERT_NE(scene, nullptr);
  SceneCallItem* cell = Cell(kCall);
  ASSERT_NE(cell, nullptr);
  tables::characterPhoneCallList freeCall = Row(kCall);
  freeCall.buyResourceCount = 0;
  tables::characterPhoneCallList noQuest = Row(kCall);
  noQuest.questId = 999999;  // no such quest: counts as met
  struct Case {
    const char* what;
    const tables::characterPhoneCallList* row;
    bool read1, owned, read;
    int step;
    std::string state;
    bool price, receive, dot;
  };
  const Case cases[] = {
      {"locked", &Row(kCall), false, false, false, 0, dm->GetMissionDesc(Row(kCall).questId), false, false, false},
      {"unlocked, priced", &Row(kCall), true, false, false, 1, dm->GetLocalization("desc_110002"), true, false, true},
      {"unlocked, free", &freeCall, true, false, false, 1, dm->GetLocalization("desc_110002"), false, true, true},
      {"quest id without a row", &noQuest, false, false, false, 1, dm->GetLocalization("desc_110002"), true, false,
       true},
      {"owned", &Row(kCall), true, true, false, 2, dm->GetLocalization("desc_110001"), false, false, true},
      {"read", &Row(kCall), true, true, true, 3, Row(kCall).GetTextName(), false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dm->SetUserData(nlohmann::json::object());
    if (c.read1) dm->ReadStory("mainstory_1");
    if (c.owned) dm->BuyStory(kScript);
    if (c.read) dm->ReadStory(kScript);
    cell->SetItem(*c.row);
    EXPECT_EQ(cell->step, c.step);
    EXPECT_EQ(cell->stateText->text, c.state);
    EXPECT_EQ(cell->priceObj->activeSelf(), c.price);
    EXPECT_EQ(cell->receiveObj->activeSelf(), c.receive);
    EXPECT_EQ(cell->reddotObj->activeSelf(), c.dot);
  }
}

TEST_F(CallTest, LockedOrUnownedCallsRefuseToPlay) {
  Enter<SceneCall>(StateID::Call, {StateValue(int32_t{2})});
  Cell(kCall)->DoOnClick();
  EXPECT_EQ(fake->effects.back(), "ui_cancel");
  dm->ReadStory("mainstory_1");
  Cell(kCall)->Refresh();
  ASSERT_TRUE(dm->IsNoticeCall(kCall));
  Cell(kCall)->DoOnClick();  // at step 1 the tap also clears the call's dot
  EXPECT_FALSE(dm->IsNoticeCall(kCall));
  EXPECT_FALSE(Cell(kCall)->reddotObj->activeSelf());
  EXPECT_EQ(Settled(), StateID::Call);
}

TEST_F(CallTest, BuyingPaysOnceAndTheOwnedCallPlays) {
  dm->ReadStory("mainstory_1");
  Enter<SceneCall>(StateID::Call, {StateValue(int32_t{2})});
  const int before = Gold();
  Cell(kCall)->DoOnClickBuy();
  auto* popup = Shown<ButtonPopup>();
  ASSERT_NE(popup, nullptr);
  popup->DoOnClickOK();
  popup->DoOnClickOK();  // a second tap while it closes pays nothing more
  StepSeconds(1);
  EXPECT_EQ(Gold(), before - 800);
  EXPECT_TRUE(dm->IsHaveStory(kScript));
  EXPECT_EQ(Cell(kCall)->step, 2);
  Cell(kCall)->DoOnClick();
  EXPECT_EQ(Settled(), StateID::Story);
  EXPECT_EQ(dynamic_cast<StateBaseStory*>(sm->currentState)->storyName, kScript);
}

TEST_F(CallTest, TooLittleGoldShowsTheToast) {
  dm->ReadStory("mainstory_1");
  dm->userData->SetGold(100);
  Enter<SceneCall>(StateID::Call, {StateValue(int32_t{2})});
  Cell(kCall)->DoOnClickBuy();
  EXPECT_EQ(fake->toasts.back(), dm->GetLocalization("desc_900006"));
  EXPECT_EQ(Shown<ButtonPopup>(), nullptr);
  EXPECT_EQ(Gold(), 100);
}

TEST_F(CallTest, TabsListEachCharactersCallsAndTheShownTabScrollsBack) {
  auto* scene = Enter<SceneCall>(StateID::Call, {StateValue(int32_t{3})});
  EXPECT_EQ(Common::Pref::GetInt("callCharId", 0), 3);
  ASSERT_EQ(scene->callDataList.size(), 2u);
  EXPECT_EQ(scene->callDataList[0]->characterId, 3);
  EXPECT_LT(scene->callDataList[0]->sortNumber, scene->callDataList[1]->sortNumber);
  scene->scroller->SetScrollOffset(50);
  const auto before = scene->callDataList;
  scene->DoOnClickCharIcon(3);  // the shown tab: back to the top, no reload
  StepSeconds(0.5f);
  EXPECT_EQ(scene->scroller->scrollOffset(), 0.f);
  EXPECT_EQ(scene->callDataList, before);
  scene->DoOnClickCharIcon(1);
  EXPECT_EQ(scene->callDataList[0]->characterId, 1);
}

}  // namespace
}  // namespace hemline::test
