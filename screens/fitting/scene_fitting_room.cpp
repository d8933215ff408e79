/*
 * Runs the fitting room: it fills the goods list for one character and tab, and keeps the name,
 * description, red dots and speech in step with what is worn. Init builds the catalogue and hands
 * over to SelectChar, which loads the character's outfit and calls SetFitting; tab taps and Jump
 * end in SetFitting too. A wear to show on arrival travels in moveWearId, which SetFitting uses
 * up. Taps on cells come back to Equip, which changes the outfit on charItem, and charItem is then
 * the one asked what is worn. Speech runs as a sequence on the balloon object, timed by the clock
 * that Update advances.
 */
#include "screens/fitting/scene_fitting_room.h"

#include <algorithm>

#include "data/data_manager.h"
#include "common/common.h"
#include "frame/state_manager.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/audio/audio_device.h"
#include "platform/core/preferences.h"
#include "platform/ui/text.h"
#include "screens/char_select_ui.h"
#include "screens/fitting/fitting_char_item.h"
#include "screens/fitting/fitting_wear_item.h"
#include "tables/records_characters.h"
#include "tables/records_wear_shop.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

using tables::shopContentsList;
using tables::wearList;
using tables::wearSetList;

HEMLINE_REGISTER_COMPONENT(SceneFittingRoom);
HEMLINE_BIND_TABLE(SceneFittingRoom, Bind(&SceneFittingRoom::charNameText, "Notch/Info/CharName"),
                   Bind(&SceneFittingRoom::factorText, "Notch/Info/Factor/Text"),
                   Bind(&SceneFittingRoom::mileageText, "Notch/Info/Mileage/Text"),
                   Bind(&SceneFittingRoom::wearNameText, "Notch/WearInfo/Name"),
                   Bind(&SceneFittingRoom::wearDescText, "Notch/WearInfo/Desc"),
                   Bind(&SceneFittingRoom::scriptObj, "Notch/Balloon"),
                   Bind(&SceneFittingRoom::scriptText, "Notch/Balloon/Text"),
                   Bind(&SceneFittingRoom::wearScroller, "Notch/Panel/List"),
                   Bind(&SceneFittingRoom::wearCell, "Notch/Panel/List/Content/Cell"),
                   Bind(&SceneFittingRoom::charItem, "Notch/CharacterHolder"),
                   Bind(&SceneFittingRoom::notchTrans, "Notch"),
                   OnClick(&SceneFittingRoom::DoOnClickGacha, "Notch/GachaButton", "DoOnClickGacha"),
                   OnClick(&SceneFittingRoom::DoOnClickTab0, "Notch/Panel/Tabs/Tab0", "DoOnClickTab0"),
                   OnClick(&SceneFittingRoom::DoOnClickTab1, "Notch/Panel/Tabs/Tab1", "DoOnClickTab1"),
                   OnClick(&SceneFittingRoom::DoOnClickTab2, "Notch/Panel/Tabs/Tab2", "DoOnClickTab2"),
                   OnClick(&SceneFittingRoom::DoOnClickTab3, "Notch/Panel/Tabs/Tab3", "DoOnClickTab3"),
                   OnClick(&SceneFittingRoom::DoOnClickTab4, "Notch/Panel/Tabs/Tab4", "DoOnClickTab4"),
                   OnClick(&SceneFittingRoom::DoOnClickTab5, "Notch/Panel/Tabs/Tab5", "DoOnClickTab5"),
                   OnClick(&SceneFittingRoom::DoOnClickTab6, "Notch/Panel/Tabs/Tab6", "DoOnClickTab6"),
                   OnClick(&SceneFittingRoom::DoOnClickTouchHead, "Notch/Touch/Head", "DoOnClickTouchHead"),
                   OnClick(&SceneFittingRoom::DoOnClickTouchBody, "Notch/Touch/Body", "DoOnClickTouchBody"),
                   OnClick(&SceneFittingRoom::DoOnClickTouchLegs, "Notch/Touch/Legs", "DoOnClickTouchLegs"),
                   Bind(&SceneFittingRoom::charSelect, "Notch/CharSelectUI"))

namespace {
DataManager& DM() { return *DataManager::Instance(); }
// Gives 0 for a null row or one without rewards; Equip takes 0 as nothing to put on.
int FirstRewardId(const shopContentsList* row) {
  return row && !row->rewardRefIds.empty() ? row->rewardRefIds.front() : 0;
}
}  // namespace

