/*
 * These states turn a screen change into music, a top bar and an Init call on the scene script,
 * mostly through FrameServices. Init stores the values of the move in fields and OnEnter reads
 * only those fields, so Init has to run first. Most states call State::OnEnter for the music, then
 * set or close the bar, then hand their fields to the scene. Most also leave through
 * State::OnExit, which closes the bar and stops effects and voice; a few leave these running.
 */
#include <algorithm>

#include "common/common.h"
#include "frame/frame_services.h"
#include "frame/scene.h"
#include "frame/screen_entry.h"
#include "frame/state.h"
#include "platform/core/engine.h"

namespace hemline {

using Common::Enum::TopUIType;

namespace {
void TopBar(TopUIType type, bool gold, bool ticket, const std::string& title = "") {
  FrameServices::Current().ActiveTopUI(type, gold, ticket, title);
}
void CloseTopBar() { FrameServices::Current().CloseTopUI(); }
// A null scene or one of another class gives null, and the callers then skip the scene's Init
// while the rest of OnEnter still runs.
template <class T>
T* ScreenAs(Scene* scene) {
  return dynamic_cast<T*>(scene);
}
}  // namespace

// ---------------------------------------------------------------- State

void State::Init(const StateArgs&) {}

// An empty bgmName leaves the music that is playing untouched.
bool State::OnEnter() {
  if (!sceneData.bgmName.empty()) FrameServices::Current().PlayBGM(sceneData.bgmName);
  return true;
}

void State::OnExit() {
  CloseTopBar();
  FrameServices::Current().StopFXAndVoice();
}

// Ends without waiting; the co_return is what makes this a coroutine, and the flag is set by the
// time the sequence finishes.
Sequence State::IENeedDataLoad() {
  DataLoadSuccess();
  co_return;
}

void State::DataLoadSuccess() { isNeedDataLoad = true; }

// Unlike the base version, this waits one frame and leaves isNeedDataLoad alone, so the flag needs
// a separate call to DataLoadSuccess.
Sequence ScreenState::IENeedDataLoad() { co_await NextFrame(); }
void ScreenState::DataLoadSuccess() { isNeedDataLoad = true; }

// ---------------------------------------------------------------- the screens

void StateLogo::Init(const StateArgs&) {}
bool StateLogo::OnEnter() {
  if (scene) scene->Init();  // no music: the logo keeps what plays
  return true;
}
void StateLogo::OnExit() { State::OnExit(); }

void StateTitle::Init(const StateArgs&) {}
bool StateTitle::OnEnter() {
  State::OnEnter();
  if (scene) scene->Init();
  return true;
}
void StateTitle::OnExit() { State::OnExit(); }

void StateMain::Init(const StateArgs&) {}
bool StateMain::OnEnter() {
  State::OnEnter();
  TopBar(TopUIType::NotBack, false, false);
  return true;
}
void StateMain::OnExit() {
  State::OnExit();
  FrameServices::Current().DeleteAllSNSToast();
}

// Without arguments storyName keeps its last value, so a return to the screen shows the same
// story.
void StateBaseStory::Init(const StateArgs& _values) {
  if (!_values.empty()) storyName = ArgText(_values, 0);
}
bool StateBaseStory::OnEnter() {
  State::OnEnter();
  // The bar may still be open here, because some states, such as StateGacha, do not close it in
  // OnExit.
  CloseTopBar();
  if (auto* s = ScreenAs<IStoryBaseScene>(scene)) s->Init(storyName);
  return true;
}
void StateBaseStory::OnExit() {
  State::OnExit();
  Engine::Current().SetTimeScale(1);  // the story's fast-forward changes it
}

// A move without arguments falls back to the last main story read.
void StateStageMain::Init(const StateArgs& _values) {
  _stageId = _values.empty() ? FrameServices::Current().GetLastReadMainStoryIdx() : ArgInt(_values, 0, 0);
}
bool StateStageMain::OnEnter() {
  State::OnEnter();
  TopBar(TopUIType::BaseBack, false, false);
  // The stage id counts from 1 and the scene's index from 0: id 5 gives 4, while ids 1 and 0 both
  // give 0.
  if (auto* s = ScreenAs<IStageMainScene>(scene)) s->Init(_stageId > 0 ? _stageId - 1 : 0);
  return true;
}
void StateStageMain::OnExit() { State::OnExit(); }

void StateStageSub::Init(const StateArgs& _values) {
  charId = _values.empty() ? Common::Pref::GetInt("SubStoryCharId", 1) : ArgInt(_values, 0, 1);
}
bool StateStageSub::OnEnter() {
  State::OnEnter();
  TopBar(TopUIType::BaseBack, false, false);
  if (auto* s = ScreenAs<IStageSubScene>(scene)) s->Init(charId);
  return true;
}
void StateStageSub::OnExit() { State::OnExit(); }

void StateStageEnding::Init(const StateArgs&) {}
// Skips State::OnEnter, so no music is started for this screen and what was playing goes on.
bool StateStageEnding::OnEnter() {
  CloseTopBar();
  if (scene) scene->Init();
  return true;
}
void StateStageEnding::OnExit() {}

void StateManagement::Init(const StateArgs&) {}
bool StateManagement::OnEnter() {
  State::OnEnter();
  TopBar(TopUIType::TextBack, false, false, FrameServices::Current().GetLocalization("name_940007"));
  return true;
}
void StateManagement::OnExit() { State::OnExit(); }

// Both values are set anew on each move, so a move without arguments opens with 0 and 0 and not
// with the former tab.
void StateStore::Init(const StateArgs& _values) {
  _tabId = ArgInt(_values, 0, 0);
  _shopId = ArgInt(_values, 1, 0);
}
bool StateStore::OnEnter() {
  State::OnEnter();
  TopBar(TopUIType::TextBack, false, false, FrameServices::Current().GetLocalization("name_940008"));
  if (auto* s = ScreenAs<IStoreScene>(scene)) s->Init(_tabId, _shopId);
  return true;
}
void StateStore::OnExit() { State::OnExit(); }

void StateCall::Init(const StateArgs& _values) {
  charId = _values.empty() ? Common::Pref::GetInt("callCharId", 1) : ArgInt(_values, 0, 1);
}
bool StateCall::OnEnter() {
  State::OnEnter();
  TopBar(TopUIType::TextBack, true, false);
  if (auto* s = ScreenAs<ICallScene>(scene)) s->Init(charId);
  return true;
}
void StateCall::OnExit() { State::OnExit(); }

void StateSNSPost::Init(const StateArgs& _values) {
  // The character falls back to the one shown last, but moveSNSId returns to -1, so an old target
  // post is not carried into the next visit.
  charId = ArgInt(_values, 0, charId);
  moveSNSId = ArgInt(_values, 1, -1);
}
bool StateSNSPost::OnEnter() {
  State::OnEnter();
  TopBar(TopUIType::TextBack, false, false, FrameServices::Current().GetLocalization("name_120002"));
  if (auto* s = ScreenAs<ISNSPostScene>(scene)) s->Init(charId, moveSNSId);
  return true;
}
void StateSNSPost::OnExit() { State::OnExit(); }

void StateSNSProfile::Init(const StateArgs& _values) {
  charId = _values.empty() ? FrameServices::Current().GetSNSSelectCharId() : ArgInt(_values, 0, 1);
}
bool StateSNSProfile::OnEnter() {
  State::OnEnter();
  TopBar(TopUIType::TextBack, false, false, FrameServices::Current().GetLocalization("name_940005"));
  if (auto* s = ScreenAs<ISNSProfileScene>(scene)) s->Init(charId);
  return true;
}
void StateSNSProfile::OnExit() { State::OnExit(); }

void StateGacha::Init(const StateArgs& _values) { gachaId = ArgInt(_values, 0, gachaId); }
bool StateGacha::OnEnter() {
  State::OnEnter();
  TopBar(TopUIType::BaseBack, false, false);
  FrameServices::Current().HideTouchBlock();
  if (auto* s = ScreenAs<IGachaScene>(scene)) s->Init(gachaId);
  return true;
}
// Leaves the bar, effects and voice as they are; StateGachaGet closes the bar itself when it is
// entered.
void StateGacha::OnExit() {}

void StateGachaGet::Init(const StateArgs& _values) {
  gachaId = ArgInt(_values, 0, gachaId);
  isAd = ArgBool(_values, 1, false);
}
bool StateGachaGet::OnEnter() {
  State::OnEnter();
  CloseTopBar();
  FrameServices::Current().HideTouchBlock();
  if (auto* s = ScreenAs<IGachaGetScene>(scene)) s->Init(gachaId, isAd);
  return true;
}
void StateGachaGet::OnExit() {}

void StateFittingRoom::Init(const StateArgs& _values) {
  // Each value falls back on its own: with the single argument 3, charId is 3, tabId comes from
  // the saved preference and wearId is 0.
  charId = ArgInt(_values, 0, Common::Pref::GetInt(std::string(Common::FittingCharPref), 1));
  tabId = ArgInt(_values, 1, Common::Pref::GetInt(std::string(Common::FittingTabPref), 0));
  wearId = ArgInt(_values, 2, 0);
}
bool StateFittingRoom::OnEnter() {
  State::OnEnter();
  TopBar(TopUIType::BaseBack, true, true);
  if (auto* s = ScreenAs<IFittingRoomScene>(scene)) s->Init(charId, tabId, wearId);
  FrameServices& services = FrameServices::Current();
  // What every hero wears on entry, kept for the comparison in OnExit. It is taken after the
  // scene's Init, so a change made by Init belongs to the starting point and does not cause a
  // save.
  dicCharWearList.clear();
  for (int hero : services.HeroCharacterIds()) dicCharWearList[hero] = services.GetCharacterEquipWearList(hero);
  return true;
}
void StateFittingRoom::OnExit() {
  State::OnExit();
  FrameServices& services = FrameServices::Current();
  bool changed = false;
  for (int hero : services.HeroCharacterIds()) {
    const std::vector<int> now = services.GetCharacterEquipWearList(hero);
    // A hero without an entry from OnEnter gets an empty list here, so anything worn by that hero
    // counts as a change.
    const std::vector<int>& before = dicCharWearList[hero];
    // Order does not matter: {1, 2} against {2, 1} is no change, while {1, 2} against {1, 3} is
    // one because 2 is gone.
    if (now.size() != before.size()) changed = true;
    for (int wear : before)
      if (std::find(now.begin(), now.end(), wear) == now.end()) changed = true;
  }
  // One save covers all heroes, and a visit that changed nothing saves nothing.
  if (changed) services.SaveUserData();
}

void StateStoryTest::Init(const StateArgs&) {}
bool StateStoryTest::OnEnter() {
  if (scene) scene->Init();
  TopBar(TopUIType::TextBack, false, false);
  return true;
}
void StateStoryTest::OnExit() {}

}  // namespace hemline
