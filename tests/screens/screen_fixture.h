#pragma once
// The game's own screens over the sample game's built content: the managers
// made by the game's composition root (data, resources, UI, state machine),
// the content tables and a new player, recording services on the data manager
// (toasts, effects, saves), the null audio device and a fixed-step frame loop.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game/game_root.h"
#include "common/net_ui.h"
#include "data/data_manager.h"
#include "data/game_services.h"
#include "data/user.h"
#include "frame/frame_services.h"
#include "frame/state_manager.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "tables/table_set.h"
#include "ui/ui_manager.h"

namespace hemline::test {

// 2026-03-10 12:00 on the game clock.
inline constexpr double kNoon = 1773100800.0 + 12 * 3600;

class ScreenTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.f / 60.f;

  void SetUp() override {
    Preferences::SetCurrent(Preferences::InMemory());
    AudioDevice::SetCurrent(std::make_unique<NullAudioDevice>());
    engine = std::make_unique<Engine>(EngineOptions{HEMLINE_BUILT_CONTENT_DIR, false});
    // The game's own composition root makes the managers these screens need, in its order.
    root = std::make_unique<GameRoot>(*engine);
    std::string error;
    dm = root->MakeDataManager(error);
    ASSERT_NE(dm, nullptr) << error;
    auto services = std::make_unique<RecordingGameServices>();
    fake = services.get();
    dm->SetServices(std::move(services));
    dm->SetDeviceClock([this] { return now; });
    dm->server = "KR";
    ASSERT_TRUE(tables::LoadTableSetFolder(HEMLINE_SOURCE_DIR "/content", dm->table, error)) << error;
    dm->SetInit();
    dm->SetUserData(nlohmann::json::object());
    ASSERT_NE(root->MakeResourceManager(error), nullptr) << error;
    ui = root->MakeUIManager(error);
    ASSERT_NE(ui, nullptr) << error;
    ui->OffInitImage();
    sm = root->MakeStateManager(error);
    ASSERT_NE(sm, nullptr) << error;
    Step();
  }
  void TearDown() override {
    root.reset();
    engine.reset();  // the managers go with it, last made first
    NetUi::SetCurrent(nullptr);
    FrameServices::SetCurrent(nullptr);
    AudioDevice::SetCurrent(nullptr);
    Preferences::SetCurrent(nullptr);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Step(kDt);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.f + 0.5f)); }

  // Enters a screen through the state machine and waits for the cover to go.
  template <class T>
  T* Enter(StateID id, StateArgs args = {}) {
    sm->GotoState(id, false, std::move(args));
    StepSeconds(3);
    EXPECT_EQ(sm->GetCurrentStateID(), id);
    return dynamic_cast<T*>(sm->GetCurrentSceneScript());
  }

  // The state the last request moved to, once its screen has loaded.
  StateID Settled() {
    StepSeconds(3);
    return sm->GetCurrentStateID();
  }

  // The first component of type T on a shown object (templates are kept hidden).
  template <class T>
  T* Shown() const {
    T* found = nullptr;
    engine->VisitObjects([&](GameObject& o) {
      if (!found && !o.isDestroyed() && o.activeInHierarchy()) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }

  int Gold() const { return dm->userData->Gold(); }

  double now = kNoon;
  std::unique_ptr<GameRoot> root;
  DataManager* dm = nullptr;
  RecordingGameServices* fake = nullptr;
  std::unique_ptr<Engine> engine;
  UIManager* ui = nullptr;
  StateManager* sm = nullptr;
};

}  // namespace hemline::test
