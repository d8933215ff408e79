// The sub-story screen: tag states from quests, prices and ownership, the
// condition popup in both modes, and the purchase acting once.
#include "screen_fixture.h"
#include "platform/ui/text.h"
#include "screens/stage/scene_stage_sub.h"
#include "screens/stage/stage_rules.h"
#include "screens/stage/story_condition_popup.h"
#include "screens/stage/sub_story_tag_button.h"
#include "tables/records_characters.h"

namespace hemline::test {
namespace {

// Side story 21 (Ian's first): opens when episode 2 is read, costs 1,500 gold.
constexpr int kStory = 21;
// The script name under which story 21 is bought and owned; the table row and the tag object are
// looked up by the number instead.
constexpr const char* kScript = "substory_2_1";

class SubStoryTest : public ScreenTest {
 protected:
  // Dereferences the lookup unchecked, so the id must exist in the sample table.
  const tables::characterStoryList& Row(int id) { return *dm->table.GetData<tables::characterStoryList>(id); }
  // Finds the tag by its object name, such as "Tag21". The screen must already be entered; null
  // means that the object or its component is missing.
  SubStoryTagButton* Tag(int id) {
    GameObject* o = engine->FindObjectByName("Tag" + std::to_string(id));
    return o ? o->GetComponent<SubStoryTagButton>() : nullptr;
  }
  StoryConditionPopup* Popup() { return Shown<StoryConditionPopup>(); }
};

TEST_F(SubStoryTest, TagStatesFollowQuestPriceOwnershipAndRegion) {
  struct Case {
    const char* what;
    bool questMet, owned;
    int serverType;
    bool korean;
    bool hidden, lock, price, tab;
  };
  // The price shows only once the quest is met and until the story is owned. The region decides
  // `hidden` alone: a hidden row still expects its price and tab. Server type 0 shows in both
  // regions, 1 only on the Korean server, 2 only on the global one.
  const Case cases[] = {
      {"quest not met", false, false, 0, true, false, true, false, true},
      {"open, priced", true, false, 0, true, false, false, true, true},
      {"owned", true, true, 0, true, false, false, false, false},
      {"global-only row on the Korean server", true, false, 2, true, true, false, true, true},
      {"Korean-only row on the global server", true, false, 1, false, true, false, true, true},
      {"Korean-only row on the Korean server", true, false, 1, true, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dm->SetUserData(nlohmann::json::object());
    dm->server = c.korean ? "KR" : "GB";
    if (c.questMet) dm->ReadStory("mainstory_2");
    if (c.owned) dm->BuyStory(kScript);
    // A copy, so changing the server type does not alter the table row that later cases read.
    tables::characterStoryList row = Row(kStory);
    row.serverType = c.serverType;
    const stage::TagLook look = stage::TagLookOf(*dm, row);
    EXPECT_EQ(look.hidden, c.hidden);
    EXPECT_EQ(look.lockShown, c.lock);
    EXPECT_EQ(look.priceShown, c.price);
    EXPECT_EQ(look.tabShown, c.tab);
  }
}

TEST_F(SubStoryTest, BuyingSpendsOnceTurnsTheTagOwnedAndTheNextTapReads) {
  // With the quest met, the tag opens the popup to buy; without this it would open the one that
  // leads to the quest.
  dm->ReadStory("mainstory_2");
  auto* scene = Enter<SceneStageSub>(StateID::StorySubStage, {StateValue(int32_t{2})});
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(Common::Pref::GetInt("SubStoryCharId", 0), 2);
  SubStoryTagButton* tag = Tag(kStory);
  ASSERT_NE(tag, nullptr);
  EXPECT_TRUE(tag->resourceObj->activeSelf());
  // The tag writes the price without a separator, while the popup below writes the same amount as
  // "1,500".
  EXPECT_EQ(tag->resourceCntText->text, "1500");

  const int before = Gold();
  tag->DoOnClick();
  StoryConditionPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isBuy);
  EXPECT_EQ(popup->resourcePriceText->text, "1,500");
  popup->DoOnClick();
  popup->DoOnClick();  // a second tap while it closes buys nothing more
  StepSeconds(1);
  EXPECT_EQ(Gold(), before - 1500);
  EXPECT_TRUE(dm->IsHaveStory(kScript));
  // The tag already on screen has to change by itself, since the scene is not entered again after
  // the purchase.
  EXPECT_FALSE(tag->resourceObj->activeSelf());
  EXPECT_FALSE(tag->tabObj->activeSelf());
  // The saved record is looked for only after the fake's frame has ended.
  fake->EndFrame();
  EXPECT_FALSE(fake->savedRecords.empty());

  // The same tap that opened the popup before now goes straight to the story, because the script
  // is owned.
  tag->DoOnClick();
  EXPECT_EQ(Settled(), StateID::Story);
  EXPECT_EQ(dynamic_cast<StateBaseStory*>(sm->currentState)->storyName, kScript);
}

TEST_F(SubStoryTest, TooLittleGoldShowsTheToastAndSpendsNothing) {
  dm->ReadStory("mainstory_2");
  // The quest is met and 1,000 is below the price of 1,500, so gold is the only thing that stops
  // the purchase.
  dm->userData->SetGold(1000);
  Enter<SceneStageSub>(StateID::StorySubStage, {StateValue(int32_t{2})});
  Tag(kStory)->DoOnClick();
  EXPECT_EQ(fake->toasts.back(), dm->GetLocalization("desc_900006"));
  EXPECT_EQ(fake->effects.back(), "ui_cancel");
  // The refusal comes at the tag itself, before any popup opens.
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(Gold(), 1000);
  EXPECT_FALSE(dm->IsHaveStory(kScript));
}

TEST_F(SubStoryTest, LockedTagOpensTheNavigationPopupThatGoesToTheQuest) {
  // Episode 2 is left unread here, so the quest of story 21 is unmet and the popup comes up in its
  // navigation mode.
  auto* scene = Enter<SceneStageSub>(StateID::StorySubStage, {StateValue(int32_t{2})});
  ASSERT_NE(scene, nullptr);
  Tag(kStory)->DoOnClick();
  StoryConditionPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isNavi);
  EXPECT_EQ(popup->questText->text, dm->GetMissionDesc(Row(kStory).questId));
  EXPECT_EQ(popup->okText->text, dm->GetLocalization("name_900004"));
  popup->DoOnClick();
  // The row's navigation codes (2, 2) lead to the stage screen at episode 2.
  EXPECT_EQ(Settled(), StateID::StoryMainStage);
}

TEST_F(SubStoryTest, PickerSwitchesThePageAndHideShowsTheBackdropOnly) {
  auto* scene = Enter<SceneStageSub>(StateID::StorySubStage, {StateValue(int32_t{1})});
  // Takes a character id counted from 1, while the page objects count from 0: id 3 shows object 2,
  // and object 0 of the starting character goes away.
  scene->ChangeSideStory(3);
  EXPECT_TRUE(scene->charactersObj[2]->activeSelf());
  EXPECT_FALSE(scene->charactersObj[0]->activeSelf());
  EXPECT_EQ(scene->charNameText->text, dm->GetNameFromID(3));
  scene->DoOnClickHideUI();
  EXPECT_FALSE(scene->uiCanvas->activeSelf());
  scene->DoOnClickActiveUI();
  EXPECT_TRUE(scene->uiCanvas->activeSelf());
  EXPECT_FALSE(scene->isHide);
}

}  // namespace
}  // namespace hemline::test
