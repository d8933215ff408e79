// A headless bot plays the base scene and placeholder screens of a fixture:
// taps through two start screens, opens a screen from the lobby, goes back,
// and writes real pixels to a PNG.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/game/game_root.h"
#include "common/net_ui.h"
#include "frame/frame_services.h"
#include "frame/state_manager.h"
#include "platform/core/bot.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "platform/render/image_io.h"
#include "platform/render/sdl_renderer.h"

namespace hemline {
namespace {

// Runs bot scripts against a real engine that draws into a 360 by 640 headless renderer, and
// checks the result the bot reports. A script passes through two stages: ParseBotScript turns the
// text into commands or names the bad line, then a BotRunner carries them out, calling back to
// advance the engine by a sixtieth of a second. A mistake in the text therefore shows before any
// step runs, while a step that cannot be done ends the run with its line number. The tests share
// the engine and root that SetUp builds, so the base scene is loaded before the first command.
class BotRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep the folder apart from those of tests running at the
    // same time, so no run reads or removes another's picture.
    dir_ = std::filesystem::temp_directory_path() / ("hemline_bot_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    Preferences::SetCurrent(Preferences::InMemory());
    std::string error;
    renderer_ = CreateHeadlessRenderer(360, 640, &error);
    ASSERT_NE(renderer_, nullptr) << error;
    // The engine gets only a raw pointer, so renderer_ has to outlive it.
    engine_ =
        std::make_unique<Engine>(EngineOptions{HEMLINE_SOURCE_DIR "/tests/frame/fixtures", false}, renderer_.get());
    root_ = std::make_unique<GameRoot>(*engine_);
    ASSERT_NE(root_->MakeUIManager(error), nullptr) << error;
    ASSERT_NE(root_->MakeStateManager(error), nullptr) << error;
    ASSERT_TRUE(root_->LoadBaseScene(error)) << error;
  }
  void TearDown() override {
    // The root was built on a reference to the engine and must go first. The process-wide services
    // are cleared afterwards so that the next test cannot find leftovers of this one.
    root_.reset();
    engine_.reset();
    FrameServices::SetCurrent(nullptr);
    NetUi::SetCurrent(nullptr);
    Preferences::SetCurrent(nullptr);
    std::filesystem::remove_all(dir_);
  }
  // A parse error is recorded but does not stop the helper, so a typo in a script shows up as a
  // failed expectation as well as a failed run.
  BotResult Run(const std::string& script) {
    std::vector<BotCommand> commands;
    std::string error;
    EXPECT_TRUE(ParseBotScript(script, commands, error)) << error;
    BotRunner bot(
        *engine_, [this] { engine_->Step(1 / 60.f); }, dir_.string());
    return bot.Run(commands);
  }
  std::filesystem::path dir_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<GameRoot> root_;
};

// Each tap follows an until on the same object, because a tap on something not yet active fails
// the step. Scene_Store can be active while the cover still hides it, hence the wait before the
// shot.
TEST_F(BotRunTest, TapsThroughTwoScreensAndWritesTheFrame) {
  const BotResult r = Run(R"(# start screens, then the store and back
until Scene_Logo/Next
tap Next
until Scene_Title/Next
tap Next
until Scene_Main/GotoStore
tap GotoStore       # waits out the cover
until Scene_Store
wait 1.2
shot store.png
back
until Scene_Main/GotoStore
quit
)");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_TRUE(r.quit);
  EXPECT_EQ(StateManager::Instance()->GetCurrentStateID(), StateID::Main);

  Bitmap shot;
  std::string error;
  // The pixel below is row 320, column 180, at four bytes each: (320 * 360 + 180) * 4 = byte
  // 461520. Checking the size first keeps that index within the picture.
  ASSERT_TRUE(LoadImageFile((dir_ / "store.png").string(), shot, &error)) << error;
  ASSERT_EQ(shot.width, 360);
  ASSERT_EQ(shot.height, 640);
  // The middle of the frame shows the store's colour (#4a442a), not the cover.
  const uint8_t* px = &shot.rgba[(320 * 360 + 180) * 4];
  EXPECT_NEAR(px[0], 0x4a, 2);
  EXPECT_NEAR(px[1], 0x44, 2);
  EXPECT_NEAR(px[2], 0x2a, 2);
}

TEST_F(BotRunTest, FailingStepsReportTheirLine) {
  struct Case {
    const char* script;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"frames 2\ntap NoSuchButton\n", 2, "no active object matches"},
      {"# comment\n\nuntil Scene_Main 0.5\n", 3, "no active object matched within"},
      {"until Scene_Logo/Next\ntype hello\n", 2, "no text field has the focus"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const BotResult r = Run(c.script);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failedLine, c.line);
    EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
  }
  std::vector<BotCommand> commands;
  std::string error;
  EXPECT_FALSE(ParseBotScript("wait 1\njump 3\n", commands, error));
  EXPECT_EQ(error, "line 2: unknown command \"jump\"");
  EXPECT_FALSE(ParseBotScript("wait soon\n", commands, error));
  EXPECT_EQ(error, "line 1: wait needs a number");
}

