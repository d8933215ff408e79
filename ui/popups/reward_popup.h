#pragma once
// RewardPopup: the items the player has just been granted. The reward
// dispatcher opens it (DataManager::GetRewards with its popup); closing it, by
// OK or the back key, runs the caller's callback once.
#include <functional>
#include <string>
#include <vector>

#include "data/reward_item.h"
#include "ui/ui_popup.h"

namespace hemline {

class RewardPopup : public UIPopup {
 public:
  using Callback = std::function<void()>;

  GameObject* itemTrans = nullptr;  // container of the entries
  GameObject* itemObj = nullptr;    // template of one entry
  std::vector<ItemData> itemDataList;
  Callback okCallback;

  void Awake() override;
  void LateUpdate(float dt) override;

  void SetReward(int _type, int _id, int _count, Callback _okCallback = {});
  void SetReward(const ItemData& _item, Callback _okCallback = {});
  void SetReward(const std::vector<ItemData>& _items, Callback _okCallback = {});
  void SetReward(const std::string& _title, const std::string& _desc, int _type, int _id, int _count,
                 Callback _okCallback = {});
  void SetReward(const std::string& _title, const std::string& _desc, const ItemData& _item, Callback _okCallback = {});
  void SetReward(const std::string& _title, const std::string& _desc, const std::vector<ItemData>& _items,
                 Callback _okCallback = {});

  void DoOnClickOK();
  // The base close, then the callback. (Closing first keeps the popup stack
  // right when the callback opens the next popup.)
  void Close() override;
  // Entries drawn; items of a kind the game cannot show are left out.
  int shownItemCount() const { return static_cast<int>(createItemObj_.size()); }
  HEMLINE_BINDINGS(RewardPopup)

 private:
  void CreateItems();
  void Reflow();
  std::vector<GameObject*> createItemObj_;
  bool answered_ = false;
};

}  // namespace hemline
