// Every layout the game ships builds and binds: no unknown type, bad property,
// missing object or unbound button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/game/game_root.h"
#include "frame/frame_services.h"
#include "frame/state_manager.h"
#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "ui/localization_components.h"

namespace hemline {
namespace {

TEST(ContentLayouts, EveryLayoutBuildsAndBinds) {
  const std::filesystem::path root = HEMLINE_SOURCE_DIR "/content";
  Engine engine({root.string()});
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "layouts")) {
    if (entry.path().extension() != ".json") continue;
    // Animation clips share the folder; they are keyframe files, not layouts.
    std::ifstream in(entry.path());
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (file.is_object() && file.contains("tracks")) continue;
    std::string path = std::filesystem::relative(entry.path(), root / "layouts").replace_extension().generic_string();
    EXPECT_EQ(LintLayout(engine, path), "") << path;
  }
  // Every registered screen can be entered: its scene has a layout.
  GameRoot gameRoot(engine);
  std::string error;
  StateManager* sm = gameRoot.MakeStateManager(error);
  ASSERT_NE(sm, nullptr) << error;
  for (const auto& [id, state] : sm->dicState)
    EXPECT_TRUE(std::filesystem::exists(engine.layouts().FileOf(state->sceneData.sceneName)))
        << state->sceneData.sceneName;
  EXPECT_TRUE(std::filesystem::exists(engine.layouts().FileOf("Scene_Base")));
  FrameServices::SetCurrent(nullptr);
}

}  // namespace
}  // namespace hemline
