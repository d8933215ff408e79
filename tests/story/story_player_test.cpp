// The story player on the real story screen with small fixture scripts: resume,
// taps and the press rule, auto and fast mode, factor gates, choices and
// branches, the skip button, the ends of episodes, the bubble factory, the
// chat and call overlay, and rows naming things that do not exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/user.h"
#include "platform/core/layout.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/character_spine.h"
#include "story/phone_story.h"
#include "story/scene_story_base.h"
#include "story/speech_bubble.h"
#include "story/story_log.h"
#include "story_fixture.h"
#include "tables/records_characters.h"

namespace hemline {
namespace {

using Cells = std::map<std::string, std::string>;
using Common::Enum::CharacterPosition;

// Opens the real story screen and drives it with short scripts put into the data manager's tables.
// The screen's exit is replaced by a counter, and its trace is split into shown rows and notes, so
// a test can see what the player did without leaving the scene. Waiting is done by running frames
// until a condition holds.
class StoryPlayerTest : public test::StoryLayerTest {
 protected:
  void SetUp() override {
    StoryLayerTest::SetUp();
    if (IsSkipped()) return;
    std::string error;
    LayoutScene* screen = engine->LoadScene("Scene_StoryBase", &error);
    ASSERT_NE(screen, nullptr) << error;
    // The story component may sit on any root object of the scene, so the roots are searched in
    // order and the first match is taken.
    for (GameObject* root : screen->GetRootGameObjects())
      if ((story = root->GetComponent<SceneStoryBase>())) break;
    ASSERT_NE(story, nullptr);
    story->actExit = [this] { ++exits; };
    // A trace with an empty note reports a row being shown. One with text, such as "gate pass",
    // reports a decision.
    story->actTrace = [this](int index, const std::string& note) {
      if (note.empty()) shown.push_back(index);
      else notes.push_back(note);
    };
    Step();
    // The count of missing things is shared by the process, not kept by the screen, so it is
    // cleared to keep earlier misses out of a test's total.
    ResetStoryMissing();
  }

  // A script from rows of cells; every row gets the three stage columns.
  void Script(const std::string& name, std::vector<Cells> rows) {
    nlohmann::json out = nlohmann::json::array();
    for (Cells& row : rows) {
      // Absent columns are filled in. The first letter picks the default: talkType and focus are
      // numbers and get "0", while the three positions get an empty cell.
      for (const char* col : {"left", "center", "right", "talkType", "focus"})
        if (!row.count(col)) row[col] = std::string(col[0] == 't' || col[0] == 'f' ? "0" : "");
      out.push_back(row);
    }
    // The rows go in as JSON text and pass through the table's own loader, so cells are parsed as
    // in a real script. The row count is compared afterwards because a parse error would otherwise
    // show up much later.
    dm->table.dicDownloadTableData[name] = out.dump();
    dm->table.LoadStory(name);
    ASSERT_EQ(dm->table.GetStoryData(name).size(), rows.size()) << dm->table.lastError();
  }
  static Cells Line(const std::string& ment, Cells extra = {}) {
    extra["ment"] = ment;
    return extra;
  }

  // Tests the condition before each frame, so one that already holds costs no time, and once more
  // after the last frame. The default of 30 seconds is 1800 frames of game running, not real time.
  bool StepUntil(const std::function<bool()>& done, float seconds = 30) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // Waits until a row has begun. The index may then already be above 0, since Init resumes at the
  // position saved under the script's name.
  void Open(const std::string& name) {
    story->Init(name);
    ASSERT_TRUE(StepUntil([&] { return story->storyIndex >= 0; }));
  }
  // A row with options waits for a choice, so isSelect also ends the wait. A failed assertion in a
  // helper returns just from the helper; the test itself goes on.
  void WaitReady() {
    ASSERT_TRUE(StepUntil([&] { return story->IsReady() || story->isSelect; })) << "row " << story->storyIndex;
  }
  // A tap on the next button as a player makes it: press, then release.
  void Tap() {
    // The handlers are called directly, with one frame between them. That makes a press of about
    // 0.017 s, far below the 0.2 s from which it counts as long.
    story->nextButton->onPress[0]();
    Step();
    story->nextButton->onRelease[0]();
  }
  void Choose(int option) {
    // isClick is true while the group does not accept a choice yet, so clicking before it clears
    // would be lost.
    ASSERT_TRUE(StepUntil([&] { return story->selectSpeech && !story->selectSpeech->isClick; }));
    story->selectSpeech->Option(option)->GetComponent<Button>()->Click();
  }
  // The tap comes after the row has settled, otherwise it would just finish the typing. The extra
  // frame lets the new row begin its work.
  void Next() {
    WaitReady();
    Tap();
    Step();
  }

