/*
 * Shows the phone on top of the story as one of three screens: a chat, a voice call or a video
 * call. SetPhone remembers the row and screen type and hands over to a setter, which ends in
 * ActiveObj so that the other two screens are hidden. Chat messages take another path: SpeechTalk
 * clones a left or right template, lets it size itself, adds it to talkList, restacks the list and
 * scrolls to the end. PhoneOff destroys those clones and clears what a later chat or call would
 * otherwise inherit. The last two methods build choice groups and speech bubbles for the caller to
 * keep.
 */
#include "story/phone_story.h"

#include <algorithm>

#include "data/data_manager.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/core/sprite.h"
#include "platform/ui/text.h"
#include "story/speech_bubble.h"
#include "story/story_log.h"
#include "tables/records_characters.h"
#include "tables/story_data.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(TalkSpeech);
HEMLINE_REGISTER_COMPONENT(PhoneStory);

HEMLINE_BIND_TABLE(TalkSpeech, Optional(&TalkSpeech::nameText, "NameText"), Bind(&TalkSpeech::mentText, "MentText"),
                   Optional(&TalkSpeech::profileObj, "Profile"), Bind(&TalkSpeech::boxObj, "Box"),
                   Optional(&TalkSpeech::profile, "Profile"), Bind(&TalkSpeech::picture, "Picture"))
HEMLINE_BIND_TABLE(PhoneStory, Optional(&PhoneStory::bgObj, "PhoneBG"),
                   Optional(&PhoneStory::speechTrans, "PhoneSpeech"), Bind(&PhoneStory::talkObj, "Talk"),
                   Bind(&PhoneStory::titleText, "Talk/Title"), Bind(&PhoneStory::leftSpeech, "LeftSpeech"),
                   Bind(&PhoneStory::rightSpeech, "RightSpeech"),
                   Bind(&PhoneStory::speechParent, "Talk/Scroll/Content"), Bind(&PhoneStory::scroll, "Talk/Scroll"),
                   Bind(&PhoneStory::callObj, "Call"), Bind(&PhoneStory::callReceiveObj, "Call/Receive"),
                   Optional(&PhoneStory::callHangupObj, "Call/Hangup"), Bind(&PhoneStory::phoneNameText, "Call/Name"),
                   Bind(&PhoneStory::phoneNumText, "Call/Number"), Bind(&PhoneStory::videoObj, "Video"),
                   Bind(&PhoneStory::receiveObj, "Video/Receive"), Bind(&PhoneStory::videoNameText, "Video/Name"),
                   Bind(&PhoneStory::videoNumText, "Video/Number"), Optional(&PhoneStory::videoPlateObj, "Video/Top"),
                   OnClick(&PhoneStory::OffCallReceiveObj, "Call/Receive/Accept", "OffCallReceiveObj"))

namespace {

using Common::Enum::StoryEffectType;
using Common::Enum::StoryType;

constexpr float kProfileSize = 84;
constexpr float kSideMargin = 20;
constexpr float kNameHeight = 34;
constexpr float kBoxPadX = 24, kBoxPadY = 16;
constexpr float kPictureW = 300, kPictureH = 225;
constexpr float kMessageGap = 14;

// Pins a box to the parent's top left or top right corner. x is the inset from that side and
// yFromTop grows downwards, so right with x 20 and yFromTop 34 gives the position (-20, -34).
void Place(RectTransform& rt, bool right, float x, float yFromTop, float w, float h) {
  rt.anchorMin = rt.anchorMax = {right ? 1.f : 0.f, 1.f};
  rt.pivot = {right ? 1.f : 0.f, 1.f};
  rt.anchoredPosition = {right ? -x : x, -yFromTop};
  rt.sizeDelta = {w, h};
}

// Reads the digits before the first underscore of the center column: "c12_3" gives 12. A text
// without an underscore is read whole. No digits, or a number too large for int, gives the
// fallback.
int CallerId(const tables::StoryData& _data, int _fallback) {
  const std::string first = _data.center.substr(0, _data.center.find('_'));
  std::string digits;
  for (char c : first)
    if (c >= '0' && c <= '9') digits += c;
  if (digits.empty()) return _fallback;
  try {
    return std::stoi(digits);
  } catch (...) {
    return _fallback;
  }
}

}  // namespace

