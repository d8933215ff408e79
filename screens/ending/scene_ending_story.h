#pragma once
// SceneEndingStory: after the last main episode, the player picks the leading
// character whose ending to read, among those whose charm is high enough.
// The screen is left only by playing an ending or through its back popup.
#include <functional>
#include <memory>
#include <vector>

#include "frame/scene.h"
#include "platform/core/sequence.h"
#include "ui/ui_popup.h"

namespace hemline {

class CharacterSpine;
class DataManager;

class EndingBackPopup : public UIPopup {
 public:
  std::function<void()> okCallback;
  void Set(std::function<void()> _okCallback);
  using UIPopup::Set;
  void DoOnClickOK();
  void DoOnClickCancel() { Close(); }
  void OnDestroy() override;
  std::shared_ptr<bool> alive;  // the screen asks it whether this popup is still up
  HEMLINE_BINDINGS(EndingBackPopup)
};

class SceneEndingStory : public Scene {
 public:
  static constexpr int kNoCharacter = 5;
  static constexpr int kEndingStageOffset = 18;  // the ending of character c is stage c + 18

  GameObject* characterHolder = nullptr;  // where the character stands
  CharacterSpine* character = nullptr;
  std::vector<GameObject*> characterIllusts;  // index = character id - 1; the fifth: nobody chosen
  std::vector<GameObject*> charLockObjs;      // index = character id - 1
  std::vector<GameObject*> charSelectObjs;    // the chosen marks, index = character id - 1
  int selectCharId = kNoCharacter;
  bool isBack = false;

  // Whether character `_charId` (1..4) qualifies: her charm reaches her ending's demand.
  static bool Qualifies(const DataManager& _dm, int _charId);

  void Init() override;
  void OnDestroy() override;
  void UpdateUI();
  void SelectCharacter(int _id);
  void BackPopup();
  void DelayBlockBack();
  void Back();
  Sequence StateBack();
  void DoOnClickChar(int _id);
  void DoOnClickPlay();

  HEMLINE_BINDINGS(SceneEndingStory)

 private:
  void DoOnClickChar1() { DoOnClickChar(1); }
  void DoOnClickChar2() { DoOnClickChar(2); }
  void DoOnClickChar3() { DoOnClickChar(3); }
  void DoOnClickChar4() { DoOnClickChar(4); }
  int backHandler_ = 0;
  std::shared_ptr<bool> popupAlive_;
};

}  // namespace hemline
