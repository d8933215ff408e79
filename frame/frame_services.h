#pragma once
// What the screen states need from managers of other subsystems (audio,
// player data, texts). The states call only this seam; the real managers
// install an implementation when they are set up, tests install a recording
// one. The defaults read the device preferences where the value is one, and
// otherwise do nothing.
//
//   operation                  wired to
//   PlayBGM                    ResourceManager::PlayAudio(BGM, name, false, 0)
//   StopFXAndVoice             ResourceManager::StopAudio(FX), StopAudio(VOICE)
//   SetVolumes                 ResourceManager BGMVolume, FXVolume, VoiceVolume
//   GetLocalization            DataManager::GetLocalization
//   GetLastReadMainStoryIdx    DataManager (preference "ReadMainStoryIdx", default 1)
//   GetSNSSelectCharId / Set   DataManager (preference "SNSCharPref", default 1)
//   HeroCharacterIds           characterList rows with isHero 1
//   GetCharacterEquipWearList  DataManager::GetCharacterEquipWearList
//   SaveUserData               DataManager::SaveUserData
//   FindShopContents           shopContentsList row: tab and numeric id
//   FindWear                   wear row: characterId, set flag, type
//   ActiveTopUI / CloseTopUI   UIManager::ActiveTopUI / CloseTopUI
//   DeleteAllSNSToast          UIManager::DeleteAllSNSToast
//   HideTouchBlock             UIManager::blockObj off
#include <memory>
#include <string>
#include <vector>

#include "common/common_enum.h"

namespace hemline {

class FrameServices {
 public:
  virtual ~FrameServices() = default;

  static FrameServices& Current();
  static void SetCurrent(std::unique_ptr<FrameServices> services);

  virtual void PlayBGM(const std::string& /*bgmName*/) {}
  virtual void StopFXAndVoice() {}
  virtual void SetVolumes(float /*bgm*/, float /*fx*/, float /*voice*/) {}
  virtual std::string GetLocalization(const std::string& key) { return key; }

  virtual int GetLastReadMainStoryIdx();
  virtual int GetSNSSelectCharId();
  virtual void SetSNSSelectCharId(int charId);

  virtual std::vector<int> HeroCharacterIds() { return {}; }
  virtual std::vector<int> GetCharacterEquipWearList(int /*charId*/) { return {}; }
  virtual void SaveUserData() {}

  struct ShopContents {
    int tab = 0;
    int nId = 0;
  };
  virtual bool FindShopContents(int /*shopId*/, ShopContents& /*out*/) { return false; }
  struct Wear {
    int characterId = 0;
    bool isSetWear = false;
    int type = 0;
  };
  virtual bool FindWear(int /*wearId*/, Wear& /*out*/) { return false; }

  // The UI's top bar, social-network toasts and touch block.
  virtual void ActiveTopUI(Common::Enum::TopUIType /*type*/, bool /*isGold*/, bool /*isTicket*/,
                           const std::string& /*title*/) {}
  virtual void CloseTopUI() {}
  virtual void DeleteAllSNSToast() {}
  virtual void HideTouchBlock() {}
};

}  // namespace hemline