// Types 81 to 86 map to pictures c1 to c6. The empty result also serves as the test for "no
// profile picture" in SetProfile and Set.
std::string GetTalkProfilePath(int _talkType) {
  if (_talkType < 81 || _talkType > 86) return "";
  return "Images/UI/1_Main/1_Public/Public_profile_c" + std::to_string(_talkType - 80);
}

// ---------------------------------------------------------------- TalkSpeech

void TalkSpeech::ReadProperties(PropertyReader& props) { props.Get("right", isRight); }
// The clone takes its side from the template it was made from; Set and OnOffProfile read it to
// choose the layout.
void TalkSpeech::OnInstantiated(const Component& source) { isRight = static_cast<const TalkSpeech&>(source).isRight; }

void TalkSpeech::Awake() {
  rectTrans = &rectTransform();
  if (auto* button = picture->gameObject()->GetComponent<Button>())
    button->AddClickListener([this] { ImageCloseUp(); });
}

// Must run before Set, which reads talkType to decide whether to leave room for the profile
// picture.
void TalkSpeech::SetProfile(int _idx) {
  talkType = _idx;
  const std::string path = GetTalkProfilePath(_idx);
  if (profile && !path.empty()) profile->SetSprite(path);
  OnOffProfile(!path.empty());
}

// A right-hand message keeps its profile hidden whatever is asked for.
void TalkSpeech::OnOffProfile(bool _on) {
  if (profileObj) profileObj->SetActive(_on && !isRight);
}

// Lays the message out from the top: name, text box sized to its text, picture.
void TalkSpeech::Set(const std::string& _ment, const std::string& _name, bool _isSame, SpriteRef _sprite) {
  // Covers a call to Set that comes before Awake has filled the pointer.
  if (!rectTrans) rectTrans = &rectTransform();
  const float width = screenTrans ? screenTrans->LocalSize().x : 600.f;
  rectTrans->anchorMin = {0, 1};
  rectTrans->anchorMax = {1, 1};
  rectTrans->pivot = {0.5f, 1};
  rectTrans->sizeDelta = {0, 50};
  const bool hasProfile = !isRight && !GetTalkProfilePath(talkType).empty();
  // Left messages start at 20 + 84 + 12 = 116 even when they show no profile, so repeated messages
  // line up under the first one.
  const float left = isRight ? kSideMargin : kSideMargin + kProfileSize + 12;
  float y = 0;
  const bool showName = nameText && !_isSame && !isRight;
  if (nameText) {
    nameText->gameObject()->SetActive(showName);
    nameText->SetText(_name);
    if (showName) {
      Place(nameText->rectTransform(), false, left, 0, width - left - kSideMargin, kNameHeight - 4);
      y += kNameHeight;
    }
  }
  // SetProfile may already have switched the picture on, so a repeat from the same sender has to
  // switch it off again.
  if (_isSame) OnOffProfile(false);
  else if (hasProfile && profileObj)
    Place(profileObj->rectTransform(), false, kSideMargin, 0, kProfileSize, kProfileSize);

  const bool hasText = !_ment.empty();
  boxObj->SetActive(hasText);
  mentText->gameObject()->SetActive(hasText);
  if (hasText) {
    // The box takes at most 68 percent of the list: at width 600 that is 408, less 48 of padding,
    // which leaves 360 for the text.
    const float maxText = width * 0.68f - 2 * kBoxPadX;
    mentText->SetText(_ment);
    RectTransform& text = mentText->rectTransform();
    text.anchorMin = {0, 1};
    text.anchorMax = {0, 1};
    text.pivot = {0, 1};
    text.anchoredPosition = {kBoxPadX, -kBoxPadY};
    // The text is measured in two passes. It first gets the widest allowed area to find its
    // natural width, then is narrowed to that width before its height is read, because the height
    // depends on where the lines wrap.
    text.sizeDelta = {maxText, 1000};
    const float textW = std::min(maxText, mentText->preferredWidth() + 2);
    text.sizeDelta = {textW, 1000};
    const float textH = mentText->preferredHeight();
    text.sizeDelta = {textW, textH + 4};
    Place(boxObj->rectTransform(), isRight, isRight ? kSideMargin : left, y, textW + 2 * kBoxPadX,
          textH + 2 * kBoxPadY);
    y += textH + 2 * kBoxPadY;
  }
  // Kept for the close-up on a tap. The parameter is moved from here, so the lines below must use
  // talkImage.
  talkImage = std::move(_sprite);
  picture->gameObject()->SetActive(talkImage != nullptr);
  if (talkImage) {
    if (hasText) y += 8;
    picture->SetSprite(talkImage);
    Place(picture->rectTransform(), isRight, isRight ? kSideMargin : left, y, kPictureW, kPictureH);
    y += kPictureH;
  }
  // A message with a visible profile is at least as tall as the picture, or the next message would
  // overlap it. Without a name field, a text 40 high gives 40 + 32 = 72, which is raised to 84.
  height_ = std::max(y, hasProfile && !_isSame ? kProfileSize : 0.f);
  rectTrans->sizeDelta = {0, height_};
  gameObject()->SetActive(true);
}

