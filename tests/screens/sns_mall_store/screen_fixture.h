#pragma once
// One feature screen over the sample game (the social network, mall and store): the UI layer, the data manager with
// the content tables and a new player whose rules reach the UI through the
// game's own UI services, a game clock the test sets, and the screen's layout
// loaded as the game loads it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game/game_root.h"
#include "common/net_ui.h"
#include "data/data_manager.h"
#include "data/user.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tables/table_set.h"
#include "ui/resource_manager.h"
#include "ui/toasts.h"
#include "ui/ui_manager.h"
#include "ui/ui_services.h"

namespace hemline::test {

class FeatureScreenTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.f / 60.f;
  // 2026-03-14 12:00:00 on the game clock.
  static constexpr double kNoon = 1773489600;

  void SetUp() override {
    Preferences::SetCurrent(Preferences::InMemory());
    AudioDevice::SetCurrent(std::make_unique<NullAudioDevice>());
    engine = std::make_unique<Engine>(EngineOptions{HEMLINE_SOURCE_DIR "/content", false});
    // The game's first managers, made by its own composition root.
    root = std::make_unique<GameRoot>(*engine);
    std::string error;
    dm = root->MakeDataManager(error);
    ASSERT_NE(dm, nullptr) << error;
    dm->server = server();
    dm->localLang = server() == "KR" ? Language::Korean : Language::English;
    dm->SetDeviceClock([this] { return now; });
    ASSERT_TRUE(tables::LoadTableSetFolder(HEMLINE_SOURCE_DIR "/content", dm->table, error)) << error;
    dm->SetInit();
    dm->SetUserData(nlohmann::json::object());
    dm->SetServices(std::make_unique<UIGameServices>());
    ASSERT_NE(root->MakeResourceManager(error), nullptr) << error;
    ui = root->MakeUIManager(error);
    ASSERT_NE(ui, nullptr) << error;
    ui->OffInitImage();
  }
  void TearDown() override {
    root.reset();
    engine.reset();  // the managers go with it
    NetUi::SetCurrent(nullptr);
    AudioDevice::SetCurrent(nullptr);
    Preferences::SetCurrent(nullptr);
  }
  virtual std::string server() const { return "GB"; }

  // Loads a screen layout and returns its controller.
  template <class T>
  T* Load(const std::string& scene) {
    std::string error;
    EXPECT_NE(engine->LoadScene(scene, &error), nullptr) << error;
    GameObject* root = engine->FindActiveObject(scene);
    EXPECT_NE(root, nullptr) << scene;
    return root ? root->GetComponent<T>() : nullptr;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Step(kDt);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.f + 0.5f)); }
  // Game-clock seconds pass; half a second of frames follows (countdowns look every frame after 0.3 s).
  void Pass(double seconds) {
    now += seconds;
    StepSeconds(0.5f);
  }

  GameObject* Find(const std::string& path) const { return engine->FindActiveObject(path); }
  bool Shown(const std::string& path) const { return Find(path) != nullptr; }
  // Presses a button as a finger would not: straight through its click listeners.
  void Click(const std::string& path) {
    GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << "no active " << path;
    auto* b = o->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << path << " is no button";
    b->Click();
    Step();
  }
  std::string TextOf(const std::string& path) const {
    GameObject* o = Find(path);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text : "<no text at " + path + ">";
  }
  // Every normal toast shown so far, oldest first.
  std::vector<std::string> Toasts() {
    Step(3);  // a toast takes its text at the end of its first frames
    std::vector<std::string> out;
    for (GameObject* o : ui->normalToastObjList)
      if (o)
        if (auto* t = o->GetComponent<NormalToast>(); t && t->text) out.push_back(t->text->text);
    return out;
  }
  std::string L(const std::string& key) const { return dm->GetLocalization(key); }
  User& user() { return *dm->userData; }

  double now = kNoon;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<GameRoot> root;
  DataManager* dm = nullptr;
  UIManager* ui = nullptr;
};

}  // namespace hemline::test
