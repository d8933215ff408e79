#pragma once
// The UI layer over the sample game's own layouts and tables: an engine with
// the UI manager's layout loaded as a scene, a data manager with the content
// tables and a new player, and the null audio device on the frame loop's clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game/game_root.h"
#include "common/net_ui.h"
#include "data/data_manager.h"
#include "data/user.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "tables/table_set.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline::test {

class UiLayerTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.f / 60.f;

  void SetUp() override {
    Preferences::SetCurrent(Preferences::InMemory());
    auto device = std::make_unique<NullAudioDevice>();
    audio = device.get();
    AudioDevice::SetCurrent(std::move(device));
    engine = std::make_unique<Engine>(EngineOptions{HEMLINE_SOURCE_DIR "/content", false});
    // The game's first three managers, made by its own composition root.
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
    ui = root->MakeUIManager(error);
    ASSERT_NE(ui, nullptr) << error;
    ui->OffInitImage();  // as the logo screen does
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
  UIManager* ui = nullptr;
  ResourceManager* rm = nullptr;
};

}  // namespace hemline::test