void TalkSpeech::ImageCloseUp() {
  if (talkImage && actImageCloseUp) actImageCloseUp(talkImage);
}

// ---------------------------------------------------------------- PhoneStory

void PhoneStory::Awake() {
  // Both bubbles serve only as templates for SpeechTalk, so they stay hidden themselves; Set
  // activates each clone.
  leftSpeech->gameObject()->SetActive(false);
  rightSpeech->gameObject()->SetActive(false);
}

void PhoneStory::SetPhone(const tables::StoryData& _data, StoryType _type, const std::string& _sub) {
  if (UIManager::HasInstance()) UIManager::Instance()->ApplySafeAreaPosition(&rectTransform());
  // Only the address is kept, so the row must outlive its use by the SpeechTalk overload without
  // arguments.
  phoneStoryData = &_data;
  storyType = _type;
  gameObject()->SetActive(true);
  switch (_type) {
    case StoryType::Talk: SetTalk(_data, _sub); break;
    case StoryType::CallNormal: SetCall(_data, _sub); break;
    case StoryType::CallVideo: SetVideo(_data, _sub); break;
    default: break;
  }
}

void PhoneStory::SetTalk(const tables::StoryData&, const std::string&) { ActiveObj(talkObj); }

void PhoneStory::ShowCaller(const tables::StoryData& _data, Text* _name, Text* _num, bool _always) {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  const int id = CallerId(_data, 1);
  const auto* row = dm->table.GetData<tables::characterList>(id);
  if (!row) {
    StoryMissing("caller", std::to_string(id));
    return;
  }
  const std::string name = row->textName();
  // callerId_ is shared by the voice and video screens, so the name on the given text is compared
  // too. PhoneOff sets the id back to 0, which makes the next call with a nonzero id write both
  // texts again.
  if (_always || _name->text != name || callerId_ != id) {
    _name->SetText(name);
    _num->SetText(row->textPhoneNumber());
    callerId_ = id;
  }
}

void PhoneStory::SetCall(const tables::StoryData& _data, const std::string& _sub) {
  ShowCaller(_data, phoneNameText, phoneNumText, false);
  // "0" means the call is still ringing: the receive part shows and the hang-up button is hidden.
  // Any other value, the empty one included, is treated as an answered call.
  callReceiveObj->SetActive(_sub == "0");
  if (callHangupObj) callHangupObj->SetActive(_sub != "0");
  ActiveObj(callObj);
}

