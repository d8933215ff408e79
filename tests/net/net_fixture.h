#pragma once
// The network layer over scripted HTTP: an engine on a fixed step (whose frame
// loop pumps the fake client), a data manager with a new player, recording
// notices, and a fake device. Tests answer requests with On() or ReplyNext().
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game/game_root.h"
#include "data/data_manager.h"
#include "net/http_network_manager.h"
#include "net/net_settings.h"
#include "common/net_ui.h"
#include "net/network_manager.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "platform/services/device.h"
#include "platform/services/http.h"
#include "platform/services/signin.h"

namespace hemline::test {

class NetTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.f / 60.f;

  void SetUp() override {
    Preferences::SetCurrent(Preferences::InMemory());
    auto fakeHttp = std::make_unique<FakeHttpClient>();
    http = fakeHttp.get();
    HttpClient::SetCurrent(std::move(fakeHttp));
    auto fakeDevice = std::make_unique<FakeDevice>();
    device = fakeDevice.get();
    device->cachePath = ::testing::TempDir() + "net_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(device->cachePath);
    std::filesystem::create_directories(device->cachePath);
    Device::SetCurrent(std::move(fakeDevice));
    auto fakeUi = std::make_unique<RecordingNetUi>();
    ui = fakeUi.get();
    NetUi::SetCurrent(std::move(fakeUi));
    auto fakeSignIn = std::make_unique<FakeSignIn>();
    signIn = fakeSignIn.get();
    SignInService::SetCurrent(std::move(fakeSignIn));
    NetSettings::Current() = NetSettings{};
    NetworkManager::saveCallback = nullptr;

    engine = std::make_unique<Engine>(EngineOptions{HEMLINE_SOURCE_DIR "/content", false});
    // The data manager and the network, made by the game's composition root;
    // the rules' services then record instead of reaching a UI.
    root = std::make_unique<GameRoot>(*engine);
    std::string error;
    dm = root->MakeDataManager(error);
    ASSERT_NE(dm, nullptr) << error;
    net = root->MakeNetwork(error);
    ASSERT_NE(net, nullptr) << error;
    client = HttpNetworkManager::Instance();
    auto recording = std::make_unique<RecordingGameServices>();
    services = recording.get();
    dm->SetServices(std::move(recording));
    dm->server = "KR";
  }
  void TearDown() override {
    root.reset();
    engine.reset();  // the managers go with it, last made first
    HttpClient::SetCurrent(nullptr);
    Device::SetCurrent(nullptr);
    NetUi::SetCurrent(nullptr);
    SignInService::SetCurrent(nullptr);
    Preferences::SetCurrent(nullptr);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Step(kDt);
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

  // A logged-in session whose record was loaded (version 3).
  void LoggedIn() {
    client->UserID = "7";
    client->AccessToken = "token";
    client->UserDataVer = 3;
    dm->SetUserData(nlohmann::json::object());
  }
  static FakeHttpClient::Reply Json(const nlohmann::json& body, long status = 200) {
    return {status, body.dump(), {}, false};
  }
  static FakeHttpClient::Reply Dropped() { return {0, "", {}, true}; }
  static nlohmann::json BodyOf(const HttpRequest& r) { return nlohmann::json::parse(r.body); }

  FakeHttpClient* http = nullptr;
  FakeDevice* device = nullptr;
  RecordingNetUi* ui = nullptr;
  FakeSignIn* signIn = nullptr;
  RecordingGameServices* services = nullptr;
  DataManager* dm = nullptr;
  std::unique_ptr<GameRoot> root;
  std::unique_ptr<Engine> engine;
  NetworkManager* net = nullptr;
  HttpNetworkManager* client = nullptr;
};

}  // namespace hemline::test
