/*
 * Builds and runs the story screen's speech bubbles and choice groups. GetSpeechBubble picks a
 * prefab from the row, instantiates and places it, then fills it through SetSpeech; nothing is
 * typed until StartSpeech is called, which reveals the line glyph by glyph or at once. Both routes
 * end in FinishTyping, which hands control back through the stored callback. A choice group clones
 * one button per option, names each clone by its index, and reports the tapped index before
 * destroying itself.
 */
#include "story/speech_bubble.h"

#include <cmath>
#include <random>

#include "data/data_manager.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/character_spine.h"
#include "story/story_log.h"
#include "tables/records_characters.h"
#include "tables/story_data.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(SpeechBubble);
HEMLINE_REGISTER_COMPONENT(SelectSpeech);
HEMLINE_REGISTER_COMPONENT(SelectSpeechItem);

// Parts listed with Optional are null-tested before use in this code, while Bind parts are
// dereferenced directly, so a prefab has to supply those.
HEMLINE_BIND_TABLE(SpeechBubble, Optional(&SpeechBubble::nameText, "NameText"),
                   Bind(&SpeechBubble::mentText, "MentText"), Optional(&SpeechBubble::nameTag, "NameTag"),
                   Optional(&SpeechBubble::boxCharacterObj, "BoxCharacter"),
                   Optional(&SpeechBubble::characterTrans, "CharacterTrans"),
                   Optional(&SpeechBubble::nextArrow, "NextArrow"))
HEMLINE_BIND_TABLE(SelectSpeech, Bind(&SelectSpeech::layoutGroup, "LayoutGroup"),
                   Bind(&SelectSpeech::freeBtn, "FreeBtn"), Optional(&SelectSpeech::payBtn, "PayBtn"),
                   Optional(&SelectSpeech::tipObj, "Tip"), Optional(&SelectSpeech::tipText, "Tip/TipText"))
HEMLINE_BIND_TABLE(SelectSpeechItem, Bind(&SelectSpeechItem::mentText, "MentText"),
                   Optional(&SelectSpeechItem::priceText, "PriceText"))

namespace {

DataManager* Data() { return DataManager::Instance(); }

// A random point of the unit disc (shakes look the same in every run).
Vec2 UnitDisc() {
  // One generator with a fixed seed is shared by all bubbles, which makes runs repeatable.
  static std::mt19937 rng(7);
  std::uniform_real_distribution<float> d(-1.f, 1.f);
  while (true) {
    Vec2 p{d(rng), d(rng)};
    // Rejection sampling keeps the points even over the disc: (0.9, 0.9) gives 1.62 and is drawn
    // again, (0.6, 0.6) gives 0.72 and is returned.
    if (p.x * p.x + p.y * p.y <= 1.f) return p;
  }
}

}  // namespace

// ---------------------------------------------------------------- SpeechBubble

