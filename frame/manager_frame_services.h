#pragma once
// The frame seam wired to the game's managers: music and effects through the
// ResourceManager, texts, preferences, wardrobe and saving through the
// DataManager and its tables. The game installs it at start-up.
#include "frame/frame_services.h"

namespace hemline {

class ManagerFrameServices : public FrameServices {
 public:
  void PlayBGM(const std::string& bgmName) override;
  void StopFXAndVoice() override;
  void SetVolumes(float bgm, float fx, float voice) override;
  std::string GetLocalization(const std::string& key) override;
  int GetLastReadMainStoryIdx() override;
  int GetSNSSelectCharId() override;
  void SetSNSSelectCharId(int charId) override;
  std::vector<int> HeroCharacterIds() override;
  std::vector<int> GetCharacterEquipWearList(int charId) override;
  void SaveUserData() override;
  bool FindShopContents(int shopId, ShopContents& out) override;
  bool FindWear(int wearId, Wear& out) override;
  void ActiveTopUI(Common::Enum::TopUIType type, bool isGold, bool isTicket, const std::string& title) override;
  void CloseTopUI() override;
  void DeleteAllSNSToast() override;
  void HideTouchBlock() override;
};

}  // namespace hemline
