#pragma once
// SceneTitle: downloads and loads the tables (with a progress bar), waits for a
// tap, logs in, asks a new player for a name and enters the lobby, or the
// first story with the lobby under it.
#include "frame/scene.h"
#include "platform/core/sequence.h"

namespace hemline {

class Button;
class Text;
class AnimationPlayer;
class LoginPopup;

class SceneTitle : public Scene {
 public:
  Button* titleButton = nullptr;
  AnimationPlayer* titleAni = nullptr;
  Text* loadText = nullptr;
  Text* versionText = nullptr;
  GameObject* tapObj = nullptr;  // "touch to start", shown once the title accepts the tap
  GameObject* downloadBarObj = nullptr;
  GameObject* downloadBarFill = nullptr;  // stretches from the left edge to the progress
  bool isNew = false;
  bool isClick = false;

  void Start() override;
  void Init() override {}
  void Update(float dt) override;
  void DoOnClickTitle();
  void Process();
  void NewUser();
  void SetUserName();
  Sequence IEInit();
  Sequence IEGoToInGame();
  HEMLINE_BINDINGS(SceneTitle)

 private:
  Sequence IEPermission();
  bool downloadOk_ = false;
  LoginPopup* loginPopup_ = nullptr;
};

}  // namespace hemline
