#pragma once
// FittingCharItem: the character on the left of the fitting room. It puts goods
// on and takes them off; what the player owns is saved as the character's
// outfit at once (the record itself is written when the screen is left), what
// is only tried on never is.
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/game_object.h"

namespace hemline {

class CharacterSpine;
class WearData;

class FittingCharItem : public Component {
 public:
  CharacterSpine* charSpine = nullptr;

  // Shows the character in the saved outfit.
  void SetItem(int _charId);
  // A set: off entirely when all its parts show, else on (saved when owned).
  // A single item: toggled (saved when owned, or when an unowned shown item comes off).
  void Equip(const WearData& _wear);
  bool IsEquip(int _wearId) const;
  const std::vector<int>& GetCurrentEqiupWearIds() const;
  HEMLINE_BINDINGS(FittingCharItem)
};

}  // namespace hemline
