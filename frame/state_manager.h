#pragma once
// StateManager: owns every screen state, moves between screens, keeps the back
// stack and turns the back key and single touches into callbacks. Every screen
// change goes through GotoState, SelectLoadScene, BackState, ForceBackState or
// GotoNavi; no screen loads another one directly.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/action.h"
#include "frame/state.h"
#include "common/state_id.h"
#include "platform/core/singleton.h"
#include "ui/screen_flow.h"

namespace hemline {

class Scene;
class LayoutScene;

class StateManager : public MonoSingleton<StateManager>, public ScreenFlow {
 public:
  std::map<StateID, std::unique_ptr<State>> dicState;
  State* currentState = nullptr;
  State* oldState = nullptr;
  bool isSceneLoading = false;
  bool isNetDataLoading = false;
  bool isBlockBack = false;
  std::vector<State*> stackState;  // back stack, top at the back
  Action<GameObject*, TYPE_SCENE_LOAD> actSceneChangeCompleteToState;
  Action<> touchBeganAct;
  Action<> backKeyAct;
  bool _isNoStack = false;

  StateManager();

  template <class T>
  void InitState(StateID _id, std::string _sceneName, std::string _bgmName) {
    auto state = std::make_unique<T>();
    RegisterState(_id, std::move(state), std::move(_sceneName), std::move(_bgmName));
  }

  void GotoState(StateID _id, bool _isStateClear = false, StateArgs _values = {}) override;
  void SelectLoadScene(StateID _id, bool _isStateClear = false, StateArgs _values = {});
  void AddState(StateID _stateId);
  void BackState();
  void ForceBackState();
  bool StatePushCheck(State* _state) const;
  bool IsSceneLoading() const { return isSceneLoading || isNetDataLoading; }
  void BlockBack(bool _isBlock) override { isBlockBack = _isBlock; }
  StateID GetCurrentStateID() const override { return currentState ? currentState->ID : StateID::none; }
  // The UI layer's view of the flow (ui/screen_flow.h).
  void InvokeBackKey() override {
    if (!backKeyAct.empty()) backKeyAct.Invoke();
  }
  int AddTouchBegan(std::function<void()> handler) override { return touchBeganAct.Add(std::move(handler)); }
  void RemoveTouchBegan(int id) override { touchBeganAct.Remove(id); }
  Scene* GetCurrentSceneScript() const { return currentState ? currentState->scene : nullptr; }
  void GotoNavi(int _main, int _sub);
  // The quest-row form does nothing; quests navigate by their code pair.
  template <class QuestRow>
  void GoToNavi(const QuestRow& /*_questData*/) {}
  State* GetState(StateID _id) const;

  // `_isNoStackMove`: the move leaves the state it leaves off the back stack
  // (SelectLoadScene and back moves). Moves are serial: a request while one is
  // under way (cover fade-in, data step, load) is dropped without a trace.
  Sequence IEGotoState(StateID _id, bool _isStateClear, StateArgs _values, bool _isNoStackMove);
  // From an accepted request until its screen is entered.
  bool IsTransitioning() const;
  Sequence IESceneMoveAsync(std::string _loadSceneName, std::string _currentSceneName);
  void OnLevelLoaded(LayoutScene& scene, TYPE_SCENE_LOAD mode);
  void OnActSceneLoadComplete(GameObject* root, TYPE_SCENE_LOAD mode);

  // Component hooks
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void RegisterState(StateID id, std::unique_ptr<State> state, std::string sceneName, std::string bgmName);
  // From an accepted request until its data-load step sets the loading flags:
  // a second request in that window (the cover fade-in) is dropped too.
  bool isTransitionStarting_ = false;
  int sceneLoadedHandler_ = 0;
};

}  // namespace hemline
