#include "screens/fitting/fitting_char_item.h"

#include <algorithm>
#include <cstdio>

#include "data/data_manager.h"
#include "platform/core/component_registry.h"
#include "platform/skeleton/skeleton_view.h"
#include "tables/records_wear_shop.h"

namespace hemline {

using Common::Enum::WearType;
using tables::wearList;
using tables::wearSetList;

HEMLINE_REGISTER_COMPONENT(FittingCharItem);
HEMLINE_BIND_TABLE(FittingCharItem, Bind(&FittingCharItem::charSpine, "Spine"))

namespace {
std::vector<int> UnequipTypes(const tables::wear* row) {
  std::vector<int> out;
  if (!row) return out;
  for (WearType t : row->unequipTypeList()) out.push_back(static_cast<int>(t));
  return out;
}
}  // namespace

void FittingCharItem::SetItem(int _charId) {
  characterId = _charId;
  const std::string id = std::to_string(_charId);
  if (!charSpine->SetSkeleton("Images/CH/1_Character/ch" + id + "/ch" + id + "_SkeletonData"))
    std::fprintf(stderr, "hemline: character %d has no skeleton: %s\n", _charId, charSpine->lastError().c_str());
  if (charSpine->HasAnimation("idle")) charSpine->PlayAnimation(0, "idle", true);
  characterWearIdList_.clear();
  AllUndress(false);
  for (int wearId : DataManager::Instance()->GetCharacterEquipWearList(_charId)) {
    const wearList* row = DataManager::Instance()->table.GetData<wearList>(wearId);
    if (!row) continue;  // the record reader reports unknown ids
    Undress(UnequipTypes(row));
    ShowItem(row);
  }
}

bool FittingCharItem::IsEquip(int _wearId) const {
  return std::find(characterWearIdList_.begin(), characterWearIdList_.end(), _wearId) != characterWearIdList_.end();
}

void FittingCharItem::Equip(const WearData& _wear) {
  DataManager* dm = DataManager::Instance();
  const WearData* record = dm->GetWearData(_wear.id);
  const bool owned = record && record->getCount > 0;
  if (const auto* set = dm->table.GetData<wearSetList>(_wear.id)) {
    const bool allShown = std::all_of(set->wearIds.begin(), set->wearIds.end(), [this](int id) { return IsEquip(id); });
    if (allShown) AllUndress(true);
    else PullOn(_wear, true, owned);
    return;
  }
  PullOn(_wear, true, owned || IsEquip(_wear.id));
}

void FittingCharItem::PullOn(const WearData& wear, bool undressFirst, bool save) {
  DataManager* dm = DataManager::Instance();
  const auto* set = dm->table.GetData<wearSetList>(wear.id);
  if (set || !IsEquip(wear.id)) {
    if (undressFirst) Undress(UnequipTypes(wear.GetWearData()));
    if (set) {
      for (int part : set->wearIds) ShowItem(dm->table.GetData<wearList>(part));
      if (save) WearSave(set->nId());
      return;
    }
    ShowItem(dm->table.GetData<wearList>(wear.id));
  } else if (const wearList* row = dm->table.GetData<wearList>(wear.id)) {
    Undress({row->type});  // a shown item comes off
  }
  if (save) WearSave(0);
}

void FittingCharItem::ShowItem(const wearList* row) {
  if (!row) return;
  SetSlotImage(row->type, row);
  if (!IsEquip(row->nId())) characterWearIdList_.push_back(row->nId());
}

void FittingCharItem::Undress(const std::vector<int>& types) {
  DataManager* dm = DataManager::Instance();
  for (int type : types) {
    std::erase_if(characterWearIdList_, [dm, type](int id) {
      const wearList* row = dm->table.GetData<wearList>(id);
      return row && row->type == type;
    });
    SetSlotImage(type, nullptr);
  }
}

void FittingCharItem::AllUndress(bool save) {
  for (WearType t : {WearType::AllWear, WearType::TopWear, WearType::BottomWear, WearType::AccHair, WearType::AccFace,
                     WearType::AccBody})
    Undress({static_cast<int>(t)});
  if (save) WearSave(0);
}

void FittingCharItem::WearSave(int setId) {
  DataManager* dm = DataManager::Instance();
  std::vector<int> keep;
  const WearData* set = setId ? dm->GetWearData(setId) : nullptr;
  for (int id : characterWearIdList_)
    if (set || dm->GetWearData(id)) keep.push_back(id);
  dm->SetCharacterWear(characterId, keep);
}

void FittingCharItem::SetSlotImage(int type, const wearList* row) {
  if (!charSpine || !charSpine->HasSkeleton()) return;
  const std::string w = row ? row->wearImageFileName : "";
  auto setSlots = [&](std::initializer_list<const char*> slots, std::initializer_list<const char*> suffixes) {
    auto suffix = suffixes.begin();
    for (const char* slot : slots) {
      const std::string name = row ? w + *suffix : "";
      ++suffix;
      if (!charSpine->HasSlot(slot)) continue;
      const bool has = !name.empty() && charSpine->HasAttachment(slot, name);
      if (row && !has && !name.empty() && suffix == std::next(suffixes.begin()))
        std::fprintf(stderr, "hemline: wear %d has no attachment %s\n", row->nId(), name.c_str());
      charSpine->SetAttachment(slot, has ? name : "");
    }
  };
  switch (static_cast<WearType>(type)) {
    case WearType::TopWear: setSlots({"body_top", "body_top_etc", "body_top_etc2"}, {"", "_etc", "_etc2"}); break;
    case WearType::AllWear: setSlots({"body_all", "body_all_etc", "body_all_etc2"}, {"", "_etc", "_etc2"}); break;
    case WearType::BottomWear: setSlots({"body_bottom"}, {""}); break;
    case WearType::AccFace: setSlots({"acc_face"}, {""}); break;
    case WearType::AccBody: setSlots({"acc_body_a", "acc_body_b"}, {"_a", "_b"}); break;
    case WearType::AccHair: {
      if (!row) {
        charSpine->SetAttachment("acc_hair", "");
        if (charSpine->HasAttachment("hair_back", "hair_back")) charSpine->SetAttachment("hair_back", "hair_back");
        break;
      }
      for (const char* suffix : {"", "_e", "_h"}) {
        if (!charSpine->HasAttachment("acc_hair", w + suffix)) continue;
        charSpine->SetAttachment("acc_hair", w + suffix);
        const std::string back = std::string("hair_back") + suffix;
        charSpine->SetAttachment("hair_back", charSpine->HasAttachment("hair_back", back) ? back : "");
        break;
      }
      break;
    }
  }
}

}  // namespace hemline
