/*
 * Builds and answers a popup that shows text, item entries and prices, with one button, two or
 * none. SetNotice, SetBuyItem and the picture form of Set store the callbacks and lists, pick the
 * button layout from the callbacks and copy the entry templates; LateUpdate then sizes the frame
 * to the result. OK on the two-button layout pays the stored prices and grants the stored items,
 * while the single button and the back key only run callbacks. Answer() lets one of these paths
 * act per popup.
 */
#include "ui/button_popup.h"

#include <algorithm>

#include "data/data_manager.h"
#include "common/common.h"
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
                   OnClick(&ButtonPopup::DoOnClickOne, "BG/OneButton/OK", "DoOnClickOne"),
                   OnClick(&ButtonPopup::DoOnClickOK, "BG/TwoButton/OK", "DoOnClickOK"),
                   OnClick(&ButtonPopup::DoOnClickCancle, "BG/TwoButton/Cancel", "DoOnClickCancle"))

namespace {

template <class T>
T* ChildComponent(GameObject* root, const char* path) {
  GameObject* o = root ? root->Find(path) : nullptr;
  return o ? o->GetComponent<T>() : nullptr;
}

void SetLabel(GameObject* root, const char* path, const std::string& text) {
  if (auto* t = ChildComponent<Text>(root, path)) t->SetText(text);
}

// Without a DataManager the key itself becomes the text.
std::string Localized(const std::string& key) {
  const DataManager* dm = DataManager::Instance();
  return dm ? dm->GetLocalization(key) : key;
}

}  // namespace

void ButtonPopup::Awake() {
  UIPopup::Awake();
  // The labels are collected before SetButtonText at the end, which writes through them. Clearing
  // first keeps a label from being listed twice.
  okTexts.clear();
  for (const char* path : {"BG/OneButton/OK/Text", "BG/TwoButton/OK/Text"})
    if (auto* t = ChildComponent<Text>(gameObject(), path)) okTexts.push_back(t);
  cancleText = ChildComponent<Text>(gameObject(), "BG/TwoButton/Cancel/Text");
  // Entry templates stay hidden; only their copies show.
  if (itemObj) itemObj->SetActive(false);
  if (resourceObj) resourceObj->SetActive(false);
  // The labels follow the player's language until a caller sets its own.
  SetButtonText(Localized("name_900002"), Localized("name_900001"));
}

// Runs each frame, so text or entries changed since the last one are laid out without a call from
// the code that changed them.
void ButtonPopup::LateUpdate(float) { Reflow(); }

void ButtonPopup::Reflow() {
  // The frame grows with what it holds: title band, text, items, prices, buttons.
  constexpr float kHeader = 100, kPad = 36, kGap = 24, kButtons = 96, kBottom = 40, kItemGap = 16, kPriceGap = 12;
  float y = kHeader + kPad;
  if (descText) {
    auto& rt = descText->rectTransform();
    rt.anchoredPosition.y = -y;
    rt.sizeDelta.y = std::max(40.f, descText->preferredHeight());
    y += rt.sizeDelta.y;
  }
  // Lays the visible children of a container side by side, centred, and moves y below them. It
  // reads each child's own active flag, so a container hidden for being empty comes back once it
  // has a visible child.
  auto row = [&](GameObject* container, float gap) {
    if (!container) return;
    std::vector<GameObject*> shown;
    for (int i = 0; i < container->childCount(); ++i)
      if (GameObject* c = container->child(i); c->activeSelf() && !c->isDestroyed()) shown.push_back(c);
    container->SetActive(!shown.empty());
    if (shown.empty()) return;
    // Starting at minus one gap leaves n - 1 gaps for n entries: two entries 100 wide with gap 16
    // make 216. In a container 108 wide the scale is then 0.5, x starts at -54 and the centres
    // land at -29 and 29.
    float total = -gap, height = 0;
    for (GameObject* c : shown) {
      total += c->rectTransform().LocalSize().x + gap;
      height = std::max(height, c->rectTransform().LocalSize().y);
    }
    // A long row shrinks to the frame's inner width.
    const float width = container->rectTransform().LocalSize().x;
    const float scale = total > width ? width / total : 1.f;
    float x = -0.5f * total * scale;
    for (GameObject* c : shown) {
      auto& rt = c->rectTransform();
      rt.localScale = {scale, scale};
      const float w = rt.LocalSize().x * scale;
      rt.anchoredPosition = {x + 0.5f * w, 0};
      x += w + gap * scale;
    }
    y += kGap;
    auto& crt = container->rectTransform();
    crt.anchoredPosition.y = -y;
    crt.sizeDelta.y = height * scale;
    y += height * scale;
  };
  row(itemTrans, kItemGap);
  row(resourceTrans, kPriceGap);
  const bool buttons = (oneButton && oneButton->activeSelf()) || (twoButton && twoButton->activeSelf());
  // With a description 50 high, no entries and a button, y goes from 136 to 186 and the frame ends
  // 172 lower, at 358. Without buttons 44 is added instead.
  y += buttons ? kPad + kButtons + kBottom : kPad + 8;
  if (bg) bg->rectTransform().sizeDelta.y = y;
}

