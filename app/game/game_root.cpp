#include "app/game/game_root.h"

#include <memory>
#include <typeinfo>

#include "ads/offerwall_manager.h"
#include "ads/reward_ad_manager.h"
#include "common/net_ui.h"
#include "data/data_manager.h"
#include "frame/frame_services.h"
#include "frame/manager_frame_services.h"
#include "frame/state_manager.h"
#include "net/http_network_manager.h"
#include "net/login_manager.h"
#include "net/net_game_services.h"
#include "net/network_manager.h"
#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/singleton.h"
#include "ui/resource_manager.h"
#include "ui/screen_flow.h"
#include "ui/ui_manager.h"
#include "ui/ui_net_ui.h"
#include "ui/ui_services.h"

namespace hemline {

namespace {

template <class T>
std::string NameOf() {
  return singleton_detail::ObjectNameOf(typeid(T));
}

// A manager on its own object, named like it and kept across screen changes.
template <class T>
T* Make(Engine& engine, bool alreadyMade, std::string& error) {
  if (alreadyMade) {
    error = NameOf<T>() + " was made twice";
    return nullptr;
  }
  GameObject* holder = GameObject::Create(NameOf<T>());
  engine.DontDestroyOnLoad(holder);
  return holder->AddComponent<T>();
}

template <class Needed>
bool Needs(const Needed* made, const std::string& who, std::string& error) {
  if (made) return true;
  error = who + " needs the " + NameOf<Needed>() + ", which was not made before it";
  return false;
}

}  // namespace

GameRoot::GameRoot(Engine& engine) : engine_(engine) {}

bool GameRoot::Start(std::string& error) {
  // The record and the rules over the tables; everything below reads them.
  if (!MakeDataManager(error)) return false;
  // Pictures, sounds, clips and their cache.
  if (!MakeResourceManager(error)) return false;
  // The UI canvas: popups, toasts, top bar, loading cover and spinner.
  if (!MakeUIManager(error)) return false;
  // The server client, sign-in and the record's trips to the server.
  if (!MakeNetwork(error)) return false;
  // Rewarded videos and offerwalls; they start once the player's record is in.
  if (!MakeAds(error)) return false;
  // The state machine over every screen.
  if (!MakeStateManager(error)) return false;
  // The base scene opens the logo.
  return LoadBaseScene(error);
}

DataManager* GameRoot::MakeDataManager(std::string& error) {
  return Make<DataManager>(engine_, DataManager::Instance() != nullptr, error);
}

ResourceManager* GameRoot::MakeResourceManager(std::string& error) {
  return Make<ResourceManager>(engine_, ResourceManager::HasInstance(), error);
}

UIManager* GameRoot::MakeUIManager(std::string& error) {
  if (UIManager::HasInstance()) {
    error = "UIManager was made twice";
    return nullptr;
  }
  const char* layout = "UI/UIManager";
  std::vector<GameObject*> roots = BuildLayout(engine_, layout, nullptr, error);
  if (roots.empty()) {
    error = "UIManager: " + error;
    return nullptr;
  }
  for (GameObject* o : roots) engine_.DontDestroyOnLoad(o);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    error = std::string("UIManager: the layout ") + layout + " has no active UIManager";
    return nullptr;
  }
  NetUi::SetCurrent(std::make_unique<UINetUi>());
  return ui;
}

NetworkManager* GameRoot::MakeNetwork(std::string& error) {
  DataManager* data = DataManager::Instance();
  if (!Needs(data, "NetworkManager", error)) return nullptr;
  // Its Update pumps every transfer of the platform's HTTP client.
  if (!Make<HttpNetworkManager>(engine_, HttpNetworkManager::HasInstance(), error)) return nullptr;
  if (!Make<LoginManager>(engine_, LoginManager::HasInstance(), error)) return nullptr;
  NetworkManager* network = Make<NetworkManager>(engine_, NetworkManager::HasInstance(), error);
  if (!network) return nullptr;
  // The rules reach the server through the network's services, and the
  // player (sounds, popups, top bar, the move to the logo) through the UI's.
  data->SetServices(std::make_unique<NetworkGameServices>(std::make_unique<UIGameServices>()));
  return network;
}

bool GameRoot::MakeAds(std::string& error) {
  if (!Needs(DataManager::Instance(), "RewardAdManager", error)) return false;
  return Make<RewardAdManager>(engine_, RewardAdManager::HasInstance(), error) &&
         Make<OfferwallManager>(engine_, OfferwallManager::HasInstance(), error);
}

StateManager* GameRoot::MakeStateManager(std::string& error) {
  StateManager* states = Make<StateManager>(engine_, StateManager::HasInstance(), error);
  if (!states) return nullptr;
  ScreenFlow::SetCurrent(states);
  FrameServices::SetCurrent(std::make_unique<ManagerFrameServices>());
  return states;
}

bool GameRoot::LoadBaseScene(std::string& error) {
  if (!Needs(StateManager::Instance(), "Scene_Base", error)) return false;
  if (engine_.LoadScene("Scene_Base", &error)) return true;
  error = "Scene_Base: " + error;
  return false;
}

}  // namespace hemline
