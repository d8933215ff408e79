/*
 * Shows one character's calls as a list and lets the player open, buy or claim each of them. Init
 * collects the four tabs, makes the screen the list's data source and picks a tab; picking one
 * fills callDataList, and the list then asks GetCell for cells, which SetItem fills from one table
 * row. A cell works out its state from the player's data every time it is filled, so Refresh after
 * a purchase or claim is enough to redraw it. The click handlers ask again whether the story is
 * owned, because the drawn state may be out of date by then.
 */
#include "screens/call/scene_call.h"

#include <algorithm>

#include "data/data_manager.h"
#include "common/common.h"
#include "frame/state_manager.h"
#include "platform/core/component_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "screens/record_gaps.h"
#include "tables/records_characters.h"
#include "ui/button_popup.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

using Common::Enum::RewardType;

HEMLINE_REGISTER_COMPONENT(SceneCallItem);
HEMLINE_REGISTER_COMPONENT(SceneCall);
HEMLINE_BIND_TABLE(SceneCallItem, Bind(&SceneCallItem::callIconImage, "Icon"), Bind(&SceneCallItem::nameText, "Name"),
                   Bind(&SceneCallItem::stateText, "State"), Bind(&SceneCallItem::priceObj, "Price"),
                   Bind(&SceneCallItem::priceImage, "Price/Icon"), Bind(&SceneCallItem::priceText, "Price/Count"),
                   Bind(&SceneCallItem::receiveObj, "Receive"), Bind(&SceneCallItem::reddotObj, "RedDot"),
                   OnClick(&SceneCallItem::DoOnClick, "Row", "DoOnClick"),
                   OnClick(&SceneCallItem::DoOnClickBuy, "Price", "DoOnClickBuy"),
                   OnClick(&SceneCallItem::DoOnClickReceive, "Receive", "DoOnClickReceive"))
HEMLINE_BIND_TABLE(SceneCall, Bind(&SceneCall::scroller, "Notch/List"),
                   Bind(&SceneCall::callItem, "Notch/CallItemTemplate"), Bind(&SceneCall::notchTrans, "Notch"),
                   Bind(&SceneCall::emptyObj, "Notch/Empty"))

namespace {
DataManager* DM() { return DataManager::Instance(); }
}  // namespace

// ---------------------------------------------------------------- a cell

int SceneCallItem::StepOf(const DataManager& _dm, const tables::characterPhoneCallList& _call) {
  // The sum does not say which of the three holds, so it reads as a state only when they come true
  // in order: mission done gives 1, owned as well 2, read as well 3. A story owned before its
  // mission is done also gives 1.
  return (_dm.CheckMission(_call.questId) ? 1 : 0) + (_dm.IsHaveStory(_call.scriptFileName) ? 1 : 0) +
         (_dm.IsReadStory(_call.scriptFileName) ? 1 : 0);
}

void SceneCallItem::SetItem(const tables::characterPhoneCallList& _call) {
  DataManager* dm = DM();
  // Keeps a pointer to the table row, not a copy; the click handlers and Refresh work from it, so
  // the row must outlive its use here.
  data = &_call;
  gameObject()->SetName("call_" + _call.id);
  if (!dm) return;
  nameText->SetText(dm->GetNameFromID(_call.characterId));
  step = StepOf(*dm, _call);
  // Being locked beats the kind of call: step 0 takes icon 2, and from step 1 on a video call
  // takes icon 1 and any other icon 0.
  callIconImage->SetSprite(callIconSprite[step == 0 ? 2 : _call.IsVideoCall() ? 1 : 0]);
  // Both buttons go off first and only step 1 turns one back on. Without this a cell refreshed
  // after a purchase, going from step 1 to 2, would keep its price button.
  priceObj->SetActive(false);
  receiveObj->SetActive(false);
  switch (step) {
    case 0:
      stateText->SetText(dm->GetMissionDesc(_call.questId));
      reddotObj->SetActive(false);
      break;
    case 1:
      stateText->SetText(dm->GetLocalization("desc_110002"));
      // A count of zero or less means the call is free, so the receive button stands in for the
      // price.
      if (_call.buyResourceCount > 0) {
        priceObj->SetActive(true);
        if (auto* rm = ResourceManager::Instance())
          priceImage->SetSprite(rm->GetRewardImage(_call.buyResourceType, _call.buyResourceRefId));
        priceText->SetText(Common::GetTextMoneyFromInt(_call.buyResourceCount));
      } else {
        receiveObj->SetActive(true);
      }
      // Until the call is owned the dot follows its notice flag, which a tap on the row clears. At
      // step 2 it is on whatever the flag says, until the story is read.
      reddotObj->SetActive(dm->IsNoticeCall(_call.nId()));
      break;
    case 2:
      stateText->SetText(dm->GetLocalization("desc_110001"));
      reddotObj->SetActive(true);
      break;
    default:
      stateText->SetText(_call.GetTextName());
      reddotObj->SetActive(false);
      break;
  }
}

// An owned call opens its story. Any other only plays a sound, and at step 1 the tap also counts
// as having noticed the call; a locked one keeps its flag.
void SceneCallItem::DoOnClick() {
  DataManager* dm = DM();
  if (!dm || !data) return;
  if (dm->IsHaveStory(data->scriptFileName)) {
    if (dm->IsNoticeCall(data->nId())) dm->SetNoticeCall(data->nId(), false);
    if (auto* sm = StateManager::Instance()) sm->GotoState(StateID::Story, false, {StateValue(data->scriptFileName)});
    return;
  }
  dm->services().PlayEffect("ui_cancel");
  if (step == 1) {
    dm->SetNoticeCall(data->nId(), false);
    reddotObj->SetActive(false);
    dm->UpdateReddot();
  }
}