  SceneStoryBase* story = nullptr;
  int exits = 0;
  std::vector<int> shown;
  std::vector<std::string> notes;
};

TEST_F(StoryPlayerTest, ResumeAppliesEveryRowPassedAndReopensTheChat) {
  Script("fx_resume",
         {Line("one", {{"bgm", "st_daily"}, {"background", "bg10_2"}, {"left", "1_2"}}),
          Line("two", {{"effect", "8#0"}, {"right", "<2_3"}}),
          Line("chat opens", {{"effect", "4#0"}, {"name", "엄마"}, {"talkType", "85"}}),
          Line("mine", {{"name", "Name"}, {"talkType", "80"}}), Line("theirs", {{"name", "엄마"}, {"talkType", "85"}}),
          Line("closed", {{"effect", "4#9"}, {"left", "1_3"}, {"right", "2"}})});
  // First opening: row 1.
  Open("fx_resume");
  EXPECT_EQ(story->storyIndex, 0);

  // Reopened after row 5 had completed: row 5 again, with what rows 1-4 set up.
  Common::Pref::Set("fx_resume_idx", 4);
  // The saved position is zero-based, so 4 is the fifth row. Rows 1 to 4 are not played again, but
  // their lasting effects have to be in place.
  Open("fx_resume");
  WaitReady();
  EXPECT_EQ(story->storyIndex, 4);
  // The music is named by row 1 alone. It is carried forward into the current row's data, and the
  // check on playing audio below shows that it was started too.
  EXPECT_EQ(story->currentStoryData->bgm, "st_daily");
  EXPECT_EQ(story->bgName, "bg10_2");
  EXPECT_TRUE(story->sephiaObj->activeSelf());
  EXPECT_EQ(story->sephiaGroup->alpha, 1.f);
  EXPECT_EQ(story->storyType, Common::Enum::StoryType::Talk);
  ASSERT_EQ(story->phoneStory->talkList.size(), 3u) << "rows 3 and 4 restored, row 5 added";
  EXPECT_EQ(story->phoneStory->talkList[1]->mentText->text, "mine");
  EXPECT_FALSE(rm->FindPlayingAudios(TYPE_AUDIO::BGM).empty());

  // The chat closes on row 6; its characters stand.
  Next();
  WaitReady();
  EXPECT_TRUE(story->phoneStory->talkList.empty());
  ASSERT_TRUE(story->dicCharPos[CharacterPosition::Left]);
  EXPECT_EQ(story->dicCharPos[CharacterPosition::Left]->characterFace, "3");
  EXPECT_TRUE(story->CharacterOf(1)->IsActive());
  EXPECT_TRUE(story->CharacterOf(2)->IsActive());
  // Index 5 is the sixth row, saved once it has completed and not when the player taps on.
  EXPECT_EQ(Common::Pref::GetInt("fx_resume_idx", -1), 5) << "the completed row is saved";
}

TEST_F(StoryPlayerTest, TapsFinishARowThenAdvanceAndALongPressDoesNot) {
  Script("fx_taps",
         {Line("하나 둘 셋 넷 다섯 여섯 일곱 여덟 아홉 열 열하나 열둘 열셋 열넷 열다섯"), Line("two"), Line("three")});
  Open("fx_taps");
  // Twenty frames are a third of a second, too short for this long line to be typed out, so the
  // row is still in progress when the tap comes.
  Step(20);
  ASSERT_TRUE(story->isProgress);
  // The first tap completes the text but does not leave the row. The second falls in the same
  // row's completion and must not be stored up as an advance.
  Tap();  // finishes the row's typing at once
  EXPECT_TRUE(story->isPieceSkip);
  Tap();  // ignored while the row completes
  EXPECT_EQ(story->storyIndex, 0);
  WaitReady();
  EXPECT_FALSE(story->speech->IsTyping());
  Tap();
  EXPECT_EQ(story->storyIndex, 1);

  WaitReady();
  story->nextButton->onPress[0]();
  // Thirteen frames are about 0.217 s, just over the limit of a long press, so the release that
  // follows does nothing.
  Step(13);  // held for more than 0.2 s
  story->nextButton->onRelease[0]();
  EXPECT_EQ(story->storyIndex, 1) << "a long press does not advance";
  story->nextButton->onPress[0]();
  // A cancel forgets the press, so the release coming after it finds nothing to complete. The next
  // ordinary tap must still work.
  story->nextButton->onCancel[0]();  // the pointer left the button
  story->nextButton->onRelease[0]();
  EXPECT_EQ(story->storyIndex, 1) << "a cancelled press does not advance";
  Tap();
  EXPECT_EQ(story->storyIndex, 2);
}

TEST_F(StoryPlayerTest, AutoStopsAtAChoiceAndTheLastRowAndFastModeHalvesThePause) {
  Script("fx_auto", {Line("one"), Line("two"), Line("three"), Line("four"), Line("a|b"), Line("after"), Line("last")});
  Open("fx_auto");
  WaitReady();
  // Frames from a row's end to the next row's start, in auto (1) and fast auto (2).
  std::map<int, int> pause;
  // Rows one to four are used up here: auto is timed from row 0 to 1, the pause from 1 to 2 is let
  // pass, and fast auto is timed from 2 to 3. The choice at index 4 comes after that.
  for (int mode : {1, 2}) {
    while (story->isAuto != mode) story->DoOnClickAuto();
    if (mode == 2) {  // the pause already running keeps its speed: measure the next one
      const int now = story->storyIndex;
      ASSERT_TRUE(StepUntil([&] { return story->storyIndex != now; }));
      WaitReady();
    }
    const int from = story->storyIndex;
    int frames = 0;
    // The limit of 600 frames keeps a stuck auto mode from hanging the test; the count would then
    // miss the expected range.
    while (story->storyIndex == from && frames < 600) {
      Step();
      ++frames;
    }
    pause[mode] = frames;
    WaitReady();
  }
  // Sixty frames are a pause of one second and thirty are half of it. The margin of three frames
  // covers the ones spent on noticing the end of the row.
  EXPECT_NEAR(pause[1], 60, 3);
  EXPECT_NEAR(pause[2], 30, 3);
  ASSERT_TRUE(StepUntil([&] { return story->isSelect; }));
  EXPECT_EQ(story->isAuto, 0) << "a choice stops auto";
  // Fast mode speeds up the engine's time, so stopping auto has to restore the scale too, or
  // everything afterwards would run too fast.
  EXPECT_EQ(engine->timeScale(), 1.f);
  Choose(1);
  WaitReady();
  story->DoOnClickAuto();
  ASSERT_TRUE(StepUntil([&] { return story->isAuto == 0; }, 20));
  EXPECT_EQ(story->storyIndex, 6) << "auto stops on the last row";
  // Three seconds are several times the normal pause, enough for an automatic exit to show itself.
  StepSeconds(3);
  EXPECT_EQ(exits, 0) << "auto never ends a story by itself";
}

TEST_F(StoryPlayerTest, FactorGatesPlayTheGatedRowsOrJumpPastThemWithTheToast) {
  // owned decides whether the player meets the gate's demand, after is the index reached from the
  // gate row, and note is the trace text expected last.
  struct Case {
    bool owned;
    int after;  // position shown after the gate row
    const char* note;
  };
  for (const Case& c : {Case{true, 2, "gate pass"}, Case{false, 3, "gate fail"}}) {
    // Replacing the user data removes the charm item given in the round before, so the second case
    // really fails the gate.
    dm->SetUserData(nlohmann::json::object());
    if (c.owned) dm->GetWear(21001, 1);  // character 2's charm is now 10
    // The gate asks for 10 points with character 2, and the malformed second demand must not block
    // it. Passing continues to row 2; failing takes the departure "101#out" to its arrival
    // "102#out" at row 3.
    Script("fx_gate", {Line("before"), Line("gate", {{"point", "2#10|junk"}, {"effect", "101#out"}}), Line("inside"),
                       Line("after", {{"effect", "102#out"}}), Line("end")});
    notes.clear();
    // Both cases use the same script name, so the position saved by the first would otherwise make
    // the second resume behind the gate.
    Common::Pref::Delete("fx_gate_idx");
    Open("fx_gate");
    Next();
    WaitReady();
    EXPECT_EQ(story->storyIndex, 1);
    Next();
    WaitReady();
    EXPECT_EQ(story->storyIndex, c.after) << c.note;
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), c.note);
    // A passed gate is counted in the same tally as a choice, while a failed one leaves it at 0.
    EXPECT_EQ(dm->GetStorySelectCount("fx_gate"), c.owned ? 1 : 0);
    Next();
    WaitReady();
  }
}

