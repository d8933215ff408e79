/*
 * Fills a sheet with one row per character, taken from the character tables and the stored
 * character factor. Awake collects the rows and their star objects from the layout; Set then gives
 * each row its character, so it fills nothing if Awake has not run. A row derives its stars,
 * comment and ending text in a single pass over the character's comment rows. Clicking a row
 * clears its notice, while the sheet's button switches to the gacha screen and closes the sheet.
 */
#include "ui/popups/slider_review_popup.h"

#include "data/data_manager.h"
#include "platform/core/component_registry.h"
#include "platform/ui/image.h"
#include "tables/records_characters.h"
#include "ui/resource_manager.h"
#include "ui/screen_flow.h"

namespace hemline {

using namespace popup_kit;

HEMLINE_REGISTER_COMPONENT(SliderReviewCharItem);
HEMLINE_REGISTER_COMPONENT(SliderReviewPopup);

HEMLINE_BIND_TABLE(SliderReviewCharItem, Bind(&SliderReviewCharItem::profileImage, "Profile"),
                   Bind(&SliderReviewCharItem::nameText, "Name"), Bind(&SliderReviewCharItem::endingText, "Ending"),
                   Bind(&SliderReviewCharItem::descText, "Desc"), Bind(&SliderReviewCharItem::reddotObj, "RedDot"),
                   OnClick(&SliderReviewCharItem::DoOnClick, "Plate", "DoOnClick"))

HEMLINE_BIND_TABLE(SliderReviewPopup, Optional(&SliderReviewPopup::titleText, "Title"),
                   OnClick(&SliderReviewPopup::DoOnClickButton, "BG/GachaButton", "DoOnClickButton"))

void SliderReviewCharItem::Awake() {
  starObjList.clear();
  // A star without an "On" child is skipped, so an index in this list counts only the stars that
  // have one.
  if (GameObject* stars = gameObject()->Find("Stars"))
    for (int i = 0; i < stars->childCount(); ++i)
      if (GameObject* on = stars->child(i)->FindChild("On")) starObjList.push_back(on);
}

void SliderReviewCharItem::SetItem(int _charId) {
  charId = _charId;
  DataManager* dm = DataManager::Instance();
  if (auto* rm = ResourceManager::Instance()) profileImage->SetSprite(rm->GetCharacterSNSImage(charId));
  const auto* character = dm->table.GetData<tables::characterList>(charId);
  nameText->SetText(character ? character->textName() : "");
  factorDataList.clear();
  if (auto rows = dm->table.GetGroup<tables::characterFactorCommentList>(charId)) factorDataList = *rows;
  const int factor = dm->GetCharacterFactor(charId);
  std::string desc;
  // Starts false for a character without comment rows, which would otherwise count as having met
  // every demand.
  bool all = !factorDataList.empty();
  for (size_t k = 0; k < factorDataList.size(); ++k) {
    const bool met = factor >= factorDataList[k]->demandCharacterFactor;
    if (k < starObjList.size()) starObjList[k]->SetActive(met);
    // The last met row wins, so the text fits the progress only if rows come in rising demand.
    // With demands 0, 50 and 100 and a factor of 60, two stars light up, the second text shows and
    // all ends false.
    if (met) desc = factorDataList[k]->textDescription();
    all = all && met;
  }
  // The layout may hold more stars than the table has rows; the surplus is switched off.
  for (size_t k = factorDataList.size(); k < starObjList.size(); ++k) starObjList[k]->SetActive(false);
  descText->SetText(desc);
  endingText->SetText(all ? "<color=#ff7d52>" + Localized("name_240003") + "</color>"
                          : "<color=#9bc63f>" + Localized("name_240004") + "</color>");
  reddotObj->SetActive(dm->IsNoticeCharacterUpgrade(charId));
}

void SliderReviewCharItem::DoOnClick() {
  // The stored notice is cleared along with the mark, because SetItem reads the notice again on
  // the next Set.
  DataManager::Instance()->SetNoticeCharUpgrade(charId, false);
  reddotObj->SetActive(false);
}

void SliderReviewPopup::Awake() {
  UISliderPopup::Awake();
  itemList.clear();
  if (GameObject* rows = gameObject()->Find("BG/Rows"))
    for (int i = 0; i < rows->childCount(); ++i)
      if (auto* item = rows->child(i)->GetComponent<SliderReviewCharItem>()) itemList.push_back(item);
}

void SliderReviewPopup::Set() {
  UISliderPopup::Set();
  if (titleText) titleText->SetText(Localized("name_930026"));
  // The character id is the row's place in the list plus 1, so reordering the rows in the layout
  // changes which character each one shows.
  for (size_t i = 0; i < itemList.size(); ++i) itemList[i]->SetItem(static_cast<int>(i) + 1);
}

void SliderReviewPopup::DoOnClickButton() {
  if (auto* flow = ScreenFlow::Current()) flow->GotoState(StateID::Gacha, false, {});
  Close();
}

}  // namespace hemline
