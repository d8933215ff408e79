// The lobby through the real state machine: day and night, idle speech and its
// timing, the standing character kept across starts, the picker, the panorama's
// edges, one move per double tap, and the buttons' targets.
#include "screen_fixture.h"
#include "platform/skeleton/skeleton_view.h"
#include "story/character_spine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/char_select_ui.h"
#include "screens/lobby/scene_main.h"
#include "ui/ui_popup.h"

namespace hemline::test {
namespace {

// Each test gets its own engine, data manager, in-memory preferences and clock from the fixture,
// so a preference, table value or flag changed in one test does not reach the next.
class LobbyTest : public ScreenTest {
 protected:
  // Enter steps three seconds of frames before it returns, so waits in the tests start with part
  // of that time already spent. The result is null when the current scene is not a SceneMain, and
  // it is good only until the state machine leaves this lobby.
  SceneMain* Lobby() { return Enter<SceneMain>(StateID::Main); }
};

// Night includes 19:00 and excludes 6:00, and a night scene in the story forces it at any hour.
// The hour is turned into seconds for the call: 18:59 becomes 68340, one minute short of the 68400
// where night starts.
TEST(LobbyNight, SwitchesAtTheBoundariesOfTheGameClock) {
  struct Case {
    bool storyNight;
    double hour;
    bool night;
  };
  const Case cases[] = {
      {false, 12, false}, {false, 18 + 59.0 / 60, false}, {false, 19, true}, {false, 23.99, true},
      {false, 0, true},   {false, 5 + 59.0 / 60, true},   {false, 6, false}, {true, 12, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SceneMain::IsNight(c.storyNight, c.hour * 3600), c.night)
        << c.hour << (c.storyNight ? " after a night scene" : "");
}

TEST_F(LobbyTest, WindowAndWeatherFollowDayAndNight) {
  SceneMain* lobby = Lobby();
  EXPECT_EQ(lobby->weatherBGImage->spritePath(), "Images/BG/1_Main/Main_bg_window_day");
  EXPECT_TRUE(lobby->weatherParticleObj->activeSelf());
  now += 9 * 3600;  // 21:00
  // The lobby is left and entered again so that the second check reads a screen built after the
  // clock moved.
  sm->GotoState(StateID::StoryMainStage);
  StepSeconds(3);
  lobby = Lobby();
  EXPECT_EQ(lobby->weatherBGImage->spritePath(), "Images/BG/1_Main/Main_bg_window_night");
  EXPECT_FALSE(lobby->weatherParticleObj->activeSelf());
}

TEST_F(LobbyTest, IdleSpeechWaitsItsTimeRestartsUnderAPopupAndEndsAfterTheVoice) {
  SceneMain* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  // "idleDescriptionWaitSecond" is 10 and "characterSpeechOffTime" 3 in the sample game.
  StepSeconds(6);
  auto* popup = ui->GetPopup<UIPopup>("ButtonPopup");
  ASSERT_NE(popup, nullptr);
  popup->Open(true);
  // Twelve seconds is longer than the whole ten-second wait, so a timer that kept running under
  // the popup would show the speech here.
  StepSeconds(12);
  EXPECT_FALSE(lobby->idleSpeechObj->activeSelf()) << "an open popup holds the speech back";
  popup->Close();
  StepSeconds(9);
  EXPECT_FALSE(lobby->idleSpeechObj->activeSelf()) << "closing starts the full wait again";
  // 9 + 1.5 = 10.5 seconds since the popup closed, just past the full wait.
  StepSeconds(1.5f);
  ASSERT_TRUE(lobby->idleSpeechObj->activeSelf());
  EXPECT_FALSE(lobby->idleSpeechText->text.empty());
  StepSeconds(2);
  EXPECT_TRUE(lobby->idleSpeechObj->activeSelf()) << "the voice plays, then 3 seconds more";
  // Ten seconds after the speech was first seen, enough for the voice line and the three seconds
  // that follow it.
  StepSeconds(8);
  EXPECT_FALSE(lobby->idleSpeechObj->activeSelf());
}

TEST_F(LobbyTest, TheStandingCharacterIsKeptAcrossStarts) {
  SceneMain* lobby = Lobby();
  EXPECT_EQ(lobby->charSelectUI->selectCharId, 1);
  lobby->charSelectUI->DoOnClickCharIcon(1);  // unfold
  StepSeconds(1);
  // The next tap counts as a choice only once the picker is fully open, so the test stops here if
  // the unfolding has not finished.
  ASSERT_TRUE(lobby->charSelectUI->isCharIconOpen);
  lobby->charSelectUI->DoOnClickCharIcon(3);
  EXPECT_FALSE(lobby->charSelectUI->isCharIconOpen);
  EXPECT_EQ(Common::Pref::GetInt("standingCharId", 0), 3);
  EXPECT_EQ(lobby->character->skeleton->skeletonPath(), "Images/CH/1_Character/ch3/ch3_SkeletonData");

  sm->GotoState(StateID::Call);
  StepSeconds(3);
  lobby = Lobby();  // a new lobby, as on the next start
  EXPECT_EQ(lobby->charSelectUI->selectCharId, 3);
  EXPECT_EQ(lobby->character->skeleton->skeletonPath(), "Images/CH/1_Character/ch3/ch3_SkeletonData");
}

TEST_F(LobbyTest, ChoosingTheStandingCharacterAgainOnlyFolds) {
  SceneMain* lobby = Lobby();
  int summons = 0;
  // Replacing the delegate counts choices instead of summoning a character, so the final zero
  // covers both the early tap on 2 and the repeated tap on 1.
  lobby->charSelectUI->selectCharDelegate = [&](int) { ++summons; };
  lobby->charSelectUI->DoOnClickCharIcon(1);
  lobby->charSelectUI->DoOnClickCharIcon(2);  // ignored while it unfolds
  StepSeconds(1);
  lobby->charSelectUI->DoOnClickCharIcon(1);
  EXPECT_EQ(summons, 0);
  EXPECT_FALSE(lobby->charSelectUI->isCharIconOpen);
}

TEST_F(LobbyTest, AMissingSkeletonLeavesAnEmptySpot) {
  // Set before the lobby is entered, because the standing character is read from this preference
  // while the screen is built.
  Common::Pref::Set("standingCharId", 9);
  SceneMain* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(lobby->character == nullptr || !lobby->character->IsActive());
  StepSeconds(12);  // no idle lines for a character without a row: the lobby keeps going
  EXPECT_FALSE(lobby->idleSpeechObj->activeSelf());
}

TEST_F(LobbyTest, NoWaitAndNoLinesNeverStallsTheFrame) {
  // A zero wait with a character who has nothing to say: the sequence must still yield every frame.
  dm->table.dicGlobalData["idleDescriptionWaitSecond"].value = "0";
  Common::Pref::Set("standingCharId", 9);
  SceneMain* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  // A sequence that looped without yielding would never return from the frame step, so a failure
  // here shows up as a hang, not as a failed check.
  StepSeconds(2);
  EXPECT_FALSE(lobby->idleSpeechObj->activeSelf());
}

TEST_F(LobbyTest, ThePanoramaNeverDragsPastItsEdges) {
  SceneMain* lobby = Lobby();
  // Office 2160 wide, view 720: the office may move 2160 / 2 * 0.65 - 360 = 342 either way.
  lobby->DoOnDown({360, 600});
  // The drag is 560 - 360 = 200. The office follows it in full, the character by a fifth and the
  // desk by a tenth, each of these two added to its own resting offset.
  lobby->DoOnDrag({560, 600});
  EXPECT_FLOAT_EQ(lobby->officeTrans->anchoredPosition.x, 200);
  EXPECT_FLOAT_EQ(lobby->charTrans->anchoredPosition.x, 0.2f * 200 + lobby->charVec.x);
  EXPECT_FLOAT_EQ(lobby->deskTrans->anchoredPosition.x, 0.1f * 200 + lobby->deskVec.x);
  lobby->DoOnDrag({720, 600});  // 360: past the edge, nothing moves
  EXPECT_FLOAT_EQ(lobby->officeTrans->anchoredPosition.x, 200);
  // The offset is taken from the point of the press, 20 - 360 = -340, not from the last drag
  // position. The refused drag before it therefore leaves nothing to undo.
  lobby->DoOnDrag({20, 600});  // -340: inside on the other side
  EXPECT_FLOAT_EQ(lobby->officeTrans->anchoredPosition.x, -340);
}

TEST_F(LobbyTest, TwoQuickTapsMoveOnlyOnce) {
  SceneMain* lobby = Lobby();
  lobby->DoOnClickCall();
  // No frame runs between the two taps, so the second arrives while the first move is still
  // pending and must be dropped.
  lobby->DoOnClickMainStory();
  EXPECT_EQ(Settled(), StateID::Call);
  // The lobby has to be on top of the stack, since that is where the back step below returns to.
  EXPECT_EQ(sm->stackState.back()->ID, StateID::Main);
  sm->BackState();
  EXPECT_EQ(Settled(), StateID::Main);
}

TEST_F(LobbyTest, EveryNavigationButtonReachesItsScreen) {
  struct Case {
    void (SceneMain::*tap)();
    StateID target;
  };
  const Case cases[] = {
      {&SceneMain::DoOnClickMainStory, StateID::StoryMainStage},
      {&SceneMain::DoOnClickSideStory, StateID::StorySubStage},
      {&SceneMain::DoOnClickManagement, StateID::ShoppingMall},
      {&SceneMain::DoOnClickGacha, StateID::Gacha},
      {&SceneMain::DoOnClickFittingRoom, StateID::Fitting},
      {&SceneMain::DoOnClickSNS, StateID::SNSProfile},
      {&SceneMain::DoOnClickCall, StateID::Call},
      {&SceneMain::DoOnClickStore, StateID::Store},
  };
  SceneMain* lobby = Lobby();
  for (const Case& c : cases) {
    ASSERT_NE(lobby, nullptr);
    (lobby->*c.tap)();
    EXPECT_EQ(Settled(), c.target) << ToString(c.target);
    sm->BackState();  // the back key returns to the lobby, a new one
    EXPECT_EQ(Settled(), StateID::Main) << "back from " << ToString(c.target);
    // Coming back builds a new lobby, so the old pointer must not be used for the next tap. The
    // cast gives null if another screen is current, which the assertion at the top of the loop
    // catches.
    lobby = dynamic_cast<SceneMain*>(sm->GetCurrentSceneScript());
  }
}

TEST_F(LobbyTest, EachUtilityButtonOpensItsPopup) {
  SceneMain* lobby = Lobby();
  struct Case {
    void (SceneMain::*tap)();
    const char* popup;
  };
  const Case cases[] = {
      {&SceneMain::DoOnClickSettings, "SettingsPopup"},     {&SceneMain::DoOnClickPost, "PostPopup"},
      {&SceneMain::DoOnClickSettlement, "TimeRewardPopup"}, {&SceneMain::DoOnClickAd, "SliderADPopup"},
      {&SceneMain::DoOnClickOfferwall, "OfferwallPopup"},   {&SceneMain::DoOnClickReview, "SliderReviewPopup"},
      {&SceneMain::DoOnClickTutorial, "TutorialPopup"},     {&SceneMain::DoOnClickEventButton, "GoodsEventPopup"},
  };
  for (const Case& c : cases) {
    (lobby->*c.tap)();
    StepSeconds(0.5f);
    // This has to stop the test on failure, because the next line reads the last element of the
    // popup stack. A count of one also shows that the previous popup is gone.
    ASSERT_EQ(ui->GetActivePopupCount(), 1) << c.popup;
    EXPECT_EQ(ui->stackPopup.back()->gameObject()->name(), c.popup);
    ui->CloseAllPopup();
    Step();
  }
  EXPECT_FALSE(dm->IsNoticeDailyRedDot("offerwall_ad")) << "the offerwall button acknowledges its daily dot";
  // Popups open over the lobby without changing state, which is why one pointer serves the whole
  // loop.
  EXPECT_EQ(sm->GetCurrentStateID(), StateID::Main);
}

TEST_F(LobbyTest, AShopLevelRewardWaitingOpensItsMailOnArrival) {
  // The flag must be up before the lobby is entered, as the mail is opened on arrival without any
  // tap.
  dm->userData->isShoppingMallRewardLvUp = true;
  Lobby();
  Step(30);
  ASSERT_EQ(ui->GetActivePopupCount(), 1);
  EXPECT_EQ(ui->stackPopup.back()->gameObject()->name(), "LvUpMailPopup");
}

TEST_F(LobbyTest, HintTagsFadeAndTheDeveloperPanelStaysHidden) {
  SceneMain* lobby = Lobby();
  EXPECT_FALSE(lobby->cheatGroupObj->activeSelf());
  // The tags are still almost opaque after the three seconds of entering; eight seconds later they
  // have faded out completely.
  EXPECT_GT(lobby->tagCanvasGroup->alpha, 0.9f);
  StepSeconds(8);
  EXPECT_LE(lobby->tagCanvasGroup->alpha, 0.f);
  EXPECT_TRUE(lobby->eventBannerObj->activeSelf());
  EXPECT_EQ(lobby->eventBannerTermText->text, "이벤트 12/31까지");
}

}  // namespace
}  // namespace hemline::test
