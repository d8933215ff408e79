// Wear copies and pieces, what the characters have on, and the notices a gain raises.
#include "data/data_manager.h"

namespace hemline {

using tables::wearGradeList;
using tables::wearSetList;

// Null means either that no user is loaded or that the id has no record. The pointer refers to the
// entry inside dicWearData, so changes through it alter the user's record; adding other entries
// leaves it valid, erasing this one does not.
WearData* DataManager::GetWearData(int id) {
  if (!userData) return nullptr;
  auto it = userData->dicWearData.find(id);
  return it == userData->dicWearData.end() ? nullptr : &it->second;
}

// Tests for a record, not for copies: an item of which only pieces are held counts too.
bool DataManager::CheckGetWear(int id) const { return userData && userData->dicWearData.count(id) > 0; }

std::vector<WearData*> DataManager::GetWearDataList() {
  std::vector<WearData*> out;
  if (!userData) return out;
  for (int id : userData->WearIds()) out.push_back(&userData->dicWearData.at(id));
  return out;
}

std::vector<WearData*> DataManager::GetCharWearDataList(int charId) {
  std::vector<WearData*> out;
  for (WearData* record : GetWearDataList()) {
    const tables::wear* row = record->GetWearData();
    if (row && row->characterId == charId) out.push_back(record);
  }
  return out;
}

// The cast to wearSetList relies on IsSet() being true exactly when the row came from that table.
// Null rows were already dropped by GetCharWearDataList.
std::vector<const wearSetList*> DataManager::GetCharSetWearDataList(int charId) {
  std::vector<const wearSetList*> out;
  for (WearData* record : GetCharWearDataList(charId))
    if (record->IsSet() && record->getCount > 0) out.push_back(static_cast<const wearSetList*>(record->GetWearData()));
  return out;
}

void DataManager::GetWear(int id, int count) {
  if (!userData) return;
  const tables::wear* row = FindWear(id);
  // A grant of a wear id that names no row holds nothing the wardrobe could show.
  if (!row) return;
  const int charId = row->characterId;
  // A record may already exist without copies, because GetWearPiece creates one for pieces alone,
  // so this branch can still see a first copy arrive.
  if (WearData* record = GetWearData(id)) {
    // The grade must be read before the copies are added, otherwise there would be nothing to
    // compare the new grade with.
    const int before = GetCharacterFactorGrade(charId);
    if (!record->GetWear(count)) return;
    const int after = GetCharacterFactorGrade(charId);
    if (record->getCount != 1) return;  // notices only for the first copy
    if (before < after) SetNoticeCharUpgrade(charId, true);
    SetNoticeFittingRoomWear(id, true);
    return;
  }
  WearData record(id);
  record.GetWear(count);  // a sold-out grant still leaves a record with no copies
  // Asked before PutWear stores the record, while the user's data does not yet contain this wear.
  if (IsAddFactorCharacterUpgrade(charId, row->factor)) SetNoticeCharUpgrade(charId, true);
  SetNoticeFittingRoomWear(id, true);
  userData->PutWear(record);
  if (const auto* set = table.GetData<wearSetList>(id)) {
    for (int partId : set->wearIds) {
      WearData part(partId);
      part.getCount = 1;
      userData->PutWear(part);
    }
  }
}

void DataManager::GetWearPiece(int id, int count) {
  if (!userData) return;
  if (WearData* record = GetWearData(id)) {
    record->GetWearPiece(count);
    return;
  }
  WearData record(id);
  record.GetWearPiece(count);
  userData->PutWear(record);
}

// Without a user or a record for the id this does nothing; no record is created.
void DataManager::SendWear(int id, int count) {
  if (WearData* record = GetWearData(id)) record->SendWear(count);
}

void DataManager::SellWearPiece(int id) {
  WearData* record = GetWearData(id);
  if (!record) return;
  const tables::wear* row = record->GetWearData();
  const wearGradeList* grade = row ? row->GradeData() : nullptr;
  if (!grade) return;  // no grade row: nothing says what a piece is worth, so the pieces stay
  const int pieces = record->havePieceCount;
  // The pieces are taken before the reward is paid, so whatever GetReward sets off already sees
  // none left. With 7 pieces at a sellPieceRewardCount of 30, the amount granted is 210.
  record->havePieceCount = 0;
  GetReward(grade->deliveryFinishRewardType, grade->deliveryFinishRewardRefId, pieces * grade->sellPieceRewardCount,
            true);
}

// Returns the live list, so callers can edit it in place. Asking for a character without a record
// creates one from CharacterData(charId). Without a user, the shared emptyEquip_ is handed out,
// cleared on each call so that earlier writes to it do not show up.
std::vector<int>& DataManager::GetCharacterEquipWearList(int charId) {
  if (!userData) {
    emptyEquip_.clear();
    return emptyEquip_;
  }
  auto& chars = userData->dicCharData;
  auto it = chars.find(charId);
  if (it == chars.end()) it = chars.emplace(charId, CharacterData(charId)).first;
  return it->second.equipWearList;
}

// Replaces the whole list. The user check comes first because the getter would otherwise accept
// the write into its shared scratch list.
void DataManager::SetCharacterWear(int charId, const std::vector<int>& ids) {
  if (!userData) return;
  GetCharacterEquipWearList(charId) = ids;
}

}  // namespace hemline