TEST_F(StoryPlayerTest, OptionKLeadsToTheArrivalOfTheKthDeparture) {
  // The arrivals stand in the order b, a, c, so an option that merely moved on by its own number
  // would land on the wrong row. Option 0 goes to row 2, option 1 to row 1 and option 2 to row 3.
  Script("fx_branch", {Line("x|y|z", {{"effect", "101#a|101#b|101#c"}}), Line("B", {{"effect", "102#b"}}),
                       Line("A", {{"effect", "102#a"}}), Line("C", {{"effect", "102#c"}})});
  for (auto [option, arrival] : std::vector<std::pair<int, int>>{{0, 2}, {1, 1}, {2, 3}}) {
    Common::Pref::Delete("fx_branch_idx");
    Open("fx_branch");
    ASSERT_TRUE(StepUntil([&] { return story->selectSpeech != nullptr; }));
    SelectSpeech* group = story->selectSpeech;
    // A group ignores clicks right after it appears, so that a tap meant for the previous row does
    // not choose by accident. selectIdx stays at -1 to show that nothing was taken.
    group->Option(option)->GetComponent<Button>()->Click();  // within the first half second: refused
    EXPECT_EQ(story->selectIdx, -1);
    Choose(option);
    EXPECT_EQ(story->storyIndex, arrival) << "option " << option;
  }
  EXPECT_EQ(dm->GetStorySelectCount("fx_branch"), 3);
}