void PhoneStory::SetVideo(const tables::StoryData& _data, const std::string& _sub) {
  // The row's own first effect sets the receive part first: "1" hides it, "0" shows it, and other
  // values leave it alone. An empty _sub below then hides it regardless.
  if (!_data.effectTypeList.empty() && _data.effectTypeList[0] == StoryEffectType::PhoneVideo &&
      !_data.subEffectList.empty()) {
    if (_data.subEffectList[0] == "1") receiveObj->SetActive(false);
    else if (_data.subEffectList[0] == "0") receiveObj->SetActive(true);
  }
  if (_sub == "0") ShowCaller(_data, videoNameText, videoNumText, true);
  else if (_sub.empty()) receiveObj->SetActive(false);
  // Checked after ShowCaller, since that call may just have filled the name.
  if (videoPlateObj) videoPlateObj->SetActive(!videoNameText->text.empty());
  ActiveObj(videoObj);
}

void PhoneStory::ActiveObj(GameObject* _obj) {
  talkObj->SetActive(_obj == talkObj);
  callObj->SetActive(_obj == callObj);
  videoObj->SetActive(_obj == videoObj);
  // The background belongs to the chat alone; both call screens turn it off.
  if (bgObj) bgObj->SetActive(_obj == talkObj);
}

void PhoneStory::PhoneOff() {
  talkObj->SetActive(false);
  callObj->SetActive(false);
  videoObj->SetActive(false);
  if (bgObj) bgObj->SetActive(false);
  // The clones are destroyed and the list emptied together, so Relayout and the same-sender check
  // cannot meet a dead message.
  for (TalkSpeech* t : talkList) GameObject::Destroy(t->gameObject());
  talkList.clear();
  // An empty title lets the next chat take its name from its first message that is not of type 80.
  titleText->SetText("");
  isTalkPrevSame = false;
  talkSprite = nullptr;
  callerId_ = 0;
}

bool PhoneStory::IsPhoneActive() const {
  return gameObject()->activeSelf() && (talkObj->activeSelf() || callObj->activeSelf() || videoObj->activeSelf());
}

void PhoneStory::SpeechTalk() {
  if (phoneStoryData) SpeechTalk(*phoneStoryData);
}

void PhoneStory::SpeechTalk(const tables::StoryData& _data) {
  // Type 80 goes to the right; every other type goes to the left, with or without a profile
  // picture.
  TalkSpeech* source = _data.talkType == 80 ? rightSpeech : leftSpeech;
  GameObject* copy = GameObject::Instantiate(*source->gameObject(), speechParent);
  auto* talk = copy->GetComponent<TalkSpeech>();
  talk->screenTrans = &speechParent->rectTransform();
  talk->SetProfile(_data.talkType);
  // Compared before the new message joins the list, so back() is still the previous one.
  isTalkPrevSame = !talkList.empty() && talkList.back()->GetTalkType() == _data.talkType;
  SpriteRef sprite;
  // Only items that begin with "9#" name a picture: "9#cat" loads "cat", while "19#cat" is passed
  // over. With several such items the last decides, even if its picture is missing.
  for (const std::string& item : _data.effectList) {
    const size_t at = item.find("9#");
    if (at != 0) continue;
    const std::string name = item.substr(2);
    SpriteRef found;
    if (ResourceManager::HasInstance()) {
      found = ResourceManager::Instance()->LoadObject<Sprite>("Images/Global/UI/4_Thumbnail/Talk/" + name);
      if (!found) found = ResourceManager::Instance()->LoadObject<Sprite>("Images/UI/4_Thumbnail/Talk/" + name);
    }
    if (!found) StoryMissing("chat picture", name);
    sprite = found;
  }
  talkSprite = sprite;
  // The chat is titled with the one the heroine talks to, as a messenger does.
  if (titleText->text.empty() && _data.talkType != 80) titleText->SetText(_data.Name());
  // Set fixes the height that Relayout reads through Height(), so it has to come before the
  // restacking.
  talk->Set(_data.Ment(), _data.Name(), isTalkPrevSame, sprite);
  talk->SetAction(actTalkCloseUp);
  talkList.push_back(talk);
  Relayout();
  // Messages restored by a jump arrive before the phone is shown: scroll at once.
  if (gameObject()->activeInHierarchy()) engine().StartSequence(gameObject(), IEScrollDown());
  else ScrollDown();
}

