/*
 * Moves the game between screens, one move at a time. A request starts IEGotoState, which exits
 * the current state, updates the back stack, runs the target's data step and Init, then lets
 * IESceneMoveAsync swap the layouts. The engine's loaded event ends the move: OnLevelLoaded
 * attaches the new controller, and the completion listener enters the state. Three flags mark the
 * phases of a move, and requests made while one is set are dropped. The states are owned by
 * dicState; the stack and the current and old state are plain pointers into it.
 */
#include "frame/state_manager.h"

#include <algorithm>
#include <cstdio>

#include "frame/frame_services.h"
#include "frame/scene.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "ui/ui_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(StateManager);

namespace {
// Moves to these screens do not wait for the loading cover to come up.
bool SkipsLoadingCover(StateID id) {
  return id == StateID::Logo || id == StateID::Title || id == StateID::SNSPost || id == StateID::Gacha_Get;
}
// IEGotoState does not push these when they are left, so going back passes over them. Going from
// StoryMainStage to Story and on to Store leaves StoryMainStage on top, not Story.
bool NeverStacked(StateID id) { return id == StateID::Story || id == StateID::StoryEnding || id == StateID::Gacha_Get; }
bool OperationDone(const std::shared_ptr<SceneOperation>& op) { return op->isDone; }
}  // namespace

StateManager::StateManager() {
  // Held from construction, as the field's initial value.
  actSceneChangeCompleteToState.Add([](GameObject*, TYPE_SCENE_LOAD) {});
}

void StateManager::Awake() {
  MonoSingleton<StateManager>::Awake();
  // The per-frame touch and back-key checks run in Update.
  sceneLoadedHandler_ = engine().AddSceneLoadedHandler(
      [this](LayoutScene& scene, SceneLoadMode mode) { OnLevelLoaded(scene, static_cast<TYPE_SCENE_LOAD>(mode)); });
  // Entering the state hangs on this action, which OnLevelLoaded invokes once the controller is
  // attached.
  actSceneChangeCompleteToState.Add(
      [this](GameObject* root, TYPE_SCENE_LOAD mode) { OnActSceneLoadComplete(root, mode); });
  InitState<StateLogo>(StateID::Logo, "Scene_Logo", "");
  InitState<StateTitle>(StateID::Title, "Scene_Title", "0_intro");
  InitState<StateMain>(StateID::Main, "Scene_Main", "1_lobby");
  InitState<StateBaseStory>(StateID::Story, "Scene_StoryBase", "");
  InitState<StateStore>(StateID::Store, "Scene_Store", "1_lobby");
  InitState<StateStageMain>(StateID::StoryMainStage, "Scene_StageMain", "1_lobby");
  InitState<StateStageSub>(StateID::StorySubStage, "Scene_StageSub", "");
  InitState<StateStageEnding>(StateID::StoryEnding, "Scene_EndingStory", "");
  InitState<StateCall>(StateID::Call, "Scene_Call", "1_lobby");
  InitState<StateSNSProfile>(StateID::SNSProfile, "Scene_SNS_Profile", "1_lobby");
  InitState<StateSNSPost>(StateID::SNSPost, "Scene_SNS_Post", "1_lobby");
  InitState<StateGacha>(StateID::Gacha, "Scene_Gacha", "3_gatch1");
  InitState<StateGachaGet>(StateID::Gacha_Get, "Scene_Gacha_Get", "3_gatch1");
  InitState<StateFittingRoom>(StateID::Fitting, "Scene_FittingRoom", "2_closet");
  InitState<StateManagement>(StateID::ShoppingMall, "Scene_Management", "1_lobby");
}

void StateManager::Start() {
  backKeyAct.Add([this] { BackState(); });
}

void StateManager::Update(float) {
  const Input& input = engine().input();
  // Requires exactly one finger, so a second finger landing while the first is down does not fire
  // the action.
  if (input.touchCount() == 1 && input.GetTouch(0).phase == TouchPhase::Began && !isSceneLoading && !isNetDataLoading &&
      !touchBeganAct.empty())
    touchBeganAct.Invoke();
  if (input.GetKeyUp(KeyBack) && !isSceneLoading && !isNetDataLoading && !backKeyAct.empty()) backKeyAct.Invoke();
}

void StateManager::OnDestroy() {
  if (sceneLoadedHandler_) engine().RemoveSceneLoadedHandler(sceneLoadedHandler_);
  sceneLoadedHandler_ = 0;
  // Cleared only if this object is still the registered one, so a successor that has taken over is
  // left in place.
  if (ScreenFlow::Current() == this) ScreenFlow::SetCurrent(nullptr);
  MonoSingleton<StateManager>::OnDestroy();
}

void StateManager::RegisterState(StateID id, std::unique_ptr<State> state, std::string sceneName, std::string bgmName) {
  // A second registration would destroy a State that the stack or currentState may point to, so it
  // stops the program instead of replacing the entry.
  if (dicState.count(id)) {
    std::fprintf(stderr, "hemline: state %s registered twice\n", std::string(ToString(id)).c_str());
    std::abort();
  }
  state->ID = id;
  state->sceneData = SceneData(std::move(sceneName), std::move(bgmName));
  dicState[id] = std::move(state);
}

