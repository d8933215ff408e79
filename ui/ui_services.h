#pragma once
// The UI and audio side of the seams through which the screen flow and the
// game rules reach other managers. Whoever assembles the game installs these
// (or classes derived from them that add the server's operations):
//   FrameServices::SetCurrent(std::make_unique<UIFrameServices>());
//   DataManager::Instance()->SetServices(std::make_unique<UIGameServices>());
#include "data/game_services.h"
#include "frame/frame_services.h"

namespace hemline {

class UIFrameServices : public FrameServices {
 public:
  void PlayBGM(const std::string& bgmName) override;
  void StopFXAndVoice() override;
  void SetVolumes(float bgm, float fx, float voice) override;
  std::string GetLocalization(const std::string& key) override;
};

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