// A tab that isn't found still adds a null entry, so that the position in both lists stays equal
// to the tab number. SetFitting and UpdateTabReddot skip the nulls.
void SceneFittingRoom::Awake() {
  tabObjArray.clear();
  reddotObjs.clear();
  for (int i = 0; i < kFittingTabCount; ++i) {
    GameObject* tab = gameObject()->Find("Notch/Panel/Tabs/Tab" + std::to_string(i));
    tabObjArray.push_back(tab ? tab->Find("On") : nullptr);
    reddotObjs.push_back(tab ? tab->Find("RedDot") : nullptr);
  }
  wearCell->SetActive(false);
  scriptObj->SetActive(false);
}

// The tab is clamped to 0..6, so a request for tab 9 opens tab 6. tabIdx and moveWearId must be
// set before SelectChar, which passes the tab on to SetFitting, where moveWearId is read.
void SceneFittingRoom::Init(int _charId, int _tabId, int _wearId) {
  tabIdx = std::clamp(_tabId, 0, kFittingTabCount - 1);
  moveWearId = _wearId;
  if (auto* ui = UIManager::Instance(); ui && notchTrans) ui->ApplySafeAreaPosition(notchTrans);
  dicCharShopData = BuildFittingCatalogue(DM(), &allShopContentsDataList);
  scriptObj->SetActive(false);
  charSelect->selectCharDelegate = [this](int _id) { SelectChar(_id); };
  // A character without a catalogue (not a hero) falls back to the first hero.
  if (!dicCharShopData.count(_charId) && !dicCharShopData.empty()) _charId = dicCharShopData.begin()->first;
  charSelect->SetCharIcon(_charId);
  SelectChar(_charId);
}

// Ignores the character already shown and one without a catalogue. selectCharId is left to
// SetFitting. The outfit must be loaded into charItem and tempSelectWearIdList first, because
// SetFitting looks there for what is worn.
void SceneFittingRoom::SelectChar(int _charId) {
  if (_charId == selectCharId || !dicCharShopData.count(_charId)) return;
  if (auto* rm = ResourceManager::Instance()) rm->StopAudio(TYPE_AUDIO::VOICE);
  // Ends the last character's line, so that its wait can't hide a balloon opened later for the new
  // one.
  engine().StopAllSequences(scriptObj);
  scriptObj->SetActive(false);
  charItem->SetItem(_charId);
  tempSelectWearIdList = DM().GetCharacterEquipWearList(_charId);
  Common::Pref::Set(std::string(Common::FittingCharPref), _charId);
  SetFitting(_charId, tabIdx);
}

