// The game's own start-up (GameRoot::Start) over the built content: every
// manager made once and in order, the seams installed with the real UI, and a
// reward reaching the player through them: the grant sound on the headless
// audio device, the reward popup and the top bar's new gold.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game/game_root.h"
#include "common/net_ui.h"
#include "data/data_manager.h"
#include "data/user.h"
#include "frame/frame_services.h"
#include "frame/manager_frame_services.h"
#include "frame/state_manager.h"
#include "net/http_network_manager.h"
#include "net/login_manager.h"
#include "net/network_manager.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "platform/services/device.h"
#include "platform/services/http.h"
#include "platform/ui/text.h"
#include "tables/table_set.h"
#include "ui/resource_manager.h"
#include "ui/screen_flow.h"
#include "ui/top_ui.h"
#include "ui/ui_manager.h"
#include "ui/ui_net_ui.h"

namespace hemline {
namespace {

// Runs the start-up sequence against fake platform services and checks which manager singletons
// exist before, during and after it. The fixture installs the process-wide services first and the
// engine last; each test then builds its own GameRoot on that engine, and frames advance only
// through Step, a sixtieth of a second each. One test follows a reward from Start to the screen,
// one calls single make steps out of order, and one checks that the singletons are cleared after
// teardown.
constexpr float kDt = 1.f / 60.f;

class GameRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here leaves SetUp at once and the test body never runs, but TearDown still does, with
    // engine still null.
    if (!std::filesystem::exists(std::string(HEMLINE_BUILT_CONTENT_DIR) + "/layouts/Scene_Base.json"))
      GTEST_SKIP() << "the built content is not there";
    Preferences::SetCurrent(Preferences::InMemory());
    HttpClient::SetCurrent(std::make_unique<FakeHttpClient>());  // nothing leaves the process
    Device::SetCurrent(std::make_unique<FakeDevice>());
    auto device = std::make_unique<NullAudioDevice>();
    // Taken before the move gives the device away; the pointer is good only while that device
    // stays current.
    audio = device.get();
    AudioDevice::SetCurrent(std::move(device));
    engine = std::make_unique<Engine>(EngineOptions{HEMLINE_BUILT_CONTENT_DIR, false});
  }
  void TearDown() override {
    // The engine goes first, so whatever its objects do while being destroyed still finds the
    // services installed.
    engine.reset();
    // SetUp never sets this or FrameServices; Start installs them, so both are cleared here to
    // keep them out of the next test.
    NetUi::SetCurrent(nullptr);
    FrameServices::SetCurrent(nullptr);
    AudioDevice::SetCurrent(nullptr);
    Device::SetCurrent(nullptr);
    HttpClient::SetCurrent(nullptr);
    Preferences::SetCurrent(nullptr);
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(kDt);
  }

  std::unique_ptr<Engine> engine;
  NullAudioDevice* audio = nullptr;
};

