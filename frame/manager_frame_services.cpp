/*
 * Forwards the screen states' requests to the audio, data and UI managers. Each call looks its
 * manager up afresh through Instance() and keeps no pointer, so it works before a manager exists
 * or after it has gone. In that case actions do nothing, lookups report failure or an empty list,
 * and the preference-based calls fall back to the base class.
 */
#include "frame/manager_frame_services.h"

#include "data/data_manager.h"
#include "tables/records_characters.h"
#include "tables/records_wear_shop.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

void ManagerFrameServices::PlayBGM(const std::string& bgmName) {
  if (auto* rm = ResourceManager::Instance()) rm->PlayAudio(TYPE_AUDIO::BGM, bgmName, false, 0);
}

void ManagerFrameServices::StopFXAndVoice() {
  if (auto* rm = ResourceManager::Instance()) {
    rm->StopAudio(TYPE_AUDIO::FX);
    rm->StopAudio(TYPE_AUDIO::VOICE);
  }
}

void ManagerFrameServices::SetVolumes(float bgm, float fx, float voice) {
  if (auto* rm = ResourceManager::Instance()) {
    rm->SetBGMVolume(bgm);
    rm->SetFXVolume(fx);
    rm->SetVoiceVolume(voice);
  }
}

// Without a DataManager the key itself comes back, as in the base class, so a caller still has
// something to show.
std::string ManagerFrameServices::GetLocalization(const std::string& key) {
  const DataManager* dm = DataManager::Instance();
  return dm ? dm->GetLocalization(key) : key;
}

// The fallback names the base class explicitly; an unqualified call would come back to this
// override and recurse without end.
int ManagerFrameServices::GetLastReadMainStoryIdx() {
  const DataManager* dm = DataManager::Instance();
  return dm ? dm->GetLastReadMainStoryIdx() : FrameServices::GetLastReadMainStoryIdx();
}

int ManagerFrameServices::GetSNSSelectCharId() {
  const DataManager* dm = DataManager::Instance();
  return dm ? dm->GetSNSSelectCharId() : FrameServices::GetSNSSelectCharId();
}

// Uses the same fallback as the getter, so a choice written without a DataManager is read back
// from the same preference.
void ManagerFrameServices::SetSNSSelectCharId(int charId) {
  if (DataManager* dm = DataManager::Instance()) dm->SetSNSSelectCharId(charId);
  else FrameServices::SetSNSSelectCharId(charId);
}

// Keeps the order in which GetDataList yields the rows.
std::vector<int> ManagerFrameServices::HeroCharacterIds() {
  std::vector<int> ids;
  if (const DataManager* dm = DataManager::Instance())
    for (const tables::characterList* row : dm->table.GetDataList<tables::characterList>())
      if (row->isHero == 1) ids.push_back(row->nId());
  return ids;
}

// Returns a copy, so editing the result does not dress the character. The lookup itself can add a
// character record to the user's data, as DataManager creates missing ones on request.
std::vector<int> ManagerFrameServices::GetCharacterEquipWearList(int charId) {
  DataManager* dm = DataManager::Instance();
  return dm ? dm->GetCharacterEquipWearList(charId) : std::vector<int>{};
}

void ManagerFrameServices::SaveUserData() {
  if (DataManager* dm = DataManager::Instance()) dm->SaveUserData();
}

// On failure out is left as the caller passed it, so the return value must be checked before
// reading it.
bool ManagerFrameServices::FindShopContents(int shopId, ShopContents& out) {
  const DataManager* dm = DataManager::Instance();
  const tables::shopContentsList* row = dm ? dm->table.GetData<tables::shopContentsList>(shopId) : nullptr;
  if (!row) return false;
  out = {row->tab, row->nId()};
  return true;
}

bool ManagerFrameServices::FindWear(int wearId, Wear& out) {
  const DataManager* dm = DataManager::Instance();
  if (!dm) return false;
  // Single items are looked up before sets, so an id present in both tables resolves to the single
  // item.
  if (const tables::wearList* single = dm->table.GetData<tables::wearList>(wearId)) {
    out = {single->characterId, false, single->type};
    return true;
  }
  if (const tables::wearSetList* set = dm->table.GetData<tables::wearSetList>(wearId)) {
    // A set is reported with type 0; callers should go by isSetWear rather than read a category
    // out of that number.
    out = {set->characterId, true, 0};
    return true;
  }
  return false;
}

void ManagerFrameServices::ActiveTopUI(Common::Enum::TopUIType type, bool isGold, bool isTicket,
                                       const std::string& title) {
  if (auto* ui = UIManager::Instance()) ui->ActiveTopUI(type, isGold, isTicket, title);
}

void ManagerFrameServices::CloseTopUI() {
  if (auto* ui = UIManager::Instance()) ui->CloseTopUI();
}

void ManagerFrameServices::DeleteAllSNSToast() {
  if (auto* ui = UIManager::Instance()) ui->DeleteAllSNSToast();
}

// The touch block is checked separately because the UIManager can exist while its blockObj is
// null.
void ManagerFrameServices::HideTouchBlock() {
  if (auto* ui = UIManager::Instance(); ui && ui->blockObj) ui->blockObj->SetActive(false);
}

}  // namespace hemline