// Does nothing when character and tab are both unchanged. Otherwise selectCharId and wearDataList
// must be set before the list is reloaded and UpdateUI is called, since the cells and the labels
// are built from them. The character must be in the catalogue and the tab within 0..6, because
// both are used directly to find the goods.
void SceneFittingRoom::SetFitting(int _charId, int _tabId) {
  if (dicCharShopData.empty() || (_charId == prevSelectCharId && _tabId == prevTabId)) return;
  for (GameObject* o : tabObjArray)
    if (o) o->SetActive(false);
  ClearSelected();
  selectCharId = _charId;
  tabIdx = _tabId;
  wearDataList = dicCharShopData[_charId][_tabId];
  if (tabObjArray[_tabId]) tabObjArray[_tabId]->SetActive(true);
  prevSelectCharId = _charId;
  prevTabId = _tabId;
  wearScroller->SetDataSource(this);
  wearScroller->SetScrollOffset(0);
  wearScroller->ReloadData();
  UpdateUI();
  DataManager& dm = DM();
  if (moveWearId != 0) {
    // A target was given: put on the first good on sale that has it among its rewards.
    // ClearSelected has just set equipWearId to 0, so Equip shows the good's name and description
    // here instead of clearing them.
    for (const shopContentsList* row : allShopContentsDataList) {
      if (std::find(row->rewardRefIds.begin(), row->rewardRefIds.end(), moveWearId) == row->rewardRefIds.end())
        continue;
      Equip(row->nId());
      break;
    }
  } else if (_tabId >= 1) {
    // No target on a wear tab: show the worn piece of this type, without equipping it again. If
    // none is worn, the labels stay empty and the list stays at the top.
    auto it = std::find_if(tempSelectWearIdList.begin(), tempSelectWearIdList.end(), [&dm, _tabId](int id) {
      const wearList* w = dm.table.GetData<wearList>(id);
      return w && w->type == _tabId;
    });
    if (it == tempSelectWearIdList.end()) return;
    const shopContentsList* first = nullptr;
    for (const shopContentsList* row : allShopContentsDataList)
      if (std::find(row->rewardRefIds.begin(), row->rewardRefIds.end(), *it) != row->rewardRefIds.end()) {
        first = row;
        break;
      }
    ShowSelected(*it, first);
    moveWearId = *it;
  } else {
    // On the set tab, look for a set that equals the whole outfit: same number of wears, and each
    // worn id found in the set. For a set of 11, 12 and 13, an outfit of 11 and 12 fails on size
    // and one of 11, 12 and 14 fails on 14. An empty outfit matches no set.
    for (const wearSetList* set : dm.table.GetDataList<wearSetList>()) {
      if (set->characterId != _charId || tempSelectWearIdList.empty()) continue;
      if (set->wearIds.size() != tempSelectWearIdList.size()) continue;
      if (!std::all_of(tempSelectWearIdList.begin(), tempSelectWearIdList.end(), [set](int id) {
            return std::find(set->wearIds.begin(), set->wearIds.end(), id) != set->wearIds.end();
          }))
        continue;
      const shopContentsList* first = nullptr;
      for (const shopContentsList* row : allShopContentsDataList)
        if (std::find(row->rewardRefIds.begin(), row->rewardRefIds.end(), set->nId()) != row->rewardRefIds.end()) {
          first = row;
          break;
        }
      ShowSelected(set->nId(), first);
      moveWearId = set->nId();
      break;
    }
    if (moveWearId == 0) return;
  }
  // Only a good whose first reward is the wear is scrolled to, though the searches above accept it
  // at any place among the rewards. With no such good in this tab the list stays where it is.
  for (size_t i = 0; i < wearDataList.size(); ++i)
    if (FirstRewardId(wearDataList[i]) == moveWearId) {
      wearScroller->ScrollToIndex(static_cast<int>(i), 0.5f);
      break;
    }
  // Used up here, so the next change of tab or character doesn't go after the same wear again.
  moveWearId = 0;
}

// tabIdx is written first because SelectChar takes the tab from there. For the character already
// shown SelectChar would return at once, so SetFitting is called directly, and prevSelectCharId is
// reset or a jump within the same tab would be ignored too.
void SceneFittingRoom::Jump(int _charId, int _tabId, int _wearId) {
  tabIdx = _tabId;
  moveWearId = _wearId;
  Common::Pref::Set(std::string(Common::FittingTabPref), _tabId);
  if (_charId != selectCharId) {
    SelectChar(_charId);
    return;
  }
  prevSelectCharId = 0;  // force the rebuild
  SetFitting(_charId, _tabId);
}

// Clearing moveWearId makes SetFitting show what is worn in the new tab instead of equipping a
// target.
void SceneFittingRoom::DoOnClickTabMenu(int _tabNum) {
  moveWearId = 0;
  Common::Pref::Set(std::string(Common::FittingTabPref), _tabNum);
  SetFitting(selectCharId, _tabNum);
}

// The flag isn't reset once set, so further taps can't ask for the same state change again.
void SceneFittingRoom::DoOnClickGacha() {
  if (isGachaMove_) return;
  isGachaMove_ = true;
  StateManager::Instance()->GotoState(StateID::Gacha);
}

// Changes only the labels and equipWearId, not the outfit. A null row, for a wear that no good on
// sale contains, leaves the description empty.
void SceneFittingRoom::ShowSelected(int wearId, const shopContentsList* row) {
  const tables::wear* w = WearData(wearId).GetWearData();
  wearNameText->SetText(w ? w->textName() : "");
  wearDescText->SetText(row ? row->GetDescription() : "");
  equipWearId = wearId;
}

void SceneFittingRoom::ClearSelected() {
  equipWearId = 0;
  wearNameText->SetText("");
  wearDescText->SetText("");
}

