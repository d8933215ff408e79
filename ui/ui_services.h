#pragma once
// The UI and audio side of the seam through which the game rules reach other
// managers. Whoever assembles the game installs it, or a class derived from it
// that adds the server's operations:
//   DataManager::Instance()->SetServices(std::make_unique<UIGameServices>());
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
  // The frame loop, through sequences owned by the UI manager's object.
  void RunAtEndOfFrame(Callback fn) override;
  void RunNextFrame(Callback fn) override;
  void RunAfterSeconds(double seconds, Callback fn) override;
};

}  // namespace hemline
