/*
 * Draws one goods cell and carries out what its button decides. SetItem fills in what belongs to
 * the good itself, then UpdateUI draws what depends on the player's data, using the view that
 * ComputeWearCell works out. The button follows the same split: DecideWearBuy judges the good and
 * DoOnClickBuy acts on the answer. A tap on the picture goes out through actClick, so the screen
 * and not the cell changes the outfit. After a sale of pieces or a purchase the cell redraws
 * itself a moment later through IEUpdateLater.
 */
#include "screens/fitting/fitting_wear_item.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "data/data_manager.h"
#include "common/common.h"
#include "frame/state_manager.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/fitting/fitting_rules.h"
#include "tables/records_wear_shop.h"
#include "ui/button_popup.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

using tables::shopContentsList;

HEMLINE_REGISTER_COMPONENT(FittingWearItem);
HEMLINE_BIND_TABLE(
    FittingWearItem, Bind(&FittingWearItem::bgImage, "Plate"), Bind(&FittingWearItem::wearImage, "Plate/Wear"),
    Bind(&FittingWearItem::gradeImage, "Plate/Grade"), Bind(&FittingWearItem::charImage, "Plate/Char"),
    Bind(&FittingWearItem::factorText, "Plate/Char/Factor"), Bind(&FittingWearItem::btnImage, "Button"),
    Bind(&FittingWearItem::btnText, "Button/Text"), Bind(&FittingWearItem::moveBtnText, "Button/MoveText"),
    Bind(&FittingWearItem::soldoutText, "Button/SoldOutText"), Bind(&FittingWearItem::labelImage, "Plate/Label"),
    Bind(&FittingWearItem::labelText, "Plate/Label/Text"), Bind(&FittingWearItem::resourceIconImage, "Resource/Icon"),
    Bind(&FittingWearItem::resourceText, "Resource/Text"), Bind(&FittingWearItem::getCntText, "Counts/Get"),
    Bind(&FittingWearItem::pieceCntText, "Counts/Piece"), Bind(&FittingWearItem::selectObj, "Plate/Select"),
    Bind(&FittingWearItem::getTagObj, "Plate/GetTag"), Bind(&FittingWearItem::pieceTagObj, "Plate/PieceTag"),
    Bind(&FittingWearItem::reddotObj, "Plate/RedDot"), Bind(&FittingWearItem::nameText, "Name"),
    OnClick(&FittingWearItem::DoOnClickThumnail, "Plate", "DoOnClickThumnail"),
    OnClick(&FittingWearItem::DoOnClickBuy, "Button", "DoOnClickBuy"),
    OnClick(&FittingWearItem::DoOnClickCountLabel, "Counts", "DoOnClickCountLabel"),
    OnClick(&FittingWearItem::DoOnClickPieceTagLabel, "Plate/PieceTag", "DoOnClickPieceTagLabel"))

namespace {
DataManager& DM() { return *DataManager::Instance(); }
// Drops the message when there is no UIManager.
void Toast(const std::string& text) {
  if (auto* ui = UIManager::Instance()) ui->ShowNormalToast(text);
}
}  // namespace

