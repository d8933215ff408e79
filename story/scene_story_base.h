#pragma once
// SceneStoryBase: the screen that plays one story script. It walks the rows
// (resume, taps, auto and fast mode, the skip button, choices, factor gates
// and branch jumps), stages each row (background with its transitions and
// pans, three character positions with focus lighting, the effect layers),
// shows the speech bubble, the choice group or the phone overlay, and ends
// the story (read mark, complete reward once, next stage, back).
//
// The staging half lives in story_staging.cpp; this file's .cpp holds the flow.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "common/common.h"
#include "common/common_enum.h"
#include "frame/scene.h"
#include "frame/screen_entry.h"
#include "platform/core/sequence.h"
#include "tables/story_data.h"

namespace hemline {

class Button;
class CanvasGroup;
class CharacterSpine;
class Image;
class PhoneStory;
class SelectSpeech;
class SpeechBubble;
class Text;
struct Sprite;
namespace tables {
class stageList;
}

class SceneStoryBase : public Scene, public IStoryBaseScene {
 public:
  using StoryType = Common::Enum::StoryType;
  using StoryEffectType = Common::Enum::StoryEffectType;
  using CharacterPosition = Common::Enum::CharacterPosition;
  using Vector3 = Common::Vector3;
  using StoryData = tables::StoryData;
  using CharacterStoryData = tables::CharacterStoryData;

  // --- flow state
  std::vector<StoryData> storyDataList;
  std::unique_ptr<StoryData> currentStoryData;
  int oldStoryIndex = 0;
  int storyIndex = -1;
  std::string storyName;
  int isAuto = 0;  // 0 manual, 1 auto, 2 fast
  bool isSelect = false;
  bool isTopUI = true;
  bool isBottomUI = false;
  StoryType storyType = StoryType::Normal;
  const tables::stageList* stageData = nullptr;
  std::stack<std::function<void()>> toastStack;
  bool isPhone = false;
  bool isProgress = false;
  bool isPieceSkip = false;
  bool isIngTyping = false;
  SpeechBubble* speech = nullptr;
  std::vector<std::string> departureList;
  bool buttonDown = false;
  float buttonTimer = 0;
  int selectIdx = -1;
  SelectSpeech* selectSpeech = nullptr;  // the choice group on screen, if any

  // --- screen parts
  GameObject* skipObj = nullptr;
  GameObject* bottomUIObj = nullptr;
  GameObject* topUIBG = nullptr;
  Image* autoImage = nullptr;
  std::string autoSprite[3] = {"Images/UI/2_Story/1_Story/Story_btn_auto",
                               "Images/UI/2_Story/1_Story/Story_btn_auto_on",
                               "Images/UI/2_Story/1_Story/Story_btn_fast"};
  GameObject* selectSkipButtonObj = nullptr;
  GameObject* toastObj = nullptr;
  Image* toastImage = nullptr;
  Text* toastText = nullptr;
  PhoneStory* phoneStory = nullptr;
  GameObject* talkCloseUpObj = nullptr;
  Image* talkCloseUpImage = nullptr;
  Button* nextButton = nullptr;
  GameObject* nextHint = nullptr;       // active while a tap moves the story on (bots wait for it)
  GameObject* nextHintArrow = nullptr;  // drawn when no bubble shows its own arrow

  // --- staging parts
  RectTransform* screenSize = nullptr;
  Image* bgSprite = nullptr;
  GameObject* charTrans = nullptr;
  GameObject* shortParticleTrans = nullptr;
  GameObject* keepParticleTrans = nullptr;
  GameObject* speechTrans = nullptr;
  GameObject* coverTrans = nullptr;
  GameObject* imageTrans = nullptr;
  GameObject* cameraTrans = nullptr;
  CanvasGroup* bgFade = nullptr;
  RectTransform* bgSlidingTrans = nullptr;
  GameObject* itemImageObj = nullptr;
  Image* itemImage = nullptr;
  Image* minicutImage = nullptr;
  GameObject* focusingObj = nullptr;
  GameObject* sephiaObj = nullptr;
  CanvasGroup* sephiaGroup = nullptr;
  GameObject* shakeObj = nullptr;
  GameObject* blinkingObj = nullptr;
  GameObject* phoneCharacterHolder = nullptr;
  CharacterSpine* phoneCharacterData = nullptr;

