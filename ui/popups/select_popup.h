#pragma once
// SelectPopup: a list of rewards from which the player picks one (the store's
// mileage gifts). OK grants the chosen one with the reward popup, once.
// PopupSelectItem: one choice, with the wearing character and charm of a wear item.
#include <functional>
#include <vector>

#include "data/reward_item.h"
#include "ui/popups/popup_kit.h"
#include "ui/ui_popup.h"

namespace hemline {

class PopupSelectItem : public Component {
 public:
  Image* profileImage = nullptr;
  Image* selectImage = nullptr;
  Image* gradeImage = nullptr;
  Image* charImage = nullptr;
  GameObject* previewBtnObj = nullptr;
  GameObject* selectedObj = nullptr;
  Text* itemText = nullptr;
  Text* factorText = nullptr;
  ItemData itemData;
  std::function<void(int)> actSelect;
  int idx = -1;

  // The fitting room's wear preview; until one is installed the preview button stays hidden.
  static inline std::function<void(int wearId)> openWearPreview;

  void Set(int _idx, const ItemData& _itemData, std::function<void(int)> _actSelect);
  void UpdateUI();
  void SetSelected(bool _on);
  void DoOnClickSelect();
  void DoOnClickPreview();
  HEMLINE_BINDINGS(PopupSelectItem)
};

class SelectPopup : public UIPopup {
 public:
  using Callback = std::function<void()>;
  Image* bg = nullptr;
  GameObject* selectItem = nullptr;  // template
  GameObject* selectTrans = nullptr;
  GameObject* okBtnObj = nullptr;
  Callback actOK, actCancel;
  std::vector<ItemData> itemDataList;
  int rewardIdx = -1;

  void Awake() override;
  void Set(const std::string& _title, const std::vector<ItemData>& _itemList, Callback _actOK, Callback _actCancel);
  using UIPopup::Set;
  void CallbackActSelect(int _i);
  void DoOnClickOK();
  // The base close, then actCancel (also after OK).
  void Close() override;
  HEMLINE_BINDINGS(SelectPopup)

 private:
  std::vector<PopupSelectItem*> items_;
  OnePress okPress_;
  bool closed_ = false;
};

}  // namespace hemline
