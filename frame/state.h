#pragma once
// State: the run-time representative of one screen, created once and reused
// for every visit, so its arguments survive between visits.
#include <map>
#include <vector>

#include "common/state_id.h"
#include "platform/core/sequence.h"

namespace hemline {

class Scene;

class State {
 public:
  virtual ~State() = default;

  StateID ID = StateID::none;
  Scene* scene = nullptr;  // controller of the latest load of this screen
  SceneData sceneData;
  bool isEnter = false;
  bool isNeedDataLoad = false;

  virtual void Init(const StateArgs& _values);
  virtual bool OnEnter();  // plays the BGM when there is one
  virtual void OnExit();   // closes the top bar, stops effects and voice
  virtual Sequence IENeedDataLoad();
  virtual void DataLoadSuccess();
};

// Every screen state waits one frame in its data-load step and never reports
// the data loaded, so the step runs on every entry.
class ScreenState : public State {
 public:
  Sequence IENeedDataLoad() override;
  void DataLoadSuccess() override;
};

class StateLogo : public ScreenState {
 public:
  void Init(const StateArgs& _values) override;
  bool OnEnter() override;
  void OnExit() override;
};

class StateTitle : public ScreenState {
 public:
  void Init(const StateArgs& _values) override;
  bool OnEnter() override;
  void OnExit() override;
};

class StateMain : public ScreenState {
 public:
  void Init(const StateArgs& _values) override;
  bool OnEnter() override;
  void OnExit() override;
};

class StateBaseStory : public ScreenState {
 public:
  std::string storyName;
  void Init(const StateArgs& _values) override;
  bool OnEnter() override;
  void OnExit() override;
};

class StateStageMain : public ScreenState {
 public:
  int _stageId = 0;
  void Init(const StateArgs& _values) override;
  bool OnEnter() override;
  void OnExit() override;
};

class StateStageSub : public ScreenState {
 public:
  int charId = 0;
  void Init(const StateArgs& _values) override;
  bool OnEnter() override;
  void OnExit() override;
};

class StateStageEnding : public ScreenState {
 public:
  void Init(const StateArgs& _values) override;
  bool OnEnter() override;
  void OnExit() override;
};

class StateManagement : public ScreenState {
 public:
  void Init(const StateArgs& _values) override;
  bool OnEnter() override;
  void OnExit() override;
};

class StateStore : public ScreenState {
 public:
  int _tabId = 0;
  int _shopId = 0;
  void Init(const StateArgs& _values) override;
  bool OnEnter() override;
  void OnExit() override;
};

class StateCall : public ScreenState {
 public:
  int charId = 1;
  void Init(const StateArgs& _values) override;
  bool OnEnter() override;
  void OnExit() override;
};

class StateSNSPost : public ScreenState {
 public:
  int charId = 1;
  int moveSNSId = 0;
  void Init(const StateArgs& _values) override;
  bool OnEnter() override;
  void OnExit() override;
};

class StateSNSProfile : public ScreenState {
 public:
  int charId = 1;
  void Init(const StateArgs& _values) override;
  bool OnEnter() override;
  void OnExit() override;
};

class StateGacha : public ScreenState {
 public:
  int gachaId = 1;
  void Init(const StateArgs& _values) override;
  bool OnEnter() override;
  void OnExit() override;
};

class StateGachaGet : public ScreenState {
 public:
  int gachaId = 1;
  bool isAd = false;
  void Init(const StateArgs& _values) override;
  bool OnEnter() override;
  void OnExit() override;
};

class StateFittingRoom : public ScreenState {
 public:
  int charId = 0;
  int tabId = 0;
  int wearId = 0;
  std::map<int, std::vector<int>> dicCharWearList;
  void Init(const StateArgs& _values) override;
  bool OnEnter() override;
  void OnExit() override;
};

// A developer screen; not registered with the state machine.
class StateStoryTest : public ScreenState {
 public:
  void Init(const StateArgs& _values) override;
  bool OnEnter() override;
  void OnExit() override;
};

}  // namespace hemline
