/*
 * Lists every episode with its progress and its 100% reward, and reports taps back to the stage
 * screen. Set stores the list and two callbacks, loads the rows, and opens the sheet after a short
 * delay. Each row calls the popup, which turns a row tap into a list index and passes reward
 * requests on by stage id. How a row looks comes from stage::LookOf, the same rules in both
 * drawing and clicking.
 */
#include "screens/stage/slider_episode_popup.h"

#include "common/common.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/stage/stage_rules.h"
#include "tables/records_characters.h"
#include "ui/resource_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(SliderEpisodeItem);
HEMLINE_REGISTER_COMPONENT(SliderEpisodePopup);
HEMLINE_BIND_TABLE(SliderEpisodeItem, Bind(&SliderEpisodeItem::thumImage, "Thumb"),
                   Bind(&SliderEpisodeItem::numText, "Number"), Bind(&SliderEpisodeItem::nameText, "Name"),
                   Bind(&SliderEpisodeItem::percentText, "Percent"), Bind(&SliderEpisodeItem::coverObj, "Cover"),
                   Bind(&SliderEpisodeItem::rewardParentObj, "Reward"),
                   Bind(&SliderEpisodeItem::rewardImage, "Reward/Icon"),
                   Bind(&SliderEpisodeItem::rewardCntText, "Reward/Count"),
                   Bind(&SliderEpisodeItem::getObj, "Reward/Get"), Bind(&SliderEpisodeItem::lockObj, "Reward/Lock"),
                   Bind(&SliderEpisodeItem::rewardObj, "Reward/Taken"),
                   Bind(&SliderEpisodeItem::redDotObj, "Reward/RedDot"),
                   OnClick(&SliderEpisodeItem::DoOnClickEpi, "Row", "DoOnClickEpi"),
                   OnClick(&SliderEpisodeItem::DoOnClickReward, "Reward/Get", "DoOnClickReward"),
                   OnClick(&SliderEpisodeItem::DoOnClickRewardLock, "Reward/Lock", "DoOnClickRewardLock"))
HEMLINE_BIND_TABLE(SliderEpisodePopup, Bind(&SliderEpisodePopup::scroller, "BG/List"),
                   Bind(&SliderEpisodePopup::slotCellViewPrefab, "BG/EpisodeItemTemplate"))

void SliderEpisodeItem::SetItem(DataManager::StoryGameData* _data, std::function<void(int)> _actEpi,
                                std::function<void(int)> _actReward) {
  DataManager* dm = DataManager::Instance();
  // Rows are recycled, so the data and both callbacks are replaced before anything is drawn.
  storyData = _data;
  actEpi = std::move(_actEpi);
  actReward = std::move(_actReward);
  const tables::stageList& stage = *_data->stageData;
  gameObject()->SetName("episode_" + stage.id);
  storyIdx = stage.nId();
  thumImage->SetSprite("Images/UI/4_Thumbnail/Main_story/" + stage.imageFileName);
  if (auto* rm = ResourceManager::Instance())
    rewardImage->SetSprite(rm->GetRewardImage(stage.perfectCompleteRewardType, stage.perfectCompleteRewardRefId));
  if (dm) {
    numText->SetText(Common::Format(dm->GetLocalization("name_190001"), {stage.id}));
    nameText->SetText(dm->GetLocalization(stage.textNameId));
  }
  rewardCntText->SetText(Common::GetTextMoneyFromInt(stage.perfectCompleteRewardCount));
  // The parts above depend only on the stage row; those that change with play are left to
  // UpdateUI, which can run again by itself.
  UpdateUI();
}

// Does nothing until SetItem has supplied an episode.
void SliderEpisodeItem::UpdateUI() {
  DataManager* dm = DataManager::Instance();
  if (!dm || !storyData) return;
  const stage::EpisodeLook look = stage::LookOf(*dm, *storyData);
  percentText->SetText(Common::Format(dm->GetLocalization("desc_190003"), {std::to_string(look.percent)}));
  percentText->color = look.percent == 100 ? achiveMaxColor : percentColor;
  rewardParentObj->SetActive(look.hasPerfectReward);
  coverObj->SetActive(look.locked);
  rewardObj->SetActive(look.rewardTaken);
  // The reward shows one of three states. At 100% and not taken there is the button with a red
  // dot; at 60% the button with the lock; once taken, only the taken mark.
  getObj->SetActive(!look.rewardTaken);
  lockObj->SetActive(look.rewardLocked && !look.rewardTaken);
  redDotObj->SetActive(look.rewardDot);
}

