// The ending screen: which leads qualify by charm, what is chosen first, play
// and its refusal, and the back key that only ever opens one popup.
#include "screen_fixture.h"
#include "story/character_spine.h"
#include "screens/ending/scene_ending_story.h"
#include "tables/records_characters.h"
#include "tables/records_wear_shop.h"

namespace hemline::test {
namespace {

class EndingTest : public ScreenTest {
 protected:
  // Gives character `id` owned wear until her charm reaches her ending's demand.
  void Qualify(int id) {
    const int demand = dm->table.GetData<tables::characterList>(id)->demandHappyEndingFactor;
    for (const auto* wear : dm->table.GetDataList<tables::wearList>()) {
      if (dm->GetCharacterFactor(id) >= demand) break;
      if (wear->characterId == id && wear->factor > 0)
        dm->GetReward(Common::Enum::RewardType::Wear, wear->nId(), 1, false);
    }
    ASSERT_TRUE(SceneEndingStory::Qualifies(*dm, id));
  }
  SceneEndingStory* Open() {
    auto* scene = Enter<SceneEndingStory>(StateID::StoryEnding);
    EXPECT_NE(scene, nullptr);
    return scene;
  }
};

TEST_F(EndingTest, TheFirstQualifyingLeadIsChosenAndTheOthersAreLocked) {
  struct Case {
    const char* what;
    std::vector<int> qualified;
    int selected;
  };
  const Case cases[] = {
      {"nobody", {}, 5},
      {"only the second", {2}, 2},
      {"the first and the third", {3, 1}, 1},
      {"all four", {4, 3, 2, 1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dm->SetUserData(nlohmann::json::object());
    for (int id : c.qualified) Qualify(id);
    SceneEndingStory* scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->selectCharId, c.selected);
    for (int id = 1; id <= 4; ++id) {
      const bool ok = std::find(c.qualified.begin(), c.qualified.end(), id) != c.qualified.end();
      EXPECT_EQ(scene->charLockObjs[id - 1]->activeSelf(), !ok) << id;
    }
    EXPECT_TRUE(scene->characterIllusts[c.selected - 1]->activeSelf());
    EXPECT_EQ(scene->character && scene->character->IsActive(), c.selected != 5);
    EXPECT_TRUE(sm->isBlockBack);
    sm->ForceBackState();
    StepSeconds(3);
  }
}

TEST_F(EndingTest, PlayWithNobodyRefusesAndPlayWithALeadUnlocksHerEnding) {
  SceneEndingStory* scene = Open();
  scene->DoOnClickChar(2);  // not qualified
  EXPECT_EQ(fake->toasts.back(), dm->GetLocalization("desc_190005"));
  scene->DoOnClickPlay();
  EXPECT_EQ(scene->selectCharId, 5);
  EXPECT_TRUE(scene->characterIllusts[4]->activeSelf());
  EXPECT_EQ(Settled(), StateID::StoryEnding);

  Qualify(3);
  scene->DoOnClickChar(3);
  scene->DoOnClickPlay();
  EXPECT_TRUE(dm->IsHaveStory("ending_3"));
  EXPECT_EQ(Settled(), StateID::Story);
  EXPECT_EQ(dynamic_cast<StateBaseStory*>(sm->currentState)->storyName, "ending_3");
}

TEST_F(EndingTest, BackKeyOpensOnePopupAndItsOkLeaves) {
  sm->GotoState(StateID::Main);
  StepSeconds(3);
  SceneEndingStory* scene = Open();
  ASSERT_NE(scene, nullptr);
  auto press = [&] {
    engine->QueueInput(InputEvent::KeyPress(KeyBack));
    Step();
    engine->QueueInput(InputEvent::KeyRelease(KeyBack));
    Step(30);
  };
  press();
  EXPECT_EQ(ui->GetActivePopupCount(), 1);
  press();  // the key closes the popup; it does not open a second one
  EXPECT_EQ(ui->GetActivePopupCount(), 0);
  Step(30);
  EXPECT_EQ(sm->GetCurrentStateID(), StateID::StoryEnding);
  press();
  auto* popup = Shown<EndingBackPopup>();
  ASSERT_NE(popup, nullptr);
  popup->DoOnClickOK();
  EXPECT_EQ(Settled(), StateID::Main);
}

}  // namespace
}  // namespace hemline::test