State* StateManager::GetState(StateID _id) const {
  auto it = dicState.find(_id);
  return it == dicState.end() ? nullptr : it->second.get();
}

// Only starts the sequence. Whether the move is taken is decided inside IEGotoState, and a caller
// is not told when it is dropped.
void StateManager::GotoState(StateID _id, bool _isStateClear, StateArgs _values) {
  engine().StartSequence(gameObject(), IEGotoState(_id, _isStateClear, std::move(_values), false));
}

// Same move as GotoState, except that the screen being left is not pushed onto the back stack.
void StateManager::SelectLoadScene(StateID _id, bool _isStateClear, StateArgs _values) {
  engine().StartSequence(gameObject(), IEGotoState(_id, _isStateClear, std::move(_values), true));
}

// Puts a return point on the stack by hand, for a screen that need not have been visited. Unlike
// StatePushCheck, it does not look for an earlier entry of the same state.
void StateManager::AddState(StateID _stateId) {
  if (_isNoStack || GetCurrentStateID() == _stateId) return;
  if (State* s = GetState(_stateId)) stackState.push_back(s);
}

// Must run before IEGotoState updates oldState, which here still means the screen before the one
// being left. The search through the stack keeps a state that is already waiting there from being
// pushed twice.
bool StateManager::StatePushCheck(State* _state) const {
  if (oldState && oldState->ID == _state->ID) return false;
  return std::find(stackState.begin(), stackState.end(), _state) == stackState.end();
}

bool StateManager::IsTransitioning() const { return isSceneLoading || isNetDataLoading || isTransitionStarting_; }

// The handler for the back key. ForceBackState skips the popup and isBlockBack checks, so code can
// go back even while the player may not.
void StateManager::BackState() {
  if (IsTransitioning()) return;
  // An open popup closes first, even while back navigation is blocked.
  if (auto* ui = UIManager::Instance(); ui && ui->DoOnBackKey()) return;
  if (isBlockBack) return;
  if (stackState.empty()) return;
  ForceBackState();
}

void StateManager::ForceBackState() {
  // Nothing to go back to, or a move under way that would drop this one: the
  // stack is touched only by a move that is taken.
  if (stackState.empty() || IsTransitioning()) return;
  State* target = stackState.back();
  stackState.pop_back();
  // The top entry can be the current screen, for instance after AddState and a later move; going
  // back to it would seem to do nothing, so the entry below is used. With Main, Store stacked and
  // Store current, the target is Main and the stack ends empty. If Store is the sole entry, it is
  // entered anew.
  if (currentState && target->ID == currentState->ID && !stackState.empty()) {
    target = stackState.back();
    stackState.pop_back();
  }
  // Going back must not push the screen being left, or the next back press would return to it and
  // the two would alternate.
  SelectLoadScene(target->ID, false, {});
}

Sequence StateManager::IEGotoState(StateID _id, bool _isStateClear, StateArgs _values, bool _isNoStackMove) {
  // Checked before anything is changed, so a dropped request leaves the stack, the states and
  // _isNoStack as they were.
  if (IsTransitioning()) co_return;
  State* target = GetState(_id);
  if (!target) {
    std::fprintf(stderr, "hemline: GotoState(%d): no such state is registered\n", static_cast<int>(_id));
    co_return;
  }
  // Only a taken move marks itself not undoable: a dropped one leaves nothing behind.
  isTransitionStarting_ = true;
  _isNoStack = _isNoStack || _isNoStackMove;
  if (!SkipsLoadingCover(_id)) {
    // The sequence can pause here with the old state still current; isTransitionStarting_ keeps
    // other moves out meanwhile.
    if (auto* ui = UIManager::Instance()) co_await ui->IESceneLoading(true);
  }
  if (auto* ui = UIManager::Instance()) ui->DeleteAllNormalToast();

  // Drops the target from the top so that it does not end up stacked beneath itself. With Main
  // stacked and Store current, a move to Main removes Main and then pushes Store.
  if (!stackState.empty() && stackState.back()->ID == _id) stackState.pop_back();
  if (currentState) {
    if (currentState->ID != _id) {
      currentState->OnExit();
      if (!_isNoStack && StatePushCheck(currentState) && !NeverStacked(currentState->ID))
        stackState.push_back(currentState);
    } else {
      // Without this reset OnActSceneLoadComplete would take the state as already entered and skip
      // OnEnter for the reloaded layout.
      target->isEnter = false;  // the same screen, entered anew
    }
  }
  _isNoStack = false;
  // Comes after the push, so clearing also removes the screen just left.
  if (_isStateClear) stackState.clear();
  oldState = currentState;
  currentState = target;

  if (!target->isNeedDataLoad) {
    // Raised before isTransitionStarting_ is lowered, so IsTransitioning() stays true across the
    // handover.
    isNetDataLoading = true;
    isTransitionStarting_ = false;
    co_await target->IENeedDataLoad();
    isNetDataLoading = false;
  }
  isTransitionStarting_ = false;
  // The arguments are set before the layout loads, because OnEnter runs from the load event, after
  // this sequence has handed over.
  target->Init(_values);
  // For a re-entry both names are the same, so the layout is unloaded and loaded afresh.
  std::string oldScene = oldState ? oldState->sceneData.sceneName : std::string();
  co_await IESceneMoveAsync(target->sceneData.sceneName, std::move(oldScene));
}