void SceneCallItem::DoOnClickBuy() {
  DataManager* dm = DM();
  if (!dm || !data) return;
  // The story may have become owned since the cell was drawn; redrawing here keeps the player from
  // paying for it again.
  if (dm->IsHaveStory(data->scriptFileName)) {
    Refresh();
    return;
  }
  if (!dm->CheckUseResource(data->buyResourceRefId, data->buyResourceCount)) {
    dm->services().PlayEffect("ui_cancel");
    dm->services().ShowNormalToast(dm->GetLocalization("desc_900006"));
    return;
  }
  UIManager* ui = UIManager::Instance();
  auto* popup = ui ? ui->GetPopup<ButtonPopup>("") : nullptr;
  if (!popup) return;
  // The same reward that DoOnClickReceive grants directly: one unit of type Call under the row's
  // id.
  const std::vector<DataManager::ItemData> items{{RewardType::Call, data->nId(), 1}};
  const std::vector<DataManager::ResourceData> cost{{data->buyResourceRefId, data->buyResourceCount}};
  popup->SetBuyItem(
      dm->GetLocalization("name_110002"), dm->GetLocalization("desc_110003"), &items, &cost,
      [this, alive = alive_] {
        // The popup may outlive this cell. The lambda holds its own share of the flag, which
        // OnDestroy sets to false, so it can be read before anything behind this is touched.
        if (!*alive) return;
        Refresh();
        if (auto* d = DM()) d->UpdateReddot();
      },
      [] {
        if (auto* d = DM()) d->UpdateReddot();
      });
  popup->SetButtonText(dm->GetLocalization("name_110002"), dm->GetLocalization("name_900001"));
  popup->Open(true);
}

void SceneCallItem::DoOnClickReceive() {
  DataManager* dm = DM();
  if (!dm || !data) return;
  if (dm->IsHaveStory(data->scriptFileName)) {
    Refresh();
    return;
  }
  // The grant has to come before Refresh, which reads ownership again to move the cell on from
  // step 1.
  dm->GetReward(RewardType::Call, data->nId(), 1, false);
  Refresh();
  dm->UpdateReddot();
}

// ---------------------------------------------------------------- the screen

std::vector<const tables::characterPhoneCallList*> SceneCall::CallsOf(int _charId) {
  std::vector<const tables::characterPhoneCallList*> out;
  if (const DataManager* dm = DM())
    for (const auto* row : dm->table.GetDataList<tables::characterPhoneCallList>())
      if (row->characterId == _charId) out.push_back(row);
  std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->sortNumber < b->sortNumber; });
  return out;
}

void SceneCall::Init(int _charId) {
  if (auto* ui = UIManager::Instance()) {
    ui->ApplySafeAreaPosition(notchTrans);
    // The text-back bar carries the screen's name.
    if (const DataManager* dm = DM())
      ui->ActiveTopUI(UIManager::TopUIType::TextBack, true, false, dm->GetLocalization("name_940029"));
  }
  // The template itself stays hidden; GetCell hands it to the list as the model for cells.
  callItem->SetActive(false);
  toggles.clear();
  reddotObjs.clear();
  for (int id = 1; id <= 4; ++id) {
    GameObject* tab = gameObject()->Find("Notch/Tabs/Tab" + std::to_string(id));
    Toggle* toggle = tab ? tab->GetComponent<Toggle>() : nullptr;
    // A missing tab is stored as null instead of skipped, so that index = id - 1 still holds:
    // without Tab2, Tab3 stays at index 2.
    toggles.push_back(toggle);
    reddotObjs.push_back(tab ? tab->Find("RedDot") : nullptr);
    if (toggle) toggle->AddClickListener([this, id] { DoOnClickCharIcon(id); });
  }
  scroller->SetDataSource(this);
  if (const DataManager* dm = DM(); dm && dm->userData) LogStoriesWithoutRows(*dm, "call screen");
  // Anything outside 1..4 falls back to the first character, which also keeps the toggles index
  // below within 0..3.
  if (_charId < 1 || _charId > 4) _charId = 1;
  if (Toggle* t = toggles[static_cast<size_t>(_charId - 1)]) t->SetIsOn(true, false);
  DoOnClickCharIcon(_charId);
}

void SceneCall::DoOnClickCharIcon(int _id) {
  // idx starts at 0, which is no tab's id, so the first call from Init always loads. Later a tap
  // on the current tab only scrolls back to the top.
  if (_id == idx) {
    scroller->ScrollToIndex(0, 0, 0.2f);
    return;
  }
  idx = _id;
  Common::Pref::Set("callCharId", _id);
  // The new rows must be in place before ReloadData, since GetCellCount and GetCell read
  // callDataList.
  callDataList = CallsOf(_id);
  emptyObj->SetActive(callDataList.empty());
  scroller->ReloadData();
  scroller->SetScrollOffset(0);
}

GameObject* SceneCall::GetCell(RecyclingListView& list, int index) {
  GameObject* cell = list.DequeueCell(*callItem);
  if (auto* item = cell->GetComponent<SceneCallItem>()) item->SetItem(*callDataList[static_cast<size_t>(index)]);
  return cell;
}

}  // namespace hemline
