#pragma once
// FittingCharItem: the character on the left of the fitting room. It shows
// what the character has on right now and puts goods on or takes them off;
// what the player owns is saved as the character's outfit at once (the record
// itself is written when the screen is left), what is only tried on never is.
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/game_object.h"

namespace hemline {

class SkeletonView;
class WearData;
namespace tables {
class wearList;
}

class FittingCharItem : public Component {
 public:
  SkeletonView* charSpine = nullptr;
  int characterId = 0;

  void SetItem(int _charId);
  // A set: off entirely when all its parts show, else on (saved when owned).
  // A single item: toggled (saved when owned, or when an unowned shown item comes off).
  void Equip(const WearData& _wear);
  bool IsEquip(int _wearId) const;
  const std::vector<int>& GetCurrentEqiupWearIds() const { return characterWearIdList_; }
  HEMLINE_BINDINGS(FittingCharItem)

 private:
  void PullOn(const WearData& wear, bool undressFirst, bool save);
  void Undress(const std::vector<int>& types);
  void AllUndress(bool save);
  void WearSave(int setId);
  void SetSlotImage(int type, const tables::wearList* row);
  void ShowItem(const tables::wearList* row);
  std::vector<int> characterWearIdList_;
};

}  // namespace hemline
