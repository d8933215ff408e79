/*
 * Draws one prize cell from its reward row and the number of copies owned. SetItem stores the row
 * and the click callback, looks up the wear and its character, and then switches each mark on or
 * off, so the same cell can be filled again for another prize. DoOnClickItem later passes the
 * stored row to the callback.
 */
#include "screens/gacha/gacha_result_item.h"

#include "data/data_manager.h"
#include "common/common.h"
#include "platform/core/component_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/records_characters.h"
#include "tables/records_wear_shop.h"
#include "ui/resource_manager.h"

namespace hemline {

using Common::Enum::RewardType;

HEMLINE_REGISTER_COMPONENT(GachaResultItem);
// Parts bound as Optional may be null and are checked before use; the ones bound with Bind are
// used without a check, so a layout has to supply them.
HEMLINE_BIND_TABLE(GachaResultItem, Bind(&GachaResultItem::bgImage, "BG"), Bind(&GachaResultItem::mainImage, "BG/Main"),
                   Bind(&GachaResultItem::gradeImage, "BG/Grade"), Bind(&GachaResultItem::charImage, "BG/Char"),
                   Bind(&GachaResultItem::pieceObj, "BG/Piece"), Optional(&GachaResultItem::getObj, "BG/Get"),
                   Optional(&GachaResultItem::newObj, "BG/New"), Optional(&GachaResultItem::soldOutObj, "BG/SoldOut"),
                   Optional(&GachaResultItem::particleObj, "Particle"), Bind(&GachaResultItem::factorText, "BG/Factor"),
                   Bind(&GachaResultItem::nameText, "Name"), Optional(&GachaResultItem::countText, "BG/Count"),
                   Optional(&GachaResultItem::getText, "GetText"),
                   OnClick(&GachaResultItem::DoOnClickItem, "BG", "DoOnClickItem"))

namespace {
void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void GachaResultItem::SetItem(const tables::randomObjectRewardList* _prize, int _count,
                              std::function<void(const tables::randomObjectRewardList*)> _click) {
  DataManager* dm = DataManager::Instance();
  ranRewardData = _prize;
  actClick = std::move(_click);
  // The row and callback are already replaced at this point, so a null prize keeps the old
  // pictures but no longer the old click data.
  if (!_prize) return;
  wearData = dm->GetWearData(_prize->rewardRefId);
  isPiece = _prize->rewardType == static_cast<int>(RewardType::WearPiece) ||
            _prize->rewardType == static_cast<int>(RewardType::WearSetPiece);
  if (bgSprites.size() > 1) bgImage->SetSprite(bgSprites[isPiece ? 0 : 1]);
  // The table row and the sold-out count come from a value built from the prize's id alone, so
  // they do not depend on the player having a record of this wear.
  const WearData probe(_prize->rewardRefId);
  const tables::wear* wear = probe.GetWearData();
  if (!wear) {
    // A prize naming a wear the tables lack: keep the cell, leave it blank.
    std::fprintf(stderr, "hemline: draw prize %d names unknown wear %d\n", _prize->nId(), _prize->rewardRefId);
    nameText->SetText("");
    return;
  }
  mainImage->SetSprite("Images/UI/4_Thumbnail/Fitting_room/" + wear->thumbnailFileName);
  const std::string grade = wear->GetGradeSprite();
  gradeImage->gameObject()->SetActive(!grade.empty());
  if (!grade.empty()) gradeImage->SetSprite(ResourceManager::PublicUIPath(grade));
  const auto* character = dm->table.GetData<tables::characterList>(wear->characterId);
  charImage->gameObject()->SetActive(character != nullptr);
  if (character) charImage->SetSprite(ResourceManager::PublicUIPath(character->snsPortraitFileName));
  nameText->SetText(wear->textName());
  if (countText) {
    countText->gameObject()->SetActive(isPiece);
    countText->SetText("x" + std::to_string(_prize->rewardCount));
  }
  factorText->SetText("+" + std::to_string(wear->factor));
  // A factor of 0 hides the text, so "+0" is never seen.
  factorText->gameObject()->SetActive(wear->factor != 0);
  pieceObj->SetActive(isPiece);
  Show(particleObj, !isPiece && _count > 0);
  const int soldOutCount = probe.GetSoldOutCount();
  const bool isNew = !isPiece && _count == 1;
  // The marks are for whole wears with a count above 0. With a sold-out count of 5, a count of 1
  // shows new, 3 shows owned and 5 shows sold out. With a sold-out count of 1, the first copy
  // shows both new and sold out.
  const bool isSoldOut = !isPiece && _count > 0 && _count == soldOutCount;
  Show(newObj, isNew);
  Show(soldOutObj, isSoldOut);
  Show(getObj, !isPiece && _count > 0 && !isNew && !isSoldOut);
  if (getText) {
    // The progress text needs a graded whole wear with at least one copy; 3 copies out of 5 pass
    // "3" and "5" to the format.
    const bool graded = wear->grade > 0 && !isPiece && _count > 0;
    getText->gameObject()->SetActive(graded);
    if (graded)
      getText->SetText(
          Common::Format(dm->GetLocalization("name_150008"), {std::to_string(_count), std::to_string(soldOutCount)}));
  }
}

void GachaResultItem::DoOnClickItem() {
  // The callback may be empty, as in the detail popup, and a tap is then ignored.
  if (actClick) actClick(ranRewardData);
}

}  // namespace hemline
