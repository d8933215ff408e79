#pragma once
// SliderEpisodePopup: the sheet with every episode in a list; a tap on one
// jumps the stage carousel there, and a finished episode's 100% reward can be
// taken from its row. SliderEpisodeItem: one row.
#include <functional>
#include <memory>
#include <vector>

#include "data/data_manager.h"
#include "platform/ui/recycling_list_view.h"
#include "ui/ui_popup.h"

namespace hemline {

class Image;
class Text;

class SliderEpisodeItem : public Component {
 public:
  Image* thumImage = nullptr;
  Image* rewardImage = nullptr;
  Text* numText = nullptr;
  Text* nameText = nullptr;
  Text* percentText = nullptr;
  Text* rewardCntText = nullptr;
  GameObject* coverObj = nullptr;
  GameObject* rewardParentObj = nullptr;
  GameObject* getObj = nullptr;  // the reward button
  GameObject* lockObj = nullptr;
  GameObject* rewardObj = nullptr;  // the taken mark
  GameObject* redDotObj = nullptr;
  Color achiveMaxColor{0.93f, 0.36f, 0.55f, 1};
  Color percentColor{0.35f, 0.29f, 0.37f, 1};
  int storyIdx = 0;  // stage id
  DataManager::StoryGameData* storyData = nullptr;
  std::function<void(int)> actEpi, actReward;

  void SetItem(DataManager::StoryGameData* _data, std::function<void(int)> _actEpi,
               std::function<void(int)> _actReward);
  void UpdateUI();
  void DoOnClickEpi();
  void DoOnClickReward();
  void DoOnClickRewardLock();
  HEMLINE_BINDINGS(SliderEpisodeItem)
};

class SliderEpisodePopup : public UISliderPopup, public RecyclingListDataSource {
 public:
  static constexpr float kItemSize = 210;

  RecyclingListView* scroller = nullptr;
  GameObject* slotCellViewPrefab = nullptr;
  std::vector<DataManager::StoryGameData*> storyGameDataSmallList;
  float itemYSize = kItemSize;
  std::function<void(int)> clickAction;   // with a data index
  std::function<void(int)> rewardAction;  // with a stage id

  void Set(const std::vector<DataManager::StoryGameData*>& _list, std::function<void(int)> _actItemClick,
           std::function<void(int)> _actReward);
  // Opens the sheet 0.1 s later, unless it was removed meanwhile.
  Sequence OpenDelay(std::shared_ptr<bool> _alive);
  void OnDestroy() override;
  void CallbackEpiClick(int _idx);
  void CallbackUpdateRewardIcon(int _stageId);

  int GetCellCount(RecyclingListView&) override { return static_cast<int>(storyGameDataSmallList.size()); }
  float GetCellSize(RecyclingListView&, int) override { return itemYSize; }
  GameObject* GetCell(RecyclingListView& list, int index) override;

  HEMLINE_BINDINGS(SliderEpisodePopup)

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hemline
