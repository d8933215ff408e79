#pragma once
// SelectPopup: a list of rewards from which the player picks one (the store's
// choice gifts). OK grants the chosen reward once and closes; without an OK
// callback the popup only shows the choices. PopupSelectItem is one choice.
#include <functional>
#include <string>
#include <vector>

#include "data/reward_item.h"
#include "ui/popups/popup_kit.h"
#include "ui/ui_popup.h"

namespace hemline {

class Image;
class Text;

class PopupSelectItem : public Component {
 public:
  Image* profileImage = nullptr;
  Image* selectImage = nullptr;
  Image* gradeImage = nullptr;
  Image* charImage = nullptr;
  GameObject* previewBtnObj = nullptr;
  GameObject* chosenObj = nullptr;  // the mark of the chosen entry
  Text* itemText = nullptr;
  Text* factorText = nullptr;
  ItemData itemData;
  std::function<void(int)> actSelect;
  int idx = -1;

  void Set(int _idx, const ItemData& _itemData, std::function<void(int)> _actSelect);
  void UpdateUI();
  void DoOnClickSelect();
  HEMLINE_BINDINGS(PopupSelectItem)
};

class SelectPopup : public UIPopup {
 public:
  using Callback = std::function<void()>;
  GameObject* selectItem = nullptr;   // template of one choice
  GameObject* selectTrans = nullptr;  // container of the choices
  GameObject* okBtnObj = nullptr;
  Callback actOK, actCancel;
  std::vector<ItemData> itemDataList;
  int rewardIdx = -1;  // nothing chosen

  void Awake() override;
  void Set(const std::string& _title, const std::vector<ItemData>& _itemList, Callback _actOK, Callback _actCancel);
  void CallbackActSelect(int _i);
  void DoOnClickOK();
  // The base close, then the cancel callback (also after OK).
  void Close() override;
  HEMLINE_BINDINGS(SelectPopup)

 private:
  std::vector<PopupSelectItem*> items_;
  OnePress grant_;
};

}  // namespace hemline
