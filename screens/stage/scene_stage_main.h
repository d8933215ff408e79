#pragma once
// SceneStageMain: the main-story stage screen. A looping carousel of episode
// cards with start and preview, arrows, and the episode list that jumps it.
#include <memory>
#include <vector>

#include "data/data_manager.h"
#include "frame/scene.h"
#include "frame/screen_entry.h"
#include "platform/ui/carousel.h"

namespace hemline {

class CanvasGroup;
class Text;

class SceneStageMain : public Scene, public IStageMainScene, public CarouselDataSource {
 public:
  static constexpr float kCellViewSize = 636;

  CanvasGroup* titleDescCanvasGroup = nullptr;
  Text* titleNumberText = nullptr;
  Text* titleNameText = nullptr;
  GameObject* previewLock = nullptr;
  GameObject* previewBtn = nullptr;
  GameObject* leftBtn = nullptr;
  GameObject* rightBtn = nullptr;
  GameObject* blockObj = nullptr;
  GameObject* storyReddotObj = nullptr;
  GameObject* rewardReddotObj = nullptr;
  Carousel* scroller = nullptr;
  GameObject* slotCellViewPrefab = nullptr;
  int scrollerIdx = 0;
  bool isTweening = false;
  std::vector<DataManager::StoryGameData*> storyGameDataSmallList;
  float scrollerTweenTime = 0.2f;  // ease-out quadratic, by the carousel's snap

  void Init() override {}
  void Init(int _idx) override;
  void LateUpdate(float dt) override;
  void OnDestroy() override { *alive_ = false; }
  void ScrollJump(int _idx);
  void DoOnClickStart();
  void DoOnClickPreview();
  void DoOnClickOpenList();
  void DoOnClickRight();
  void DoOnClickLeft();
  void GetRewardEpiItem(int _stageId);
  // Called when a move of the carousel starts (true) and when it settles (false).
  void ScrollerTweenChange(bool _isTweening);
  void Scrolling(bool _isScrolling);

  int GetPageCount(Carousel&) override { return GetNumberOfCells(); }
  GameObject* GetPage(Carousel&, int index) override { return GetCellView(index); }
  int GetNumberOfCells() const { return static_cast<int>(storyGameDataSmallList.size()); }
  float GetCellViewSize() const { return kCellViewSize; }
  GameObject* GetCellView(int _dataIndex);
  DataManager::StoryGameData* CenteredEpisode() const;

  HEMLINE_BINDINGS(SceneStageMain)

 private:
  void RefreshCenter();
  bool jumpAnimated_ = true;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for the reward popup's callback
};

}  // namespace hemline
