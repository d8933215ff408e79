#pragma once
// StoryEpiItem: one episode card of the stage carousel: its picture, the lock,
// the achievement gauge and the 100% reward with its lock and taken mark.
#include <memory>
#include <optional>

#include "data/data_manager.h"
#include "platform/core/binding.h"
#include "platform/core/game_object.h"

namespace hemline {

class Image;
class SceneStageMain;
class Slider;
class Text;

class StoryEpiItem : public Component {
 public:
  Image* titleImage = nullptr;
  Image* rewardImage = nullptr;
  Slider* achievementDegreeSlider = nullptr;
  Text* achievementDegreeText = nullptr;
  Text* rewardCnt = nullptr;
  GameObject* rewardParentObj = nullptr;
  GameObject* rewardBtnObj = nullptr;
  GameObject* rewardLockObj = nullptr;
  GameObject* rewardObj = nullptr;  // the taken mark
  GameObject* epiLockObj = nullptr;
  GameObject* redDotObj = nullptr;
  GameObject* etcTextObj = nullptr;
  GameObject* gaugeObj = nullptr;
  SceneStageMain* sceneData = nullptr;
  DataManager::StoryGameData* storyData = nullptr;
  std::optional<DataManager::ItemData> rewardData;

  void SetItem(SceneStageMain* _scene, DataManager::StoryGameData* _data);
  void UpdateUI();
  void DoOnClickReward();
  void DoOnClickStoryLock();
  void DoOnClickRewardLock();
  int StageId() const;
  void OnDestroy() override { *alive_ = false; }

  HEMLINE_BINDINGS(StoryEpiItem)

 private:
  // The reward popup may outlive the card: its callback checks this first.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hemline
