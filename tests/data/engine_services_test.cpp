// The data manager as the game runs it: a component of the base scene whose
// save and restart ride on the engine's frame loop.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/game/game_root.h"
#include "data/data_manager.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"

namespace hemline {
namespace {

Sequence IEAtEndOfFrame(GameServices::Callback fn) {
  co_await EndOfFrame();
  fn();
}
Sequence IENextFrame(GameServices::Callback fn) {
  co_await NextFrame();
  fn();
}
Sequence IEAfterSeconds(double seconds, GameServices::Callback fn) {
  co_await WaitForSeconds(seconds);
  fn();
}

// The frame-loop operations as the game wires them: sequences on the engine.
class CountingServices : public GameServices {
 public:
  explicit CountingServices(GameObject* owner) : owner_(owner) {}
  void RunAtEndOfFrame(Callback fn) override { Engine::Current().StartSequence(owner_, IEAtEndOfFrame(std::move(fn))); }
  void RunNextFrame(Callback fn) override { Engine::Current().StartSequence(owner_, IENextFrame(std::move(fn))); }
  void RunAfterSeconds(double seconds, Callback fn) override {
    Engine::Current().StartSequence(owner_, IEAfterSeconds(seconds, std::move(fn)));
  }
  void SaveUserData(const User&) override { ++saves; }
  void CloseAllPopup() override { ++popupCloses; }
  void GotoLogoState() override { ++logoGotos; }
  int saves = 0, popupCloses = 0, logoGotos = 0;

 private:
  GameObject* owner_;
};

TEST(DataManagerOnTheEngine, SaveAtEndOfFrameAndRestart) {
  Preferences::SetCurrent(Preferences::InMemory());
  Engine engine(EngineOptions{});
  EXPECT_EQ(DataManager::Instance(), nullptr);  // never made on demand
  GameRoot root(engine);
  std::string error;
  DataManager* dm = root.MakeDataManager(error);
  ASSERT_NE(dm, nullptr) << error;
  EXPECT_EQ(DataManager::Instance(), dm);
  EXPECT_EQ(root.MakeDataManager(error), nullptr);
  EXPECT_EQ(error, "DataManager was made twice");
  auto services = std::make_unique<CountingServices>(dm->gameObject());
  CountingServices* counting = services.get();
  dm->SetServices(std::move(services));
  dm->SetUserData(nlohmann::json::object());

  const float dt = 1.f / 60.f;
  engine.Step(dt);
  const int afterNewPlayer = counting->saves;
  dm->SaveUserData();
  dm->SaveUserData();
  EXPECT_EQ(counting->saves, afterNewPlayer);
  engine.Step(dt);
  EXPECT_EQ(counting->saves, afterNewPlayer + 1);  // one state for the frame
  engine.Step(dt);
  EXPECT_EQ(counting->saves, afterNewPlayer + 1);

  dm->ReStart(false);
  for (int i = 0; i < 29; ++i) engine.Step(dt);  // just under half a second
  EXPECT_TRUE(dm->userData);
  int frames = 0;
  while (dm->userData && frames < 5) {
    engine.Step(dt);
    ++frames;
  }
  EXPECT_FALSE(dm->userData);
  EXPECT_EQ(counting->popupCloses, 1);
  EXPECT_EQ(counting->logoGotos, 0);  // one frame later
  engine.Step(dt);
  EXPECT_EQ(counting->logoGotos, 1);
}

}  // namespace
}  // namespace hemline
