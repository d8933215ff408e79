// The screen flow over a base scene and fifteen placeholder screens (a fixture
// that keeps to what the state machine needs): the back stack and transition
// rules, the per-state arguments and the loading cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game/game_root.h"
#include "common/net_ui.h"
#include "frame/frame_services.h"
#include "frame/scene.h"
#include "frame/state_manager.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup.h"

namespace hemline {
namespace {

// Drives the state machine through GotoState, SelectLoadScene, GotoNavi and the back key, and
// checks the current state, the stack below it and what each state kept of its arguments. Nothing
// moves by itself: time passes only when a test steps the engine, a sixtieth of a second per
// frame, so a test can act in the middle of a fade or let a move finish with Settle. A move may
// first fade a cover in, then loads the scene and enters the state, and further moves are dropped
// until it is over. The services are replaced by a recorder that writes into the fixture's fields.
constexpr float kDt = 1.f / 60.f;
using S = StateID;

// The fixture hands its ownership to FrameServices, so results go through pointers to fixture
// members, which the tests can still read. All three pointers must be set before the first screen
// can use them.
struct RecordingServices : FrameServices {
  std::vector<std::string>* music = nullptr;
  int* saves = nullptr;
  std::vector<int>* hero1Wear = nullptr;
  void PlayBGM(const std::string& name) override { music->push_back(name); }
  std::vector<int> HeroCharacterIds() override { return {1}; }
  // Reads the list anew on each call, so a test can change what the character wears while the
  // fitting room is open.
  std::vector<int> GetCharacterEquipWearList(int) override { return *hero1Wear; }
  void SaveUserData() override { ++*saves; }
  // Only 3005 exists. NavigationCodes relies on this: 3005 leads to tab 2 with the item chosen,
  // while any other non-zero id takes the path of an unknown row.
  bool FindShopContents(int id, ShopContents& out) override {
    if (id != 3005) return false;
    out = {3, 3005};
    return true;
  }
  // The two rows cover both kinds of wear: 10101 opens the fitting room on its own tab, 4, while
  // 19001, with the flag set, opens it on tab 0 although its last value is 7.
  bool FindWear(int id, Wear& out) override {
    if (id == 10101) out = {1, false, 4};
    else if (id == 19001) out = {2, true, 7};
    else return false;
    return true;
  }
};

class FlowTest : public ::testing::Test {
 public:
  // The recorder is installed after both managers are made and before the base scene loads, so the
  // first screen already runs against it. Settling here means that each test starts on the logo
  // with no move under way.
  void SetUp() override {
    Preferences::SetCurrent(Preferences::InMemory());
    auto services = std::make_unique<RecordingServices>();
    services->music = &music;
    services->saves = &saves;
    services->hero1Wear = &hero1Wear;
    // No renderer is passed; these tests look at state, not at pixels.
    engine = std::make_unique<Engine>(EngineOptions{HEMLINE_SOURCE_DIR "/tests/frame/fixtures", false});
    // The fixture's small UI and the state machine, made by the game's root.
    root = std::make_unique<GameRoot>(*engine);
    std::string error;
    ASSERT_NE(root->MakeUIManager(error), nullptr) << error;
    sm = root->MakeStateManager(error);
    ASSERT_NE(sm, nullptr) << error;
    FrameServices::SetCurrent(std::move(services));
    ASSERT_TRUE(root->LoadBaseScene(error)) << error;
    Settle();
    ASSERT_EQ(sm->GetCurrentStateID(), S::Logo);
  }
  void TearDown() override {
    // The root holds on to the engine and goes first; the shared services are cleared last so that
    // nothing leaks into the next test.
    root.reset();
    engine.reset();
    FrameServices::SetCurrent(nullptr);
    NetUi::SetCurrent(nullptr);
    Preferences::SetCurrent(nullptr);
  }
  // Long enough for a cover fade-in, the loads and the fade-out.
  void Settle(int frames = 200) {
    // 200 frames are about 3.3 seconds. Tests that must catch a move halfway pass a smaller count
    // or step the engine themselves.
    for (int i = 0; i < frames; ++i) engine->Step(kDt);
  }
  // Lists the stack from bottom to top; the last id is where back leads. The current state is
  // normally not in it.
  std::vector<S> Stack() const {
    std::vector<S> ids;
    for (State* s : sm->stackState) ids.push_back(s->ID);
    return ids;
  }
  // Press and release fall into separate frames, so the press is seen as one before it ends. The
  // wait afterwards lets the move finish, so a second Back is not dropped as a request during a
  // transition.
  void Back() {
    engine->QueueInput(InputEvent::KeyPress(KeyBack));
    engine->Step(kDt);
    engine->QueueInput(InputEvent::KeyRelease(KeyBack));
    Settle();
  }
  // The cast is unchecked: T has to be the class registered under the id.
  template <class T>
  T* StateAs(S id) {
    return static_cast<T*>(sm->GetState(id));
  }

