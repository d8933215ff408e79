#pragma once
// The story layer over the built sample game: an engine on the built content
// (skeletons, pictures, layouts), the UI manager's scene (resources, popups,
// toasts), a data manager with the sample tables and a new player, and the
// null audio device. Tests that need the built content skip without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "app/game/game_root.h"
#include "common/net_ui.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "platform/skeleton/skeleton_view.h"
#include "ui/localization_components.h"
#include "tables/table_set.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline::test {

inline bool BuiltContentReady() {
  return std::filesystem::exists(std::string(HEMLINE_BUILT_CONTENT_DIR) +
                                 "/Images/CH/1_Character/ch1/ch1_SkeletonData.json");
}

class StoryLayerTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.f / 60.f;

  void SetUp() override {
    if (!BuiltContentReady()) GTEST_SKIP() << "the built content is not there (build the content target)";
    Preferences::SetCurrent(Preferences::InMemory());
    auto device = std::make_unique<NullAudioDevice>();
    audio = device.get();
    AudioDevice::SetCurrent(std::move(device));
    engine = std::make_unique<Engine>(EngineOptions{HEMLINE_BUILT_CONTENT_DIR, false});
    // The managers the story stands on, made by the game's composition root.
    root = std::make_unique<GameRoot>(*engine);
    std::string error;
    dm = root->MakeDataManager(error);
    ASSERT_NE(dm, nullptr) << error;
    dm->server = "KR";
    ASSERT_TRUE(tables::LoadTableSetFolder(HEMLINE_SOURCE_DIR "/content", dm->table, error)) << error;
    dm->SetInit();
    dm->SetUserData(nlohmann::json::object());
    rm = root->MakeResourceManager(error);
    ASSERT_NE(rm, nullptr) << error;
    UIManager* ui = root->MakeUIManager(error);
    ASSERT_NE(ui, nullptr) << error;
    ui->OffInitImage();
  }
  void TearDown() override {
    root.reset();
    engine.reset();  // the managers go with it, last made first
    NetUi::SetCurrent(nullptr);
    AudioDevice::SetCurrent(nullptr);
    Preferences::SetCurrent(nullptr);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Step(kDt);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.f + 0.5f)); }

  std::unique_ptr<Engine> engine;
  std::unique_ptr<GameRoot> root;
  DataManager* dm = nullptr;
  NullAudioDevice* audio = nullptr;
  ResourceManager* rm = nullptr;
};

}  // namespace hemline::test
