#pragma once
// ButtonPopup: the notice, confirmation and buy form. One or two buttons, an
// optional list of items (a reward) and an optional list of prices.
//
// Button layout: "OneButton" shows when exactly one callback is set,
// "TwoButton" when both are, neither when none is.
#include <functional>
#include <string>
#include <vector>

#include "data/reward_item.h"
#include "ui/ui_popup.h"

namespace hemline {

class Image;

class ButtonPopup : public UIPopup {
 public:
  using Callback = std::function<void()>;

  Image* bg = nullptr;
  GameObject* itemTrans = nullptr;
  GameObject* resourceTrans = nullptr;
  GameObject* oneButton = nullptr;
  GameObject* twoButton = nullptr;
  std::vector<Text*> okTexts;  // the OK label of each layout
  Text* cancleText = nullptr;
  GameObject* itemObj = nullptr;      // template of one item entry
  GameObject* resourceObj = nullptr;  // template of one price entry

  Callback actOK, actCancle;
  std::vector<GameObject*> createItemObj;
  std::vector<ItemData> itemDataList;
  std::vector<ResourceData> resourceDataList;

  void Awake() override;
  void LateUpdate(float dt) override;
  // Sizes the frame to its text, entries and buttons and lines the entries up.
  void Reflow();

  void SetNotice(const std::string& _title, const std::string& _desc, const std::vector<ItemData>* _itemDataList,
                 Callback _actOK, Callback _actCancle);
  void SetBuyItem(const std::string& _title, const std::string& _desc, const std::vector<ItemData>* _itemDataList,
                  const std::vector<ResourceData>* _resourceDataList, Callback _actOK, Callback _actCancle);
  // One entry showing `_itemSprite` (a picture path) at the picture's own size, and the prices.
  void Set(const std::string& _title, const std::string& _desc, const std::string& _itemSprite,
           const std::vector<ResourceData>* _resourceList, Callback _actOK, Callback _actCancle);
  using UIPopup::Set;
  void SetButtonText(const std::string& _okText, const std::string& _cancleText);

  // Each tap answers once: its own callback(s), then the close, which runs no
  // callback again. Only the first answer of a popup acts.
  void DoOnClickOne();
  void DoOnClickOK();
  void DoOnClickCancle();
  // The back key or a caller: base close, then the cancel callback, else the
  // OK one. The callback runs even when the popup may not close (a notice
  // opened with Open(false) still answers the back key), but only once.
  void Close() override;

  void CreateItem(const std::vector<ItemData>& list);
  void CreateResource(const std::vector<ResourceData>& list);
  HEMLINE_BINDINGS(ButtonPopup)

 private:
  void SetButtonLayout();
  static void Run(const Callback& callback);
  GameObject* AddEntry(GameObject* templ, GameObject* parent);
};

}  // namespace hemline