TEST_F(StoryPlayerTest, AChoiceIsTakenOnceWhateverIsTapped) {
  Script("fx_once", {Line("p|q", {{"effect", "101#p|101#q"}}), Line("P", {{"effect", "102#p"}}),
                     Line("Q", {{"effect", "102#q"}})});
  Open("fx_once");
  ASSERT_TRUE(StepUntil([&] { return story->selectSpeech && !story->selectSpeech->isClick; }));
  SelectSpeech* group = story->selectSpeech;
  // Both calls happen within one frame, before the group can be removed, so the group itself has
  // to ignore the second. Option 1 leads to row 2, and the tally must rise by one.
  group->DoOnClickSpeech(1);
  group->DoOnClickSpeech(0);  // a double tap reaches the group before it goes
  Step();
  EXPECT_EQ(story->storyIndex, 2);
  EXPECT_EQ(dm->GetStorySelectCount("fx_once"), 1);
}

TEST_F(StoryPlayerTest, TheMenuBarHiddenByAChoiceComesBackAfterIt) {
  Script("menu_bar", {Line("Hello"), Line("p|q", {{"effect", "101#p|101#q"}}), Line("P", {{"effect", "102#p"}}),
                      Line("Q", {{"effect", "102#q"}})});
  Open("menu_bar");
  WaitReady();
  // The bar is opened by the player before the choice hides it, so it is the player's setting that
  // has to be restored afterwards.
  story->DoOnClickBottomUI();  // the player opens the menu bar
  ASSERT_TRUE(story->bottomUIObj->activeSelf());
  Tap();
  Choose(0);
  Step();
  // One tap on the menu button must close it again: shown, and the flag agrees.
  EXPECT_TRUE(story->bottomUIObj->activeSelf());
  // If the bar were shown while the flag said closed, this click would try to open it again and
  // the bar would stay visible.
  story->DoOnClickBottomUI();
  EXPECT_FALSE(story->bottomUIObj->activeSelf());
}

TEST_F(StoryPlayerTest, TheSkipButtonStopsAtTheNextChoiceOrTheArrivalOfATakenDeparture) {
  struct Case {
    // stop is the row reached by the first press of the skip button. A negative secondStop says
    // that this row is a choice, where the case ends.
    const char* what;
    std::vector<Cells> rows;
    int stop;
    int secondStop;  // where a second press of the skip button lands (-1: a choice is shown)
  };
  // In the second script the departure at row 1 leads to row 4, so the choice at row 3 lies on a
  // path that is not taken and must not stop the skip. The next press goes on to the last row.
  const Case cases[] = {
      {"a choice before any departure", {Line("a"), Line("b"), Line("p|q"), Line("d"), Line("e")}, 2, -1},
      {"past a departure only its arrival counts",
       {Line("a"), Line("dep", {{"effect", "101#x"}}), Line("skipped"), Line("p|q"),
        Line("arrive", {{"effect", "102#x"}}), Line("later")},
       4,
       5},
      {"no choice: the last row, where the button does nothing", {Line("a"), Line("b"), Line("c")}, 2, 2},
  };
  // Skipping in the middle of a background fade leaves no cover over the screen.
  Script("fx_skip_fade", {Line("a", {{"background", "bg10_2"}}), Line("b"), Line("c")});
  dm->ReadStory("fx_skip_fade");
  Open("fx_skip_fade");
  // Three frames are enough for the fade cover to be up but not for it to finish, which is the
  // state the skip has to clean up.
  Step(3);
  ASSERT_TRUE(story->bgFade->gameObject()->activeSelf());
  story->DoOnClickSkip();
  EXPECT_FALSE(story->bgFade->gameObject()->activeSelf());
  EXPECT_EQ(story->storyIndex, 2);
  WaitReady();

  for (const Case& c : cases) {
    Script("fx_skip", c.rows);
    // Marking the script as read comes before opening it, because the skip is offered for a story
    // read before.
    dm->ReadStory("fx_skip");
    Common::Pref::Delete("fx_skip_idx");
    Open("fx_skip");
    EXPECT_TRUE(story->skipObj->activeSelf()) << "a story read before offers the skip";
    story->DoOnClickSkip();
    EXPECT_EQ(story->storyIndex, c.stop) << c.what;
    WaitReady();
    EXPECT_EQ(story->isSelect, c.secondStop < 0) << c.what;
    if (c.secondStop < 0) continue;
    story->DoOnClickSkip();
    EXPECT_EQ(story->storyIndex, c.secondStop) << c.what;
  }
}

