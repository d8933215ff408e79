#pragma once
// FittingWearItem: one goods cell of the fitting room: the good, its copies and
// pieces, and one button whose meaning follows the good's state (buy with gold
// or mileage, complete from pieces, sell pieces, go to the set or the store).
// Tapping the picture puts the good on or takes it off.
#include <functional>

#include "data/user.h"
#include "platform/core/binding.h"
#include "platform/core/game_object.h"
#include "platform/core/sequence.h"

namespace hemline {

class Image;
class Text;
namespace tables {
class shopContentsList;
}

class FittingWearItem : public Component {
 public:
  Image* bgImage = nullptr;
  Image* wearImage = nullptr;
  Image* gradeImage = nullptr;
  Image* charImage = nullptr;
  Text* factorText = nullptr;
  Image* btnImage = nullptr;
  Text* btnText = nullptr;
  Text* moveBtnText = nullptr;
  Text* soldoutText = nullptr;
  Image* labelImage = nullptr;
  Text* labelText = nullptr;
  Image* resourceIconImage = nullptr;
  Text* resourceText = nullptr;
  Text* getCntText = nullptr;
  Text* pieceCntText = nullptr;
  GameObject* selectObj = nullptr;
  GameObject* getTagObj = nullptr;
  GameObject* pieceTagObj = nullptr;
  GameObject* reddotObj = nullptr;
  Text* nameText = nullptr;
  const tables::shopContentsList* shopData = nullptr;
  WearData wearData;
  std::function<void(int)> actClick;        // Equip(shop row id)
  std::function<void()> buyCallback;        // the screen's UpdateUI
  std::function<bool(int)> isEquipWear;     // the screen's IsEquipWear
  std::function<void(int, int, int)> jump;  // the screen's Jump(character, tab, wear)

  void SetItem(const tables::shopContentsList* _shopData, std::function<void(int)> _clickCallback,
               std::function<void()> _buyCallback);
  void UpdateUI();
  void DoOnClickThumnail();
  void DoOnClickBuy();
  void DoOnClickCountLabel();
  void DoOnClickPieceTagLabel();
  void SellPiece();
  void BuyWearCallback();
  HEMLINE_BINDINGS(FittingWearItem)

 private:
  Sequence IEUpdateLater();
};

}  // namespace hemline
