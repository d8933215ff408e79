#include "ui/popups/select_popup.h"

#include "data/data_manager.h"
#include "platform/core/component_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/resource_manager.h"

namespace hemline {

using namespace popup_kit;
using Common::Enum::RewardType;

HEMLINE_REGISTER_COMPONENT(SelectPopup);
HEMLINE_REGISTER_COMPONENT(PopupSelectItem);

HEMLINE_BIND_TABLE(PopupSelectItem, Optional(&PopupSelectItem::profileImage, "Profile"),
                   Bind(&PopupSelectItem::selectImage, "Image"), Optional(&PopupSelectItem::gradeImage, "Grade"),
                   Optional(&PopupSelectItem::charImage, "Factor"), Optional(&PopupSelectItem::previewBtnObj, "Preview"),
                   Optional(&PopupSelectItem::chosenObj, "Chosen"), Bind(&PopupSelectItem::itemText, "Text"),
                   Optional(&PopupSelectItem::factorText, "Factor/Text"),
                   OnClick(&PopupSelectItem::DoOnClickSelect, "Plate", "DoOnClickSelect"))

void PopupSelectItem::Set(int _idx, const ItemData& _itemData, std::function<void(int)> _actSelect) {
  idx = _idx;
  itemData = _itemData;
  actSelect = std::move(_actSelect);
  UpdateUI();
}

void PopupSelectItem::UpdateUI() {
  SetPicture(selectImage, itemData.itemSprite);
  itemText->SetText(itemData.nameStr + (itemData.count > 1 ? " x" + std::to_string(itemData.count) : ""));
  for (Image* image : {profileImage, gradeImage, charImage})
    if (image) image->gameObject()->SetActive(false);
  SetActive(previewBtnObj, false);
  SetActive(chosenObj, false);
  DataManager* dm = DataManager::Instance();
  ResourceManager* rm = ResourceManager::Instance();
  if (!dm || !rm || !profileImage) return;
  int charId = 0;
  const int type = static_cast<int>(itemData.type);
  if (type >= static_cast<int>(RewardType::Wear) && type <= static_cast<int>(RewardType::WearSetPiece)) {
    const tables::wear* wear = WearData(itemData.rewardId).GetWearData();
    charId = wear ? wear->characterId : 0;
    if (wear && gradeImage) {
      if (const tables::wearGradeList* grade = wear->GradeData()) {
        gradeImage->SetSprite("Images/UI/1_Main/1_Public/" + grade->imageFileName);
        gradeImage->gameObject()->SetActive(true);
      }
    }
    if (wear && charImage) {
      if (auto sprite = rm->GetCharacterFactorImage(wear->characterId)) charImage->SetSprite(sprite);
      charImage->gameObject()->SetActive(true);
      if (factorText) factorText->SetText("+" + std::to_string(wear->factor));
    }
  } else if (type == static_cast<int>(RewardType::SNSIntroduce) || type == static_cast<int>(RewardType::SNS)) {
    const auto* post = dm->table.GetData<tables::characterSNSpostList>(itemData.rewardId);
    charId = post ? post->characterId : 0;
  } else if (type == static_cast<int>(RewardType::Call)) {
    const auto* call = dm->table.GetData<tables::characterPhoneCallList>(itemData.rewardId);
    charId = call ? call->characterId : 0;
  }
  if (charId == 0) return;
  if (auto sprite = rm->GetCharacterSelectImage(charId)) profileImage->SetSprite(sprite);
  profileImage->gameObject()->SetActive(true);
}

void PopupSelectItem::DoOnClickSelect() {
  if (actSelect) actSelect(idx);
}

HEMLINE_BIND_TABLE(SelectPopup, Optional(&SelectPopup::titleText, "BG/Title"), Optional(&SelectPopup::descText, "BG/Desc"),
                   Bind(&SelectPopup::selectItem, "BG/Items/SelectItem"), Bind(&SelectPopup::selectTrans, "BG/Items"),
                   Bind(&SelectPopup::okBtnObj, "BG/OK"), OnClick(&SelectPopup::DoOnClickOK, "BG/OK", "DoOnClickOK"),
                   OnClick(&SelectPopup::Close, "BG/CloseButton", "Close"))

void SelectPopup::Awake() {
  UIPopup::Awake();
  selectItem->SetActive(false);
  SetLabel(gameObject(), "BG/OK/Text", Localized("name_900002"));
}

void SelectPopup::Set(const std::string& _title, const std::vector<ItemData>& _itemList, Callback _actOK,
                      Callback _actCancel) {
  UIPopup::Set(_title, "");
  actOK = std::move(_actOK);
  actCancel = std::move(_actCancel);
  itemDataList = _itemList;
  okBtnObj->SetActive(static_cast<bool>(actOK));
  for (PopupSelectItem* item : items_) GameObject::Destroy(item->gameObject());
  items_.clear();
  rewardIdx = -1;
  constexpr float kEntryW = 170, kGap = 14;
  const float total = itemDataList.size() * kEntryW + (itemDataList.empty() ? 0 : (itemDataList.size() - 1) * kGap);
  for (int i = 0; i < static_cast<int>(itemDataList.size()); ++i) {
    GameObject* entry = GameObject::Instantiate(*selectItem, selectTrans);
    entry->SetName("SelectItem_" + std::to_string(i));
    entry->rectTransform().anchoredPosition.x = -total / 2 + kEntryW / 2 + i * (kEntryW + kGap);
    entry->SetActive(true);
    auto* item = entry->GetComponent<PopupSelectItem>();
    item->Set(i, itemDataList[i], [this](int k) { CallbackActSelect(k); });
    items_.push_back(item);
  }
}

void SelectPopup::CallbackActSelect(int _i) {
  rewardIdx = _i;
  for (PopupSelectItem* item : items_) SetActive(item->chosenObj, item->idx == _i);
}

void SelectPopup::DoOnClickOK() {
  if (rewardIdx < 0 || rewardIdx >= static_cast<int>(itemDataList.size())) return;
  if (!grant_.TryPress()) return;  // the chosen reward is granted once
  if (DataManager* dm = DataManager::Instance()) dm->GetReward(itemDataList[rewardIdx], true);
  if (actOK) actOK();
  Close();
}

void SelectPopup::Close() {
  UIPopup::Close();
  if (actCancel) {
    Callback c = actCancel;
    c();
  }
}

}  // namespace hemline
