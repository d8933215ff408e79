/*
 * Lets the player choose one of four characters and play that character's ending. Init collects
 * the pictures and marks, UpdateUI locks those who do not qualify and preselects the first who
 * does, and DoOnClickPlay buys the ending's story, saves and goes to it. While the screen is up it
 * blocks the normal back key and registers its own handler, which asks through EndingBackPopup
 * before leaving. backHandler_ holds that registration, with 0 for none, and each way out removes
 * it.
 */
#include "screens/ending/scene_ending_story.h"

#include <cstdio>

#include "data/data_manager.h"
#include "frame/state_manager.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "screens/standing_character.h"
#include "story/character_spine.h"
#include "platform/ui/text.h"
#include "tables/records_characters.h"
#include "ui/popup_loader.h"
#include "ui/ui_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(EndingBackPopup);
HEMLINE_REGISTER_COMPONENT(SceneEndingStory);
HEMLINE_BIND_TABLE(EndingBackPopup, Bind(&EndingBackPopup::titleText, "BG/Title"),
                   Bind(&EndingBackPopup::descText, "BG/Desc"),
                   OnClick(&EndingBackPopup::DoOnClickOK, "BG/OK", "DoOnClickOK"),
                   OnClick(&EndingBackPopup::DoOnClickCancel, "BG/Cancel", "DoOnClickCancel"))
HEMLINE_BIND_TABLE(SceneEndingStory, Bind(&SceneEndingStory::characterHolder, "Stage/Character"),
                   OnClick(&SceneEndingStory::DoOnClickChar1, "Picker/Char1", "DoOnClickChar"),
                   OnClick(&SceneEndingStory::DoOnClickChar2, "Picker/Char2", "DoOnClickChar"),
                   OnClick(&SceneEndingStory::DoOnClickChar3, "Picker/Char3", "DoOnClickChar"),
                   OnClick(&SceneEndingStory::DoOnClickChar4, "Picker/Char4", "DoOnClickChar"),
                   OnClick(&SceneEndingStory::DoOnClickPlay, "PlayButton", "DoOnClickPlay"))

void EndingBackPopup::Set(std::function<void()> _okCallback) {
  const DataManager* dm = DataManager::Instance();
  UIPopup::Set(dm ? dm->GetLocalization("name_940030") : "", dm ? dm->GetLocalization("desc_940030") : "");
  okCallback = std::move(_okCallback);
}

void EndingBackPopup::DoOnClickOK() {
  if (!isClose) return;
  // The callback runs before Close, so what it starts must not count on the popup being gone yet.
  if (okCallback) okCallback();
  Close();
}

void EndingBackPopup::OnDestroy() {
  // The screen shares this flag; clearing it lets BackPopup open a new popup later.
  if (alive) *alive = false;
  UIPopup::OnDestroy();
}

bool SceneEndingStory::Qualifies(const DataManager& _dm, int _charId) {
  const auto* row = _dm.table.GetData<tables::characterList>(_charId);
  // Reaching the demand exactly is enough. The range check also rejects kNoCharacter, so callers
  // may pass selectCharId unchecked.
  return row && _charId >= 1 && _charId <= 4 && _dm.GetCharacterFactor(_charId) >= row->demandHappyEndingFactor;
}

void SceneEndingStory::Init() {
  characterIllusts.clear();
  charLockObjs.clear();
  charSelectObjs.clear();
  // Runs to 5, one more than the characters, because the last picture is shown when nobody is
  // chosen. Missing objects are stored as null to keep the indexes aligned.
  for (int id = 1; id <= kNoCharacter; ++id)
    characterIllusts.push_back(gameObject()->Find("Illusts/Illust" + std::to_string(id)));
  for (int id = 1; id <= 4; ++id) {
    charLockObjs.push_back(gameObject()->Find("Picker/Char" + std::to_string(id) + "/Lock"));
    charSelectObjs.push_back(gameObject()->Find("Picker/Char" + std::to_string(id) + "/Selected"));
  }
  UpdateUI();
  DelayBlockBack();
}

void SceneEndingStory::UpdateUI() {
  const DataManager* dm = DataManager::Instance();
  for (int id = 1; id <= 4; ++id) {
    const bool ok = dm && Qualifies(*dm, id);
    if (GameObject* lock = charLockObjs[static_cast<size_t>(id - 1)]) lock->SetActive(!ok);
    // Only the first match is taken: if 2 and 4 qualify, 2 is chosen and 4 no longer finds
    // kNoCharacter. A choice already made survives a later UpdateUI.
    if (ok && selectCharId == kNoCharacter) selectCharId = id;
  }
  SelectCharacter(selectCharId);
}

