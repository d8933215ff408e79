#pragma once
// PostPopup: the mailbox, one recycled PostItem row per mail of the data
// manager's list; a row's button receives that mail, "Collect all" receives
// every mail with one request and one reward popup.
// PostItem: one mail row (title, expiry date, first attachment).
#include <functional>
#include <vector>

#include "data/post_data.h"
#include "platform/ui/recycling_list_view.h"
#include "ui/popups/popup_kit.h"
#include "ui/ui_popup.h"

namespace hemline {

class Image;

class PostItem : public Component {
 public:
  using Callback = std::function<void()>;
  Text* descText = nullptr;
  Text* dateText = nullptr;
  Image* iconImage = nullptr;
  Text* countText = nullptr;
  Callback actReceive;
  PostData postData;

  void SetItem(const PostData& _data, Callback _callback);
  void DoOnClickReceive();
  // The mail as it is received: a store good adds the linked in-app row's
  // reward once (whatever its count). Pure: the purchase count is raised only
  // once the server has handed the mail over (RaiseShopCount).
  static PostData ForReceipt(const PostData& _data);
  static void RaiseShopCount(const PostData& _data);
  HEMLINE_BINDINGS(PostItem)

 private:
  PressInFlight press_;
};

class PostPopup : public UIPopup, public RecyclingListDataSource {
 public:
  RecyclingListView* scroller = nullptr;
  GameObject* postItem = nullptr;  // the row template (holds a PostItem)
  GameObject* emptyObj = nullptr;
  GameObject* receiveAllButton = nullptr;
  std::vector<PostData> postDataList;

  void Awake() override;
  void Set();
  using UIPopup::Set;
  void UpdateUI();
  void DoOnClickReceiveAll();
  void DoOnClickClose() { Close(); }
  void Close() override;

  int GetCellCount(RecyclingListView&) override { return static_cast<int>(postDataList.size()); }
  float GetCellSize(RecyclingListView&, int) override { return kRowHeight; }
  GameObject* GetCell(RecyclingListView& list, int index) override;
  static constexpr float kRowHeight = 124;
  HEMLINE_BINDINGS(PostPopup)

 private:
  PressInFlight receiveAll_;
};

}  // namespace hemline
