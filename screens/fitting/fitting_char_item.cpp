/*
 * Dresses the character shown in the fitting room by passing each tapped good to its
 * CharacterSpine. Equip decides whether the good is a set or a single item and whether the change
 * is to be saved; the spine keeps track of what is worn.
 */
#include "screens/fitting/fitting_char_item.h"

#include <algorithm>

#include "data/data_manager.h"
#include "platform/core/component_registry.h"
#include "platform/skeleton/skeleton_view.h"
#include "story/character_spine.h"
#include "tables/records_wear_shop.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(FittingCharItem);
HEMLINE_BIND_TABLE(FittingCharItem, Bind(&FittingCharItem::charSpine, "Character"))

void FittingCharItem::SetItem(int _charId) {
  charSpine->SetCharacter(_charId);
  charSpine->Active();
  if (charSpine->skeleton && charSpine->skeleton->HasAnimation("idle"))
    charSpine->skeleton->PlayAnimation(1, "idle", true);
}

void FittingCharItem::Equip(const WearData& _wear) {
  DataManager* dm = DataManager::Instance();
  const WearData* record = dm->GetWearData(_wear.id);
  // A good without a record counts as not owned, so putting it on is only a try-on.
  const bool owned = record && record->getCount > 0;
  if (const auto* set = dm->table.GetData<tables::wearSetList>(_wear.id)) {
    // Every part has to show; with one missing, the tap puts the whole set on instead of
    // undressing.
    const bool allShown = std::all_of(set->wearIds.begin(), set->wearIds.end(), [this](int id) { return IsEquip(id); });
    if (allShown) charSpine->AllUndress(true);
    else charSpine->PullOn(_wear, true, owned);
    return;
  }
  // Taking off an unowned item that is shown saves too: saving keeps only owned ids.
  charSpine->PullOn(_wear, true, owned || IsEquip(_wear.id));
}

bool FittingCharItem::IsEquip(int _wearId) const { return charSpine->IsCurrentEquipWear(_wearId); }

const std::vector<int>& FittingCharItem::GetCurrentEqiupWearIds() const { return charSpine->GetCurrentEquipWearIds(); }

}  // namespace hemline
