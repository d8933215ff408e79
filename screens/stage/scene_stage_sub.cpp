/*
 * Shows one character's sub-story page at a time and lets the player hide the interface to see the
 * page alone. Init gathers the four pages and the tags on them, then calls ChangeSideStory, which
 * the character picker also calls for each later switch. Character ids run from 1 to 4 and map to
 * list positions 0 to 3. Hiding and showing are a pair guarded by isHide.
 */
#include "screens/stage/scene_stage_sub.h"

#include "data/data_manager.h"
#include "common/common.h"
#include "platform/core/component_registry.h"
#include "platform/ui/text.h"
#include "screens/char_select_ui.h"
#include "screens/stage/sub_story_tag_button.h"
#include "screens/record_gaps.h"
#include "screens/standing_character.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(SceneStageSub);
HEMLINE_BIND_TABLE(SceneStageSub, Bind(&SceneStageSub::charNameText, "UICanvas/Notch/NamePlate/Name"),
                   Bind(&SceneStageSub::charFactorText, "UICanvas/Notch/NamePlate/Factor"),
                   Bind(&SceneStageSub::charSelectUI, "UICanvas/Notch/CharSelectUI"),
                   Bind(&SceneStageSub::uiCanvas, "UICanvas"), Bind(&SceneStageSub::notchTrans, "UICanvas/Notch"),
                   OnClick(&SceneStageSub::DoOnClickHideUI, "UICanvas/Notch/HideButton", "DoOnClickHideUI"),
                   OnClick(&SceneStageSub::DoOnClickActiveUI, "ShowUIButton", "DoOnClickActiveUI"))

namespace {
// Walks the whole subtree depth first, so tags are found however deeply a page nests them.
void CollectTags(GameObject* o, std::vector<SubStoryTagButton*>& out) {
  if (auto* tag = o->GetComponent<SubStoryTagButton>()) out.push_back(tag);
  for (int i = 0; i < o->childCount(); ++i) CollectTags(o->child(i), out);
}
}  // namespace

void SceneStageSub::Init(int _charId) {
  if (auto* ui = UIManager::Instance()) ui->ApplySafeAreaPosition(notchTrans);
  // Both lists are rebuilt from nothing, so a repeated Init does not add pages or tags twice.
  charactersObj.clear();
  tagObjects.clear();
  pageCharacters.assign(4, nullptr);
  for (int id = 1; id <= 4; ++id) {
    GameObject* page = gameObject()->Find("Pages/Page" + std::to_string(id));
    // A missing page is still pushed as null, which keeps the position equal to id - 1 for the
    // pages after it.
    charactersObj.push_back(page);
    if (!page) continue;
    CollectTags(page, tagObjects);
  }
  // An id outside 1 to 4 falls back to character 1, so the screen opens on an existing slot.
  if (_charId < 1 || _charId > 4) _charId = 1;
  if (const DataManager* dm = DataManager::Instance(); dm && dm->userData)
    LogStoriesWithoutRows(*dm, "sub-story screen");
  charSelectUI->SetCharIcon(_charId);
  charSelectUI->selectCharDelegate = [this](int _id) { ChangeSideStory(_id); };
  ChangeSideStory(_charId);
}

void SceneStageSub::ChangeSideStory(int _charId) {
  DataManager* dm = DataManager::Instance();
  shownCharId = _charId;
  // Exactly one position can match: id 3 turns on index 2 and turns the others off.
  for (size_t i = 0; i < charactersObj.size(); ++i)
    if (charactersObj[i]) charactersObj[i]->SetActive(static_cast<int>(i) == _charId - 1);
  // The picker's id arrives here without the range check in Init, so the bounds are tested before
  // indexing.
  if (_charId >= 1 && _charId <= static_cast<int>(charactersObj.size()) && charactersObj[_charId - 1])
    ShowStandingCharacter(pageCharacters[_charId - 1], charactersObj[_charId - 1]->Find("Character"), _charId,
                          "sub-story");
  if (dm) {
    charNameText->SetText(dm->GetNameFromID(_charId));
    charFactorText->SetText(Common::GetTextMoneyFromInt(dm->GetCharacterFactor(_charId)));
  }
  if (auto* rm = ResourceManager::Instance()) rm->PlayAudio(TYPE_AUDIO::BGM, "ch" + std::to_string(_charId));
  Common::Pref::Set("SubStoryCharId", _charId);
}

void SceneStageSub::DoOnClickHideUI() {
  // The tags sit under Pages, outside UICanvas, so switching the canvas off would leave them
  // visible. ShowUIButton is outside the canvas too and remains available to bring everything
  // back.
  for (SubStoryTagButton* tag : tagObjects) tag->HideTag();
  uiCanvas->SetActive(false);
  if (auto* ui = UIManager::Instance()) ui->CloseTopUI();
  isHide = true;
}

void SceneStageSub::DoOnClickActiveUI() {
  // Without this guard, a press while the interface is already showing would activate the tags and
  // the top bar again.
  if (!isHide) return;
  for (SubStoryTagButton* tag : tagObjects) tag->ActiveTag();
  uiCanvas->SetActive(true);
  if (auto* ui = UIManager::Instance()) ui->ActiveTopUI(UIManager::TopUIType::BaseBack, true, true, "");
  isHide = false;
}

}  // namespace hemline
