/*
 * Lists the mails and receives them one by one or all together. UpdateUI copies the data manager's
 * list and reloads the scroller, which calls back into GetCell to bind recycled rows. Both receive
 * paths expand mails with ForReceipt, send them, and after the answer raise the shop counts and
 * refresh. PressInFlight guards keep a second press from going out while a request is pending.
 */
#include "ui/popups/post_popup.h"

#include <chrono>

#include "data/data_manager.h"
#include "common/common.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/resource_manager.h"

namespace hemline {

using namespace popup_kit;

HEMLINE_REGISTER_COMPONENT(PostItem);
HEMLINE_REGISTER_COMPONENT(PostPopup);

HEMLINE_BIND_TABLE(PostItem, Bind(&PostItem::descText, "Title"), Bind(&PostItem::dateText, "Date"),
                   Optional(&PostItem::iconImage, "Icon"), Optional(&PostItem::countText, "Icon/Count"),
                   OnClick(&PostItem::DoOnClickReceive, "Receive", "DoOnClickReceive"))

HEMLINE_BIND_TABLE(PostPopup, Optional(&PostPopup::titleText, "Title"), Bind(&PostPopup::scroller, "List"),
                   Bind(&PostPopup::postItem, "PostItem"), Optional(&PostPopup::emptyObj, "Empty"),
                   Bind(&PostPopup::receiveAllButton, "ReceiveAll"),
                   OnClick(&PostPopup::DoOnClickReceiveAll, "BG/ReceiveAll", "DoOnClickReceiveAll"),
                   OnClick(&PostPopup::DoOnClickClose, "BG/CloseButton", "DoOnClickClose"))

// ---------------------------------------------------------------- PostItem

PostData PostItem::ForReceipt(const PostData& _data) {
  PostData mail = _data;
  // An id of 0 marks a mail without a store good, which is returned unchanged. Otherwise a mail
  // with one attachment and a linked in-app row comes back with two; if either table row is
  // missing, nothing is added.
  if (mail.shopItemId == 0) return mail;
  const DataManager* dm = DataManager::Instance();
  const auto* good = dm->table.GetData<tables::shopContentsList>(mail.shopItemId);
  const auto* iap = good ? dm->table.GetData<tables::iapList>(good->iapId) : nullptr;
  if (iap) mail.itemDataList.emplace_back(iap->rewardType, iap->rewardRefId, iap->rewardCount);
  return mail;
}

void PostItem::RaiseShopCount(const PostData& _data) {
  if (_data.shopItemId == 0) return;
  DataManager* dm = DataManager::Instance();
  // The count is recorded through the table row when the good is known and by its bare id when it
  // is not, then saved.
  if (const auto* good = dm->table.GetData<tables::shopContentsList>(_data.shopItemId))
    dm->UpdateShopItemData(*good, _data.shopItemCount);
  else dm->UpdateShopItemData(_data.shopItemId, _data.shopItemCount);
  dm->SaveUserData();
}

void PostItem::SetItem(const PostData& _data, Callback _callback) {
  // The same mail keeps its pending press across a reload, so refreshing the list does not open
  // the way for a second request.
  if (postData.postId != _data.postId) press_.Answered();  // a recycled row shows another mail
  postData = _data;
  actReceive = std::move(_callback);
  descText->SetText(_data.title);
  // Flooring to whole days drops the time of day; the year is then cut to two digits, so 2031
  // shows as 31.
  const std::chrono::year_month_day end{
      std::chrono::floor<std::chrono::days>(Common::ConvertFromUnixTimestamp(_data.expireEnd))};
  dateText->SetText(LocalizedFormat("name_220004", {Common::TwoDigits(static_cast<int>(end.year()) % 100),
                                                    Common::TwoDigits(static_cast<unsigned>(end.month())),
                                                    Common::TwoDigits(static_cast<unsigned>(end.day()))}));
  // The first attachment stands for the mail; a kind without a picture shows none.
  const PostData shown = ForReceipt(_data);
  // Uses the expanded mail, so a store good without attachments of its own can show its in-app
  // reward. The empty case must be split off before element 0 is read.
  const ItemData first =
      shown.itemDataList.empty()
          ? ItemData()
          : ItemData(shown.itemDataList[0].key, shown.itemDataList[0].keyDetail, shown.itemDataList[0].count);
  if (iconImage) SetPicture(iconImage, first.itemSprite);
  if (countText) countText->SetText(first.itemSprite.empty() ? "" : Common::GetTextMoneyFromInt(first.count));
}

void PostItem::DoOnClickReceive() {
  if (!press_.TryPress(engine().unscaledTime())) return;
  const PostData mail = ForReceipt(postData);
  // The lambda owns copies of the mail and the callback instead of using the row, because the row
  // may be bound to another mail before the answer comes.
  DataManager::Instance()->RecievePostData(mail, [mail, cb = actReceive] {
    RaiseShopCount(mail);
    if (cb) cb();
  });
}

// ---------------------------------------------------------------- PostPopup

void PostPopup::Awake() {
  UIPopup::Awake();
  // The template stays hidden; GetCell activates each cell made from it.
  postItem->SetActive(false);
  scroller->SetDataSource(this);
}

void PostPopup::Set() {
  UIPopup::Set(Localized("name_930001"), "");
  UpdateUI();
}

void PostPopup::UpdateUI() {
  // A private copy: GetCellCount and GetCell index into it, so it must be replaced before
  // ReloadData runs below.
  postDataList = DataManager::Instance()->GetPostDataList();
  receiveAll_.Answered();
  SetActive(emptyObj, postDataList.empty());
  if (auto* b = receiveAllButton ? receiveAllButton->GetComponent<Button>() : nullptr)
    b->interactable = !postDataList.empty();
  scroller->ReloadData();
}

GameObject* PostPopup::GetCell(RecyclingListView& list, int index) {
  GameObject* cell = list.DequeueCell(*postItem);
  cell->SetActive(true);
  if (auto* row = cell->GetComponent<PostItem>()) row->SetItem(postDataList[index], [this] { UpdateUI(); });
  return cell;
}

void PostPopup::DoOnClickReceiveAll() {
  // The empty check comes first, so a press with nothing to send does not start the waiting time.
  if (postDataList.empty() || !receiveAll_.TryPress(engine().unscaledTime())) return;
  std::vector<PostData> mails;
  for (const PostData& post : postDataList) mails.push_back(PostItem::ForReceipt(post));
  DataManager::Instance()->RecievePostDataList(mails, [this, mails] {
    // Runs over the same captured list that was sent, not postDataList, which may have been
    // refreshed meanwhile. Mails without a store good are skipped inside.
    for (const PostData& mail : mails) PostItem::RaiseShopCount(mail);
    UpdateUI();
  });
}

void PostPopup::Close() {
  if (DataManager* dm = DataManager::Instance()) dm->UpdateReddot();
  UIPopup::Close();
}

}  // namespace hemline
