/*
 * Holds the rules of the fitting shop apart from its screens: what a good's cell shows, what a tap
 * on its button does, and which goods go under which character and tab. ComputeWearCell and
 * DecideWearBuy both start from Resolve, which joins the shop row with the player's record and the
 * wear tables, and both price mileage goods through MileagePrice. They return plain values and
 * carry nothing out; the caller acts on them. BuildFittingCatalogue works from the tables alone.
 */
#include "screens/fitting/fitting_rules.h"

#include <algorithm>
#include <cmath>

#include "common/common.h"
#include "tables/records_characters.h"
#include "tables/records_wear_shop.h"
#include "ui/resource_manager.h"

namespace hemline {

using tables::shopContentsList;
using tables::wearGradeList;
using tables::wearList;
using tables::wearSetList;

namespace {

// The pointers may be null: single when the id is not in wearList, grade when there is no wear row
// or it has no grade data.
struct Good {
  int wearId = 0;
  WearData wear;  // the player's record, or a fresh one with nothing owned
  const tables::wear* row = nullptr;
  const wearList* single = nullptr;
  const wearGradeList* grade = nullptr;
};

Good Resolve(DataManager& dm, const shopContentsList& shop) {
  Good g;
  g.wearId = shop.rewardRefIds.empty() ? 0 : shop.rewardRefIds.front();
  const WearData* record = dm.GetWearData(g.wearId);
  // A copy, so nothing done to it here changes the player's record.
  g.wear = record ? *record : WearData(g.wearId);
  g.row = g.wear.GetWearData();
  g.single = dm.table.GetData<wearList>(g.wearId);
  g.grade = g.row ? g.row->GradeData() : nullptr;
  return g;
}

// A set of the wear's character that contains the wear and that the player owns.
bool OwnsSetWith(DataManager& dm, const Good& g) {
  if (!g.row) return false;
  // Looks at every set, not just the first that holds the wear, since one wear may belong to
  // several and owning any of them is enough.
  for (const wearSetList* set : dm.table.GetDataList<wearSetList>()) {
    if (set->characterId != g.row->characterId) continue;
    if (std::find(set->wearIds.begin(), set->wearIds.end(), g.wearId) == set->wearIds.end()) continue;
    const WearData* owned = dm.GetWearData(set->nId());
    if (owned && owned->getCount > 0) return true;
  }
  return false;
}

// The first set in table order, owned or not; 0 when there is none.
int FirstSetWith(DataManager& dm, const Good& g) {
  if (!g.row) return 0;
  for (const wearSetList* set : dm.table.GetDataList<wearSetList>())
    if (set->characterId == g.row->characterId &&
        std::find(set->wearIds.begin(), set->wearIds.end(), g.wearId) != set->wearIds.end())
      return set->nId();
  return 0;
}

// Callers read g.grade only after this is true, so it must keep testing the pointer.
bool IsGraded(const Good& g) { return g.row && g.row->grade > 0 && g.grade; }

}  // namespace

// The pieces held lower the price in proportion, rounded up: 1 of 4 pieces at a price of 50 leaves
// 37.5, so 38. Holding the full number or more brings it to 0.
int MileagePrice(int pieces, int pieceCompleteCount, int price, bool graded) {
  // Guards the division below: a graded wear with no piece count costs the full price, an ungraded
  // one 0.
  if (!graded || pieceCompleteCount <= 0) return graded ? price : 0;
  const double x = std::max(0.0, (1.0 - static_cast<double>(pieces) / pieceCompleteCount) * price);
  return static_cast<int>(std::ceil(x));
}

WearCellView ComputeWearCell(DataManager& dm, const shopContentsList& row) {
  WearCellView v;
  const Good g = Resolve(dm, row);
  auto L = [&dm](const char* key) { return dm.GetLocalization(key); };
  const int pieces = g.wear.havePieceCount;
  const bool cash = row.isCash();
  v.plateSprite = cash ? "Fitting__thum_plate_2" : "Fitting__thum_plate_1";
  if (IsGraded(g)) {
    v.getCntText = Common::Format(L("name_150008"),
                                  {std::to_string(g.wear.getCount), std::to_string(g.grade->demandSoldoutCount)});
    v.pieceCntText = L("name_150021") + "\n" + std::to_string(pieces);
  }
  // Goods without a price are settled here and return early, before stock and sold-out state are
  // looked at. Base wear is tested first, then set parts, then event wear.
  if (row.buyResourceCount == 0 && !cash) {
    if (g.single && g.single->isBase()) {
      v.btnSprite = "Fitting_btn_buy_1-2";
      v.soldoutText = L("name_200003");
    } else if (g.single && g.single->isSetParts()) {
      v.btnSprite = "Fitting_btn_buy_4";
      v.moveBtnText = L("name_150019");
      // Owning a set with this part replaces the move button by the sold-out look; the set label
      // shows either way.
      if (OwnsSetWith(dm, g)) {
        v.btnSprite = "Fitting_btn_buy_1-2";
        v.moveBtnText.clear();
        v.soldoutText = L("name_200003");
      }
      v.showSetLabel = true;
    } else if (g.single && g.single->isEvent()) {
      v.btnSprite = "Fitting_btn_buy_1-2";
      v.soldoutText = L("name_150020");
      v.showEventLabel = true;
    } else {
      v.btnSprite = "Fitting_btn_buy_1-2";
    }
    return v;
  }
  const bool soldOut = g.wear.IsSoldOut();
  const int stock = g.wear.GetHaveCount();
  v.showGetTag = !cash && row.demandShoppingMallLevel == 1 && row.demandCashMileageId == 0 && g.wear.getCount > 0;
  // Worked out here but applied only at the end, where the branches' icon is cleared if it should
  // not show. A cash good that is in stock and not sold out, for example, gets the piece icon
  // below and loses it again.
  const bool showIcon = (soldOut && pieces > 0) || (!soldOut && !cash);
  if ((cash && stock == 1) || soldOut) {
    v.soldoutText = pieces < 1 ? L("name_200003") : "";
    v.btnSprite = pieces < 1 ? "Fitting_btn_buy_1-2" : "Fitting_btn_buy_2";
    v.resourceIcon = kPieceIconPath;
    v.resourceText = std::to_string(pieces);
    v.btnText = pieces >= 1 ? L("name_150014") : "";
  } else if (stock >= 1) {
    v.btnSprite = "Fitting_btn_buy_1";
    v.resourceIcon = kPieceIconPath;
    if (IsGraded(g)) v.resourceText = std::to_string(pieces) + "/" + std::to_string(g.grade->pieceCompleteCount);
    v.btnText = L("name_150013");
  } else if (!cash) {
    v.btnText = L("name_150013");
    v.btnSprite = "Fitting_btn_buy_1";
    int price = row.buyResourceCount;
    if (row.buyResourceRefId == kResourceGachaMileage) {
      // The tag marks a wear never obtained whose pieces already lower the price computed next.
      v.showPieceTag = g.wear.getCount == 0 && pieces > 0;
      price = MileagePrice(pieces, IsGraded(g) ? g.grade->pieceCompleteCount : 0, row.buyResourceCount, IsGraded(g));
    }
    v.resourceIcon = ResourceManager::RewardImagePath(20, row.buyResourceRefId);
    v.resourceText = Common::GetTextMoneyFromInt(price);
  } else {
    v.btnSprite = "Fitting_btn_buy_4";
    v.moveBtnText = L("name_150015");
  }
  if (!showIcon) v.resourceIcon.clear();
  return v;
}

// The order of the checks decides the answer: a finished good with no pieces only refreshes, then
// the two level gates apply, even to selling, and only then come goods without a price, sales and
// purchases.
WearBuyDecision DecideWearBuy(DataManager& dm, const shopContentsList& row) {
  WearBuyDecision d;
  const Good g = Resolve(dm, row);
  const int pieces = g.wear.havePieceCount;
  const bool cash = row.isCash();
  const bool soldOut = g.wear.IsSoldOut();
  const int stock = g.wear.GetHaveCount();
  const int complete = IsGraded(g) ? g.grade->pieceCompleteCount : 0;
  // Returns a copy of d as it stands, so setId, mileageLevel, descKey and costs have to be filled
  // in before the call.
  auto is = [&d](WearBuyAction a) {
    d.action = a;
    return d;
  };
  // Goods without a price (base wear, set parts, event wear) have no grade and so
  // always count as sold out; they keep their own actions below.
  const bool priceless = row.buyResourceCount == 0 && !cash;
  if (!priceless && ((cash && stock == 1) || soldOut) && pieces < 1) return is(WearBuyAction::Refresh);
  if (dm.GetShoppingMallLv() < row.demandShoppingMallLevel) return is(WearBuyAction::ToastShopLevel);
  if (dm.userData && dm.userData->storeMileageLevel < row.demandCashMileageId) {
    // Turns the row's id into the number for the toast: 1003 gives 2.
    d.mileageLevel = row.demandCashMileageId - 1001;
    return is(WearBuyAction::ToastMileageLevel);
  }
  if (priceless) {
    if (g.single && g.single->isBase()) return is(WearBuyAction::Nothing);
    if (g.single && g.single->isSetParts()) {
      if (OwnsSetWith(dm, g)) return is(WearBuyAction::Nothing);
      d.setId = FirstSetWith(dm, g);
      return is(d.setId ? WearBuyAction::JumpToSet : WearBuyAction::Nothing);
    }
    if (g.single && g.single->isEvent())
      return is(dm.CheckGetWear(g.wearId) ? WearBuyAction::Nothing : WearBuyAction::ToastEventOnly);
    return is(WearBuyAction::Nothing);  // nothing to sell or buy here
  }
  // At least one piece is left here, because a sold-out good with none has already returned
  // Refresh.
  if (soldOut) return is(WearBuyAction::SellPieces);
  if (stock < 1) {
    if (cash) return is(WearBuyAction::GotoStore);
    if (row.buyResourceRefId == kResourceGachaMileage) {
      const int price = MileagePrice(pieces, complete, row.buyResourceCount, IsGraded(g));
      if (dm.userData && price > dm.userData->gachaMileage) return is(WearBuyAction::ToastMileageShort);
      d.descKey = "desc_150005";
      // Takes no more pieces than the discount counts: with 12 held and 10 needed, 10 are taken
      // and the mileage price is 0. The last argument passes on the price before the discount.
      d.costs = {ResourceData(kResourceWearPiece, std::min(pieces, complete), g.wearId),
                 ResourceData(kResourceGachaMileage, price, 0, row.buyResourceCount)};
      return is(WearBuyAction::Purchase);
    }
    if (dm.userData && dm.userData->Gold() < row.buyResourceCount) return is(WearBuyAction::ToastGoldShort);
    d.descKey = "desc_150002";
    d.costs = {ResourceData(row.buyResourceRefId, row.buyResourceCount)};
    return is(WearBuyAction::Purchase);
  }
  // The second test matters for wear without a grade: complete is 0 there, and 0 < 0 alone would
  // let a purchase through for no pieces.
  if (pieces < complete || complete <= 0) return is(WearBuyAction::ToastPiecesShort);
  d.descKey = "desc_150002";
  d.costs = {ResourceData(kResourceWearPiece, complete, g.wearId)};
  return is(WearBuyAction::Purchase);
}

FittingCatalogue BuildFittingCatalogue(const DataManager& dm, std::vector<const shopContentsList*>* allOnSale) {
  FittingCatalogue out;
  // Every hero gets all tabs up front, even if they stay empty; goods of anyone else find no entry
  // below and are left out.
  for (const auto* c : dm.table.GetDataList<tables::characterList>())
    if (c->IsHero()) out[c->nId()].assign(kFittingTabCount, {});
  if (allOnSale) allOnSale->clear();
  for (const shopContentsList* row : dm.table.GetDataList<shopContentsList>()) {
    if (row->tab != 4 || !row->isSale() || row->rewardRefIds.empty()) continue;
    // Collected before the character and tab checks, so this list may hold goods that appear under
    // no tab.
    if (allOnSale) allOnSale->push_back(row);
    const int id = row->rewardRefIds.front();
    int charId = 0, tab = -1;
    // Sets go to tab 0 and single wear to the tab its type names. An id in neither table leaves
    // tab at -1 and is dropped.
    if (const auto* set = dm.table.GetData<wearSetList>(id)) {
      charId = set->characterId;
      tab = 0;
    } else if (const auto* single = dm.table.GetData<wearList>(id)) {
      charId = single->characterId;
      tab = single->type;
    }
    auto it = out.find(charId);
    if (tab < 0 || tab >= kFittingTabCount || it == out.end()) continue;
    it->second[tab].push_back(row);
  }
  // Highest sortNumber first, so 30 comes before 10; the stable sort keeps table order among
  // equals.
  for (auto& [charId, tabs] : out)
    for (auto& list : tabs)
      std::stable_sort(list.begin(), list.end(), [](const shopContentsList* a, const shopContentsList* b) {
        return a->sortNumber > b->sortNumber;
      });
  return out;
}

}  // namespace hemline
