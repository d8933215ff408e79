/*
 * Fills one episode card from its story entry and answers the taps on it. SetItem stores the
 * entry, draws what depends on the stage row alone and ends in UpdateUI, which redraws what
 * stage::LookOf reports for the entry. The reward tap takes a fresh look before it claims, so it
 * does not depend on what the card last drew. Both lock taps show a toast and change nothing.
 */
#include "screens/stage/story_epi_item.h"

#include "common/common.h"
#include "platform/core/component_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/stage/stage_rules.h"
#include "tables/records_characters.h"
#include "ui/resource_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(StoryEpiItem);
HEMLINE_BIND_TABLE(StoryEpiItem, Bind(&StoryEpiItem::titleImage, "Thumb"), Bind(&StoryEpiItem::epiLockObj, "EpiLock"),
                   Bind(&StoryEpiItem::gaugeObj, "Gauge"), Bind(&StoryEpiItem::achievementDegreeSlider, "Gauge/Slider"),
                   Bind(&StoryEpiItem::achievementDegreeText, "Gauge/Percent"),
                   Bind(&StoryEpiItem::etcTextObj, "Gauge/Label"), Bind(&StoryEpiItem::rewardParentObj, "Reward"),
                   Bind(&StoryEpiItem::rewardImage, "Reward/Icon"), Bind(&StoryEpiItem::rewardCnt, "Reward/Count"),
                   Bind(&StoryEpiItem::rewardBtnObj, "Reward/RewardButton"),
                   Bind(&StoryEpiItem::rewardLockObj, "Reward/RewardLock"),
                   Bind(&StoryEpiItem::rewardObj, "Reward/Taken"), Bind(&StoryEpiItem::redDotObj, "Reward/RedDot"),
                   OnClick(&StoryEpiItem::DoOnClickReward, "Reward/RewardButton", "DoOnClickReward"),
                   OnClick(&StoryEpiItem::DoOnClickRewardLock, "Reward/RewardLock", "DoOnClickRewardLock"),
                   OnClick(&StoryEpiItem::DoOnClickStoryLock, "EpiLock", "DoOnClickStoryLock"))

int StoryEpiItem::StageId() const { return storyData && storyData->stageData ? storyData->stageData->nId() : 0; }

void StoryEpiItem::SetItem(SceneStageMain* _scene, DataManager::StoryGameData* _data) {
  sceneData = _scene;
  storyData = _data;
  const tables::stageList& stage = *_data->stageData;
  gameObject()->SetName("episode_" + stage.id);
  // Cleared first, so that setting the card again for a stage with a reward count of 0 leaves no
  // reward from the earlier one. UpdateUI reads an empty rewardData as "no gauge, no label, no
  // reward".
  rewardData.reset();
  if (stage.perfectCompleteRewardCount > 0)
    rewardData = DataManager::ItemData(stage.perfectCompleteRewardType, stage.perfectCompleteRewardRefId,
                                       stage.perfectCompleteRewardCount);
  titleImage->SetSprite("Images/UI/4_Thumbnail/Main_story/" + stage.imageFileName);
  if (auto* rm = ResourceManager::Instance())
    rewardImage->SetSprite(rm->GetRewardImage(stage.perfectCompleteRewardType, stage.perfectCompleteRewardRefId));
  rewardCnt->SetText(Common::GetTextMoneyFromInt(stage.perfectCompleteRewardCount));
  UpdateUI();
}

void StoryEpiItem::UpdateUI() {
  DataManager* dm = DataManager::Instance();
  if (!dm || !storyData) return;
  const stage::EpisodeLook look = stage::LookOf(*dm, *storyData);
  epiLockObj->SetActive(look.locked);
  const bool hasCount = rewardData.has_value();
  gaugeObj->SetActive(hasCount);
  etcTextObj->SetActive(hasCount);
  rewardParentObj->SetActive(hasCount && look.hasPerfectReward);
  if (hasCount) {
    // The maximum goes in before the value, so the value is not applied against the range of an
    // earlier episode.
    achievementDegreeSlider->maxValue = look.gaugeMax;
    achievementDegreeSlider->SetValue(look.gaugeValue, false);
    achievementDegreeText->SetText(std::to_string(look.percent) + "%");
    rewardObj->SetActive(look.rewardTaken);
    rewardBtnObj->SetActive(!look.rewardTaken);
    // A taken reward hides both the button and the lock. While it is locked and not yet taken,
    // both are active.
    rewardLockObj->SetActive(look.rewardLocked && !look.rewardTaken);
    redDotObj->SetActive(look.rewardDot);
  }
  dm->UpdateReddot();
}

void StoryEpiItem::DoOnClickReward() {
  DataManager* dm = DataManager::Instance();
  if (!dm || !storyData) return;
  const stage::EpisodeLook look = stage::LookOf(*dm, *storyData);
  // At 99 percent the tap ends here without a message; from 100 on it either claims or, if the
  // reward is already taken, redraws the card.
  if (look.percent < 100) return;
  if (look.rewardTaken) {
    UpdateUI();
    return;
  }
  // The callback copies the shared pointer, so the flag can still be read after the card is
  // destroyed; `this` may be used only while it is true.
  dm->GetStoryPerfectReward(StageId(), [this, alive = alive_] {
    if (*alive) UpdateUI();
  });
  UpdateUI();  // the reward is marked taken at once: a second tap grants nothing
}

void StoryEpiItem::DoOnClickStoryLock() {
  if (auto* dm = DataManager::Instance()) dm->services().ShowNormalToast(dm->GetLocalization("desc_180001"));
}

void StoryEpiItem::DoOnClickRewardLock() {
  if (auto* dm = DataManager::Instance()) dm->services().ShowNormalToast(dm->GetLocalization("desc_190004"));
}

}  // namespace hemline
