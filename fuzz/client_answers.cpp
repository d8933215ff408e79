// Fuzzes the client's answer handling: one arbitrary body answers every request
// of every operation (login and binding, record load and save, mailbox, mail
// receive, coupon check and use, server time, notices, currency log, nickname,
// ranking, event state, account deletion and the event server) through the
// real request sequences, managers and services on a fixed-step engine. A
// crash, or an exception that stops a sequence, is a finding.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game/game_root.h"
#include "data/data_manager.h"
#include "net/http_network_manager.h"
#include "net/login_manager.h"
#include "common/net_ui.h"
#include "net/network_manager.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "platform/services/device.h"
#include "platform/services/http.h"
#include "platform/services/signin.h"

using namespace hemline;

namespace {

// Every operation the client offers, each sent once with its listener.
void SendEveryRequest(DataManager& dm, NetworkManager& net, HttpNetworkManager& client) {
  LoginManager* login = LoginManager::Instance();
  login->LoginVerification("auth", "guest");
  login->BindLoginVerification("auth", "G");
  net.LoadUserData();
  net.SaveUserData();
  net.GetPostData();
  PostData mail;
  mail.postId = 3;
  mail.itemDataList = {PostItemData(20, 101, 70)};
  net.DeletePostData(mail, {});
  net.CouponCheck("C");
  net.GetServerTime();
  dm.Notice();
  net.InsertLog("tag", ItemData(20, 101, 5), "desc", [] {});
  net.GetPaymentAmount([] {});
  client.Regist_UserNick("nick", {});
  client.Ranking_Score_Regist("Default", 1.5, {});
  client.Ranking_List("Default", {});
  client.EventState({});
  client.Mail_Read(nlohmann::ordered_json::array({1, 2}), {});
  client.User_Account_DELETE(1, {});
  net.DeleteUserData();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  Preferences::SetCurrent(Preferences::InMemory());
  auto http = std::make_unique<FakeHttpClient>();
  http->AddResponder([&body](const HttpRequest&) { return FakeHttpClient::Reply{200, body, {}, false}; });
  HttpClient::SetCurrent(std::move(http));
  Device::SetCurrent(std::make_unique<FakeDevice>());
  NetUi::SetCurrent(std::make_unique<RecordingNetUi>());
  SignInService::SetCurrent(std::make_unique<FakeSignIn>());
  {
    // The managers as the game makes them, with the rules' services over the
    // network (the notices go to the recording NetUi).
    Engine engine(EngineOptions{});
    GameRoot root(engine);
    std::string error;
    DataManager* dm = root.MakeDataManager(error);
    NetworkManager* net = dm ? root.MakeNetwork(error) : nullptr;
    HttpNetworkManager* client = HttpNetworkManager::Instance();
    if (!net || !client) __builtin_trap();  // the wiring itself is broken
    dm->server = "KR";
    dm->SetUserData(nlohmann::json::object());
    net->waitSeconds = 0;  // the retries play out within the run
    client->UserID = "7";
    client->AccessToken = "token";
    client->UserNICK = "nick";
    client->UserDataVer = 1;
    SendEveryRequest(*dm, *net, *client);
    for (int frame = 0; frame < 40; ++frame) engine.Step(1.f / 60.f);
    if (engine.sequencesStoppedByError() != 0) __builtin_trap();
  }
  SignInService::SetCurrent(nullptr);
  NetUi::SetCurrent(nullptr);
  Device::SetCurrent(nullptr);
  HttpClient::SetCurrent(nullptr);
  Preferences::SetCurrent(nullptr);
  return 0;
}