TEST_F(GameRootTest, StartMakesEveryManagerAndTheSeamsReachTheRealUi) {
  GameRoot root(*engine);
  std::string error;
  ASSERT_TRUE(root.Start(error)) << error;
  DataManager* dm = DataManager::Instance();
  ASSERT_NE(dm, nullptr);
  EXPECT_NE(ResourceManager::Instance(), nullptr);
  ASSERT_NE(UIManager::Instance(), nullptr);
  EXPECT_NE(HttpNetworkManager::Instance(), nullptr);
  EXPECT_NE(LoginManager::Instance(), nullptr);
  EXPECT_NE(NetworkManager::Instance(), nullptr);
  ASSERT_NE(StateManager::Instance(), nullptr);
  EXPECT_EQ(ScreenFlow::Current(), StateManager::Instance());
  // The cast gives null for any other implementation, so this checks which type was installed, not
  // just that one was.
  EXPECT_NE(dynamic_cast<UINetUi*>(&NetUi::Current()), nullptr);
  EXPECT_NE(dynamic_cast<ManagerFrameServices*>(&FrameServices::Current()), nullptr);
  Step(3);
  EXPECT_EQ(StateManager::Instance()->GetCurrentStateID(), StateID::Logo);  // the base scene opened it

  // A player with 3,000 gold and the top bar showing it.
  dm->server = "KR";
  // Tables come from the source content, while the engine runs on the built content.
  ASSERT_TRUE(tables::LoadTableSetFolder(HEMLINE_SOURCE_DIR "/content", dm->table, error)) << error;
  dm->SetInit();
  dm->SetUserData(nlohmann::json::object());
  // Fixes the starting balance, so the expected texts don't depend on what an empty record grants.
  dm->userData->RestoreGold(3000);
  UIManager* ui = UIManager::Instance();
  ui->OffInitImage();
  FrameServices::Current().ActiveTopUI(Common::Enum::TopUIType::BaseBack, true, true, "");
  Step(60);
  ASSERT_NE(ui->baseTopUI, nullptr);
  ASSERT_NE(ui->baseTopUI->goldText, nullptr);
  EXPECT_EQ(ui->baseTopUI->goldText->text, "3,000");

  // 500 gold through the rules: each step reaches the player.
  bool closed = false;
  dm->GetRewards({ItemData(Common::Enum::RewardType::Resource, kResourceGold, 500)}, true, [&] { closed = true; });
  // Read before any further Step, so the sound must start within GetRewards itself. Only the end
  // of the clip name is compared.
  bool heard = false;
  for (const std::string& clip : audio->startedClips()) heard = heard || clip.ends_with("ui_getgold");
  EXPECT_TRUE(heard) << "the grant sound was not played";
  // 90 frames are 1.5 seconds, after which the bar must show 3,000 + 500.
  Step(90);
  EXPECT_EQ(ui->baseTopUI->goldText->text, "3,500");
  EXPECT_NE(engine->FindActiveObject("RewardPopup/BG/OK"), nullptr) << "the reward popup is not open";
  EXPECT_FALSE(closed);  // until the player closes the popup
}

TEST_F(GameRootTest, AManagerMadeOutOfOrderOrTwiceIsAStartUpErrorWithItsName) {
  GameRoot root(*engine);
  std::string error;
  EXPECT_EQ(root.MakeNetwork(error), nullptr);
  // The exact match also shows that each failure replaces the text left in the shared error
  // string.
  EXPECT_EQ(error, "NetworkManager needs the DataManager, which was not made before it");
  EXPECT_FALSE(root.LoadBaseScene(error));
  EXPECT_EQ(error, "Scene_Base needs the StateManager, which was not made before it");
  ASSERT_NE(root.MakeResourceManager(error), nullptr) << error;
  // A repeated call returns null, not the manager already made.
  EXPECT_EQ(root.MakeResourceManager(error), nullptr);
  EXPECT_EQ(error, "ResourceManager was made twice");
  // Nothing was made on demand by asking.
  EXPECT_EQ(DataManager::Instance(), nullptr);
  EXPECT_EQ(UIManager::Instance(), nullptr);
  EXPECT_EQ(HttpNetworkManager::Instance(), nullptr);
}

// The inner scope ends the root before the engine it refers to.
TEST_F(GameRootTest, TheManagersGoWithTheEngine) {
  {
    GameRoot root(*engine);
    std::string error;
    ASSERT_TRUE(root.Start(error)) << error;
    Step(2);
  }
  engine.reset();
  EXPECT_EQ(DataManager::Instance(), nullptr);
  EXPECT_EQ(UIManager::Instance(), nullptr);
  EXPECT_EQ(NetworkManager::Instance(), nullptr);
  EXPECT_EQ(HttpNetworkManager::Instance(), nullptr);
  EXPECT_EQ(StateManager::Instance(), nullptr);
  // This was the StateManager itself, so it must be cleared too or it would dangle.
  EXPECT_EQ(ScreenFlow::Current(), nullptr);
}

}  // namespace
}  // namespace hemline