TEST_F(StoryPlayerTest, TheEndOfAnEpisodeReadsItPaysOnceAndOpensTheNext) {
  struct Case {
    // unlocked is the episode that must become available, or empty when there is none, and ending
    // tells whether the exit is to lead on to the ending.
    const char* script;
    const char* unlocked;  // or ""
    bool ending;
  };
  for (const Case& c : {Case{"mainstory_5", "mainstory_6", false}, Case{"mainstory_17", "mainstory_18", false},
                        Case{"mainstory_18", "", true}, Case{"substory_1_1", "", false}}) {
    Script(c.script, {Line("one"), Line("two")});
    const int gold = dm->userData->Gold();
    // The episode is played twice with the same user data, so a reward paid on each reading would
    // show up as double the amount.
    for (int round = 0; round < 2; ++round) {
      exits = 0;
      story->isExitToEnding = false;
      Open(c.script);
      Next();
      WaitReady();
      Tap();
      // Two taps in a row test that the end runs once. The five frames after the first exit give a
      // second one time to appear before the count is checked.
      Tap();  // a second tap on the last row ends nothing twice
      ASSERT_TRUE(StepUntil([&] { return exits > 0; })) << c.script;
      Step(5);
      EXPECT_EQ(exits, 1) << c.script;
      EXPECT_EQ(story->isExitToEnding, c.ending) << c.script;
      EXPECT_TRUE(dm->IsReadStory(c.script));
      // The position is removed at the end, so the default -1 comes back and the second round
      // starts from the first row.
      EXPECT_EQ(Common::Pref::GetInt(std::string(c.script) + "_idx", -1), -1) << "the saved position goes";
      if (*c.unlocked) {
        EXPECT_TRUE(dm->IsHaveStory(c.unlocked)) << c.script;
      }
    }
    // Script names beginning with "mainstory" pay gold; the side story must leave the balance as
    // it was.
    const bool stage = std::string(c.script).rfind("mainstory", 0) == 0;
    if (stage)
      EXPECT_EQ(dm->userData->Gold() - gold, std::string(c.script) == "mainstory_5"    ? 550
                                             : std::string(c.script) == "mainstory_17" ? 1150
                                                                                       : 1200)
          << "paid once";
    else EXPECT_EQ(dm->userData->Gold(), gold);
  }
  EXPECT_FALSE(dm->IsHaveStory("mainstory_19"));
}

TEST_F(StoryPlayerTest, ADepartureWithoutItsArrivalReplaysFromTheFirstRow) {
  Script("fx_lost",
         {Line("first", {{"background", "bg10_2"}}), Line("gone", {{"effect", "101#nowhere"}}), Line("never")});
  Open("fx_lost");
  Next();
  WaitReady();
  Tap();
  Step();
  // With no arrival to go to, the story returns to index 0 and not to the row after the departure,
  // and the lost target is counted once as missing.
  EXPECT_EQ(story->storyIndex, 0);
  EXPECT_EQ(story->currentStoryData->ment, "first");
  EXPECT_EQ(StoryMissingCount(), 1);

  // On the last row a departure cannot jump: the story ends rather than holding the player there.
  Script("fx_last", {Line("first"), Line("last", {{"effect", "101#nowhere"}})});
  Open("fx_last");
  Next();
  WaitReady();
  Tap();
  // The limit of two seconds is far below the helper's usual 30, so a story that hangs on its last
  // row fails quickly.
  ASSERT_TRUE(StepUntil([&] { return exits == 1; }, 2));
  EXPECT_TRUE(dm->IsReadStory("fx_last"));
}

TEST_F(StoryPlayerTest, RowsNamingMissingThingsPlayWithoutThemAndSayWhich) {
  Script("fx_missing", {Line("bg", {{"background", "bgnowhere_1"}, {"bgm", "no_music"}, {"soundFx", "no_sound"}}),
                        Line("stuff", {{"effect", "5#no_cut|6#no_item|11#no_particle"}, {"voice", "no_voice"}}),
                        Line("who", {{"left", "77"}, {"talkType", "55"}}), Line("end")});
  Open("fx_missing");
  // Three advances pass the three faulty rows, each of which must still become ready. The tap on
  // the fourth row then ends the story normally.
  for (int i = 0; i < 3; ++i) Next();
  WaitReady();
  Tap();
  ASSERT_TRUE(StepUntil([&] { return exits == 1; }));
  // The total is made up of three misses in the first row, four in the second and two in the
  // third; each missing thing must be counted once.
  EXPECT_EQ(StoryMissingCount(), 9) << "background, music, sound, two pictures, particle, voice, character, bubble";
}