void SpeechBubble::SetSpeech(const std::string& _ment, const std::string& _name,
                             const tables::CharacterStoryData* _char, std::function<void()> _actTypingEnd) {
  // The text is stored here and reaches the label later, so SetSpeech has to come before
  // StartSpeech.
  strMent = _ment;
  DataManager* dm = Data();
  if (nameText) {
    std::string name = _name;
    if (dm && name == "FullName") name = dm->GetUserFullName();
    else if (dm && name == "Name") name = dm->GetUserName();
    nameText->SetText(name);
    nameText->gameObject()->SetActive(true);
    if (nameTag && ResourceManager::HasInstance()) {
      // The tag is looked up by the script's own name, not by the player name substituted above.
      // When no sprite is found, the tag keeps the one it had.
      if (auto tag = ResourceManager::Instance()->GetSpriteNameTag(_name)) nameTag->SetSprite(tag);
    }
  }
  if (_char && boxCharacterObj) {
    const int id = _char->charId;
    if (!boxCharacter) {
      boxCharacter = CreateCharacterSpine(id, boxCharacterObj);
      if (boxCharacter) {
        boxCharacter->SetPosition({0, 0, 0});
        boxCharacter->SetScale({1, 1, 1});  // the box frames the face at the skeleton's own size
        // Zero differs from a nonzero id, so the block below loads the skeleton and places the box
        // on the first line too. Later lines by the same character skip that work.
        charId = 0;
      }
    }
    if (boxCharacter && id != charId) {
      charId = id;
      boxCharacter->SetCharacter(id);
      if (!boxCharacter->HasSkeleton()) StoryMissing("character", std::to_string(id));
      boxCharacter->Active();
      const float y = id == 5 ? -1250.f : id == 4 ? -1370.f : -1430.f;
      boxCharacterObj->rectTransform().anchoredPosition = {-70.f, y};
    }
    if (boxCharacter) {
      tables::CharacterStoryData slot = *_char;
      // The row is const, so a copy carries the flag. The character counts as speaking when the
      // line's name maps to its id; another speaker's line still updates the pose, with the flag
      // false.
      slot.isSpeech = dm && id == dm->GetIdFromName(_name);
      boxCharacter->StorySet(slot);
    }
  }
  // Replaces a callback still waiting from an earlier line without running it.
  actTypingEnd = std::move(_actTypingEnd);
}

void SpeechBubble::StartSpeech(bool _isAni) {
  // The name is matched as a substring, so longer names containing it also skip typing. On this
  // path the end callback runs before StartSpeech returns.
  if (gameObject()->name().find("SpeechBubble10") != std::string::npos || !_isAni) {
    FinishTyping();
    return;
  }
  engine().StartSequence(gameObject(), IETyping(strMent));
}

// The text is taken by value because the coroutine outlives the call that started it.
Sequence SpeechBubble::IETyping(std::string _ment) {
  isTyping = true;
  if (nextArrow) nextArrow->SetActive(false);
  mentText->SetText(_ment);  // laid out once, revealed glyph by glyph: lines never reflow while typing
  int shown = 0;
  mentText->visibleCharacters = 0;
  const int total = mentText->characterCount();
  float timer = 0;
  while (true) {
    // Clearing isTyping from outside cuts the reveal short. The extra frame lets the last glyph
    // show before the callback runs, and an empty line ends here on its first pass.
    if (shown >= total || !isTyping) {
      co_await NextFrame();
      FinishTyping();
      co_return;
    }
    // One glyph at most appears per pass, and the timer restarts from zero without carrying the
    // excess. With an interval of 0.05 and frames of 0.02, three passes add up to 0.06 and the
    // fourth reveals, so a glyph takes 0.08 seconds.
    if (timer > kTypingInterval) {
      mentText->visibleCharacters = ++shown;
      timer = 0;
    } else {
      timer += engine().deltaTime();
    }
    co_await NextFrame();
  }
}

void SpeechBubble::FinishTyping() {
  isTyping = false;
  // Needed when typing was skipped, since IETyping never set the label then.
  mentText->SetText(strMent);
  mentText->visibleCharacters = -1;
  if (nextArrow) nextArrow->SetActive(true);
  if (actTypingEnd) {
    // Moved out and cleared before the call, so a callback that sets up the next line through
    // SetSpeech does not have its new callback wiped.
    auto end = std::move(actTypingEnd);  // called once per line
    actTypingEnd = nullptr;
    end();
  }
}

void SpeechBubble::CharacterShake() {
  if (characterTrans) engine().StartSequence(gameObject(), IEShake());
}

Sequence SpeechBubble::IEShake() {
  const Vec2 home = characterTrans->anchoredPosition;
  for (float t = 0; t < 0.2f; t += engine().deltaTime()) {
    const Vec2 d = UnitDisc();
    characterTrans->anchoredPosition = {home.x + d.x * 10.f, home.y + d.y * 10.f};
    co_await NextFrame();
  }
  characterTrans->anchoredPosition = home;
}

// ---------------------------------------------------------------- factory

