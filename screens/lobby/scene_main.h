#pragma once
// SceneMain: the lobby. The shop office as a wide panorama dragged sideways
// with parallax, the standing character with her idle lines, the character
// picker, a window that follows day and night, the event banner and the
// buttons to every other screen and to the utility popups.
#include <string>

#include "frame/scene.h"
#include "platform/core/sequence.h"

namespace hemline {

class CanvasGroup;
class CharSelectUI;
class Image;
class InputField;
class CharacterSpine;
class Text;

class SceneMain : public Scene {
 public:
  // Set by the game's --cheats flag: only then can the developer panel be opened.
  static bool cheatsEnabled;
  // Night hours of the game clock, [from, to) in hours since midnight.
  static constexpr int kNightFromHour = 19;
  static constexpr int kNightToHour = 6;

  RectTransform* envirTrans = nullptr;
  RectTransform* officeTrans = nullptr;
  RectTransform* officeBGTrans = nullptr;
  RectTransform* weatherTrans = nullptr;
  RectTransform* charTrans = nullptr;
  RectTransform* deskTrans = nullptr;
  RectTransform* speechTrans = nullptr;  // the idle speech balloon's placement
  GameObject* UICanvas = nullptr;
  GameObject* weatherParticleObj = nullptr;
  Image* weatherBGImage = nullptr;
  Image* officeBGImage = nullptr;
  CharSelectUI* charSelectUI = nullptr;
  CanvasGroup* tagCanvasGroup = nullptr;
  GameObject* idleSpeechObj = nullptr;
  Text* idleSpeechText = nullptr;
  GameObject* characterHolder = nullptr;  // where the standing character is made
  CharacterSpine* character = nullptr;
  GameObject* eventBannerObj = nullptr;
  Text* eventBannerTermText = nullptr;
  GameObject* offerwallObj = nullptr;
  GameObject* moneyPopup = nullptr;
  InputField* goldInput = nullptr;
  InputField* ticketInput = nullptr;
  InputField* mileageInput = nullptr;
  GameObject* cheatGroupObj = nullptr;
  std::string standingCharPref = "standingCharId";
  Vec2 charVec, deskVec, speechVec;
  float idleSpeechTimer = 0;
  bool isMove = false;
  float startPosX = 0, localPosX = 0;

  void Awake() override;
  void Start() override;

  void DoOnClickMainStory();
  void DoOnClickSideStory();
  void DoOnClickManagement();
  void DoOnClickGacha();
  void DoOnClickFittingRoom();
  void DoOnClickSNS();
  void DoOnClickCall();
  void DoOnClickStore();
  void DoOnClickOfferwall();
  void DoOnClickAd();
  void DoOnClickPost();
  void DoOnClickSettings();
  void DoOnClickSettlement();
  void DoOnClickReview();
  void DoOnClickTutorial();
  void DoOnClickEventButton();
  // Panorama drag, in canvas units (the reference canvas is the screen).
  void DoOnDown(Vec2 _pointer);
  void DoOnDrag(Vec2 _pointer);

  void SummonCharacter(int _charId);
  void InactiveIdleSpeech();
  Sequence IEIdleSpeech();
  Sequence IETagFade();

  // Whether the lobby shows its night look: after a night scene of the story,
  // or in the night hours of the game clock.
  static bool IsNight(bool _storyNight, double _secondsSinceMidnight);

  // Developer panel (only with --cheats).
  void DoOnClickCheat();
  void DoOnClickCheatGrant();
  void DoOnClickCheatUnlockStories();
  void DoOnClickCheatClose();
  void DoOnClickCheatEnding();  // the ending screen, which is otherwise reached only after the last episode

  HEMLINE_BINDINGS(SceneMain)

 private:
  // Starts a move to another screen unless one has started already.
  bool BeginMove();
  void SetWindow();
  void SetEventBanner();
  bool idleSpeechShown_ = false;
};

// The panorama's touch surface: hands presses and drags to the lobby.
class LobbyDragArea : public Component {
 public:
  bool IsRaycastTarget() const override { return true; }
  bool ReceivesPointer() const override { return true; }
  bool ReceivesDrag() const override { return true; }
  void OnPointerDown(PointerEvent& e) override;
  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;

 private:
  SceneMain* Lobby() const;
};

}  // namespace hemline