TEST_F(StoryPlayerTest, BubbleTemplatesFollowTalkTypeBoxSpeakerAndFocus) {
  // suffix is the ending of the bubble template's name chosen for the row, and centred tells
  // whether the bubble is to be moved to the middle.
  struct Case {
    Cells row;
    const char* suffix;
    bool centred;
  };
  // Type 0 depends on the speaker: no name gives the narration bubble, focus 3 the right one and
  // focus 1 the left one. Focus 0 also uses the left template but centres it. A box cell adds its
  // own suffix, and the other types use their number alone.
  const Case cases[] = {
      {Line("narration"), "0_narration", false},
      {Line("n", {{"name", "이안"}, {"focus", "3"}}), "0_right", false},
      {Line("n", {{"name", "이안"}, {"focus", "1"}}), "0_left", false},
      {Line("n", {{"name", "이안"}, {"focus", "0"}}), "0_left", true},
      {Line("n", {{"name", "Name"}, {"box", "5_2"}, {"talkType", "99"}}), "99_box", false},
      {Line("n", {{"talkType", "10"}}), "10", false},
      {Line("n", {{"name", "이안"}, {"talkType", "1"}}), "1", false},
  };
  std::vector<Cells> rows;
  for (const Case& c : cases) rows.push_back(c.row);
  Script("fx_bubbles", rows);
  const auto& script = dm->table.GetStoryData("fx_bubbles");
  for (size_t i = 0; i < std::size(cases); ++i) {
    bool centred = false;
    EXPECT_EQ(SpeechBubbleSuffix(script[i], &centred), cases[i].suffix) << i;
    EXPECT_EQ(centred, cases[i].centred) << i;
  }
  // A type-10 caption shows its whole line at once; a box bubble stands character 5 at (-70, -1250).
  GameObject* holder = GameObject::Create("Holder");
  SpeechBubble* caption = GetSpeechBubble(script[5], holder, {});
  ASSERT_NE(caption, nullptr);
  // The caption must be complete within this call, with no frame run in between. A
  // visibleCharacters of -1 means no limit, so the whole text is drawn.
  caption->StartSpeech(true);
  EXPECT_FALSE(caption->IsTyping());
  EXPECT_EQ(caption->mentText->visibleCharacters, -1);
  SpeechBubble* box = GetSpeechBubble(script[4], holder, {});
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->boxCharacter, nullptr);
  EXPECT_EQ(box->boxCharacter->characterId, 5);
  EXPECT_FLOAT_EQ(box->boxCharacterObj->rectTransform().anchoredPosition.y, -1250.f);
}

TEST_F(StoryPlayerTest, ChatMessagesGroupBySenderShowPicturesAndCallsShowTheCaller) {
  Script("fx_phone",
         {Line("hi", {{"effect", "4#0"}, {"name", "이안"}, {"talkType", "82"}}),
          Line("again", {{"name", "이안"}, {"talkType", "82"}}), Line("me", {{"name", "Name"}, {"talkType", "80"}}),
          Line("back", {{"name", "이안"}, {"talkType", "82"}}),
          Line("", {{"effect", "9#talk_boxes"}, {"name", "Name"}, {"talkType", "80"}}),
          Line("bye", {{"effect", "4#9"}}), Line("ring", {{"effect", "2#0"}, {"center", "3_1"}, {"name", "하람"}}),
          Line("same", {{"effect", "2#1"}, {"center", "3_2"}, {"name", "하람"}})});
  Open("fx_phone");
  for (int i = 0; i < 4; ++i) Next();
  WaitReady();
  PhoneStory* phone = story->phoneStory;
  ASSERT_EQ(phone->talkList.size(), 5u);
  // Templates may lack a name label or a profile, so the pointer is tested before its visibility;
  // an absent part counts as not shown.
  auto named = [&](int i) {
    return phone->talkList[i]->nameText && phone->talkList[i]->nameText->gameObject()->activeSelf();
  };
  auto profiled = [&](int i) { return phone->talkList[i]->profileObj && phone->talkList[i]->profileObj->activeSelf(); };
  EXPECT_TRUE(named(0) && profiled(0));
  // The header is left out when the previous message has the same sender. The heroine's message in
  // between breaks the run, so the fourth message shows name and profile again.
  EXPECT_FALSE(named(1) || profiled(1)) << "the same sender again";
  EXPECT_TRUE(named(3) && profiled(3)) << "after a message of the heroine";
  EXPECT_TRUE(phone->talkList[4]->picture->gameObject()->activeSelf());
  EXPECT_FALSE(phone->talkList[4]->boxObj->activeSelf()) << "a picture without text has no text box";
  Next();
  WaitReady();
  EXPECT_TRUE(phone->talkList.empty()) << "closing the chat removes every message";
  Next();
  WaitReady();
  EXPECT_TRUE(phone->callObj->activeSelf());
  EXPECT_TRUE(phone->callReceiveObj->activeSelf());
  // The caller's name and number come from the table entry of character 3, who is named by the
  // centre cell "3_1", and not from the row's name cell.
  EXPECT_EQ(phone->phoneNameText->text, dm->table.GetData<tables::characterList>(3)->textName());
  EXPECT_EQ(phone->phoneNumText->text, dm->table.GetData<tables::characterList>(3)->textPhoneNumber());
  ASSERT_NE(story->phoneCharacterData, nullptr);
  EXPECT_EQ(story->phoneCharacterData->characterId, 3);
  phone->phoneNameText->SetText("kept");  // a later row of the same caller does not rewrite it
  Next();
  WaitReady();
  // The second call row switches from ringing to the running call, so the receive button goes
  // while the caller remains the same.
  EXPECT_FALSE(phone->callReceiveObj->activeSelf());
}