std::string SpeechBubbleSuffix(const tables::StoryData& _storyData, bool* _centre) {
  // Cleared first because the early returns below leave it untouched.
  if (_centre) *_centre = false;
  std::string suffix = std::to_string(_storyData.talkType);
  // Types other than 0 and 99 have a single prefab. For those two, a box wins over a missing name,
  // and a named speaker gets a side: type 0 with focus 3 gives "0_right", while focus 2 gives
  // "0_left" with the centre flag set.
  if (_storyData.talkType != 0 && _storyData.talkType != 99) return suffix;
  if (!_storyData.box.empty()) return suffix + "_box";
  if (_storyData.Name().empty()) return suffix + "_narration";
  if (_centre) *_centre = _storyData.focus == 0 || _storyData.focus == 2 || _storyData.focus == 4;
  return suffix + (_storyData.focus == 3 ? "_right" : "_left");
}

SpeechBubble* CreateSpeechBubble(const std::string& _resource, GameObject* _holder) {
  if (!ResourceManager::HasInstance()) return nullptr;
  GameObject* prefab = ResourceManager::Instance()->LoadObject(_resource);
  GameObject* made = prefab ? GameObject::Instantiate(*prefab, _holder) : nullptr;
  SpeechBubble* bubble = made ? made->GetComponent<SpeechBubble>() : nullptr;
  if (!bubble) {
    // A prefab without the SpeechBubble component is of no use here, so the instance is removed
    // and the caller gets null.
    if (made) GameObject::Destroy(made);
    StoryMissing("bubble template", _resource);
    return nullptr;
  }
  made->SetActive(true);
  return bubble;
}

SpeechBubble* GetSpeechBubble(const tables::StoryData& _storyData, GameObject* _createTrans,
                              std::function<void()> _callback) {
  bool centre = false;
  const std::string suffix = SpeechBubbleSuffix(_storyData, &centre);
  SpeechBubble* bubble = CreateSpeechBubble("Prefab/SpeechBubble/SpeechBubble" + suffix, _createTrans);
  // On this exit the callback is dropped without being called, so the caller has to move on by
  // itself.
  if (!bubble) return nullptr;
  RectTransform& rt = bubble->rectTransform();
  DataManager* dm = Data();
  if (!_storyData.talkPosList.empty() && dm) {
    if (const auto* pos = dm->table.GetData<tables::speechBubblePosList>(_storyData.talkPosList[0]))
      rt.anchoredPosition = {pos->posX, pos->posY};
  }
  // Applied after the table position so that it overrides x and keeps y: (200, -300) becomes (0,
  // -300).
  if (centre) rt.anchoredPosition.x = 0;
  const std::vector<std::string> ments = _storyData.mentList();
  bubble->SetSpeech(ments.empty() ? std::string() : ments[0], _storyData.Name(),
                    _storyData.boxCharData ? &*_storyData.boxCharData : nullptr, std::move(_callback));
  return bubble;
}

// ---------------------------------------------------------------- SelectSpeech

void SelectSpeech::ReadProperties(PropertyReader& props) {
  props.Get("dontTouchTimer", dontTouchTimer);
  props.Get("spacing", spacing);
}

// Carries the tuning values from the source to its clone; the callback and click state are not
// copied.
void SelectSpeech::OnInstantiated(const Component& source) {
  const auto& o = static_cast<const SelectSpeech&>(source);
  dontTouchTimer = o.dontTouchTimer;
  spacing = o.spacing;
}

void SelectSpeech::OnEnable() {
  // Taps in the first moments after the options appear are taken for the tap that ended the line.
  isClick = true;
  // Every enable arms the delay again, and DoOnClickSpeech ignores taps while isClick is set.
  engine().Invoke(gameObject(), dontTouchTimer, [this] { ClickOn(); });
}