// Puts the good's first reward on or takes it off. A wear without a player record is passed on as
// a WearData built from its id, so it can be tried on as well.
void SceneFittingRoom::Equip(int _shopId) {
  DataManager& dm = DM();
  const shopContentsList* row = dm.table.GetData<shopContentsList>(_shopId);
  const int wearId = FirstRewardId(row);
  if (!row || !wearId) return;
  const WearData* record = dm.GetWearData(wearId);
  const WearData wear = record ? *record : WearData(wearId);
  if (wearId == equipWearId) ClearSelected();
  else ShowSelected(wearId, row);
  charItem->Equip(wear);
  // Asked after charItem has changed, so the character speaks when the wear has gone on and stays
  // quiet when it has come off. The cells are refreshed after that change for the same reason:
  // their selection marks come from IsEquipWear.
  if (IsEquipWear(wearId)) WearSpeech(wearId);
  wearScroller->RefreshActiveCells();
  tempSelectWearIdList = charItem->GetCurrentEqiupWearIds();
  const auto* single = dm.table.GetData<wearList>(wearId);
  // An id not found in wearList is taken as a set, whose red dot is on tab 0.
  UpdateTabReddot(single ? single->type : 0);
}

// A set counts as worn only while all its wears are on: with 11, 12 and 13 in the set, taking off
// 13 makes this false.
bool SceneFittingRoom::IsEquipWear(int _wearId) const {
  DataManager& dm = DM();
  if (const auto* set = dm.table.GetData<wearSetList>(_wearId))
    return std::all_of(set->wearIds.begin(), set->wearIds.end(), [this](int id) { return charItem->IsEquip(id); });
  return charItem->IsEquip(_wearId);
}

// Also handed to the cells as their buyCallback, so the mileage shown follows a purchase. It
// doesn't touch the goods list.
void SceneFittingRoom::UpdateUI() {
  DataManager& dm = DM();
  const auto* character = dm.table.GetData<tables::characterList>(selectCharId);
  charNameText->SetText(character ? character->textName() : "");
  factorText->SetText(Common::GetTextMoneyFromInt(dm.GetCharacterFactor(selectCharId)));
  mileageText->SetText(Common::GetTextMoneyFromInt(dm.userData ? dm.userData->gachaMileage : 0));
  UpdateAllTabReddot();
}

// Goes through the wear and set tables and not the goods on sale, so a notice lights the dot even
// when the wear has no good in the list.
void SceneFittingRoom::UpdateTabReddot(int _tabId) {
  if (_tabId < 0 || _tabId >= kFittingTabCount || !reddotObjs[_tabId]) return;
  DataManager& dm = DM();
  bool on = false;
  if (_tabId == 0) {
    for (const wearSetList* set : dm.table.GetDataList<wearSetList>())
      if (set->characterId == selectCharId && dm.IsNoticeFittingRoomWear(set->nId())) on = true;
  } else {
    for (const wearList* w : dm.table.GetDataList<wearList>())
      if (w->characterId == selectCharId && w->type == _tabId && dm.IsNoticeFittingRoomWear(w->nId())) on = true;
  }
  reddotObjs[_tabId]->SetActive(on);
}

void SceneFittingRoom::UpdateAllTabReddot() {
  for (int i = 0; i < kFittingTabCount; ++i) UpdateTabReddot(i);
}

GameObject* SceneFittingRoom::GetCell(RecyclingListView& list, int index) {
  GameObject* cell = list.DequeueCell(*wearCell);
  cell->SetActive(true);
  // Named after its good, so bots and readers of a dump can find one cell.
  cell->SetName("Good" + std::to_string(wearDataList[index]->nId()));
  if (auto* item = cell->GetComponent<FittingWearItem>()) {
    // Both hooks are set before SetItem, which already calls isEquipWear while drawing. A reused
    // cell gets them again along with its new good.
    item->isEquipWear = [this](int id) { return IsEquipWear(id); };
    item->jump = [this](int c, int t, int w) { Jump(c, t, w); };
    item->SetItem(
        wearDataList[index], [this](int shopId) { Equip(shopId); }, [this] { UpdateUI(); });
  }
  return cell;
}

