/*
 * Explains why a side story cannot be opened yet and offers the way forward. SetNavi prepares it
 * for an unmet quest, with OK leading to the place the row names; SetBuy prepares it for a
 * purchase, with OK paying and granting the story. One of the two must run before the popup is
 * used, since the flags they set decide what DoOnClick does.
 */
#include "screens/stage/story_condition_popup.h"

#include "common/common.h"
#include "frame/state_manager.h"
#include "platform/core/component_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/records_characters.h"
#include "ui/resource_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(StoryConditionPopup);
HEMLINE_BIND_TABLE(
    StoryConditionPopup, Bind(&StoryConditionPopup::titleText, "BG/Title"),
    Bind(&StoryConditionPopup::descText, "BG/Desc"), Bind(&StoryConditionPopup::characterProfileImage, "BG/Profile"),
    Bind(&StoryConditionPopup::nameText, "BG/Name"), Bind(&StoryConditionPopup::subNameText, "BG/SubName"),
    Bind(&StoryConditionPopup::questTextObj, "BG/Quest"), Bind(&StoryConditionPopup::questText, "BG/Quest/Text"),
    Bind(&StoryConditionPopup::resourceObj, "BG/Price"), Bind(&StoryConditionPopup::resourceIconImage, "BG/Price/Icon"),
    Bind(&StoryConditionPopup::resourcePriceText, "BG/Price/Count"), Bind(&StoryConditionPopup::okText, "BG/OK/Label"),
    Bind(&StoryConditionPopup::cancelText, "BG/Cancel/Label"),
    OnClick(&StoryConditionPopup::DoOnClick, "BG/OK", "DoOnClick"),
    OnClick(&StoryConditionPopup::DoOnClickCancel, "BG/Cancel", "DoOnClickCancel"))

void StoryConditionPopup::SetCommonUI(const tables::characterStoryList& _row) {
  // Only the address of the row is kept, so the row must outlive the popup; Buy and Go read it
  // later.
  subStoryData = &_row;
  if (auto* rm = ResourceManager::Instance())
    characterProfileImage->SetSprite(rm->GetCharacterSNSImage(_row.characterId));
  nameText->SetText(_row.GetTextName());
  subNameText->SetText(_row.GetTextDesc());
}

// Shows the quest text in place of the price.
void StoryConditionPopup::SetNavi(const tables::characterStoryList& _row) {
  const DataManager* dm = DataManager::Instance();
  SetCommonUI(_row);
  Set(dm->GetLocalization("name_110004"), dm->GetLocalization("desc_210003"));
  okText->SetText(dm->GetLocalization("name_900004"));
  cancelText->SetText(dm->GetLocalization("name_900001"));
  questTextObj->SetActive(true);
  questText->SetText(dm->GetMissionDesc(_row.questId));
  resourceObj->SetActive(false);
  // Both setters write both flags, so a popup that is set up again cannot keep the earlier mode.
  isNavi = true;
  isBuy = false;
}

void StoryConditionPopup::SetBuy(const tables::characterStoryList& _row, std::function<void()> _callback) {
  const DataManager* dm = DataManager::Instance();
  SetCommonUI(_row);
  Set(dm->GetLocalization("name_110002"), dm->GetLocalization("desc_210002"));
  okText->SetText(dm->GetLocalization("name_110002"));
  cancelText->SetText(dm->GetLocalization("name_900001"));
  questTextObj->SetActive(false);
  resourceObj->SetActive(true);
  if (auto* rm = ResourceManager::Instance())
    resourceIconImage->SetSprite(rm->GetRewardImage(_row.buyResourceType, _row.buyResourceRefId));
  resourcePriceText->SetText(Common::GetTextMoneyFromInt(_row.buyResourceCount));
  isBuy = true;
  isNavi = false;
  buyCallback = std::move(_callback);
  // Reward and price are fixed here, so the amount charged on OK is the one displayed.
  rewardData = DataManager::ItemData(Common::Enum::RewardType::SubStory, _row.nId(), 1);
  resourceData = DataManager::ResourceData(_row.buyResourceRefId, _row.buyResourceCount);
}

void StoryConditionPopup::DoOnClick() {
  if (!isClose) return;  // closing already: the purchase happened once
  if (isBuy) Buy();
  else if (isNavi) Go();
  // Closes in either mode, even when Buy stopped early because the player could not afford the
  // story.
  Close();
}

// Each check returns before anything is spent, so a refused purchase changes no resources and
// skips the callback.
void StoryConditionPopup::Buy() {
  DataManager* dm = DataManager::Instance();
  if (!dm || !subStoryData || !rewardData || !resourceData) return;
  if (dm->IsHaveStory(subStoryData->scriptFileName)) return;  // owned meanwhile: never pay twice
  // Being short of the resource gives a toast and ends the attempt.
  if (!dm->CheckUseResource(resourceData->id, resourceData->count)) {
    dm->services().ShowNormalToast(dm->GetLocalization("desc_900006"));
    return;
  }
  // The order is pay, grant, then notify, so the callback runs only after the story has been
  // requested as a reward.
  dm->UseResources({*resourceData}, false);
  dm->GetReward(*rewardData, false);
  if (buyCallback) buyCallback();
}

// The destination comes from the row's own uiType and uiSubType, so each story can point to a
// different screen.
void StoryConditionPopup::Go() {
  if (auto* sm = StateManager::Instance(); sm && subStoryData)
    sm->GotoNavi(subStoryData->uiType, subStoryData->uiSubType);
}

}  // namespace hemline
