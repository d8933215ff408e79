#pragma once
// The composition root: the one place the game's managers are made. Start()
// makes them in a fixed order, installs the seams between the layers and loads
// the base scene; read it top to bottom to see how the game comes up.
//
// Every manager lives on its own object of the engine's persistent scene, in
// the order it was made; the engine destroys that scene last and its objects
// last-made-first, so the managers go in the reverse order of their making,
// after every screen. `T::Instance()` never makes a manager: one that was not
// made here is null, and Start() reports it by name.
//
// Tests make only the managers they need by calling Start()'s steps, in the
// same order, on their own engine.
#include <string>

namespace hemline {

class DataManager;
class Engine;
class NetworkManager;
class ResourceManager;
class StateManager;
class UIManager;

class GameRoot {
 public:
  explicit GameRoot(Engine& engine);
  GameRoot(const GameRoot&) = delete;
  GameRoot& operator=(const GameRoot&) = delete;

  // The game's start-up. False with `error` naming the manager or scene that failed.
  bool Start(std::string& error);

  // Start()'s steps, in its order. Each returns null (and sets `error`) when
  // what it makes cannot be made, or a manager it needs was not made before it.
  DataManager* MakeDataManager(std::string& error);
  ResourceManager* MakeResourceManager(std::string& error);
  // The UI canvas (layout "UI/UIManager") and the network's NetUi shown through it.
  UIManager* MakeUIManager(std::string& error);
  // HttpNetworkManager, LoginManager and NetworkManager; the rules' services
  // (network over the UI's) go on the data manager.
  NetworkManager* MakeNetwork(std::string& error);
  // RewardAdManager and OfferwallManager (their services are installed by the program).
  bool MakeAds(std::string& error);
  // The state machine, the UI's ScreenFlow and the states' FrameServices.
  StateManager* MakeStateManager(std::string& error);
  // "Scene_Base": its SceneBase sets the volumes and opens the logo.
  bool LoadBaseScene(std::string& error);

 private:
  Engine& engine_;
};

}  // namespace hemline
