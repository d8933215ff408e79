#pragma once
// PhoneStory: the heroine's phone over the story screen: the messenger chat
// with its scrolling message list (TalkSpeech items), the voice-call screen
// and the video-call screen, each with the caller's name and number. The
// story player drives it row by row; the calls screen plays a call script
// through the same player.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/common_enum.h"
#include "platform/core/binding.h"
#include "platform/core/game_object.h"
#include "platform/core/sequence.h"

namespace hemline {

class Image;
class ScrollView;
class SelectSpeech;
class SpeechBubble;
class Text;
struct Sprite;
namespace tables {
class StoryData;
}

using SpriteRef = std::shared_ptr<const Sprite>;

class TalkSpeech : public Component {
 public:
  RectTransform* screenTrans = nullptr;  // the list the message is as wide as
  RectTransform* rectTrans = nullptr;
  Text* nameText = nullptr;
  Text* mentText = nullptr;
  GameObject* profileObj = nullptr;
  GameObject* boxObj = nullptr;
  Image* profile = nullptr;
  Image* picture = nullptr;
  int talkType = 0;
  SpriteRef talkImage;
  std::function<void(SpriteRef)> actImageCloseUp;
  bool isRight = false;  // layout property "right": the heroine's own message

  void Set(const std::string& _ment, const std::string& _name, bool _isSame, SpriteRef _sprite);
  void SetProfile(int _idx);
  void SetAction(std::function<void(SpriteRef)> _action) { actImageCloseUp = std::move(_action); }
  void OnOffProfile(bool _on);
  int GetTalkType() const { return talkType; }
  void ImageCloseUp();
  float Height() const { return height_; }

  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void Awake() override;
  HEMLINE_BINDINGS(TalkSpeech)

 private:
  float height_ = 50;
};

class PhoneStory : public Component {
 public:
  using StoryType = Common::Enum::StoryType;

  GameObject* bgObj = nullptr;
  GameObject* speechTrans = nullptr;
  const tables::StoryData* phoneStoryData = nullptr;
  StoryType storyType = StoryType::Normal;
  GameObject* talkObj = nullptr;
  Text* titleText = nullptr;
  TalkSpeech* leftSpeech = nullptr;
  TalkSpeech* rightSpeech = nullptr;
  GameObject* speechParent = nullptr;
  ScrollView* scroll = nullptr;
  bool isTalkPrevSame = false;
  std::vector<TalkSpeech*> talkList;
  SpriteRef talkSprite;
  std::function<void(SpriteRef)> actTalkCloseUp;
  GameObject* callObj = nullptr;
  GameObject* callReceiveObj = nullptr;
  GameObject* callHangupObj = nullptr;  // the call's own button, hidden while the call rings
  Text* phoneNameText = nullptr;
  Text* phoneNumText = nullptr;
  GameObject* videoObj = nullptr;
  GameObject* receiveObj = nullptr;
  Text* videoNameText = nullptr;
  Text* videoNumText = nullptr;
  GameObject* videoPlateObj = nullptr;  // behind the caller's name; hidden while there is none

  void SetPhone(const tables::StoryData& _data, StoryType _type, const std::string& _sub);
  void SetCall(const tables::StoryData& _data, const std::string& _sub);
  void SetVideo(const tables::StoryData& _data, const std::string& _sub);
  void SetTalk(const tables::StoryData& _data, const std::string& _sub);
  void ActiveObj(GameObject* _obj);
  void PhoneOff();
  bool IsPhoneActive() const;
  void SpeechTalk(const tables::StoryData& _data);
  void SpeechTalk();
  SelectSpeech* PhoneSelect(const tables::StoryData& _storyData, GameObject* _trans,
                            std::function<void(int)> _callback);
  SpeechBubble* GetPhoneSpeechBubble(const tables::StoryData& _storyData, GameObject* _createTrans,
                                     std::function<void()> _callback);
  void ScrollDown();
  void SetTalkEnv(int _idx);
  void TalkOnOff(bool _on);
  void OffCallReceiveObj();
  void SetActTalkImageCloseUp(std::function<void(SpriteRef)> _act) { actTalkCloseUp = std::move(_act); }

  void Awake() override;
  HEMLINE_BINDINGS(PhoneStory)

 private:
  void Relayout();
  void ShowCaller(const tables::StoryData& _data, Text* _name, Text* _num, bool _always);
  Sequence IEScrollDown();
  int callerId_ = 0;
};

// The picture of a chat message of `_talkType` (81-86 have one): empty for the others.
std::string GetTalkProfilePath(int _talkType);

}  // namespace hemline