// Assign isEquipWear before this call: it ends in UpdateUI, which asks isEquipWear whether to
// light the selection mark. A null good, or one without rewards, is treated as wear id 0.
void FittingWearItem::SetItem(const shopContentsList* _shopData, std::function<void(int)> _clickCallback,
                              std::function<void()> _buyCallback) {
  shopData = _shopData;
  actClick = std::move(_clickCallback);
  buyCallback = std::move(_buyCallback);
  const int wearId = shopData && !shopData->rewardRefIds.empty() ? shopData->rewardRefIds.front() : 0;
  // A WearData made from the id alone is enough here, since picture, grade, factor and name come
  // from the table row and not from what the player owns.
  const WearData fresh(wearId);
  const tables::wear* row = fresh.GetWearData();
  const std::string thumbnail = row ? "Images/UI/4_Thumbnail/Fitting_room/" + row->thumbnailFileName : "";
  if (!wearImage->SetSprite(thumbnail)) {
    // The cell still works without its picture; say so once per good, not on every scroll.
    static std::set<int> reported;
    // Keyed by the first reward id, so two goods with the same first reward are reported once
    // between them.
    if (reported.insert(wearId).second)
      std::fprintf(stderr, "hemline: fitting room good %d has no thumbnail %s\n", shopData ? shopData->nId() : 0,
                   thumbnail.c_str());
  }
  const std::string grade = row ? row->GetGradeSprite() : "";
  // The list reuses its cells, so grade and character marks left from the last good must be
  // switched off when this one has none.
  gradeImage->gameObject()->SetActive(!grade.empty());
  if (!grade.empty()) gradeImage->SetSprite(ResourceManager::PublicUIPath(grade));
  const bool factor = row && row->factor != 0;
  charImage->gameObject()->SetActive(factor);
  if (factor) {
    charImage->SetSprite(std::string(kFittingSpritePath) + "Fitting_factor_c" + std::to_string(row->characterId));
    factorText->SetText("+" + std::to_string(row->factor));
  }
  nameText->SetText(row ? row->textName() : "");
  UpdateUI();
}

// Looks up the player's record again on each call and keeps a copy in wearData, which the tap
// handlers use later. Without a record, wearData is built from the id alone, so table lookups
// through it still work.
void FittingWearItem::UpdateUI() {
  if (!shopData) return;
  DataManager& dm = DM();
  const int wearId = shopData->rewardRefIds.empty() ? 0 : shopData->rewardRefIds.front();
  const WearData* record = dm.GetWearData(wearId);
  wearData = record ? *record : WearData(wearId);
  const WearCellView v = ComputeWearCell(dm, *shopData);
  bgImage->SetSprite(std::string(kFittingSpritePath) + v.plateSprite);
  btnImage->SetSprite(std::string(kFittingSpritePath) + v.btnSprite);
  btnText->SetText(v.btnText);
  moveBtnText->SetText(v.moveBtnText);
  soldoutText->SetText(v.soldoutText);
  getCntText->SetText(v.getCntText);
  pieceCntText->SetText(v.pieceCntText);
  labelImage->gameObject()->SetActive(v.showSetLabel || v.showEventLabel);
  // The set label wins when a good is both a set and an event good. With neither, the text and
  // colour written here belong to a hidden label.
  labelText->SetText(dm.GetLocalization(v.showSetLabel ? "name_950010" : "name_150020"));
  labelImage->color = v.showSetLabel ? Color{0.55f, 0.75f, 0.95f, 1} : Color{1, 0.7f, 0.4f, 1};
  getTagObj->SetActive(v.showGetTag);
  pieceTagObj->SetActive(v.showPieceTag);
  resourceIconImage->gameObject()->SetActive(!v.resourceIcon.empty());
  if (!v.resourceIcon.empty()) resourceIconImage->SetSprite(v.resourceIcon);
  resourceText->SetText(v.resourceText);
  selectObj->SetActive(isEquipWear && isEquipWear(wearId));
  reddotObj->SetActive(dm.IsNoticeFittingRoomWear(wearId));
}

// The notice is cleared before actClick runs, because the screen's Equip then works out the tab's
// red dot from the same notices and would otherwise still find this one on.
void FittingWearItem::DoOnClickThumnail() {
  if (!shopData) return;
  DataManager& dm = DM();
  dm.SetNoticeFittingRoomWear(wearData.id, false);
  dm.UpdateReddot();
  if (actClick) actClick(shopData->nId());
}

