/*
 * Runs a looping carousel of main-story episodes and starts the story or preview of the one in the
 * centre. Init builds an id-ordered list, which then feeds the carousel's cells, the titles and
 * the episode list popup. Arrows and popup taps both go through ScrollJump; LateUpdate notices
 * when the carousel starts or stops moving, and once it settles RefreshCenter rereads the centred
 * index and redraws everything that depends on it. Clicks that act on the centred episode are
 * ignored during a move, because scrollerIdx is only brought up to date at rest.
 */
#include "screens/stage/scene_stage_main.h"

#include "common/common.h"
#include "frame/state_manager.h"
#include "platform/core/component_registry.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "screens/stage/slider_episode_popup.h"
#include "screens/stage/stage_rules.h"
#include "screens/record_gaps.h"
#include "screens/stage/story_epi_item.h"
#include "tables/records_characters.h"
#include "ui/popup_loader.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(SceneStageMain);
HEMLINE_BIND_TABLE(
    SceneStageMain, Bind(&SceneStageMain::titleDescCanvasGroup, "TitleDesc"),
    Bind(&SceneStageMain::titleNumberText, "TitleDesc/Number"), Bind(&SceneStageMain::titleNameText, "TitleDesc/Name"),
    Bind(&SceneStageMain::previewLock, "Preview"), Bind(&SceneStageMain::previewBtn, "Preview/PreviewButton"),
    Bind(&SceneStageMain::leftBtn, "LeftButton"), Bind(&SceneStageMain::rightBtn, "RightButton"),
    Bind(&SceneStageMain::blockObj, "Block"), Bind(&SceneStageMain::storyReddotObj, "StartButton/RedDot"),
    Bind(&SceneStageMain::rewardReddotObj, "ListButton/RedDot"), Bind(&SceneStageMain::scroller, "Scroller"),
    Bind(&SceneStageMain::slotCellViewPrefab, "EpiItemTemplate"),
    OnClick(&SceneStageMain::DoOnClickStart, "StartButton", "DoOnClickStart"),
    OnClick(&SceneStageMain::DoOnClickPreview, "Preview/PreviewButton", "DoOnClickPreview"),
    OnClick(&SceneStageMain::DoOnClickPreview, "Preview/Locked", "DoOnClickPreview"),
    OnClick(&SceneStageMain::DoOnClickOpenList, "ListButton", "DoOnClickOpenList"),
    OnClick(&SceneStageMain::DoOnClickRight, "RightButton", "DoOnClickRight"),
    OnClick(&SceneStageMain::DoOnClickLeft, "LeftButton", "DoOnClickLeft"))

namespace {
void Effect(const char* name) {
  if (auto* dm = DataManager::Instance()) dm->services().PlayEffect(name);
}
void Toast(const std::string& key) {
  if (auto* dm = DataManager::Instance()) dm->services().ShowNormalToast(dm->GetLocalization(key));
}
}  // namespace

// The list has to be filled before ReloadData, since the carousel asks this object for its page
// count and pages. With stage ids 1, 2 and 4, an _idx of 3 looks for id 4 and lands on index 2.
void SceneStageMain::Init(int _idx) {
  DataManager* dm = DataManager::Instance();
  slotCellViewPrefab->SetActive(false);
  storyGameDataSmallList = dm ? stage::EpisodesInIdOrder(*dm) : std::vector<DataManager::StoryGameData*>{};
  if (dm && dm->userData) LogStoriesWithoutRows(*dm, "stage screen");
  scroller->snapTime = scrollerTweenTime;
  scroller->SetDataSource(this);
  scroller->ReloadData();
  // The state passes the stage id less one; with gaps in the ids find the stage itself.
  jumpAnimated_ = false;  // the first jump is instant
  ScrollJump(stage::IndexOfStage(storyGameDataSmallList, _idx + 1));
  jumpAnimated_ = true;
  // Fills scrollerIdx and the titles right away instead of waiting for LateUpdate to see a move
  // end.
  RefreshCenter();
}

// Cells are reused, so SetItem must rebind the episode each time a page is requested.
GameObject* SceneStageMain::GetCellView(int _dataIndex) {
  GameObject* cell = scroller->DequeueCell(*slotCellViewPrefab);
  if (auto* item = cell->GetComponent<StoryEpiItem>())
    item->SetItem(this, storyGameDataSmallList[static_cast<size_t>(_dataIndex)]);
  return cell;
}

// Takes a list index, not a stage id. Wrapping makes the arrows loop: with 10 episodes, -1 becomes
// 9 and 10 becomes 0.
void SceneStageMain::ScrollJump(int _idx) {
  if (storyGameDataSmallList.empty()) return;
  scroller->SetIndex(stage::Wrap(_idx, GetNumberOfCells()), jumpAnimated_);
}

// Returns null only for an empty list. The index is wrapped again here, so a scrollerIdx outside
// the list cannot read past its end.
DataManager::StoryGameData* SceneStageMain::CenteredEpisode() const {
  if (storyGameDataSmallList.empty()) return nullptr;
  return storyGameDataSmallList[static_cast<size_t>(stage::Wrap(scrollerIdx, GetNumberOfCells()))];
}

// Polls the carousel and reacts only when its state flips, so each start and each stop is handled
// once, whether a drag, an arrow or the popup caused the move.
void SceneStageMain::LateUpdate(float) {
  const bool moving = scroller->isMoving();
  if (moving != isTweening) ScrollerTweenChange(moving);
}

