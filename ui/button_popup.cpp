#include "ui/button_popup.h"

#include "data/data_manager.h"
#include "frame/common/common.h"
#include "platform/core/component_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(ButtonPopup);

HEMLINE_BIND_TABLE(ButtonPopup, Optional(&ButtonPopup::titleText, "Title"), Optional(&ButtonPopup::descText, "Desc"),
                   Optional(&ButtonPopup::bg, "BG"), Optional(&ButtonPopup::itemTrans, "Items"),
                   Optional(&ButtonPopup::resourceTrans, "Resources"), Bind(&ButtonPopup::oneButton, "OneButton"),
                   Bind(&ButtonPopup::twoButton, "TwoButton"), Optional(&ButtonPopup::itemObj, "ItemEntry"),
                   Optional(&ButtonPopup::resourceObj, "ResourceEntry"),
                   OnClick(&ButtonPopup::DoOnClickOne, "OneButton/OK", "DoOnClickOne"),
                   OnClick(&ButtonPopup::DoOnClickOK, "TwoButton/OK", "DoOnClickOK"),
                   OnClick(&ButtonPopup::DoOnClickCancle, "TwoButton/Cancel", "DoOnClickCancle"))

namespace {

template <class T>
T* ChildComponent(GameObject* root, const char* path) {
  GameObject* o = root ? root->Find(path) : nullptr;
  return o ? o->GetComponent<T>() : nullptr;
}

void SetLabel(GameObject* root, const char* path, const std::string& text) {
  if (auto* t = ChildComponent<Text>(root, path)) t->SetText(text);
}

std::string Localized(const std::string& key) {
  const DataManager* dm = DataManager::Instance();
  return dm ? dm->GetLocalization(key) : key;
}

}  // namespace

void ButtonPopup::Awake() {
  UIPopup::Awake();
  okTexts.clear();
  for (const char* path : {"OneButton/OK/Text", "TwoButton/OK/Text"})
    if (auto* t = ChildComponent<Text>(gameObject(), path)) okTexts.push_back(t);
  cancleText = ChildComponent<Text>(gameObject(), "TwoButton/Cancel/Text");
  // Entry templates stay hidden; only their copies show.
  if (itemObj) itemObj->SetActive(false);
  if (resourceObj) resourceObj->SetActive(false);
}

void ButtonPopup::SetButtonLayout() {
  const bool ok = static_cast<bool>(actOK), cancel = static_cast<bool>(actCancle);
  if (oneButton) oneButton->SetActive(ok != cancel);
  if (twoButton) twoButton->SetActive(ok && cancel);
}

void ButtonPopup::SetNotice(const std::string& _title, const std::string& _desc,
                            const std::vector<ItemData>* _itemDataList, Callback _actOK, Callback _actCancle) {
  UIPopup::Set(_title, _desc);
  actOK = std::move(_actOK);
  actCancle = std::move(_actCancle);
  SetButtonLayout();
  itemDataList = _itemDataList ? *_itemDataList : std::vector<ItemData>{};
  if (_itemDataList) CreateItem(*_itemDataList);
}

void ButtonPopup::SetBuyItem(const std::string& _title, const std::string& _desc,
                             const std::vector<ItemData>* _itemDataList,
                             const std::vector<ResourceData>* _resourceDataList, Callback _actOK,
                             Callback _actCancle) {
  SetNotice(_title, _desc, _itemDataList, std::move(_actOK), std::move(_actCancle));
  resourceDataList = _resourceDataList ? *_resourceDataList : std::vector<ResourceData>{};
  if (_resourceDataList) CreateResource(*_resourceDataList);
}