void SceneEndingStory::SelectCharacter(int _id) {
  selectCharId = _id;
  // For kNoCharacter (5) this shows the picture at index 4, while the four chosen marks below all
  // go off, as none has that index.
  for (size_t i = 0; i < characterIllusts.size(); ++i)
    if (characterIllusts[i]) characterIllusts[i]->SetActive(static_cast<int>(i) == _id - 1);
  for (size_t i = 0; i < charSelectObjs.size(); ++i)
    if (charSelectObjs[i]) charSelectObjs[i]->SetActive(static_cast<int>(i) == _id - 1);
  if (_id == kNoCharacter) {
    if (character) character->Inactive();
    return;
  }
  ShowStandingCharacter(character, characterHolder, _id, "ending");
}

void SceneEndingStory::DoOnClickChar(int _id) {
  DataManager* dm = DataManager::Instance();
  if (dm && Qualifies(*dm, _id)) SelectCharacter(_id);
  else if (dm) dm->services().ShowNormalToast(dm->GetLocalization("desc_190005"));
}

void SceneEndingStory::DoOnClickPlay() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  // Checked again because the button also works when nobody is chosen.
  if (!Qualifies(*dm, selectCharId)) {
    dm->services().ShowNormalToast(dm->GetLocalization("desc_190005"));
    SelectCharacter(kNoCharacter);
    return;
  }
  // Character 2, for example, plays stage 20. If the row is missing the method returns with the
  // back handler still registered, so the player can leave through the popup.
  const auto* ending = dm->table.GetData<tables::stageList>(selectCharId + kEndingStageOffset);
  if (!ending) {
    std::fprintf(stderr, "hemline: ending: no stageList row %d\n", selectCharId + kEndingStageOffset);
    return;
  }
  StateManager* sm = StateManager::Instance();
  if (sm) {
    // Unblocks the back key and drops the handler before the state changes, so that later presses
    // no longer open this screen's popup. Zeroing the id keeps OnDestroy from removing it twice.
    sm->isBlockBack = false;
    sm->backKeyAct.Remove(backHandler_);
    backHandler_ = 0;
  }
  dm->BuyStory(ending->scriptFileName);
  dm->SaveUserData();
  if (sm) sm->GotoState(StateID::Story, false, {StateValue(ending->scriptFileName)});
}

void SceneEndingStory::BackPopup() {
  if (isBack) return;
  if (popupAlive_ && *popupAlive_) return;  // one popup per press, whoever saw the key first
  const UIManager* ui = UIManager::Instance();
  // Another popup already on screen keeps this one from opening on top of it.
  if (ui && ui->GetActivePopupCount() > 0) return;
  auto* popup = LoadPopup<EndingBackPopup>("Popup/EndingBackPopup");
  if (!popup) return;
  // One flag for both sides: the popup clears it when destroyed, and the screen reads it without
  // touching the popup pointer.
  popupAlive_ = popup->alive = std::make_shared<bool>(true);
  popup->Set([this] { Back(); });
  popup->Open(true);
}

void SceneEndingStory::DelayBlockBack() {
  StateManager* sm = StateManager::Instance();
  if (!sm) return;
  sm->isBlockBack = true;
  // Registers once only; a repeated call keeps the existing handler, so one press does not run
  // BackPopup twice.
  if (!backHandler_) backHandler_ = sm->backKeyAct.Add([this] { BackPopup(); });
}

void SceneEndingStory::Back() {
  isBack = true;
  engine().StartSequence(gameObject(), StateBack());
}

Sequence SceneEndingStory::StateBack() {
  // DoOnClickOK still has to close the popup after its callback returns; this short wait lets that
  // happen before the state goes back.
  co_await WaitForSeconds(0.02);
  if (StateManager* sm = StateManager::Instance()) {
    sm->backKeyAct.Remove(backHandler_);
    backHandler_ = 0;
    sm->ForceBackState();
  }
}

void SceneEndingStory::OnDestroy() {
  if (backHandler_)
    if (StateManager* sm = StateManager::Instance()) sm->backKeyAct.Remove(backHandler_);
  backHandler_ = 0;
}

}  // namespace hemline
