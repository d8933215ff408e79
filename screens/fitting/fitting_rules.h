#pragma once
// The rules of the fitting room's goods without the screen: what one goods
// cell shows, what its button does, the mileage price lowered by pieces, and
// the catalogue of goods per character and tab. FittingWearItem and
// SceneFittingRoom call these; the tests call them with a plain data manager.
#include <map>
#include <string>
#include <vector>

#include "data/data_manager.h"

namespace hemline {

namespace tables {
class shopContentsList;
}

inline constexpr const char* kFittingSpritePath = "Images/UI/1_Main/10_Fitting_room/";
inline constexpr const char* kPieceIconPath = "Images/UI/3_item/item_puzzle_1";

// ceil(max(0, (1 - pieces / pieceCompleteCount) x price)) for a graded wear, else 0.
int MileagePrice(int pieces, int pieceCompleteCount, int price, bool graded);

// Everything one goods cell shows, from the current player data.
struct WearCellView {
  std::string plateSprite;                        // under kFittingSpritePath
  std::string btnSprite;                          // under kFittingSpritePath
  std::string btnText, moveBtnText, soldoutText;  // localized
  std::string getCntText, pieceCntText;           // empty for a wear without grade
  bool showSetLabel = false, showEventLabel = false;
  bool showGetTag = false, showPieceTag = false;
  std::string resourceIcon;  // empty: hidden
  std::string resourceText;
};
WearCellView ComputeWearCell(DataManager& dm, const tables::shopContentsList& row);

// What a tap on a cell's button does.
enum class WearBuyAction {
  Refresh,            // only refresh the cell
  ToastShopLevel,     // "desc_150007"
  ToastMileageLevel,  // "desc_870003" with the mileage level
  Nothing,
  JumpToSet,       // jump the fitting room to `setId`
  ToastEventOnly,  // "desc_150011"
  SellPieces,
  GotoStore,          // the store package of the good
  ToastMileageShort,  // "desc_150006"
  ToastGoldShort,     // "desc_900001"
  ToastPiecesShort,   // "desc_150003"
  Purchase,           // the buy form with `descKey`, the good and `costs`
};
struct WearBuyDecision {
  WearBuyAction action = WearBuyAction::Nothing;
  int setId = 0;
  int mileageLevel = 0;
  std::string descKey;
  std::vector<ResourceData> costs;
};
WearBuyDecision DecideWearBuy(DataManager& dm, const tables::shopContentsList& row);

// Tabs of the fitting room: 0 sets, 1..6 the WearType of that number.
inline constexpr int kFittingTabCount = 7;
// Hero id -> tab -> goods on sale, highest sortNumber first. A good whose first
// reward is neither a wear nor a set, or whose wear belongs to no hero, is left out.
using FittingCatalogue = std::map<int, std::vector<std::vector<const tables::shopContentsList*>>>;
FittingCatalogue BuildFittingCatalogue(const DataManager& dm,
                                       std::vector<const tables::shopContentsList*>* allOnSale = nullptr);

}  // namespace hemline