TEST_F(StoryPlayerTest, BackgroundsPanFadeOrStayAndIllustrationsNeverPan) {
  // The part after the underscore is the position within the picture: "13" pans from 1 to 3, and
  // "3" stands still at 3. The second row therefore keeps both the picture and the place.
  Script("fx_bg", {Line("pan", {{"background", "bg10_13"}}), Line("same place, at 3", {{"background", "bg10_3"}}),
                   Line("picture", {{"background", "illust_1_2"}}),
                   Line("new place", {{"background", "bg11_2"}, {"left", "1"}}), Line("end", {{"left", "1"}})});
  Open("fx_bg");
  RectTransform& bg = story->bgSprite->rectTransform();
  const float left = story->GetBGPosition("1").x, right = story->GetBGPosition("3").x;
  ASSERT_LT(left, right);
  ASSERT_TRUE(StepUntil([&] { return story->isIngBG; }, 2));
  // The pan has already moved a little when the wait returns, so a fifth of the whole distance is
  // allowed.
  EXPECT_NEAR(bg.anchoredPosition.x, left, (right - left) * 0.2f) << "the pan starts at position 1";
  // Slightly more than one second is run so that the last step of the pan is included.
  StepSeconds(1.05f);
  EXPECT_NEAR(bg.anchoredPosition.x, right, 1) << "and reaches 3 after one second";
  Next();
  Step(3);
  EXPECT_FALSE(story->bgFade->gameObject()->activeSelf()) << "the same picture does not fade";
  WaitReady();
  EXPECT_FLOAT_EQ(bg.anchoredPosition.x, right);
  Next();
  WaitReady();
  EXPECT_FLOAT_EQ(bg.anchoredPosition.x, 0) << "an illustration is centred";
  EXPECT_FALSE(story->isIngBG);
  // A tap during the fade-in: the new place at once, no fade-out, the character never hidden.
  WaitReady();
  // The first tap starts the row with the new place, and four frames later the cover is up. The
  // second tap must finish the change at once: new background, cover gone, character still
  // standing.
  Tap();
  Step(4);
  ASSERT_TRUE(story->bgFade->gameObject()->activeSelf());
  Tap();
  Step();
  EXPECT_EQ(story->bgName, "bg11_2");
  EXPECT_FALSE(story->bgFade->gameObject()->activeSelf());
  EXPECT_TRUE(story->CharacterOf(1)->IsActive());
}

TEST_F(StoryPlayerTest, FocusGreysTheOthersAndANewCharacterReplacesTheOldOne) {
  // Row three puts character 4 where 1 stood and empties the right side. Row four keeps 4 on the
  // left with a new face and moves 2 from the centre to the right, so neither of them may
  // disappear.
  Script("fx_stage", {Line("two", {{"left", "1"}, {"center", "2"}, {"right", "3"}, {"focus", "2"}}),
                      Line("four", {{"left", "1"}, {"center", "2"}, {"right", "3"}, {"focus", "4"}}),
                      Line("swap", {{"left", "4"}, {"center", "2"}}), Line("move", {{"left", "4_3"}, {"right", "2"}}),
                      Line("shake", {{"effect", "7#abc"}})});
  Open("fx_stage");
  WaitReady();
  // A character counts as grey when the red part of its colour block is below one half.
  auto grey = [&](int id) { return story->CharacterOf(id)->skelBlock.r < 0.5f; };
  EXPECT_TRUE(grey(1) && !grey(2) && grey(3)) << "focus 2 lights the centre";
  Next();
  WaitReady();
  EXPECT_TRUE(grey(1) && grey(2) && grey(3)) << "focus 4 greys all three";
  Next();
  WaitReady();
  EXPECT_FALSE(story->CharacterOf(1)->IsActive()) << "replaced on the left";
  EXPECT_FALSE(story->CharacterOf(3)->IsActive()) << "gone from the right";
  EXPECT_TRUE(story->CharacterOf(4)->IsActive());
  Next();
  WaitReady();
  EXPECT_TRUE(story->CharacterOf(4)->IsActive()) << "the same character only moves";
  EXPECT_EQ(story->CharacterOf(4)->faceValue, "3");
  EXPECT_TRUE(story->CharacterOf(2)->IsActive());
  // A camera effect shakes whatever its sub value.
  RectTransform& camera = story->cameraTrans->rectTransform();
  // The resting position is noted before the row starts, because the shake has to return to
  // exactly this point.
  const Vec2 home = camera.anchoredPosition;
  Next();
  // Next already runs one frame of the new row, so the camera is compared right away and then for
  // up to 60 more frames. A shake may pass through its resting point, which is why a single look
  // would not do.
  bool moved = camera.anchoredPosition.x != home.x || camera.anchoredPosition.y != home.y;
  for (int i = 0; i < 60 && !moved; ++i) {
    Step();
    moved = camera.anchoredPosition.x != home.x || camera.anchoredPosition.y != home.y;
  }
  EXPECT_TRUE(moved);
  WaitReady();
  EXPECT_EQ(camera.anchoredPosition.x, home.x);
  EXPECT_EQ(camera.anchoredPosition.y, home.y);
}