// Shows the block object for as long as the carousel moves.
void SceneStageMain::Scrolling(bool _isScrolling) { blockObj->SetActive(_isScrolling); }

// isTweening is stored first, as LateUpdate compares against it on the next frame. The centre is
// refreshed only on the stop, when the index is final.
void SceneStageMain::ScrollerTweenChange(bool _isTweening) {
  isTweening = _isTweening;
  Scrolling(_isTweening);
  if (!_isTweening) RefreshCenter();
}

// The one place that writes scrollerIdx. It also runs after a reward is taken, to bring the red
// dots up to date.
void SceneStageMain::RefreshCenter() {
  DataManager* dm = DataManager::Instance();
  scrollerIdx = stage::Wrap(scroller->currentIndex(), GetNumberOfCells());
  const DataManager::StoryGameData* data = CenteredEpisode();
  if (!dm || !data) {
    titleNumberText->SetText("");
    titleNameText->SetText("");
    previewLock->SetActive(false);
    storyReddotObj->SetActive(false);
    return;
  }
  const tables::stageList& stage = *data->stageData;
  titleNumberText->SetText(Common::Format(dm->GetLocalization("name_190001"), {stage.id}));
  titleNameText->SetText(dm->GetLocalization(stage.textNameId));
  // The whole preview group appears only for episodes that have a preview script. Inside it the
  // button shows once the story is readable.
  previewLock->SetActive(!stage.noticeScriptFileName.empty());
  previewBtn->SetActive(dm->CanReadStory(stage.scriptFileName));
  storyReddotObj->SetActive(dm->IsNoticeMainStoryRead(stage.nId()));
  rewardReddotObj->SetActive(dm->IsNoticeAllMainStoryReward());
}

void SceneStageMain::DoOnClickRight() {
  // isTweening can lag by a frame because LateUpdate sets it, so the carousel is asked directly as
  // well. Otherwise a quick second click would step from an old scrollerIdx.
  if (isTweening || scroller->isMoving()) return;
  ScrollJump(scrollerIdx + 1);
}

void SceneStageMain::DoOnClickLeft() {
  if (isTweening || scroller->isMoving()) return;
  ScrollJump(scrollerIdx - 1);
}

void SceneStageMain::DoOnClickStart() {
  DataManager* dm = DataManager::Instance();
  const DataManager::StoryGameData* data = CenteredEpisode();
  if (!dm || !data || isTweening) return;
  const tables::stageList& stage = *data->stageData;
  // An unreadable episode explains itself with its own text from the stage row and leaves the
  // screen as it is.
  if (!dm->CanReadStory(stage.scriptFileName)) {
    Effect("ui_cancel");
    Toast(stage.textCloseDescriptionId);
    return;
  }
  Effect("ui_click");
  // Recorded before the state change, while the centred episode is still at hand.
  dm->SetLastReadMainStoryIdx(stage.nId());
  if (auto* sm = StateManager::Instance()) sm->GotoState(StateID::Story, false, {StateValue(stage.scriptFileName)});
}

// Serves both the preview button and the locked object, which is why it checks readability itself
// and answers a locked preview with a toast. It enters the same Story state as the start button,
// but with the preview script.
void SceneStageMain::DoOnClickPreview() {
  DataManager* dm = DataManager::Instance();
  const DataManager::StoryGameData* data = CenteredEpisode();
  if (!dm || !data || isTweening) return;
  const tables::stageList& stage = *data->stageData;
  if (!dm->CanReadStory(stage.scriptFileName) || stage.noticeScriptFileName.empty()) {
    Effect("ui_cancel");
    Toast("desc_190002");
    return;
  }
  dm->SetLastReadMainStoryIdx(stage.nId());
  if (auto* sm = StateManager::Instance())
    sm->GotoState(StateID::Story, false, {StateValue(stage.noticeScriptFileName)});
}

void SceneStageMain::DoOnClickOpenList() {
  Effect("ui_click");
  auto* popup = LoadPopup<SliderEpisodePopup>("Popup/SliderEpisodePopup");
  if (!popup) return;
  // The popup hands back a list index for a jump but a stage id for a reward, so the two callbacks
  // are not interchangeable.
  popup->Set(
      storyGameDataSmallList, [this](int _idx) { ScrollJump(_idx); },
      [this](int _stageId) { GetRewardEpiItem(_stageId); });
}

void SceneStageMain::GetRewardEpiItem(int _stageId) {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  const int index = stage::IndexOfStage(storyGameDataSmallList, _stageId);
  // The reply may arrive after the screen is destroyed. The lambda holds its own reference to the
  // alive flag, so it can test the flag before touching any member.
  dm->GetStoryPerfectReward(_stageId, [this, index, alive = alive_] {
    if (!*alive) return;
    // Refresh the card of that episode if it is on screen.
    GameObject* pages = scroller->gameObject();
    for (int i = 0; i < pages->childCount(); ++i) {
      auto* item = pages->child(i)->GetComponent<StoryEpiItem>();
      // Inactive children are skipped, and comparing record pointers picks out the cell bound to
      // this episode now, since cells are reused for other episodes.
      if (item && pages->child(i)->activeSelf() &&
          item->storyData == storyGameDataSmallList[static_cast<size_t>(index)])
        item->UpdateUI();
    }
    RefreshCenter();
  });
  dm->UpdateReddot();
  RefreshCenter();
}

}  // namespace hemline