TEST_F(BotRunTest, OpenAsksTheProgramsOpenerAndFailsWithoutOne) {
  std::vector<BotCommand> commands;
  std::string error;
  ASSERT_TRUE(ParseBotScript("open RewardPopup\nopen NoSuchPopup\n", commands, error)) << error;
  EXPECT_FALSE(ParseBotScript("open\n", commands, error));
  BotRunner bare(
      *engine_, [this] { engine_->Step(1 / 60.f); }, dir_.string());
  BotResult r = bare.Run(commands);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.failedLine, 1);
  std::vector<std::string> asked;
  BotRunner bot(
      *engine_, [this] { engine_->Step(1 / 60.f); }, dir_.string());
  // Returning true lets the script go on; returning false ends it, and the text put in message
  // becomes part of the result's message. Both names are asked for, which shows the first open did
  // not stop the run.
  bot.SetOpenHandler([&](const std::string& name, std::string& message) {
    asked.push_back(name);
    if (name == "RewardPopup") return true;
    message = "no popup named " + name;
    return false;
  });
  r = bot.Run(commands);
  EXPECT_EQ(asked, (std::vector<std::string>{"RewardPopup", "NoSuchPopup"}));
  EXPECT_EQ(r.failedLine, 2);
  EXPECT_NE(r.message.find("no popup named NoSuchPopup"), std::string::npos) << r.message;
}

TEST_F(BotRunTest, ClockMovesTheHostsGameClockEitherWay) {
  std::vector<BotCommand> commands;
  std::string error;
  ASSERT_TRUE(ParseBotScript("clock 700\nclock -3600.5\nclock 0\n", commands, error)) << error;
  std::vector<double> shifts;
  BotRunner bot(
      *engine_, [this] { engine_->Step(1 / 60.f); }, dir_.string());
  // The host receives each number as written, negative and fractional ones included; the shifts
  // are not added up, so the last call gets 0 and not -2900.5.
  bot.SetClockShift([&](double s) { shifts.push_back(s); });
  EXPECT_TRUE(bot.Run(commands).ok);
  EXPECT_EQ(shifts, (std::vector<double>{700, -3600.5, 0}));
  // A host without a game clock fails the step; a bad number fails the parse.
  const BotResult r = Run("clock 5\n");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("no game clock"), std::string::npos) << r.message;
  for (const char* bad : {"clock\n", "clock soon\n", "clock 5s\n"}) {
    EXPECT_FALSE(ParseBotScript(bad, commands, error)) << bad;
    EXPECT_EQ(error, "line 1: clock needs a number of seconds") << bad;
  }
}

}  // namespace
}  // namespace hemline