// Picks a line by whether the wear is owned: one of the character's lines for wears not owned, the
// set's own line, or a line for the wear's grade. Without a fitting line it stays silent.
void SceneFittingRoom::WearSpeech(int wearId) {
  DataManager& dm = DM();
  const WearData probe(wearId);
  const tables::wear* w = probe.GetWearData();
  const auto* character = dm.table.GetData<tables::characterList>(selectCharId);
  if (!w || !character) return;
  const int setId = dm.table.GetData<wearSetList>(wearId) ? 0 : w->GetSetWearId();
  const WearData* setRecord = setId ? dm.GetWearData(setId) : nullptr;
  const WearData* own = dm.GetWearData(wearId);
  // For a single wear the record of its set, when there is one, decides the count; the wear's own
  // record is read only without it. A set is judged by its own record.
  const int count = setRecord ? setRecord->getCount : (own ? own->getCount : 0);
  // The factor 0.999 keeps the index below the size even for a random value of 1: with 5 lines,
  // 4.995 is cut to 4. The list must not be empty, which both callers check first.
  auto pick = [](const auto& list) { return list[static_cast<size_t>(Common::RandomValue() * 0.999f * list.size())]; };
  if (count <= 0) {
    std::vector<const tables::characterNotHaveWearEquipSpeechList*> lines;
    for (int id : Common::GetListToInt(character->notHaveWearEquipSpeechIdList))
      if (const auto* l = dm.table.GetData<tables::characterNotHaveWearEquipSpeechList>(id)) lines.push_back(l);
    if (lines.empty()) return;
    const auto* line = pick(lines);
    Speech(line->textDescription(), line->voiceFileName);
  } else if (const auto* set = dm.table.GetData<wearSetList>(wearId)) {
    Speech(set->textEquipDescription(), set->voiceEquipFileName);
  } else {
    std::vector<const tables::characterWearEquipSpeechList*> lines;
    for (int id : Common::GetListToInt(character->wearEquipSpeechIdList))
      if (const auto* l = dm.table.GetData<tables::characterWearEquipSpeechList>(id); l && l->wearGrade == w->grade)
        lines.push_back(l);
    if (lines.empty()) return;
    const auto* line = pick(lines);
    Speech(line->textDescription(), line->voiceFileName);
  }
}

// A new line replaces the one running. The old sequence has to stop first, or its wait would end
// early and hide the balloon under the new text.
void SceneFittingRoom::Speech(const std::string& text, const std::string& voice) {
  engine().StopAllSequences(scriptObj);
  if (auto* rm = ResourceManager::Instance()) rm->StopAudio(TYPE_AUDIO::VOICE);
  if (text.empty()) return;
  scriptObj->SetActive(true);  // the balloon owns its sequence, so hiding it ends the speech
  engine().StartSequence(scriptObj, IESpeech(text, voice));
}

// Text and voice are taken by value because the sequence goes on after Speech has returned, when
// references to the caller's strings could be dead.
Sequence SceneFittingRoom::IESpeech(std::string text, std::string voice) {
  co_await NextFrame();
  scriptText->SetText(text);
  float voiceLength = 0;
  if (auto* rm = ResourceManager::Instance(); rm && !voice.empty()) {
    rm->PlayAudio(TYPE_AUDIO::VOICE, voice);
    if (auto clip = rm->LoadObject<AudioClip>(ResourceManager::SoundPath(TYPE_AUDIO::VOICE, voice)))
      voiceLength = clip->length;
  }
  speechTime = 0;
  // The balloon stays while the voice plays, then the global pause after it.
  const auto* off = DM().table.GetGlobalData("characterSpeechOffTime");
  // A clip of 2.5 seconds with a pause of 3 keeps the balloon for 5.5 seconds. Without a voice or
  // a loaded clip the length is 0 and only the pause counts; 3 seconds is used when the table has
  // no entry.
  const float until = voiceLength + (off ? off->GetFloatValue() : 3.f);
  std::function<bool()> talking = [this, until] { return speechTime < until; };
  co_await WaitWhile(talking);
  scriptObj->SetActive(false);
}

// With the rows in rising order of factor, the last one not above the character's factor wins: for
// rows at 0, 100 and 300, a factor of 150 picks the row at 100. Below the lowest row nothing is
// said.
void SceneFittingRoom::TouchBody(int _part) {
  DataManager& dm = DM();
  std::vector<const tables::characterTouchSpeechList*> rows;
  for (const auto* row : dm.table.GetDataList<tables::characterTouchSpeechList>())
    if (row->characterId == selectCharId && row->part == _part) rows.push_back(row);
  // The stable sort keeps table order among equal factors, so of two such rows the later one is
  // picked.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->factor < b->factor; });
  const int factor = dm.GetCharacterFactor(selectCharId);
  const tables::characterTouchSpeechList* pick = nullptr;
  for (const auto* row : rows)
    if (row->factor <= factor) pick = row;
  if (pick) Speech(pick->textDescription(), pick->voiceFileName);
}

// Runs on whether or not anyone speaks; IESpeech sets it back to 0 at the start of each line and
// waits on it.
void SceneFittingRoom::Update(float dt) { speechTime += dt; }

}  // namespace hemline