// Messages stack from the top of the list; the list grows with them.
void PhoneStory::Relayout() {
  // With heights 62 and 84, the messages land at -14 and -90, and the total becomes 188 with the
  // closing gap.
  float y = kMessageGap;
  for (TalkSpeech* t : talkList) {
    RectTransform& rt = t->rectTransform();
    rt.anchoredPosition = {0, -y};
    y += t->Height() + kMessageGap;
  }
  RectTransform& content = speechParent->rectTransform();
  const float view = scroll->rectTransform().LocalSize().y;
  // sizeDelta is relative to the anchors, so only the difference to the present size is added. A
  // content 500 tall with sizeDelta 0 that needs 800 gets 300. It never becomes shorter than the
  // view.
  content.sizeDelta.y = std::max(y, view) - content.LocalSize().y + content.sizeDelta.y;
}

Sequence PhoneStory::IEScrollDown() {
  co_await WaitForSeconds(0.1);
  ScrollDown();
}

void PhoneStory::ScrollDown() {
  // Any movement left from a drag is stopped first, or it could carry the list away from the end
  // again.
  scroll->StopMovement();
  scroll->SetNormalizedPosition({0, 0});
}

// A title set here also keeps SpeechTalk from naming the chat, until PhoneOff clears it.
void PhoneStory::SetTalkEnv(int _idx) { titleText->SetText(std::to_string(_idx)); }
void PhoneStory::TalkOnOff(bool _on) { talkObj->SetActive(_on); }
// Leaves the same buttons that SetCall shows for an answered call.
void PhoneStory::OffCallReceiveObj() {
  callReceiveObj->SetActive(false);
  if (callHangupObj) callHangupObj->SetActive(true);
}

// Returns null when the template cannot be had, so the caller must check before using the group.
// The new group lives under _trans.
SelectSpeech* PhoneStory::PhoneSelect(const tables::StoryData& _storyData, GameObject* _trans,
                                      std::function<void(int)> _callback) {
  if (!ResourceManager::HasInstance()) return nullptr;
  GameObject* prefab = ResourceManager::Instance()->LoadObject("Prefab/SelectBtnGroup_Phone");
  if (!prefab) {
    StoryMissing("choice template", "Prefab/SelectBtnGroup_Phone");
    return nullptr;
  }
  GameObject* made = GameObject::Instantiate(*prefab, _trans);
  made->SetActive(true);
  auto* group = made->GetComponent<SelectSpeech>();
  group->Set(_storyData.mentList(), std::move(_callback));
  group->SetRectTransformBottom(storyType == StoryType::Talk ? 90.f : 0.f);
  return group;
}

SpeechBubble* PhoneStory::GetPhoneSpeechBubble(const tables::StoryData& _storyData, GameObject* _createTrans,
                                               std::function<void()> _callback) {
  // Only a voice call tells sides apart, by whether the row has a name. A named row of type 0 in
  // such a call asks for "SpeechBubble0_phone_right".
  const std::string side = storyType != StoryType::CallNormal ? "_video"
                           : _storyData.ContainsName()        ? "_phone_right"
                                                              : "_phone_left";
  const std::string base = "Prefab/SpeechBubble/SpeechBubble";
  // A thought (99) in a call has no template of its own: it takes the spoken one's.
  SpeechBubble* bubble = nullptr;
  if (ResourceManager::HasInstance() && _storyData.talkType == 99 &&
      !ResourceManager::Instance()->LoadObject(base + "99" + side))
    bubble = CreateSpeechBubble(base + "0" + side, _createTrans);
  else bubble = CreateSpeechBubble(base + std::to_string(_storyData.talkType) + side, _createTrans);
  if (!bubble) return nullptr;  // the caller shows the row without its line
  const std::vector<std::string> ments = _storyData.mentList();
  // Only the first text is shown; a row without text gets an empty bubble.
  bubble->SetSpeech(ments.empty() ? std::string() : ments[0], _storyData.Name(),
                    _storyData.boxCharData ? &*_storyData.boxCharData : nullptr, std::move(_callback));
  return bubble;
}

}  // namespace hemline