// Decides from the data at the moment of the tap, so the action can differ from the button as last
// drawn.
void FittingWearItem::DoOnClickBuy() {
  if (!shopData) return;
  DataManager& dm = DM();
  const WearBuyDecision d = DecideWearBuy(dm, *shopData);
  auto L = [&dm](const std::string& key) { return dm.GetLocalization(key); };
  switch (d.action) {
    case WearBuyAction::Refresh: UpdateUI(); break;
    case WearBuyAction::Nothing: break;
    case WearBuyAction::ToastShopLevel: Toast(L("desc_150007")); break;
    case WearBuyAction::ToastMileageLevel:
      Toast(Common::Format(L("desc_870003"), {std::to_string(d.mileageLevel)}));
      break;
    case WearBuyAction::ToastEventOnly: Toast(L("desc_150011")); break;
    case WearBuyAction::ToastMileageShort: Toast(L("desc_150006")); break;
    case WearBuyAction::ToastGoldShort: Toast(L("desc_900001")); break;
    case WearBuyAction::ToastPiecesShort: Toast(L("desc_150003")); break;
    case WearBuyAction::SellPieces: SellPiece(); break;
    case WearBuyAction::JumpToSet:
      // Tab 0 holds the sets, so this opens the sets of the character the wear belongs to, aimed
      // at setId.
      if (jump && wearData.GetWearData()) jump(wearData.GetWearData()->characterId, 0, d.setId);
      break;
    case WearBuyAction::GotoStore: {
      // The table's tab is passed on less one: a package with tab 3 gives 2, and a package that
      // isn't found counts as tab 1 and gives 0.
      const auto* package = dm.table.GetData<shopContentsList>(shopData->uiSubType);
      StateManager::Instance()->GotoState(StateID::Store, false,
                                          {(package ? package->tab : 1) - 1, shopData->uiSubType});
      break;
    }
    case WearBuyAction::Purchase: {
      auto* popup = UIManager::Instance()->GetPopup<ButtonPopup>();
      if (!popup) break;
      const std::vector<ItemData> items = {ItemData(shopData->rewardTypes.empty() ? 10 : shopData->rewardTypes[0],
                                                    shopData->rewardRefIds[0],
                                                    shopData->rewardCounts.empty() ? 1 : shopData->rewardCounts[0])};
      // An empty cancel keeps the two-button form; the popup pays once and grants on OK.
      popup->SetBuyItem(
          L("name_110002"), L(d.descKey), &items, &d.costs, [this] { BuyWearCallback(); }, [] {});
      popup->SetButtonText(L("name_110002"), L("name_900001"));
      popup->Open(true);
      break;
    }
  }
}

void FittingWearItem::DoOnClickCountLabel() {
  const tables::wear* row = wearData.GetWearData();
  if (!row || row->grade <= 0) return;
  Toast(Common::Format(DM().GetLocalization("desc_150004"), {std::to_string(wearData.GetSoldOutCount())}));
}

// Pieces beyond the needed number are cut off and the percentage is rounded up: 1 of 3 gives 33.3,
// shown as 34, and 5 of 3 counts as 3, shown as 100. The early return also keeps the division away
// from zero.
void FittingWearItem::DoOnClickPieceTagLabel() {
  const tables::wear* row = wearData.GetWearData();
  const auto* grade = row ? row->GradeData() : nullptr;
  if (!grade || grade->pieceCompleteCount <= 0) return;
  const int p = std::min(wearData.havePieceCount, grade->pieceCompleteCount);
  const int percent = static_cast<int>(std::ceil(static_cast<double>(p) / grade->pieceCompleteCount * 100.0));
  Toast(Common::Format(DM().GetLocalization("desc_150010"), {std::to_string(p), std::to_string(percent)}));
}

void FittingWearItem::SellPiece() {
  if (!DM().GetWearData(wearData.id)) return;
  DM().SellWearPiece(wearData.id);
  engine().StartSequence(gameObject(), IEUpdateLater());
}

// The screen's callback refreshes the mileage, factor and red dots but not the goods cells, so
// this cell has to redraw itself as well.
void FittingWearItem::BuyWearCallback() {
  if (buyCallback) buyCallback();
  engine().StartSequence(gameObject(), IEUpdateLater());
}

// UpdateUI reads shopData after the wait, so a cell given another good in the meantime draws that
// good and not the one just bought or sold.
Sequence FittingWearItem::IEUpdateLater() {
  co_await WaitForSeconds(0.2);
  UpdateUI();
}

}  // namespace hemline
