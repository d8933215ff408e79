/*
 * Draws one side story's tag and decides what a tap on it does. The layout's id is turned into a
 * table row in Awake, and UpdateUI hides the tag or draws it from stage::TagLookOf, keeping isOpen
 * and isBuy for the tap. DoOnClick refreshes through UpdateUI first, then enters the story, offers
 * to buy it or shows how to open it.
 */
#include "screens/stage/sub_story_tag_button.h"

#include <cstdio>

#include "data/data_manager.h"
#include "frame/state_manager.h"
#include "platform/core/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/stage/stage_rules.h"
#include "screens/stage/story_condition_popup.h"
#include "tables/records_characters.h"
#include "ui/popup_loader.h"
#include "ui/resource_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(SubStoryTagButton);
HEMLINE_BIND_TABLE(SubStoryTagButton, Bind(&SubStoryTagButton::tabObj, "Tab"),
                   Bind(&SubStoryTagButton::resourceObj, "Price"), Bind(&SubStoryTagButton::lockObj, "Lock"),
                   Bind(&SubStoryTagButton::reddotObj, "RedDot"), Bind(&SubStoryTagButton::resourceImage, "Price/Icon"),
                   Bind(&SubStoryTagButton::resourceCntText, "Price/Count"), Bind(&SubStoryTagButton::nameText, "Name"))

void SubStoryTagButton::ReadProperties(PropertyReader& props) { props.Get("subStoryId", subStoryId); }
// Carries the id from the source object to its copy, since Awake looks the row up by it. The cast
// is unchecked, so the source must be a SubStoryTagButton.
void SubStoryTagButton::OnInstantiated(const Component& source) {
  subStoryId = static_cast<const SubStoryTagButton&>(source).subStoryId;
}

void SubStoryTagButton::Awake() {
  // The tag is its own button; its object's name differs per story, so it is hooked here.
  if (auto* button = gameObject()->GetComponent<Button>()) button->AddClickListener([this] { DoOnClick(); });
  const DataManager* dm = DataManager::Instance();
  // The row is looked up once. If it stays null, UpdateUI hides the tag and DoOnClick returns at
  // once.
  subStoryData = dm ? dm->table.GetData<tables::characterStoryList>(subStoryId) : nullptr;
  if (!subStoryData && dm)
    std::fprintf(stderr, "hemline: sub-story tag %d has no characterStoryList row\n", subStoryId);
}

void SubStoryTagButton::UpdateUI() {
  DataManager* dm = DataManager::Instance();
  if (!dm || !subStoryData || !dm->userData) {
    gameObject()->SetActive(false);  // a tag without its row shows nothing
    return;
  }
  const stage::TagLook look = stage::TagLookOf(*dm, *subStoryData);
  if (look.hidden) {
    gameObject()->SetActive(false);
    return;
  }
  // Kept as members because DoOnClick chooses its branch by them.
  isOpen = look.isOpen;
  isBuy = look.isBuy;
  nameText->SetText(subStoryData->GetTextName());
  lockObj->SetActive(look.lockShown);
  resourceObj->SetActive(look.priceShown);
  tabObj->SetActive(look.tabShown);
  reddotObj->SetActive(true);
  if (look.priceShown) {
    if (auto* rm = ResourceManager::Instance())
      resourceImage->SetSprite(rm->GetRewardImage(subStoryData->buyResourceType, subStoryData->buyResourceRefId));
    resourceCntText->SetText(std::to_string(subStoryData->buyResourceCount));
  }
  dm->UpdateReddot();
}

// Hiding the screen's UI shows the page's picture alone: the whole tag goes,
// not only its tab and dot.
void SubStoryTagButton::HideTag() { gameObject()->SetActive(false); }

void SubStoryTagButton::ActiveTag() {
  gameObject()->SetActive(true);  // shown again, it refreshes itself (and may hide for the other region)
}

void SubStoryTagButton::DoOnClick() {
  DataManager* dm = DataManager::Instance();
  if (!dm || !subStoryData) return;
  // Brings isOpen and isBuy up to date before they are tested below, as the story may have been
  // opened or bought since the last draw.
  UpdateUI();
  const int id = subStoryData->nId();
  if (isOpen && isBuy) {
    if (dm->IsNoticeSubStoryPref(id)) dm->SetNoticeSubStory(id, false);
    if (auto* sm = StateManager::Instance())
      sm->GotoState(StateID::Story, false, {StateValue(subStoryData->scriptFileName)});
    return;
  }
  // Open but not bought: the price is checked before the popup is loaded, so a player who cannot
  // pay gets only the sound and the toast.
  if (isOpen) {
    if (dm->IsNoticeSubStoryOpen(id)) dm->SetNoticeSubStory(id, false);
    if (!dm->CheckUseResource(subStoryData->buyResourceRefId, subStoryData->buyResourceCount)) {
      dm->services().PlayEffect("ui_cancel");
      dm->services().ShowNormalToast(dm->GetLocalization("desc_900006"));
      // The notice may have been cleared just above, so the dots are refreshed before leaving
      // without a popup.
      dm->UpdateReddot();
      return;
    }
    if (auto* popup = LoadPopup<StoryConditionPopup>("Popup/StoryConditionPopup")) {
      // The copied flag outlives the tag, so a purchase that finishes after the tag is destroyed
      // does not touch it.
      popup->SetBuy(*subStoryData, [this, alive = alive_] {
        if (*alive) UpdateUI();
      });
      popup->Open(true);
    }
    return;
  }
  // Not open yet: the popup is set to navigation mode, and no price is checked.
  if (auto* popup = LoadPopup<StoryConditionPopup>("Popup/StoryConditionPopup")) {
    popup->SetNavi(*subStoryData);
    popup->Open(true);
  }
}

}  // namespace hemline