void SelectSpeech::Set(const std::vector<std::string>& _ments, std::function<void(int)> _actSelect) {
  if (UIManager::HasInstance()) UIManager::Instance()->ApplySafeAreaPosition(&rectTransform());
  actSelect = std::move(_actSelect);
  // The template is hidden so Relayout skips it, which is why each copy is activated by hand
  // below.
  freeBtn->SetActive(false);
  for (size_t i = 0; i < _ments.size(); ++i) {
    GameObject* copy = GameObject::Instantiate(*freeBtn, layoutGroup);
    // The name is the option's identity: Select parses it back to an index and Option finds the
    // child by it. Earlier copies are not removed, so call Set once per group.
    copy->SetName(std::to_string(i));
    if (auto* item = copy->GetComponent<SelectSpeechItem>())
      item->Set(_ments[i], 0, [this](int idx) { DoOnClickSpeech(idx); });
    copy->SetActive(true);
  }
  if (tipObj) tipObj->SetAsLastSibling();
  Relayout();
}

// Options stack from the top of the list, each as tall as its template.
void SelectSpeech::Relayout() {
  float y = 0;
  for (int i = 0; i < layoutGroup->childCount(); ++i) {
    GameObject* c = layoutGroup->child(i);
    if (!c->activeSelf() || c->isDestroyed()) continue;
    RectTransform& rt = c->rectTransform();
    rt.anchorMin = {0.5f, 1.f};
    rt.anchorMax = {0.5f, 1.f};
    rt.pivot = {0.5f, 1.f};
    rt.anchoredPosition = {0, -y};
    y += rt.LocalSize().y + spacing;
  }
  // Centre the stack in the list's rectangle.
  const float free = layoutGroup->rectTransform().LocalSize().y - (y - spacing);
  if (free > 0)
    for (int i = 0; i < layoutGroup->childCount(); ++i)
      layoutGroup->child(i)->rectTransform().anchoredPosition.y -= free / 2;
}

int SelectSpeech::OptionCount() const {
  int n = 0;
  for (int i = 0; i < layoutGroup->childCount(); ++i)
    if (layoutGroup->child(i)->GetComponent<SelectSpeechItem>() && !layoutGroup->child(i)->isDestroyed()) ++n;
  return n;
}

GameObject* SelectSpeech::Option(int _idx) const { return layoutGroup->FindChild(std::to_string(_idx)); }

void SelectSpeech::SetRectTransformBottom(float _size) {
  RectTransform& rt = rectTransform();
  // The bottom inset of a stretched rectangle: the bottom edge moves, the top stays.
  const float top = rt.anchoredPosition.y + rt.sizeDelta.y * (1 - rt.pivot.y);
  // For a stretched rectangle this is the difference from the parent's height. With pivot 0.5,
  // position and size 0, an inset of 300 gives height -300 and y 150, which leaves the top at 0.
  const float height = top - _size;
  rt.sizeDelta.y = height;
  rt.anchoredPosition.y = _size + height * rt.pivot.y;
}

void SelectSpeech::TipSet(const std::string& _tipMent) {
  if (!tipObj) return;
  tipObj->SetActive(!_tipMent.empty());
  if (tipText) tipText->SetText(_tipMent);
}

void SelectSpeech::DoOnClickSpeech(int _idx) {
  if (isClick) return;
  // Latched before the callback, so a second tap on any option cannot report again.
  isClick = true;
  if (actSelect) {
    // Calling a copy keeps the running function alive even if the callback replaces actSelect.
    auto select = actSelect;
    select(_idx);
  }
  GameObject::Destroy(gameObject());
}

// ---------------------------------------------------------------- SelectSpeechItem

void SelectSpeechItem::Awake() {
  if (auto* button = gameObject()->GetComponent<Button>()) button->AddClickListener([this] { DoOnClick(); });
}

void SelectSpeechItem::Set(const std::string& _ment, int _price, std::function<void(int)> _callback) {
  mentText->SetText(_ment);
  price = _price;
  if (priceText) priceText->SetText(Common::GetTextMoneyFromInt(_price));
  callback = std::move(_callback);
}

void SelectSpeechItem::Select() {
  int idx = 0;
  try {
    idx = std::stoi(gameObject()->name());
  } catch (...) {
    return;  // only copies named by the group report a choice
  }
  if (callback) callback(idx);
}

}  // namespace hemline
