/*
 * Fills the chance list and the single-prize popup of the draw screen. The list popup computes the
 * whole chance table in Set and then serves it row by row through the data source calls, with
 * SetItem refilling each dequeued cell. The detail popup hands its prize to a GachaResultItem and
 * works out the state line and the description itself.
 */
#include "screens/gacha/gacha_popups.h"

#include <cstdio>

#include "data/data_manager.h"
#include "common/common.h"
#include "platform/core/component_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/gacha/gacha_result_item.h"
#include "tables/records_wear_shop.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

using Common::Enum::RewardType;

HEMLINE_REGISTER_COMPONENT(GachaPercentItem);
HEMLINE_REGISTER_COMPONENT(GachaPercentPopup);
HEMLINE_REGISTER_COMPONENT(GachaDetailPopup);

HEMLINE_BIND_TABLE(GachaPercentItem, Bind(&GachaPercentItem::nameText, "Name"),
                   Bind(&GachaPercentItem::percentText, "Percent"), Bind(&GachaPercentItem::gradeImage, "Grade"),
                   Bind(&GachaPercentItem::charImage, "Char"))
HEMLINE_BIND_TABLE(GachaPercentPopup, Optional(&GachaPercentPopup::titleText, "Title"),
                   Bind(&GachaPercentPopup::percentScroller, "BG/List"),
                   Bind(&GachaPercentPopup::percentCell, "BG/List/Content/Cell"),
                   OnClick(&GachaPercentPopup::DoOnClickClose, "BG/Close", "DoOnClickClose"))
HEMLINE_BIND_TABLE(GachaDetailPopup, Bind(&GachaDetailPopup::blurBgObj, "Blur"), Bind(&GachaDetailPopup::bgObj, "Dim"),
                   Bind(&GachaDetailPopup::resultItem, "BG/Result"),
                   Bind(&GachaDetailPopup::stateText, "BG/StateBadge/State"),
                   Bind(&GachaDetailPopup::wearDescText, "BG/Desc"),
                   OnClick(&GachaDetailPopup::DoOnClickClose, "BG/Close", "DoOnClickClose"))

void GachaPercentItem::SetItem(const GachaChance& _chance) {
  DataManager* dm = DataManager::Instance();
  // A wear id that the table lacks gives a null row. The name then starts empty, the grade is
  // hidden and the thumbnail path ends in c0, so nothing from an earlier use of the cell stays
  // visible.
  const tables::wear* wear = WearData(_chance.row->rewardRefId).GetWearData();
  std::string name = wear ? wear->textName() : std::string();
  const bool isPiece = _chance.row->rewardType == static_cast<int>(RewardType::WearPiece) ||
                       _chance.row->rewardType == static_cast<int>(RewardType::WearSetPiece);
  // Pieces come in amounts, so the reward count is formatted into a suffix after the wear's name;
  // a whole wear shows its bare name.
  if (isPiece) name += Common::Format(dm->GetLocalization("name_140013"), {std::to_string(_chance.row->rewardCount)});
  nameText->SetText(name);
  const std::string grade = wear ? wear->GetGradeSprite() : std::string();
  gradeImage->gameObject()->SetActive(!grade.empty());
  if (!grade.empty()) gradeImage->SetSprite(ResourceManager::PublicUIPath(grade));
  charImage->SetSprite("Images/UI/1_Main/9_Gacha/Gacha_thumbnail_c" + std::to_string(wear ? wear->characterId : 0));
  char percent[32];
  // The chance is a fraction from 0 to 1, so 0.0125 is printed as 1.250%.
  std::snprintf(percent, sizeof percent, "%.3f%%", _chance.chance * 100.0);
  percentText->SetText(percent);
}

void GachaPercentPopup::Awake() {
  UIPopup::Awake();
  // This object is the template that GetCell dequeues from, so it is hidden to keep it from
  // showing as a row of its own.
  percentCell->SetActive(false);
}

void GachaPercentPopup::Set() {
  DataManager* dm = DataManager::Instance();
  if (titleText) titleText->SetText(dm->GetLocalization("name_950001"));
  // The list must be filled before ReloadData, because GetCellCount and GetCell read it and
  // GetCell indexes it without a range check.
  chanceList = GachaChanceTable(dm->table);
  percentScroller->SetDataSource(this);
  percentScroller->ReloadData();
}

GameObject* GachaPercentPopup::GetCell(RecyclingListView& list, int index) {
  GameObject* cell = list.DequeueCell(*percentCell);
  cell->SetActive(true);
  if (auto* item = cell->GetComponent<GachaPercentItem>()) item->SetItem(chanceList[index]);
  return cell;
}

void GachaDetailPopup::Set(const tables::randomObjectRewardList* _prize) {
  DataManager* dm = DataManager::Instance();
  blurBgObj->SetActive(true);
  bgObj->SetActive(false);
  // A count of 0 keeps the new, owned, sold-out and particle marks off, and the null callback
  // makes a tap on the item do nothing.
  resultItem->SetItem(_prize, 0, nullptr);
  // The player's record can be null, which counts as not sold out. The table row is looked up
  // separately below, so a wear without a record still gets its description.
  const WearData* record = _prize ? dm->GetWearData(_prize->rewardRefId) : nullptr;
  const bool soldOut = record && record->IsSoldOut();
  stateText->SetText(dm->GetLocalization(soldOut ? "name_200003" : "name_140016"));
  const tables::wear* wear = _prize ? WearData(_prize->rewardRefId).GetWearData() : nullptr;
  wearDescText->SetText(soldOut ? dm->GetLocalization("desc_140006") : (wear ? wear->textDescription() : ""));
  if (auto* ui = UIManager::Instance()) ui->CloseTopUI();
}

void GachaDetailPopup::Close() {
  const bool wasOpen = isClose;
  UIPopup::Close();
  if (wasOpen)
    if (auto* ui = UIManager::Instance()) ui->ActiveTopUI(Common::Enum::TopUIType::BaseBack, false, false, "");
}

}  // namespace hemline
