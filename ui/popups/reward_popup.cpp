/*
 * Draws a list of rewards as a centred grid and runs a callback once when the popup closes. Every
 * SetReward overload ends in the one taking a vector, which fills in default texts, stores the
 * items and calls CreateItems. That clones the entry template per drawable item, and Reflow places
 * the clones and sizes the frame, again on each LateUpdate.
 */
#include "ui/popups/reward_popup.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/component_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/popups/popup_kit.h"

namespace hemline {

using namespace popup_kit;

HEMLINE_REGISTER_COMPONENT(RewardPopup);
HEMLINE_BIND_TABLE(RewardPopup, Optional(&RewardPopup::titleText, "Title"), Optional(&RewardPopup::descText, "Desc"),
                   Bind(&RewardPopup::itemTrans, "Items"), Bind(&RewardPopup::itemObj, "ItemEntry"),
                   OnClick(&RewardPopup::DoOnClickOK, "BG/OK", "DoOnClickOK"))

namespace {
constexpr int kPerRow = 4;
constexpr float kEntryW = 148, kEntryH = 200, kGapX = 16, kGapY = 12;
}  // namespace

void RewardPopup::Awake() {
  UIPopup::Awake();
  itemObj->SetActive(false);
  SetLabel(gameObject(), "BG/OK/Text", Localized("name_900002"));
}

void RewardPopup::SetReward(int _type, int _id, int _count, Callback _okCallback) {
  SetReward(std::vector<ItemData>{ItemData(_type, _id, _count)}, std::move(_okCallback));
}
void RewardPopup::SetReward(const ItemData& _item, Callback _okCallback) {
  SetReward(std::vector<ItemData>{_item}, std::move(_okCallback));
}
void RewardPopup::SetReward(const std::string& _title, const std::string& _desc, int _type, int _id, int _count,
                            Callback _okCallback) {
  // The texts must be set before the vector overload runs, since it puts defaults wherever title
  // or description is still empty.
  UIPopup::Set(_title, _desc);
  SetReward(_type, _id, _count, std::move(_okCallback));
}
void RewardPopup::SetReward(const std::string& _title, const std::string& _desc, const ItemData& _item,
                            Callback _okCallback) {
  UIPopup::Set(_title, _desc);
  SetReward(_item, std::move(_okCallback));
}
void RewardPopup::SetReward(const std::string& _title, const std::string& _desc, const std::vector<ItemData>& _items,
                            Callback _okCallback) {
  UIPopup::Set(_title, _desc);
  SetReward(_items, std::move(_okCallback));
}

void RewardPopup::SetReward(const std::vector<ItemData>& _items, Callback _okCallback) {
  if (titleText && titleText->text.empty()) titleText->SetText(Localized("name_100003"));
  // A lone line break counts as an empty description too.
  if (descText && (descText->text.empty() || descText->text == "\n")) descText->SetText(Localized("desc_900005"));
  itemDataList = _items;
  okCallback = std::move(_okCallback);
  CreateItems();
}

void RewardPopup::CreateItems() {
  // Entries of an earlier SetReward are destroyed first, so calling it again replaces the grid
  // instead of adding to it.
  for (GameObject* o : createItemObj_) GameObject::Destroy(o);
  createItemObj_.clear();
  int skipped = 0;
  for (const ItemData& item : itemDataList) {
    // A kind the game has no picture or name for (an unknown reward type of a
    // mail, say) is granted as the dispatcher decides but not drawn.
    if (item.itemSprite.empty() && item.nameStr.empty()) {
      ++skipped;
      continue;
    }
    GameObject* entry = GameObject::Instantiate(*itemObj, itemTrans);
    if (auto* image = ChildComponent<Image>(entry, "Image")) image->SetSprite(item.itemSprite);
    SetLabel(entry, "Image/Text", std::to_string(item.count));
    SetLabel(entry, "Text", item.nameStr);
    SetActive(entry->Find("Image/Piece"), item.isPiece);
    // The template was deactivated in Awake, so each clone has to be switched on.
    entry->SetActive(true);
    createItemObj_.push_back(entry);
  }
  if (skipped > 0)
    std::fprintf(stderr, "hemline: reward popup: %d of %zu items have a reward type the game cannot show\n", skipped,
                 itemDataList.size());
  Reflow();
}

void RewardPopup::LateUpdate(float) { Reflow(); }

void RewardPopup::Reflow() {
  // Rows of up to four entries, centred; the frame grows with the rows.
  const int n = static_cast<int>(createItemObj_.size());
  // Rounds up: 5 entries give (5 + 3) / 4 = 2 rows. No entries still count as one row, which keeps
  // the frame's height at its one-row size.
  const int rows = std::max(1, (n + kPerRow - 1) / kPerRow);
  for (int i = 0; i < n; ++i) {
    const int row = i / kPerRow;
    // The last row may be shorter and is centred by its own count: with 5 entries, row 1 holds 1.
    const int inRow = std::min(kPerRow, n - row * kPerRow);
    const int col = i % kPerRow;
    const float width = inRow * kEntryW + (inRow - 1) * kGapX;
    RectTransform& rt = createItemObj_[i]->rectTransform();
    // A full row is 4 * 148 + 3 * 16 = 640 wide, so its entries sit at x = -246, -82, 82 and 246.
    // The second row lies at y = -212.
    rt.anchoredPosition = {-width / 2 + kEntryW / 2 + col * (kEntryW + kGapX), -row * (kEntryH + kGapY)};
  }
  const float itemsH = rows * kEntryH + (rows - 1) * kGapY;
  itemTrans->rectTransform().sizeDelta.y = itemsH;
  // Two rows make itemsH 412 and the frame 240 + 412 + 176 = 828 high; one row makes it 616.
  if (GameObject* bg = gameObject()->FindChild("BG")) bg->rectTransform().sizeDelta.y = 240 + itemsH + 176;
}

void RewardPopup::DoOnClickOK() { Close(); }

void RewardPopup::Close() {
  // Does nothing while closing is not allowed, after the first accepted close, or when the object
  // is inactive. The callback therefore cannot run twice, even if it calls Close itself.
  if (!isClose || answered_ || !gameObject()->activeSelf()) return;
  answered_ = true;
  // Moved into a local so that it no longer depends on the member while the base class closes the
  // popup; it runs last, after the close has been started.
  Callback cb = std::move(okCallback);
  okCallback = nullptr;
  UIPopup::Close();
  if (cb) cb();
}

}  // namespace hemline