  // --- staging state
  std::map<int, CharacterSpine*> dicCharacter;
  std::map<CharacterPosition, std::optional<CharacterStoryData>> dicCharPos;
  std::map<CharacterPosition, bool> dicIngAction;
  std::string bgName;
  bool isBGChange = false;
  bool isIngBG = false;
  bool isSephia = false;
  bool isActiveImage = false;
  bool isTalkSprite = false;
  int _phonePrevCharId = 0;

  // A preview or a test may answer instead of the state machine when the story is
  // left; `isExitToEnding` then tells whether the ending screen was asked for.
  std::function<void()> actExit;
  bool isExitToEnding = false;
  // A writer's preview answers the factor gates with its own values; null reads the record.
  std::function<int(int)> actFactor;
  // Called with each row shown (its position), and with "choice K" / "gate pass" / "gate fail".
  std::function<void(int, const std::string&)> actTrace;

  // --- flow
  void Init(const std::string& _storyName) override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;
  void ProgressStory();
  void NextStep();
  void SkipStory(int _idx);
  void SkipStory();
  void EndStory();
  void Exit();
  int ArriveIdx(int _idx) const;
  void SetIndexStoryData();
  void SetStoryData(const StoryData& _row);
  bool IsFactorGatePass(const StoryData& _row) const;
  void StopAuto();

  void DoOnClickNext();
  void DoOnNextButtonDown();
  void DoOnNextButtonUp();
  void DoOnButtonDownCancle();
  void DoOnClickAuto();
  void DoOnClickSkip();
  void DoOnClickTopUI();
  void DoOnClickBottomUI();
  void DoOnClickSelectButton(int _i);
  void DoOnClickTalkImage(std::shared_ptr<const Sprite> _sprite);
  void SkipPieceStory() { isPieceSkip = true; }
  void DoOnClickTalkCloseUp();

  // --- staging
  void InitCharacter();
  void AllDeleteParticle();
  void AllDeleteCover();
  void OffMinicutImage();
  void ClearEffectLayers();
  void SetBG();
  Vector3 GetBGPosition(const std::string& _id) const;
  void BGAni(const std::vector<std::string>& _bgArray);
  Sequence IEBGMoving(std::string _path);
  Sequence IEBGFaceInOut();
  Sequence IEBGSliding();
  void SetCharacter();
  void SetCharacterAction(CharacterPosition _pos, const std::optional<CharacterStoryData>& _data);
  Vector3 GetPos(CharacterPosition _pos) const;
  Sequence IECharacterAction();
  void StopCharacterAction();
  void AllCharacterOff();
  Sequence IESetEffect();
  Sequence SetEffect(StoryEffectType _type, std::string _sub);
  void CreateParticle(const std::string& _data, GameObject* _holder);
  void PhoneEffect(const std::string& _str);
  Sequence IEActiveImage(Image* _image, std::string _path, std::string _sub);
  Sequence IEActiveItemImage(std::string _path, std::string _sub);
  Sequence IECanvasGroupFadeInOut(CanvasGroup* _group, bool _fadeIn);
  Sequence IECameraEffect(std::string _sub);
  Sequence IEShake(GameObject* _holder, float _amount, float _duration);

  // Characters placed on stage, for tests and the bench.
  CharacterSpine* CharacterOf(int _charId) const;
  // A tap on the next button would move the story on now.
  bool IsReady() const;

  HEMLINE_BINDINGS(SceneStoryBase)

 private:
  Sequence IEInit();
  Sequence IEProgressStory();
  Sequence IESpeech();
  Sequence IEAuto();
  void ShowChoiceBars();
  void DestroySpeech();
  void StopScreenSequences();
  void ShowTopBar(bool _textBack);
  void ShowBranchToast();
  void PlayIfExists(int _type, const std::string& _name);
  void PlaceCharacter(CharacterSpine* _ch, Vector3 _pos);
  std::string SavedPositionKey() const { return storyName + "_idx"; }

  SequenceHandle progress_, auto_, init_;
  Vector3 bgHome_{};
  float blinkTime_ = 0;
  bool ended_ = false;
};

}  // namespace hemline
