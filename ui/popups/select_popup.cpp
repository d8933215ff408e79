/*
 * Draws a grid of reward choices and grants the one the player confirms. SelectPopup::Set clones
 * the template once per item and gives each clone its index and a callback. A tap runs from the
 * clone to CallbackActSelect, which keeps the index in rewardIdx and moves the highlight;
 * DoOnClickOK later uses that index on itemDataList, so clones and list must stay in the same
 * order. PopupSelectItem looks up its own badges in the data tables.
 */
#include "ui/popups/select_popup.h"

#include "data/data_manager.h"
#include "platform/core/component_registry.h"
#include "platform/ui/image.h"
#include "tables/records_characters.h"
#include "tables/records_wear_shop.h"
#include "ui/resource_manager.h"

namespace hemline {

using namespace popup_kit;
using Common::Enum::RewardType;

HEMLINE_REGISTER_COMPONENT(PopupSelectItem);
HEMLINE_REGISTER_COMPONENT(SelectPopup);

HEMLINE_BIND_TABLE(PopupSelectItem, Bind(&PopupSelectItem::profileImage, "Profile"),
                   Bind(&PopupSelectItem::selectImage, "Item"), Bind(&PopupSelectItem::gradeImage, "Grade"),
                   Bind(&PopupSelectItem::charImage, "Char"), Bind(&PopupSelectItem::previewBtnObj, "Preview"),
                   Bind(&PopupSelectItem::selectedObj, "Selected"), Bind(&PopupSelectItem::itemText, "Name"),
                   Bind(&PopupSelectItem::factorText, "Char/Factor"),
                   OnClick(&PopupSelectItem::DoOnClickSelect, "Plate", "DoOnClickSelect"),
                   OnClick(&PopupSelectItem::DoOnClickPreview, "Preview", "DoOnClickPreview"))

HEMLINE_BIND_TABLE(SelectPopup, Optional(&SelectPopup::titleText, "Title"), Optional(&SelectPopup::bg, "BG"),
                   Bind(&SelectPopup::selectTrans, "Choices"), Bind(&SelectPopup::selectItem, "Choice"),
                   Bind(&SelectPopup::okBtnObj, "OK"), OnClick(&SelectPopup::DoOnClickOK, "BG/OK", "DoOnClickOK"),
                   OnClick(&SelectPopup::Close, "BG/CloseButton", "Close"))

// ---------------------------------------------------------------- PopupSelectItem

void PopupSelectItem::Set(int _idx, const ItemData& _itemData, std::function<void(int)> _actSelect) {
  idx = _idx;
  itemData = _itemData;
  actSelect = std::move(_actSelect);
  UpdateUI();
}

// Hides the badges first, then turns on those the reward type calls for, so another type or a row
// that is not found leaves just picture and name. The count is written only above one: 3 adds "
// x3", 1 adds nothing.
void PopupSelectItem::UpdateUI() {
  SetPicture(selectImage, itemData.itemSprite);
  itemText->SetText(itemData.nameStr + (itemData.count > 1 ? " x" + std::to_string(itemData.count) : ""));
  for (GameObject* o : {profileImage->gameObject(), gradeImage->gameObject(), charImage->gameObject(), previewBtnObj})
    o->SetActive(false);
  const DataManager* dm = DataManager::Instance();
  ResourceManager* rm = ResourceManager::Instance();
  auto showProfile = [&](int charId) {
    if (!rm || charId == 0) return;
    profileImage->SetSprite(rm->GetCharacterSelectImage(charId));
    profileImage->gameObject()->SetActive(true);
  };
  const int type = static_cast<int>(itemData.type);
  if (type >= 10 && type <= 13) {
    // The id may name a single piece or a set; the set table is asked only when the first lookup
    // finds nothing. The grade rows differ for the two, hence the isSetWear match below.
    const tables::wear* w = dm->table.GetData<tables::wearList>(itemData.rewardId);
    if (!w) w = dm->table.GetData<tables::wearSetList>(itemData.rewardId);
    if (!w) return;
    showProfile(w->characterId);
    if (auto grades = dm->table.GetGroup<tables::wearGradeList>(w->grade))
      for (const tables::wearGradeList* g : *grades)
        if (g->isSetWear == (w->IsSetWear() ? 1 : 0))
          SetPicture(gradeImage, "Images/UI/1_Main/1_Public/" + g->imageFileName);
    if (rm) {
      charImage->SetSprite(rm->GetCharacterFactorImage(w->characterId));
      charImage->gameObject()->SetActive(true);
    }
    // Bound as Char/Factor, inside the object of charImage, so it has no hiding step of its own
    // above.
    factorText->SetText("+" + std::to_string(w->factor));
    previewBtnObj->SetActive(static_cast<bool>(openWearPreview));
  } else if (type == 31 || type == 60) {
    if (const auto* post = dm->table.GetData<tables::characterSNSpostList>(itemData.rewardId))
      showProfile(post->characterId);
  } else if (type == 50) {
    if (const auto* call = dm->table.GetData<tables::characterPhoneCallList>(itemData.rewardId))
      showProfile(call->characterId);
  }
}

void PopupSelectItem::SetSelected(bool _on) { selectedObj->SetActive(_on); }

void PopupSelectItem::DoOnClickSelect() {
  if (actSelect) actSelect(idx);
}

void PopupSelectItem::DoOnClickPreview() {
  if (openWearPreview) openWearPreview(itemData.rewardId);
}

// ---------------------------------------------------------------- SelectPopup

void SelectPopup::Awake() {
  UIPopup::Awake();
  selectItem->SetActive(false);
}

void SelectPopup::Set(const std::string& _title, const std::vector<ItemData>& _itemList, Callback _actOK,
                      Callback _actCancel) {
  UIPopup::Set(_title, "");
  actOK = std::move(_actOK);
  actCancel = std::move(_actCancel);
  itemDataList = _itemList;
  okBtnObj->SetActive(static_cast<bool>(actOK));  // without it the popup only shows the choices
  // Clones of an earlier Set go, and the choice with them: at -1 OK does nothing until the player
  // taps again.
  for (PopupSelectItem* item : items_) GameObject::Destroy(item->gameObject());
  items_.clear();
  rewardIdx = -1;
  const int n = static_cast<int>(itemDataList.size());
  for (int i = 0; i < n; ++i) {
    GameObject* copy = GameObject::Instantiate(*selectItem, selectTrans);
    copy->SetActive(true);
    // Up to three in a row, centred.
    const int perRow = 3, row = i / perRow, inRow = std::min(perRow, n - row * perRow);
    // The last row is centred on its own length. With five items, index 3 is in row 1 with inRow
    // 2: x = (0 - 0.5) * 190 = -95, y = -250; index 4 gets x = 95.
    copy->rectTransform().anchoredPosition = {(i % perRow - (inRow - 1) * 0.5f) * 190.f, -row * 250.f};
    auto* item = copy->GetComponent<PopupSelectItem>();
    item->Set(i, itemDataList[i], [this](int idx) { CallbackActSelect(idx); });
    items_.push_back(item);
  }
}

void SelectPopup::CallbackActSelect(int _i) {
  rewardIdx = _i;
  // Every clone is told on or off, so the earlier choice loses its mark without being remembered.
  for (PopupSelectItem* item : items_) item->SetSelected(item->idx == _i);
}

void SelectPopup::DoOnClickOK() {
  // The range check stands before TryPress, so pressing OK with nothing chosen does not reach the
  // one-press gate.
  if (rewardIdx < 0 || rewardIdx >= static_cast<int>(itemDataList.size())) return;
  if (!okPress_.TryPress()) return;
  DataManager::Instance()->GetReward(itemDataList[rewardIdx], true, {});
  if (actOK) actOK();
  Close();
}

void SelectPopup::Close() {
  // closed_ lets the close and actCancel run once; while isClose is false the popup stays open and
  // nothing is marked. The callback is moved to a local before it runs, so it does not depend on
  // the member any more.
  if (closed_ || !isClose) return;
  closed_ = true;
  UIPopup::Close();
  if (auto cb = std::move(actCancel)) cb();
}

}  // namespace hemline
