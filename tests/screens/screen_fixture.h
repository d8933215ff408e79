#pragma once
// The game's own screens over the sample game's built content: the UI layer,
// a real state machine with the real frame services, the data manager with
// the content tables and a new player (recording services: toasts, effects,
// saves), the null audio device and a fixed-step frame loop.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/game_services.h"
#include "data/user.h"
#include "frame/frame_services.h"
#include "frame/manager_frame_services.h"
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
    FrameServices::SetCurrent(std::make_unique<ManagerFrameServices>());
    dm = std::make_unique<DataManager>();
    auto services = std::make_unique<RecordingGameServices>();
    fake = services.get();
    dm->SetServices(std::move(services));
    dm->SetDeviceClock([this] { return now; });
    dm->server = "KR";
    std::string error;
    ASSERT_TRUE(tables::LoadTableSetFolder(HEMLINE_SOURCE_DIR "/content", dm->table, error)) << error;
    dm->SetInit();
    dm->SetUserData(nlohmann::json::object());
    engine = std::make_unique<Engine>(EngineOptions{HEMLINE_BUILT_CONTENT_DIR, false});
    ASSERT_NE(engine->LoadScene("UI/UIManager", &error), nullptr) << error;
    ui = UIManager::Instance();
    ui->OffInitImage();
    GameObject* base = engine->FindObjectByName("UIManager");
    ASSERT_NE(base, nullptr);
    GameObject::Create("StateManager", base)->AddComponent<StateManager>();
    Step();
    sm = StateManager::Instance();
    ASSERT_NE(sm, nullptr);
  }
  void TearDown() override {
    engine.reset();
    dm.reset();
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
  std::unique_ptr<DataManager> dm;
  RecordingGameServices* fake = nullptr;
  std::unique_ptr<Engine> engine;
  UIManager* ui = nullptr;
  StateManager* sm = nullptr;
};

}  // namespace hemline::test
