#pragma once
// The UI and audio half of the data manager's seam (data/game_services.h):
// effects and music stops through the ResourceManager, toasts, the top bar,
// social-network notices, popups and the spinner through the UIManager, the
// move to the logo through the ScreenFlow. The network's services hand these
// operations to an inner implementation; this is the one the game gives them:
//   dm.SetServices(std::make_unique<NetworkGameServices>(std::make_unique<UIGameServices>()));
#include "data/game_services.h"

namespace hemline {

class UIGameServices : public GameServices {
 public:
  void PlayEffect(const std::string& name) override;
  void AllStopAudio() override;
  void ShowNormalToast(const std::string& text) override;
  void UpdateTopUI() override;
  void AddNewSNSDataId(int charId) override;
  void CloseAllPopup() override;
  void EndBufferLoading() override;
  void OpenRewardPopup(const std::vector<ItemData>& items, Callback ok) override;
  void OpenStoreReviewPopup() override;
  void GotoLogoState() override;
};

}  // namespace hemline
