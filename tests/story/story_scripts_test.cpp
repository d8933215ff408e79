// Every story script of the sample game (main episodes, notices, side stories,
// endings, calls) plays to its end in the writer's preview on the real story
// screen, once with every choice answered 0 and once with every choice 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game/game_root.h"
#include "common/net_ui.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "story/story_preview.h"
#include "story/scene_story_base.h"
#include "story_fixture.h"

namespace hemline {
namespace {

std::vector<std::string> SampleScripts() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(HEMLINE_SOURCE_DIR "/content/scripts")) {
    const std::string name = e.path().stem().string();
    if (e.path().extension() == ".json" && name.rfind("sns_", 0) != 0) names.push_back(name);  // sns_: comment scripts
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct PlayResult {
  bool ended = false;
  std::string error;
  size_t rows = 0;
};

PlayResult PlayToTheEnd(const std::string& script, int choice) {
  Preferences::SetCurrent(Preferences::InMemory());
  AudioDevice::SetCurrent(std::make_unique<NullAudioDevice>());
  PlayResult run;
  {
    Engine engine(EngineOptions{HEMLINE_BUILT_CONTENT_DIR, false});
    GameRoot root(engine);  // the managers the preview stands on, as the game program makes them
    std::string error;
    if (!root.MakeDataManager(error) || !root.MakeResourceManager(error) || !root.MakeUIManager(error)) {
      run.error = error;
      return run;
    }
    StoryPreviewOptions options;
    options.story = script;
    options.choices.assign(64, choice);
    StoryPreview preview(engine, HEMLINE_BUILT_CONTENT_DIR, options);
    // Twenty minutes of game time is far more than any sample script needs.
    for (int frame = 0; frame < 60 * 60 * 20 && !preview.failed() && !preview.ended(); ++frame) {
      engine.Step(1.f / 60.f);
      preview.Poll();
    }
    run.ended = preview.ended();
    run.rows = preview.trace().size();
    run.error = preview.error();
    if (!run.ended && run.error.empty() && preview.scene())
      run.error = script + " row " + std::to_string(preview.scene()->storyIndex + 1) + ": did not end";
  }
  NetUi::SetCurrent(nullptr);
  AudioDevice::SetCurrent(nullptr);
  Preferences::SetCurrent(nullptr);
  return run;
}

class EveryScript : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryScript, PlaysToItsEndWithChoicesZeroAndOne) {
  if (!test::BuiltContentReady()) GTEST_SKIP() << "the built content is not there";
  for (int choice : {0, 1}) {
    const PlayResult run = PlayToTheEnd(GetParam(), choice);
    EXPECT_TRUE(run.ended) << "choices " << choice << ": " << run.error;
    EXPECT_GT(run.rows, 0u) << GetParam();
  }
}

INSTANTIATE_TEST_SUITE_P(SampleGame, EveryScript, ::testing::ValuesIn(SampleScripts()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
}  // namespace hemline
