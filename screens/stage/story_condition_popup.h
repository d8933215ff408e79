#pragma once
// StoryConditionPopup: a side story's popup. In navigation mode it names the
// quest that opens the story and can go to the screen where it is advanced;
// in buy mode it shows the price and buys the story.
#include <functional>
#include <optional>

#include "data/data_manager.h"
#include "ui/ui_popup.h"

namespace hemline {

class Image;

class StoryConditionPopup : public UIPopup {
 public:
  Image* characterProfileImage = nullptr;
  Image* resourceIconImage = nullptr;
  Text* okText = nullptr;
  Text* cancelText = nullptr;
  Text* nameText = nullptr;
  Text* subNameText = nullptr;
  Text* questText = nullptr;
  Text* resourcePriceText = nullptr;
  GameObject* resourceObj = nullptr;
  GameObject* questTextObj = nullptr;
  const tables::characterStoryList* subStoryData = nullptr;
  bool isBuy = false;
  bool isNavi = false;
  std::function<void()> buyCallback;
  std::optional<DataManager::ItemData> rewardData;
  std::optional<DataManager::ResourceData> resourceData;

  void SetNavi(const tables::characterStoryList& _row);
  void SetBuy(const tables::characterStoryList& _row, std::function<void()> _callback);
  void SetCommonUI(const tables::characterStoryList& _row);
  void Go();
  void Buy();
  void DoOnClick();
  void DoOnClickCancel() { Close(); }

  HEMLINE_BINDINGS(StoryConditionPopup)
};

}  // namespace hemline