void SliderEpisodeItem::DoOnClickEpi() {
  // Passes the stage id less one, not the row's position; CallbackEpiClick converts it.
  if (actEpi) actEpi(storyIdx - 1);
}

void SliderEpisodeItem::DoOnClickReward() {
  DataManager* dm = DataManager::Instance();
  if (!dm || !storyData) return;
  const stage::EpisodeLook look = stage::LookOf(*dm, *storyData);
  // Progress is computed afresh at the click instead of relying on which objects are visible, so
  // an unfinished or already taken reward sends no request.
  if (look.rewardTaken || look.percent < 100) return;
  if (actReward) actReward(storyIdx);
  // The row switches to the taken state by itself, because the stage screen's callback refreshes
  // only its own carousel cards.
  getObj->SetActive(false);
  redDotObj->SetActive(false);
  rewardObj->SetActive(true);
}

// Tells the player why the reward is still locked.
void SliderEpisodeItem::DoOnClickRewardLock() {
  if (auto* dm = DataManager::Instance()) dm->services().ShowNormalToast(dm->GetLocalization("desc_190004"));
}

void SliderEpisodePopup::Set(const std::vector<DataManager::StoryGameData*>& _list,
                             std::function<void(int)> _actItemClick, std::function<void(int)> _actReward) {
  UISliderPopup::Set();
  slotCellViewPrefab->SetActive(false);
  // The vector is copied but the episode records are shared with the stage screen, so both show
  // the same progress.
  storyGameDataSmallList = _list;
  clickAction = std::move(_actItemClick);
  rewardAction = std::move(_actReward);
  // The list and callbacks are in place by now, as ReloadData leads to GetCellCount and GetCell.
  scroller->SetDataSource(this);
  scroller->ReloadData();
  // The popup object stays hidden until it opens, so the delay runs on its layer.
  GameObject* owner = gameObject()->parent() ? gameObject()->parent() : gameObject();
  // The flag is passed by value, so the waiting sequence shares ownership and can read it even
  // after this popup is gone.
  engine().StartSequence(owner, OpenDelay(alive_));
}

Sequence SliderEpisodePopup::OpenDelay(std::shared_ptr<bool> _alive) {
  co_await WaitForSecondsRealtime(0.1);
  // Open is a member call, so the flag must be tested first, after the wait and not before it.
  if (*_alive) Open(true);
}

void SliderEpisodePopup::OnDestroy() {
  *alive_ = false;
  UISliderPopup::OnDestroy();
}

// The row callbacks capture this popup, not the stage screen, so the id conversion and the closing
// stay in one place.
GameObject* SliderEpisodePopup::GetCell(RecyclingListView& list, int index) {
  GameObject* cell = list.DequeueCell(*slotCellViewPrefab);
  if (auto* item = cell->GetComponent<SliderEpisodeItem>())
    item->SetItem(
        storyGameDataSmallList[static_cast<size_t>(index)], [this](int _idx) { CallbackEpiClick(_idx); },
        [this](int _stageId) { CallbackUpdateRewardIcon(_stageId); });
  return cell;
}

// With ids 1, 2 and 4, the row for stage 4 passes 3, which becomes id 4 again and gives index 2.
// That index goes to ScrollJump.
void SliderEpisodePopup::CallbackEpiClick(int _idx) {
  // The row passes its stage id less one; with gaps in the ids find the row's own place.
  if (clickAction) clickAction(stage::IndexOfStage(storyGameDataSmallList, _idx + 1));
  Close();
}

// The stage id goes through unchanged and the sheet stays open, so further rewards can be taken.
void SliderEpisodePopup::CallbackUpdateRewardIcon(int _stageId) {
  if (rewardAction) rewardAction(_stageId);
}

}  // namespace hemline
