// The main-story stage screen through the real state machine and layouts:
// the episode look of a card, the looping carousel and its arrows, start and
// preview on locked and open episodes, the episode list.
#include <algorithm>

#include "screen_fixture.h"
#include "platform/ui/text.h"
#include "screens/stage/scene_stage_main.h"
#include "screens/stage/slider_episode_popup.h"
#include "screens/stage/stage_rules.h"
#include "screens/stage/story_epi_item.h"
#include "tables/records_characters.h"

namespace hemline::test {
namespace {

using stage::EpisodeLook;

// Fixture for the tests that need the sample tables, a player record or a running screen. The rule
// test that builds its own rows uses a plain TEST instead.
class StageTest : public ScreenTest {
 protected:
  // Episode 1 of the sample game: four counted choices and a 1,000 gold perfect reward.
  static constexpr const char* kEp1 = "mainstory_1";
  // Episode 9: four counted choices too, and not owned by a new player.
  static constexpr const char* kEp9 = "mainstory_9";
  // Records `distinct` different choices for one script. The index runs 10, 11, 12 and so on, so
  // no two calls repeat each other: a count of 3 records 10, 11 and 12, and a count of 0 records
  // nothing.
  void Choose(const char* script, int distinct) {
    for (int i = 0; i < distinct; ++i) dm->AddSelectIdxStory(script, 10 + i, 1);
  }
};

// Asks LookOf directly, without loading a scene, so each row checks the rule and not the card that
// draws it.
TEST_F(StageTest, EpisodeLockGaugeAndRewardFollowTheRecord) {
  struct Case {
    const char* what;
    bool owned, read;
    int choices;
    bool taken;
    bool locked;
    int percent;
    float value, max;
    bool rewardLocked, dot;
  };
  // The gauge expects 0 of 1 until the episode is read, then choices of 4: 3 of 4 gives 75
  // percent, and a fifth choice is capped at 4 and 100. The dot needs a full gauge and a reward
  // not yet taken, which is all that separates the fourth row from the last.
  const Case cases[] = {
      {"not owned", false, false, 0, false, true, 0, 0, 1, true, false},
      {"owned, unread", true, false, 0, false, false, 0, 0, 1, true, false},
      {"read, 3 of 4 choices", true, true, 3, false, false, 75, 3, 4, true, false},
      {"read, 4 of 4 choices", true, true, 4, false, false, 100, 4, 4, false, true},
      {"read, 5 choices against 4", true, true, 5, false, false, 100, 4, 4, false, true},
      {"reward taken", true, true, 4, true, false, 100, 4, 4, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts from an empty record; otherwise purchases and choices of the row before
    // would carry over.
    dm->SetUserData(nlohmann::json::object());
    if (c.owned) dm->BuyStory(kEp9);
    if (c.read) dm->ReadStory(kEp9);
    Choose(kEp9, c.choices);
    // Sets the flag by hand, so the row does not depend on the code that grants the reward.
    if (c.taken) dm->userData->dicStoryData[kEp9].isGetStoryPerfectReward = true;
    const EpisodeLook look = stage::LookOf(*dm, *dm->GetStoryGameData(kEp9));
    EXPECT_EQ(look.locked, c.locked);
    EXPECT_EQ(look.percent, c.percent);
    EXPECT_EQ(look.gaugeValue, c.value);
    EXPECT_EQ(look.gaugeMax, c.max);
    EXPECT_EQ(look.rewardTaken, c.taken);
    EXPECT_EQ(look.rewardLocked, c.rewardLocked);
    EXPECT_EQ(look.rewardDot, c.dot);
  }
}

// Wrap brings an index one step outside the list back to the other end, so -1 of 22 becomes 21 and
// 22 becomes 0. A count of zero has no valid index and answers 0.
TEST(StageRules, WrapAndStageLookupWithGapsInTheIds) {
  EXPECT_EQ(stage::Wrap(-1, 22), 21);
  EXPECT_EQ(stage::Wrap(22, 22), 0);
  EXPECT_EQ(stage::Wrap(5, 22), 5);
  EXPECT_EQ(stage::Wrap(3, 0), 0);

  // A stage table with ids 9, 3, 5 in its rows, and a view without a stage row.
  tables::stageList rows[3];
  rows[0].id = "9";
  rows[1].id = "3";
  rows[2].id = "5";
  DataManager::StoryGameData views[4];
  for (int i = 0; i < 3; ++i) views[i].stageData = &rows[i];
  // The view without a stage row sits in the middle, so sorting has to drop it as well as order
  // the rest: four views go in, three come out.
  std::vector<DataManager::StoryGameData*> list = {&views[0], &views[1], &views[3], &views[2]};
  stage::SortByStageId(list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->stageData->id, "3");
  EXPECT_EQ(list[1]->stageData->id, "5");
  EXPECT_EQ(list[2]->stageData->id, "9");
  EXPECT_EQ(stage::IndexOfStage(list, 5), 1);
  EXPECT_EQ(stage::IndexOfStage(list, 9), 2);
  EXPECT_EQ(stage::IndexOfStage(list, 1), 0);  // no such stage: its place, clamped
  // In the order 3, 5, 9 the id 40 belongs at position 3, one past the end, so it is clamped to 2.
  // The ids are text but compare as numbers here; as text, "40" would come before "5".
  EXPECT_EQ(stage::IndexOfStage(list, 40), 2);
}

TEST_F(StageTest, ARecordNamingUnknownStoriesShowsWhatExistsAndLogsOneLine) {
  // Both names have to be in the record before the screen is entered, because the log is captured
  // only around the entry.
  dm->BuyStory("mainstory_99");
  dm->BuyStory("call_9_9");
  ::testing::internal::CaptureStderr();
  auto* scene = Enter<SceneStageMain>(StateID::StoryMainStage, {StateValue(int32_t{1})});
  // Ends the capture before the ASSERT below, whose early return would otherwise leave stderr
  // captured for the tests that follow.
  const std::string log = ::testing::internal::GetCapturedStderr();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->GetNumberOfCells(), 22);
  EXPECT_NE(log.find("mainstory_99"), std::string::npos) << log;
  EXPECT_NE(log.find("call_9_9"), std::string::npos) << log;
  // One line break in total, so both unknown names must share a single line.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST_F(StageTest, CarouselWrapsAroundAndJumpsToEachEnd) {
  auto* scene = Enter<SceneStageMain>(StateID::StoryMainStage, {StateValue(int32_t{1})});
  ASSERT_NE(scene, nullptr);
  const int count = scene->GetNumberOfCells();
  ASSERT_EQ(count, 22);
  EXPECT_EQ(scene->scrollerIdx, 0);
  EXPECT_EQ(scene->titleNumberText->text, "EPISODE 1");

  // Each move gets a second to settle before the next tap, since an arrow tapped during a move is
  // ignored.
  scene->DoOnClickLeft();  // before the first comes the last
  StepSeconds(1);
  EXPECT_EQ(scene->scrollerIdx, count - 1);
  EXPECT_EQ(scene->titleNumberText->text, "EPISODE 22");
  scene->DoOnClickRight();  // after the last comes the first
  StepSeconds(1);
  EXPECT_EQ(scene->scrollerIdx, 0);

  // ScrollJump takes the zero-based place in the list, not the episode number: 21 is episode 22.
  scene->ScrollJump(count - 1);
  StepSeconds(1);
  EXPECT_EQ(scene->scrollerIdx, count - 1);
  scene->ScrollJump(0);
  StepSeconds(1);
  EXPECT_EQ(scene->scrollerIdx, 0);
  // The carousel keeps a handful of cards whatever the list's length.
  EXPECT_LE(scene->scroller->createdCellCount(), 6);
}

TEST_F(StageTest, ArrowsAreRefusedWhileTheCarouselMoves) {
  auto* scene = Enter<SceneStageMain>(StateID::StoryMainStage, {StateValue(int32_t{1})});
  scene->DoOnClickRight();
  // A single step starts the move without finishing it, so the next tap meets a carousel still in
  // motion.
  Step();
  ASSERT_TRUE(scene->isTweening);
  EXPECT_TRUE(scene->blockObj->activeSelf());
  scene->DoOnClickRight();  // refused: one page per settled move
  StepSeconds(1);
  // Index 1 and not 2 shows that the second tap was dropped, not queued until the move ended.
  EXPECT_EQ(scene->scrollerIdx, 1);
  EXPECT_FALSE(scene->blockObj->activeSelf());
}

TEST_F(StageTest, DefaultOpensTheEpisodeLastStarted) {
  dm->SetLastReadMainStoryIdx(4);
  // No stage value is passed, so the screen falls back to the stored episode. That number counts
  // from 1 and the carousel from 0, hence 4 gives index 3.
  auto* scene = Enter<SceneStageMain>(StateID::StoryMainStage);
  EXPECT_EQ(scene->scrollerIdx, 3);
}

TEST_F(StageTest, StartAndPreviewOnLockedAndOpenEpisodes) {
  auto* scene = Enter<SceneStageMain>(StateID::StoryMainStage, {StateValue(int32_t{3})});
  ASSERT_FALSE(dm->CanReadStory("mainstory_3"));
  scene->DoOnClickStart();
  ASSERT_EQ(fake->effects.back(), "ui_cancel");
  EXPECT_EQ(fake->toasts.back(), dm->GetLocalization(dm->table.GetData<tables::stageList>(3)->textCloseDescriptionId));
  scene->DoOnClickPreview();
  EXPECT_EQ(fake->toasts.back(), dm->GetLocalization("desc_190002"));
  // Leaves time for a wrongly requested state change to happen before the state is checked.
  Step(2);
  EXPECT_EQ(sm->GetCurrentStateID(), StateID::StoryMainStage);

  // Bought while the screen is open and without entering it again, so the start tap must go by the
  // record as it is now.
  dm->BuyStory("mainstory_3");
  scene->DoOnClickStart();
  EXPECT_EQ(fake->effects.back(), "ui_click");
  // Starting an episode also stores its number, the value that an entry without a stage argument
  // opens at.
  EXPECT_EQ(dm->GetLastReadMainStoryIdx(), 3);
  EXPECT_EQ(Settled(), StateID::Story);
  // The story is never on the back stack: back leads to the stage screen again.
  sm->BackState();
  EXPECT_EQ(Settled(), StateID::StoryMainStage);
}

TEST_F(StageTest, PreviewPlaysTheNoticeScriptOfAnOpenEpisode) {
  dm->BuyStory("mainstory_6");
  auto* scene = Enter<SceneStageMain>(StateID::StoryMainStage, {StateValue(int32_t{6})});
  EXPECT_TRUE(scene->previewLock->activeSelf());
  EXPECT_TRUE(scene->previewBtn->activeSelf());
  scene->DoOnClickPreview();
  EXPECT_EQ(Settled(), StateID::Story);
  // The cast relies on the state having settled on Story just above. The script name is what tells
  // the preview from a normal start, which also ends in Story.
  EXPECT_EQ(dynamic_cast<StateBaseStory*>(sm->currentState)->storyName, "notice_6");
}

TEST_F(StageTest, PerfectRewardIsTakenOnceFromTheCard) {
  // Owned, read and four of four choices: all three are needed before the card offers its reward.
  dm->BuyStory(kEp1);
  dm->ReadStory(kEp1);
  Choose(kEp1, 4);
  auto* scene = Enter<SceneStageMain>(StateID::StoryMainStage, {StateValue(int32_t{1})});
  StoryEpiItem* card = nullptr;
  // Cells are reused, so a child's position says nothing about its episode; the card is found by
  // its name among the active children.
  for (int i = 0; i < scene->scroller->gameObject()->childCount(); ++i) {
    GameObject* o = scene->scroller->gameObject()->child(i);
    if (o->activeSelf() && o->name() == "episode_1") card = o->GetComponent<StoryEpiItem>();
  }
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->redDotObj->activeSelf());
  const int before = Gold();
  card->DoOnClickReward();
  card->DoOnClickReward();  // a second tap grants nothing more
  // One popup and exactly 1,000 gold after two taps: the second must neither pay nor announce
  // anything.
  ASSERT_EQ(fake->popups.size(), 1u);
  EXPECT_EQ(Gold(), before + 1000);
  EXPECT_TRUE(card->rewardObj->activeSelf());
  EXPECT_FALSE(card->rewardBtnObj->activeSelf());
}

TEST_F(StageTest, EpisodeListJumpsTheCarouselAndCloses) {
  auto* scene = Enter<SceneStageMain>(StateID::StoryMainStage, {StateValue(int32_t{1})});
  scene->DoOnClickOpenList();
  StepSeconds(1);
  auto* popup = Shown<SliderEpisodePopup>();
  ASSERT_NE(popup, nullptr);
  // Confirms that the list counts as an open popup, so that the zero at the end really means it
  // closed.
  EXPECT_EQ(ui->GetActivePopupCount(), 1);
  EXPECT_EQ(popup->GetCellCount(*popup->scroller), 22);
  EXPECT_EQ(popup->GetCellSize(*popup->scroller, 0), 210.f);
  popup->CallbackEpiClick(5 - 1);  // the row of episode 5
  // Both the carousel's jump and the closing of the list have to finish within this time.
  StepSeconds(1.5f);
  EXPECT_EQ(scene->scrollerIdx, 4);
  EXPECT_EQ(ui->GetActivePopupCount(), 0);
}

}  // namespace
}  // namespace hemline::test