Sequence StateManager::IESceneMoveAsync(std::string _loadSceneName, std::string _currentSceneName) {
  isSceneLoading = true;
  if (!_currentSceneName.empty()) {
    std::shared_ptr<SceneOperation> unload = engine().UnloadSceneAsync(_currentSceneName);
    std::function<bool()> unloaded = std::bind(OperationDone, unload);
    // The old layout must be gone before the new one is requested; on a re-entry both carry the
    // same name.
    co_await WaitUntil(unloaded);
  }
  std::shared_ptr<SceneOperation> op = engine().LoadSceneAsync(_loadSceneName, SceneLoadMode::Additive);
  // Holding activation back lets the loop below choose the frame in which the new layout comes
  // alive.
  op->allowSceneActivation = false;
  for (;;) {
    if (op->isDone) {
      isSceneLoading = false;
      co_return;
    }
    co_await EndOfFrame();
    // An exact comparison: the loop relies on the held operation resting at precisely 0.9f. With
    // another resting value, activation would not be released here.
    if (op->progress == 0.9f) {
      // Ready: activation happens on the next frame; isSceneLoading stays set until entry.
      op->allowSceneActivation = true;
      co_return;
    }
  }
}

void StateManager::OnLevelLoaded(LayoutScene& scene, TYPE_SCENE_LOAD mode) {
  Scene* root = nullptr;
  for (GameObject* r : scene.GetRootGameObjects())
    if ((root = r->GetComponent<Scene>())) break;
  // The controller is attached before the action is invoked, so OnEnter can already reach it
  // through scene.
  if (currentState && root) currentState->scene = root;
  engine().SetActiveScene(&scene);
  actSceneChangeCompleteToState.Invoke(root ? root->gameObject() : nullptr, mode);
  // The cover is ended last, after the state has been entered.
  if (auto* ui = UIManager::Instance()) ui->EndSceneLoading();
}

void StateManager::OnActSceneLoadComplete(GameObject*, TYPE_SCENE_LOAD) {
  if (currentState) {
    // OnEnter's result is stored, so a state that returns false stays marked as not entered and is
    // tried again on the next load event.
    if (!currentState->isEnter) currentState->isEnter = currentState->OnEnter();
    // Re-entering the same screen keeps it entered.
    if (oldState && oldState != currentState) oldState->isEnter = false;
  }
  isSceneLoading = false;
}

// Maps a pair of numbers to a move: _main picks the screen and _sub, where used, its argument.
// Unknown _main values are ignored, and a _sub without a table row is logged and causes no move.
void StateManager::GotoNavi(int _main, int _sub) {
  FrameServices& services = FrameServices::Current();
  switch (_main) {
    case 1: GotoState(StateID::Main, false, {}); break;
    case 2: GotoState(StateID::StoryMainStage, false, {_sub}); break;
    case 3: {
      if (_sub == 0) {
        GotoState(StateID::Store, false, {});
        break;
      }
      FrameServices::ShopContents row;
      if (!services.FindShopContents(_sub, row)) {
        std::fprintf(stderr, "hemline: GotoNavi(3, %d): no such shop contents row\n", _sub);
        break;
      }
      // The row's tab is passed less one, so tab 1 becomes 0 and tab 3 becomes 2.
      GotoState(StateID::Store, false, {row.tab - 1, row.nId});
      break;
    }
    case 4: GotoState(StateID::StorySubStage, false, {_sub}); break;
    case 5: GotoState(StateID::Call, false, {_sub}); break;
    case 6:
      // The profile receives its character through the stored selection rather than an argument,
      // so it must be written before the move starts.
      services.SetSNSSelectCharId(_sub);
      GotoState(StateID::SNSProfile, false, {});
      break;
    case 7: GotoState(StateID::Gacha, false, {}); break;
    case 8: {
      FrameServices::Wear wear;
      if (!services.FindWear(_sub, wear)) {
        std::fprintf(stderr, "hemline: GotoNavi(8, %d): no such wear\n", _sub);
        break;
      }
      // A set goes to tab 0 and a single item to the tab equal to its type, so type 3 opens tab 3.
      GotoState(StateID::Fitting, false, {wear.characterId, wear.isSetWear ? 0 : wear.type, _sub});
      break;
    }
    default: break;
  }
}

}  // namespace hemline