TEST_F(StoryPlayerTest, AnEpisodeRecordsTheHeroChosenShowsTheBranchToastAndAsksForTheReview) {
  // The option text is taken from the table, since the hero chosen is recognised by that name and
  // a changed table must not break the test.
  const std::string hero = dm->table.GetData<tables::characterList>(2)->textBranchName();
  ASSERT_FALSE(hero.empty());
  // One effect cell can hold both an arrival and a departure, as in the gate row. The demand of
  // 999 points is out of a new player's reach, so the path goes from the choice to row 1, the gate
  // at 2 and then row 4.
  Script("mainstory_3", {Line(hero + "|" + "혼자", {{"effect", "101#h|101#s"}}), Line("with", {{"effect", "102#h"}}),
                         Line("gate", {{"point", "4#999"}, {"effect", "102#s|101#g"}}), Line("gated"),
                         Line("toast here", {{"effect", "102#g"}}), Line("toast gone")});
  Open("mainstory_3");
  Choose(0);
  // The record is kept per episode and character: the chosen hero is found and another character
  // is not.
  EXPECT_TRUE(dm->IsStorySelectCharId("mainstory_3", 2));
  EXPECT_FALSE(dm->IsStorySelectCharId("mainstory_3", 1));
  Next();  // to the gate, which fails
  WaitReady();
  EXPECT_EQ(story->storyIndex, 2);
  Next();
  WaitReady();
  EXPECT_EQ(story->storyIndex, 4);
  EXPECT_TRUE(story->toastObj->activeSelf()) << "the branch toast on the row after the gate";
  // The expected text comes from the stage's own table entry through the localization, so the test
  // does not depend on one wording.
  EXPECT_EQ(story->toastText->text, dm->GetLocalization(story->stageData->textBranchDescriptionId));
  Next();
  WaitReady();
  EXPECT_FALSE(story->toastObj->activeSelf()) << "and gone on the one after";
  EXPECT_FALSE(dm->isReviewPopup);
  Tap();
  ASSERT_TRUE(StepUntil([&] { return exits == 1; }));
  EXPECT_TRUE(dm->isReviewPopup) << "the stage of the review setting asks for the store review";
}

TEST_F(StoryPlayerTest, TypingRevealsAGlyphEveryTwentiethOfASecondPlusAFrameAndFasterInFastMode) {
  GameObject* holder = GameObject::Create("Holder");
  Script("fx_type", {Line("가나다라마바사아자차카타파하가나다라마바")});
  std::map<float, int> frames;
  for (float scale : {1.f, 2.f}) {
    // The scale doubles the game time of each frame to 1/30 s, which is what the typing timer adds
    // up.
    engine->SetTimeScale(scale);
    bool ended = false;
    SpeechBubble* bubble = GetSpeechBubble(dm->table.GetStoryData("fx_type")[0], holder, [&] { ended = true; });
    ASSERT_NE(bubble, nullptr);
    bubble->StartSpeech(true);
    int n = 0;
    // The end callback stops the count, and the limit of 600 frames stops a bubble that does not
    // finish.
    while (!ended && n < 600) {
      Step();
      ++n;
    }
    frames[scale] = n;
    EXPECT_EQ(bubble->mentText->visibleCharacters, -1);
    GameObject::Destroy(bubble->gameObject());
  }
  // The scale belongs to the engine and not to the bubble, so it is set back once both
  // measurements are done.
  engine->SetTimeScale(1);
  // 20 glyphs, each once the timer has passed 0.05 s of game time plus the frame that
  // reveals it: 4 frames at 60 Hz, 3 in fast mode (the revealing frame does not shrink).
  EXPECT_NEAR(frames[1.f], 20 * 4, 2);
  // At normal speed three frames make 0.05 s and one more reveals the glyph. At double speed two
  // frames make about 0.067 s, again plus one, so doubling the scale saves a quarter of the frames
  // and not half.
  EXPECT_NEAR(frames[2.f], 20 * 3, 2);
}

}  // namespace
}  // namespace hemline