void ButtonPopup::Set(const std::string& _title, const std::string& _desc, const std::string& _itemSprite,
                      const std::vector<ResourceData>* _resourceList, Callback _actOK, Callback _actCancle) {
  UIPopup::Set(_title, _desc);
  actOK = std::move(_actOK);
  actCancle = std::move(_actCancle);
  SetButtonLayout();
  resourceDataList = _resourceList ? *_resourceList : std::vector<ResourceData>{};
  if (GameObject* entry = AddEntry(itemObj, itemTrans)) {
    if (auto* image = ChildComponent<Image>(entry, "Image")) {
      image->SetSprite(_itemSprite);
      image->SetNativeSize();
    }
    SetLabel(entry, "Text", "");
    SetLabel(entry, "Image/Text", "");
    if (GameObject* piece = entry->Find("Image/Piece")) piece->SetActive(false);
  }
  if (_resourceList) CreateResource(*_resourceList);
}

void ButtonPopup::SetButtonText(const std::string& _okText, const std::string& _cancleText) {
  for (Text* t : okTexts) t->SetText(_okText);
  if (cancleText) cancleText->SetText(_cancleText);
}

GameObject* ButtonPopup::AddEntry(GameObject* templ, GameObject* parent) {
  if (!templ || !parent) return nullptr;
  GameObject* entry = GameObject::Instantiate(*templ, parent);
  entry->SetActive(true);
  createItemObj.push_back(entry);
  return entry;
}

void ButtonPopup::CreateItem(const std::vector<ItemData>& list) {
  for (const ItemData& item : list) {
    GameObject* entry = AddEntry(itemObj, itemTrans);
    if (!entry) return;
    if (auto* image = ChildComponent<Image>(entry, "Image")) image->SetSprite(item.itemSprite);
    SetLabel(entry, "Text", item.nameStr);
    SetLabel(entry, "Image/Text", Common::GetTextMoneyFromInt(item.count));
    if (GameObject* piece = entry->Find("Image/Piece")) piece->SetActive(item.isPiece);
  }
}

void ButtonPopup::CreateResource(const std::vector<ResourceData>& list) {
  for (const ResourceData& r : list) {
    if (r.count == 0 && r.originCount == 0) continue;
    GameObject* entry = AddEntry(resourceObj, resourceTrans);
    if (!entry) return;
    if (auto* icon = ChildComponent<Image>(entry, "Icon")) icon->SetSprite(r.resourceSprite);
    SetLabel(entry, "Icon/Text", r.name);
    // Draw mileage is counted in its own unit; every other price is a plain number.
    auto show = [&r](int n) {
      const std::string money = Common::GetTextMoneyFromInt(n);
      return r.id == kResourceGachaMileage ? Common::Format(Localized("name_150018"), {money}) : money;
    };
    const std::string origin = (r.originCount == 0 || r.originCount == r.count) ? "" : show(r.originCount);
    SetLabel(entry, "Text", show(r.count));
    SetLabel(entry, "Text/Text", origin);
    if (GameObject* strike = entry->Find("Text/Text/Image")) strike->SetActive(!origin.empty());
  }
}

void ButtonPopup::DoOnClickOK() {
  DataManager* dm = DataManager::Instance();
  if (dm && !dm->CheckUseResources(resourceDataList)) return;  // stays open and silent: the caller checked first
  if (dm && !resourceDataList.empty()) dm->UseResources(resourceDataList, false);
  if (dm && !itemDataList.empty()) {
    const std::vector<ItemData> items = itemDataList;
    dm->GetRewards(items, false, [dm, items] { dm->InsertLog("팝업", items, "뭐가 있지.."); });
  }
  if (actOK) actOK();
  Close();
}

void ButtonPopup::DoOnClickCancle() {
  if (actCancle) actCancle();
  Close();
}

void ButtonPopup::DoOnClickOne() {
  if (actOK) actOK();
  if (actCancle) actCancle();
  Close();
}

void ButtonPopup::Close() {
  UIPopup::Close();
  // Copies: a callback may open another popup or clear this one's.
  if (actCancle) {
    Callback c = actCancle;
    c();
  } else if (actOK) {
    Callback c = actOK;
    c();
  }
}

}  // namespace hemline