void ButtonPopup::SetButtonLayout() {
  // A callback counts as set even when it does nothing: an empty lambda for cancel, as CodePopup
  // passes, still gives two buttons. Both callbacks must be stored before this runs.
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
  // The copy does not depend on the caller's list and is what OK grants later; a null list means
  // no items.
  itemDataList = _itemDataList ? *_itemDataList : std::vector<ItemData>{};
  if (_itemDataList) CreateItem(*_itemDataList);
}

void ButtonPopup::SetBuyItem(const std::string& _title, const std::string& _desc,
                             const std::vector<ItemData>* _itemDataList,
                             const std::vector<ResourceData>* _resourceDataList, Callback _actOK, Callback _actCancle) {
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
  // The copy comes from a template that Awake has hidden, so it has to be switched on.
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
    // A price of 0 still shows when it had an original: count 0 with originCount 100 reads as 0
    // beside a struck 100. With both at 0 there is nothing to show.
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
    // 80 against an original 100 shows both. 100 against 100, or no original, shows one price and
    // hides the strike line.
    const std::string origin = (r.originCount == 0 || r.originCount == r.count) ? "" : show(r.originCount);
    SetLabel(entry, "Text", show(r.count));
    SetLabel(entry, "Text/Text", origin);
    if (GameObject* strike = entry->Find("Text/Text/Image")) {
      strike->SetActive(!origin.empty());
      // The line crosses exactly the old price, which sits at the label's right edge.
      if (auto* label = ChildComponent<Text>(entry, "Text/Text"); label && !origin.empty()) {
        auto& rt = strike->rectTransform();
        rt.anchorMin = {1, 0.5f};
        rt.anchorMax = {1, 0.5f};
        rt.pivot = {1, 0.5f};
        rt.anchoredPosition = {2, 0};
        rt.sizeDelta = {label->preferredWidth() + 4, 2};
      }
    }
  }
}

void ButtonPopup::DoOnClickOK() {
  // isAnswered is only read here, and Answer() waits until the price check has passed, so a player
  // who cannot pay may still cancel or try again.
  if (isAnswered) return;
  DataManager* dm = DataManager::Instance();
  if (dm && !dm->CheckUseResources(resourceDataList)) return;  // stays open and silent: the caller checked first
  Answer();
  if (dm && !resourceDataList.empty()) dm->UseResources(resourceDataList, false);
  if (dm && !itemDataList.empty()) {
    // The log callback captures this copy and not the popup, so it does not need the popup to
    // exist when it runs.
    const std::vector<ItemData> items = itemDataList;
    dm->GetRewards(items, false, [dm, items] { dm->InsertLog("팝업", items, "뭐가 있지.."); });
  }
  Run(actOK);
  UIPopup::Close();
}

void ButtonPopup::DoOnClickCancle() {
  if (!Answer()) return;
  Run(actCancle);
  UIPopup::Close();
}

// This layout shows when exactly one callback is set, so one of the two Run calls below finds
// nothing to do.
void ButtonPopup::DoOnClickOne() {
  if (!Answer()) return;
  Run(actOK);
  Run(actCancle);
  UIPopup::Close();
}

void ButtonPopup::Close() {
  // The back key or a caller: one answer, the cancel callback else the OK one.
  if (!Answer()) return;
  // The callbacks are read after the base close, which must therefore leave this object alive.
  UIPopup::Close();
  Run(actCancle ? actCancle : actOK);
}

void ButtonPopup::Run(const Callback& callback) {
  // A copy: the callback may open another popup or clear this one's.
  if (Callback c = callback) c();
}

}  // namespace hemline