  std::unique_ptr<Engine> engine;
  std::unique_ptr<GameRoot> root;
  // Set from the pointer MakeStateManager returns and not deleted by the fixture; it is of no use
  // once root is reset.
  StateManager* sm = nullptr;
  std::vector<std::string> music;
  int saves = 0;
  std::vector<int> hero1Wear{10101, 10201};
};

// The rows form one continuous walk: each starts from the state and stack that the row before left
// behind. Inserting, removing or reordering a row therefore changes what the later ones must
// expect.
TEST_F(FlowTest, BackStackFollowsTheMoveTable) {
  struct Move {
    const char* what;
    std::function<void(FlowTest&)> act;
    S current;
    std::vector<S> stack;
  };
  const Move moves[] = {
      {"logo to title, not undoable", [](FlowTest& t) { t.sm->SelectLoadScene(S::Title, true, {}); }, S::Title, {}},
      {"title to lobby", [](FlowTest& t) { t.sm->SelectLoadScene(S::Main, true, {}); }, S::Main, {}},
      {"back in the lobby after the title does nothing", [](FlowTest& t) { t.Back(); }, S::Main, {}},
      {"lobby to stages",
       [](FlowTest& t) { t.sm->GotoState(S::StoryMainStage, false, {}); },
       S::StoryMainStage,
       {S::Main}},
      {"stages to story",
       [](FlowTest& t) { t.sm->GotoState(S::Story, false, {std::string("mainstory_1")}); },
       S::Story,
       {S::Main, S::StoryMainStage}},
      {"back from the story lands on the stages", [](FlowTest& t) { t.Back(); }, S::StoryMainStage, {S::Main}},
      {"back from the stages lands in the lobby", [](FlowTest& t) { t.Back(); }, S::Main, {}},
      {"lobby to gacha", [](FlowTest& t) { t.sm->GotoState(S::Gacha, false, {1}); }, S::Gacha, {S::Main}},
      {"draw",
       [](FlowTest& t) {
         t.sm->GotoState(S::Gacha_Get, false, {1, true});
       },
       S::Gacha_Get,
       {S::Main, S::Gacha}},
      {"draw again: never stacked",
       [](FlowTest& t) { t.sm->GotoState(S::Gacha_Get, false, {1}); },
       S::Gacha_Get,
       {S::Main, S::Gacha}},
      {"back from the draw", [](FlowTest& t) { t.Back(); }, S::Gacha, {S::Main}},
      {"gacha to store",
       [](FlowTest& t) {
         t.sm->GotoState(S::Store, false, {2, 7});
       },
       S::Store,
       {S::Main, S::Gacha}},
      {"store to the lobby: the lobby is not on top, so it stays below",
       [](FlowTest& t) { t.sm->GotoState(S::Main, false, {}); },
       S::Main,
       {S::Main, S::Gacha, S::Store}},
      {"lobby to gacha: the lobby is on the stack already and not pushed again",
       [](FlowTest& t) { t.sm->GotoState(S::Gacha, false, {}); },
       S::Gacha,
       {S::Main, S::Gacha, S::Store}},
      {"entering the state on top pops it",
       [](FlowTest& t) { t.sm->GotoState(S::Store, false, {}); },
       S::Store,
       {S::Main, S::Gacha}},
      {"a cleared move empties the stack", [](FlowTest& t) { t.sm->GotoState(S::Call, true, {}); }, S::Call, {}},
      {"the current state on top is skipped by back",
       [](FlowTest& t) {
         // Puts the current state, Call, on top of its own stack by hand. Going back to it would
         // lead nowhere, so back drops that entry and enters Store, which leaves the stack empty.
         t.sm->stackState = {t.sm->GetState(S::Store), t.sm->GetState(S::Call)};
         t.Back();
       },
       S::Store,
       {}},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    m.act(*this);
    Settle();
    EXPECT_EQ(sm->GetCurrentStateID(), m.current);
    EXPECT_EQ(Stack(), m.stack);
    // Besides the right state, a finished move must leave no loading flag, a scene script whose
    // object carries the state's scene name, and a state marked as entered.
    EXPECT_FALSE(sm->IsSceneLoading());
    ASSERT_NE(sm->GetCurrentSceneScript(), nullptr);
    EXPECT_EQ(sm->GetCurrentSceneScript()->gameObject()->name(), sm->currentState->sceneData.sceneName);
    EXPECT_TRUE(sm->currentState->isEnter);
  }
}

// Tries a second move at three stages of the first one: in the same frame, half a second into the
// fade, and during the load. None may replace the target or add to the stack.
TEST_F(FlowTest, RequestsDuringATransitionAreDropped) {
  sm->SelectLoadScene(S::Main, true, {});
  Settle();
  sm->GotoState(S::Store, false, {});
  sm->GotoState(S::Call, false, {});  // same frame, cover fading in
  Settle(30);
  sm->GotoState(S::Call, false, {});  // still fading in
  // Steps until loading begins instead of counting frames, so the test does not depend on the
  // exact length of the fade. The assert after it makes sure the stage was really reached.
  for (int i = 0; i < 100 && !sm->IsSceneLoading(); ++i) engine->Step(kDt);
  ASSERT_TRUE(sm->IsSceneLoading());
  sm->GotoState(S::Call, false, {});  // loading
  // The key is pressed while loading, and the wait inside Back also lets the store's own move
  // finish before the checks.
  Back();
  EXPECT_EQ(sm->GetCurrentStateID(), S::Store);
  EXPECT_EQ(Stack(), std::vector<S>{S::Main});
}

// Main -> Store -> Call, then a tap toward the gacha some time after the call
// screen appears and a back key some time after that tap (a negative time is
// before it). Moves are serial: the back is taken only once the gacha's own
// cover has gone, and no timing may lose a back-stack entry.
TEST_F(FlowTest, TapAndBackAcrossOverlappingFadesKeepTheStack) {
  // Times become frames by rounding to the nearest. With a tap at 0.6 s and back 0.45 s later, the
  // tap falls on frame 36 and the key on 36 + 27 = 63; with back at -0.3 s the key falls on frame
  // 18, before the tap.
  struct Case {
    float tapAt;      // seconds after the call screen was entered
    float backAfter;  // seconds after the tap
    bool backTaken;
  } cases[] = {
      {0.0f, 0.0f, false},  {0.0f, 0.5f, false}, {0.3f, 0.8f, false},  {0.6f, 0.45f, false},
      {0.6f, 0.6f, false},  {0.9f, 0.2f, false}, {0.6f, 1.05f, false}, {0.6f, 1.9f, false},
      {0.6f, -0.3f, false}, {1.2f, 0.5f, false}, {0.6f, 2.6f, true},   {1.2f, 3.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tap at " << c.tapAt << " s, back " << c.backAfter << " s after it");
    sm->SelectLoadScene(S::Title, true, {});
    Settle();
    sm->SelectLoadScene(S::Main, true, {});
    Settle();
    sm->GotoState(S::Store, false, {});
    Settle();
    sm->GotoState(S::Call, false, {});
    // Stops at the frame in which the call screen is entered, at most 5 seconds on. Settle would
    // be wrong here, since the cases need the cover's fade-out still running at frame 0.
    for (int i = 0; i < 300 && !(sm->GetCurrentStateID() == S::Call && sm->currentState->isEnter); ++i)
      engine->Step(kDt);
    ASSERT_EQ(Stack(), (std::vector<S>{S::Main, S::Store}));
    const int tapFrame = static_cast<int>(c.tapAt * 60 + 0.5f);
    const int backFrame = tapFrame + static_cast<int>(c.backAfter * 60 + (c.backAfter < 0 ? -0.5f : 0.5f));
    // Runs one frame past the later of the two events so that the key is also released: with the
    // key on frame 63, the release goes in on frame 64.
    for (int frame = 0; frame <= std::max(tapFrame, backFrame) + 1; ++frame) {
      // The move is requested before the key is queued, so when both fall on the same frame the
      // tap wins, as the first case expects.
      if (frame == tapFrame) sm->GotoState(S::Gacha, false, {});
      if (frame == backFrame) engine->QueueInput(InputEvent::KeyPress(KeyBack));
      if (frame == backFrame + 1) engine->QueueInput(InputEvent::KeyRelease(KeyBack));
      engine->Step(kDt);
    }
    Settle(300);
    // A back that was taken left the gacha again and used up the Call entry. One that was dropped
    // leaves the gacha current, with Call stacked below it.
    if (c.backTaken) {
      EXPECT_EQ(sm->GetCurrentStateID(), S::Call);
      EXPECT_EQ(Stack(), (std::vector<S>{S::Main, S::Store}));
    } else {
      EXPECT_EQ(sm->GetCurrentStateID(), S::Gacha);
      EXPECT_EQ(Stack(), (std::vector<S>{S::Main, S::Store, S::Call}));
    }
    EXPECT_FALSE(sm->_isNoStack);
    EXPECT_FALSE(sm->isBlockBack);
    EXPECT_FALSE(UIManager::Instance()->loadingCanvasGroup->gameObject()->activeSelf());
    // The stack still leads home, one screen at a time.
    std::vector<S> path;
    // Ends only because each Back takes an entry off the stack. After a dropped back the path is
    // Call, Store, Main; after a taken one it is Store, Main.
    while (!sm->stackState.empty()) {
      Back();
      path.push_back(sm->GetCurrentStateID());
    }
    EXPECT_EQ(path.back(), S::Main);
  }
}

// A move the state machine drops (one is under way) leaves nothing behind: the
// next ordinary move still stacks the screen it leaves.
TEST_F(FlowTest, ADroppedNotUndoableMoveLeavesTheNextMoveStacking) {
  sm->SelectLoadScene(S::Main, true, {});
  Settle();
  sm->GotoState(S::Store, false, {});
  sm->SelectLoadScene(S::Title, false, {});  // dropped: the store's move is fading in
  Settle();
  EXPECT_FALSE(sm->_isNoStack);
  sm->GotoState(S::Call, false, {});
  Settle();
  // Had the dropped move left its no-stack mark set, the store would be missing here and back from
  // the call screen would skip it.
  EXPECT_EQ(Stack(), (std::vector<S>{S::Main, S::Store}));
}

TEST_F(FlowTest, CoverFadesInFirstExceptForFourScreens) {
  sm->SelectLoadScene(S::Main, true, {});
  Settle();
  struct Case {
    S target;
    bool cover;
  };
  // The order mixes both kinds of target, so a cover left over from one move would disturb the
  // next. Each target differs from the state before it, without which the check after one frame
  // would prove nothing.
  for (Case c : {Case{S::SNSPost, false}, Case{S::Store, true}, Case{S::Gacha_Get, false}, Case{S::Call, true},
                 Case{S::Title, false}, Case{S::Logo, false}}) {
    SCOPED_TRACE(static_cast<int>(c.target));
    sm->GotoState(c.target, false, {});
    engine->Step(kDt);
    // Without the cover the old state is left at once; with it, after about a second.
    EXPECT_EQ(sm->GetCurrentStateID() == c.target, !c.cover);
    // Together with the step above this makes 56 frames, about 0.93 seconds, so a covered move is
    // still fading in and the old state is still current.
    Settle(55);
    EXPECT_EQ(sm->GetCurrentStateID() == c.target, !c.cover);
    Settle();
    EXPECT_EQ(sm->GetCurrentStateID(), c.target);
    EXPECT_FALSE(sm->isBlockBack);
    EXPECT_FALSE(UIManager::Instance()->loadingCanvasGroup->gameObject()->activeSelf());
  }
}

// Adds nothing, so the closing seen below is UIPopup's own.
class TestPopup : public UIPopup {};

TEST_F(FlowTest, BackClosesThePopupFirstEvenWhenBlocked) {
  sm->SelectLoadScene(S::Main, true, {});
  Settle();
  sm->GotoState(S::Store, false, {});
  Settle();
  UIManager* ui = UIManager::Instance();
  // Places the popup under popupTrans, where the manager's own popups hang. The flag given to Open
  // decides whether the back key may close it.
  auto open = [&](bool closable) {
    GameObject* o = GameObject::Create("Popup", ui->popupTrans);
    auto* p = o->AddComponent<TestPopup>();
    p->Open(closable);
    return p;
  };
  open(true);
  open(true);
  // The block concerns the state machine alone. The next two backs still close one popup each, and
  // only the third, with no popup left, meets the block.
  sm->BlockBack(true);
  Back();
  EXPECT_EQ(ui->GetActivePopupCount(), 1);
  EXPECT_EQ(sm->GetCurrentStateID(), S::Store);
  Back();
  EXPECT_EQ(ui->GetActivePopupCount(), 0);
  Back();  // blocked: nothing
  EXPECT_EQ(sm->GetCurrentStateID(), S::Store);
  sm->BlockBack(false);
  open(false);
  Back();  // a popup that may not close swallows the key
  EXPECT_EQ(ui->GetActivePopupCount(), 1);
  EXPECT_EQ(sm->GetCurrentStateID(), S::Store);
  // Removes even the popup that refuses the back key; after that the key reaches the state machine
  // again.
  ui->CloseAllPopup();
  Back();
  EXPECT_EQ(sm->GetCurrentStateID(), S::Main);
}

TEST_F(FlowTest, BackMovesPassNoArgumentsAndStatesFallBack) {
  // The stored values differ from the arguments passed below, for example character 3 against 4
  // for the call screen, so each check can tell which source a state used.
  Preferences::Current().SetInt("callCharId", 3);
  Preferences::Current().SetInt("FittingCharPref", 2);
  Preferences::Current().SetInt("FittingTabPref", 5);
  sm->SelectLoadScene(S::Main, true, {});
  Settle();
  sm->GotoState(S::Store, false, {2, 77});
  Settle();
  EXPECT_EQ(StateAs<StateStore>(S::Store)->_tabId, 2);
  sm->GotoState(S::Call, false, {4});
  Settle();
  EXPECT_EQ(StateAs<StateCall>(S::Call)->charId, 4);
  sm->GotoState(S::Fitting, false, {1, 2, 10101});
  Settle();
  sm->GotoState(S::SNSPost, false, {3, 42});
  Settle();
  EXPECT_EQ(StateAs<StateSNSPost>(S::SNSPost)->moveSNSId, 42);
  sm->GotoState(S::Gacha, false, {});
  Settle();
  sm->GotoState(S::SNSPost, false, {});  // kept character, no post
  Settle();
  EXPECT_EQ(StateAs<StateSNSPost>(S::SNSPost)->charId, 3);
  EXPECT_EQ(StateAs<StateSNSPost>(S::SNSPost)->moveSNSId, -1);
  Back();  // to the gacha
  Back();  // to the fitting room: the stored character and tab
  ASSERT_EQ(sm->GetCurrentStateID(), S::Fitting);
  EXPECT_EQ(StateAs<StateFittingRoom>(S::Fitting)->charId, 2);
  EXPECT_EQ(StateAs<StateFittingRoom>(S::Fitting)->tabId, 5);
  EXPECT_EQ(StateAs<StateFittingRoom>(S::Fitting)->wearId, 0);
  Back();  // to the call list: the stored character
  ASSERT_EQ(sm->GetCurrentStateID(), S::Call);
  EXPECT_EQ(StateAs<StateCall>(S::Call)->charId, 3);
  Back();  // to the store: tab 0, no item
  ASSERT_EQ(sm->GetCurrentStateID(), S::Store);
  EXPECT_EQ(StateAs<StateStore>(S::Store)->_tabId, 0);
  // The item 77 passed on the first visit must be gone: states live on between visits, and one
  // entered by back has to reset what it was given earlier.
  EXPECT_EQ(StateAs<StateStore>(S::Store)->_shopId, 0);

  sm->GotoState(S::Gacha_Get, false, {3, true});
  Settle();
  EXPECT_TRUE(StateAs<StateGachaGet>(S::Gacha_Get)->isAd);
  // The same state is entered again without its second argument, so the true from the draw before
  // must not remain.
  sm->GotoState(S::Gacha_Get, false, {3});
  Settle();
  EXPECT_FALSE(StateAs<StateGachaGet>(S::Gacha_Get)->isAd);
}

TEST_F(FlowTest, TheEndingScreenKeepsBackBlockedUntilItLeavesByItself) {
  sm->SelectLoadScene(S::Main, true, {});
  Settle();
  sm->GotoState(S::StoryMainStage, false, {});
  Settle();
  sm->GotoState(S::StoryEnding, false, {});
  Settle();
  // Entering the ending sets the block, so an ordinary back does nothing. ForceBackState passes
  // it, and leaving must lift it, or the next screen would be stuck.
  EXPECT_TRUE(sm->isBlockBack);
  Back();
  EXPECT_EQ(sm->GetCurrentStateID(), S::StoryEnding);
  // The screen's own popup leaves through ForceBackState.
  sm->ForceBackState();
  Settle();
  EXPECT_EQ(sm->GetCurrentStateID(), S::StoryMainStage);
  EXPECT_FALSE(sm->isBlockBack);
  EXPECT_EQ(Stack(), std::vector<S>{S::Main});
}

TEST_F(FlowTest, MusicTimeScaleAndFittingRoomSave) {
  sm->SelectLoadScene(S::Main, true, {});
  Settle();
  // Drops what the lobby played, so the list holds only what the following moves start.
  music.clear();
  sm->GotoState(S::StoryEnding, false, {});
  Settle();
  sm->GotoState(S::Logo, false, {});
  Settle();
  EXPECT_TRUE(music.empty());  // the logo and the ending keep what plays
  sm->GotoState(S::Gacha, false, {});
  Settle();
  EXPECT_EQ(music, std::vector<std::string>{"3_gatch1"});

  sm->GotoState(S::Story, false, {std::string("mainstory_2")});
  Settle();
  EXPECT_EQ(StateAs<StateBaseStory>(S::Story)->storyName, "mainstory_2");
  // The speed-up is set during the story and must not outlast it: by the time the fitting room has
  // settled, the scale is 1 again.
  engine->SetTimeScale(3);  // fast-forward
  sm->GotoState(S::Fitting, false, {});
  Settle(400);
  EXPECT_FLOAT_EQ(engine->timeScale(), 1);

  sm->GotoState(S::Gacha, false, {});  // leave without a change
  Settle();
  EXPECT_EQ(saves, 0);
  sm->GotoState(S::Fitting, false, {});
  Settle();
  // Changed while the fitting room is open, so the list on leaving differs from the one on
  // entering: 10201 became 10301. The visit before left with the same list and saved nothing.
  hero1Wear = {10101, 10301};  // one item changed
  sm->GotoState(S::Gacha, false, {});
  Settle();
  EXPECT_EQ(saves, 1);
}

// The rows run one after another without a return to the lobby. That is why the codes that do
// nothing expect the previous row's screen: {3, 1} stays in the store and {9, 1} in the fitting
// room.
TEST_F(FlowTest, NavigationCodes) {
  sm->SelectLoadScene(S::Main, true, {});
  Settle();
  struct Case {
    int main, sub;
    S expected;
    std::function<void(FlowTest&)> check;
  };
  const Case cases[] = {
      {2, 5, S::StoryMainStage,
       [](FlowTest& t) { EXPECT_EQ(t.StateAs<StateStageMain>(S::StoryMainStage)->_stageId, 5); }},
      {3, 0, S::Store, [](FlowTest& t) { EXPECT_EQ(t.StateAs<StateStore>(S::Store)->_tabId, 0); }},
      {3, 3005, S::Store,
       [](FlowTest& t) {
         EXPECT_EQ(t.StateAs<StateStore>(S::Store)->_tabId, 2);
         EXPECT_EQ(t.StateAs<StateStore>(S::Store)->_shopId, 3005);
       }},
      {3, 1, S::Store, nullptr},  // unknown row: stays
      {4, 2, S::StorySubStage, [](FlowTest& t) { EXPECT_EQ(t.StateAs<StateStageSub>(S::StorySubStage)->charId, 2); }},
      {5, 3, S::Call, [](FlowTest& t) { EXPECT_EQ(t.StateAs<StateCall>(S::Call)->charId, 3); }},
      {6, 4, S::SNSProfile, [](FlowTest& t) { EXPECT_EQ(t.StateAs<StateSNSProfile>(S::SNSProfile)->charId, 4); }},
      {7, 0, S::Gacha, nullptr},
      {8, 10101, S::Fitting,
       [](FlowTest& t) {
         auto* f = t.StateAs<StateFittingRoom>(S::Fitting);
         EXPECT_EQ(f->charId, 1);
         EXPECT_EQ(f->tabId, 4);
         EXPECT_EQ(f->wearId, 10101);
       }},
      {8, 19001, S::Fitting, [](FlowTest& t) { EXPECT_EQ(t.StateAs<StateFittingRoom>(S::Fitting)->tabId, 0); }},
      {9, 1, S::Fitting, nullptr},  // unknown code: nothing happens
      {1, 0, S::Main, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.main) + "," + std::to_string(c.sub));
    sm->GotoNavi(c.main, c.sub);
    Settle();
    EXPECT_EQ(sm->GetCurrentStateID(), c.expected);
    if (c.check) c.check(*this);
  }
}

// A touch counts only in the frame it begins, when it is the only finger and no scene is loading.
// The total therefore stays at 1 through the held frame, the two fingers and the last touch.
TEST_F(FlowTest, SingleTouchBeganIsReportedOutsideLoading) {
  int touches = 0;
  sm->touchBeganAct.Add([&] { ++touches; });
  engine->QueueInput(InputEvent::Down({100, 100}));
  engine->Step(kDt);
  engine->Step(kDt);  // held: no new report
  engine->QueueInput(InputEvent::Up({100, 100}));
  engine->QueueInput(InputEvent::Down({100, 100}, 0));
  engine->QueueInput(InputEvent::Down({200, 200}, 1));  // two fingers: none
  engine->Step(kDt);
  EXPECT_EQ(touches, 1);
  engine->QueueInput(InputEvent::Up({100, 100}, 0));
  engine->QueueInput(InputEvent::Up({200, 200}, 1));
  engine->Step(kDt);
  // The title is entered without a cover, so a single frame is enough to be in the loading stage.
  // A covered target would still be fading in at this point.
  sm->GotoState(S::Title, false, {});
  Settle(1);
  ASSERT_TRUE(sm->IsSceneLoading());
  engine->QueueInput(InputEvent::Down({100, 100}));
  engine->Step(kDt);
  EXPECT_EQ(touches, 1);
}

}  // namespace
}  // namespace hemline
