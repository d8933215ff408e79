#pragma once
// Speech bubbles and choice groups of the story screen and the phone overlay.
//
// SpeechBubble: one row's line, typed character by character, with the
// speaker's name tag and, in box bubbles, a small character. SelectSpeech: a
// group of option buttons (SelectSpeechItem) that reports exactly one choice.
// GetSpeechBubble picks the bubble template for a row and places it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/game_object.h"
#include "platform/core/sequence.h"

namespace hemline {

class CharacterSpine;
class Image;
class Text;
namespace tables {
class CharacterStoryData;
class StoryData;
}  // namespace tables

class SpeechBubble : public Component {
 public:
  Text* nameText = nullptr;  // absent on narration bubbles
  Text* mentText = nullptr;
  Image* nameTag = nullptr;
  GameObject* boxCharacterObj = nullptr;    // where a box bubble stands its character
  CharacterSpine* boxCharacter = nullptr;   // made on first use
  RectTransform* characterTrans = nullptr;  // what the box shake moves
  GameObject* nextArrow = nullptr;          // shown once the whole line is there
  std::string strMent;
  std::function<void()> actTypingEnd;
  bool isTyping = false;
  int charId = 0;

  static constexpr float kTypingInterval = 0.05f;

  void SetSpeech(const std::string& _ment, const std::string& _name, const tables::CharacterStoryData* _char,
                 std::function<void()> _actTypingEnd);
  void StartSpeech(bool _isAni);
  void FinishTyping();
  void CharacterShake();
  bool IsTyping() const { return isTyping; }
  HEMLINE_BINDINGS(SpeechBubble)

 private:
  Sequence IETyping(std::string _ment);
  Sequence IEShake();
};

class SelectSpeechItem;

class SelectSpeech : public Component {
 public:
  GameObject* layoutGroup = nullptr;  // holds the option buttons, stacked from the top
  GameObject* freeBtn = nullptr;      // option template (inactive)
  GameObject* payBtn = nullptr;       // priced option template; the group does not use it
  GameObject* tipObj = nullptr;
  Text* tipText = nullptr;
  bool isClick = true;  // taps refused while set
  float dontTouchTimer = 0.5f;
  float spacing = 24.f;
  std::function<void(int)> actSelect;

  void Set(const std::vector<std::string>& _ments, std::function<void(int)> _actSelect);
  void SetRectTransformBottom(float _size);
  void TipSet(const std::string& _tipMent);
  void DoOnClickSpeech(int _idx);
  void ClickOn() { isClick = false; }
  int OptionCount() const;
  // The option button of index `_idx` (named with its decimal text), for bots and tests.
  GameObject* Option(int _idx) const;

  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void OnEnable() override;
  HEMLINE_BINDINGS(SelectSpeech)

 private:
  void Relayout();
};

class SelectSpeechItem : public Component {
 public:
  Text* mentText = nullptr;
  Text* priceText = nullptr;
  int id = 0;
  int price = 0;
  std::function<void(int)> callback;

  void Set(const std::string& _ment, int _price, std::function<void(int)> _callback);
  void DoOnClick() { Select(); }
  void Select();
  void Awake() override;
  HEMLINE_BINDINGS(SelectSpeechItem)
};

// DataManager.GetSpeechBubble: the bubble for a row from "Prefab/SpeechBubble/
// SpeechBubble" + suffix under `_createTrans`, shown, placed and filled (not
// started). Null, with one log line, when the template is missing.
SpeechBubble* GetSpeechBubble(const tables::StoryData& _storyData, GameObject* _createTrans,
                              std::function<void()> _callback);
// The template suffix of a row ("0_left", "99_box", "10"), and whether it is centred.
std::string SpeechBubbleSuffix(const tables::StoryData& _storyData, bool* _centre = nullptr);
// Copies a bubble template under a holder and binds it; null when missing.
SpeechBubble* CreateSpeechBubble(const std::string& _resource, GameObject* _holder);

}  // namespace hemline
