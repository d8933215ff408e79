// The staging half of SceneStoryBase: background, characters and effect layers.
#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "data/data_manager.h"
#include "platform/core/engine.h"
#include "platform/core/text_files.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/particle_emitter.h"
#include "platform/core/sprite.h"
#include "platform/ui/text.h"
#include "story/character_spine.h"
#include "story/phone_story.h"
#include "story/scene_story_base.h"
#include "story/speech_bubble.h"
#include "story/story_log.h"
#include "tables/records_characters.h"
#include "ui/resource_manager.h"

namespace hemline {

namespace {

using Common::Vector3;
using Common::Enum::CharacterPosition;
using Common::Enum::StoryEffectType;
using Common::Enum::StoryType;

DataManager* Data() { return DataManager::Instance(); }

constexpr CharacterPosition kStage[] = {CharacterPosition::Left, CharacterPosition::Center, CharacterPosition::Right};
constexpr Color kLit{1, 1, 1, 1};
constexpr Color kGrey{0.2f, 0.2f, 0.2f, 1};
// A full fade takes 0.2 s each way.
constexpr float kFadeSpeed = 5.f;        // opacity per second of the background fade
constexpr float kSlideWidth = 1300.f;    // the sliding panel's travel
constexpr float kPanSeconds = 1.f;       // one leg of a background pan
// One second of movement, then half a second of rest.
constexpr float kPanHoldSeconds = 1.5f;  // a leg with its rest at the end
constexpr float kShakeUnit = 100.f;      // canvas pixels per unit of a shake amount

// The result has at least one part, so callers may read parts[0] unchecked: "" gives one empty
// part, "a_" gives "a" and "".
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    const size_t at = s.find(sep, from);
    out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return out;
    from = at + 1;
  }
}

// Draws points in the square from -1 to 1 and redraws those outside the circle, which spreads them
// evenly over the disc. The generator has a fixed seed and is shared by all calls.
Vec2 UnitDisc() {
  static std::mt19937 rng(11);
  std::uniform_real_distribution<float> d(-1.f, 1.f);
  while (true) {
    Vec2 p{d(rng), d(rng)};
    if (p.x * p.x + p.y * p.y <= 1.f) return p;
  }
}

void DestroyChildren(GameObject* holder) {
  for (int i = 0; i < holder->childCount(); ++i) GameObject::Destroy(holder->child(i));
}

// A null `sub` matches on the type alone. The two lists run in parallel, so index i must exist in
// both.
bool HasEffect(const tables::StoryData& row, StoryEffectType type, const char* sub = nullptr) {
  for (size_t i = 0; i < row.effectTypeList.size(); ++i)
    if (row.effectTypeList[i] == type && (!sub || row.subEffectList[i] == sub)) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------- characters

void SceneStoryBase::InitCharacter() {
  // Rebuilds the cast for the loaded rows: the old spines go, then each distinct non-zero id gets
  // one spine in order of first appearance. Ids 3, 0, 5, 3 give spines for 3 and 5.
  for (auto& [id, ch] : dicCharacter)
    if (ch) GameObject::Destroy(ch->gameObject());
  dicCharacter.clear();
  std::vector<int> ids;
  for (const StoryData& row : storyDataList)
    for (int id : row.characterIds)
      if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  for (int id : ids) {
    CharacterSpine* ch = CreateCharacterSpine(id, charTrans);
    // Null is taken to mean that the shared template is absent, which would hit the other ids as
    // well, so one message is enough and the loop stops.
    if (!ch) {
      StoryMissing("character template", "Prefab/Character");
      return;
    }
    if (!ch->HasSkeleton()) StoryMissing("character", std::to_string(id));
    dicCharacter[id] = ch;
  }
}

// These are stage units, not canvas pixels; PlaceCharacter converts them through ToLocal. During
// calls only the centre slot moves to the call position.
Common::Vector3 SceneStoryBase::GetPos(CharacterPosition _pos) const {
  switch (_pos) {
    case CharacterPosition::Left: return {-1.5f, -11.5f, 0};
    case CharacterPosition::Right: return {1.5f, -11.5f, 0};
    case CharacterPosition::Center:
      if (storyType == StoryType::CallNormal || storyType == StoryType::CallVideo)
        return Common::GameData::callPosition;
      return {0, -11.5f, 0};
    default: return {0, 0, 0};
  }
}

void SceneStoryBase::PlaceCharacter(CharacterSpine* _ch, Vector3 _pos) {
  _ch->gameObject()->rectTransform().anchoredPosition = _ch->ToLocal(_pos);
}

// Brings one stage slot to its new state. dicIngAction is raised here and lowered by the end
// callback in IECharacterAction. A missing character never gets that callback, so its flag is
// lowered at once; otherwise the row would wait until a tap cut it short.
void SceneStoryBase::SetCharacterAction(CharacterPosition _pos, const std::optional<CharacterStoryData>& _data) {
  std::optional<CharacterStoryData>& standing = dicCharPos[_pos];
  if (_data) {
    dicIngAction[_pos] = true;
    // The same character staying in its slot for another row is not switched off in between.
    if (standing && standing->charId != _data->charId)
      if (CharacterSpine* old = CharacterOf(standing->charId)) old->Inactive();
    standing = _data;
    if (CharacterSpine* ch = CharacterOf(_data->charId)) {
      PlaceCharacter(ch, GetPos(_pos));
    } else {
      StoryMissing("character", std::to_string(_data->charId));
      dicIngAction[_pos] = false;
    }
  } else {
    if (standing)
      if (CharacterSpine* ch = CharacterOf(standing->charId)) ch->Inactive();
    standing = std::nullopt;
    dicIngAction[_pos] = false;
  }
}

void SceneStoryBase::SetCharacter() {
  const StoryData& row = *currentStoryData;
  for (CharacterPosition pos : kStage) SetCharacterAction(pos, row.dicCharacterData.at(pos));
  const int focus = row.focus;
  for (CharacterPosition pos : kStage) {
    const auto& standing = dicCharPos[pos];
    if (!standing) continue;
    CharacterSpine* ch = CharacterOf(standing->charId);
    if (!ch) continue;
    // Focus 1 to 3 lights the slot whose enum value is one less, 4 greys everyone, and other
    // values light everyone. Focus 2, for example, lights the slot with value 1.
    const bool lit = focus < 1 || focus > 4 || (focus != 4 && static_cast<int>(pos) == focus - 1);
    ch->SetColor(lit ? kLit : kGrey);
    ch->SetOrderInLayer(lit ? 1 : 0);  // the lit speaker stands in front
  }
}

// Starts the action of each standing character and waits until their callbacks have lowered the
// dicIngAction flags or isPieceSkip cuts the row short, then stops what still runs. A CallNormal
// row with a centre character uses the separate phone spine instead and returns without waiting.
Sequence SceneStoryBase::IECharacterAction() {
  const StoryData& row = *currentStoryData;
  if (storyType == StoryType::CallNormal && !row.center.empty()) {
    CharacterStoryData slot(CharacterPosition::Center, row.center);
    // A leading digit in the slot text is the id itself, and only that one digit counts; otherwise
    // the id parsed into the slot is used.
    const int id = row.center[0] >= '0' && row.center[0] <= '9' ? row.center[0] - '0' : slot.charId;
    DataManager* dm = Data();
    const std::string& speaker = dm && dm->localLang == Language::English ? row.name_en : row.name;
    // The phone character speaks only when the row's speaker, looked up in the current language,
    // is that same character.
    slot.isSpeech = dm && dm->GetIdFromName(speaker) == id;
    // One phone spine is made and then reused; when the id changes, SetCharacter below switches it
    // instead of making another.
    if (!phoneCharacterData) phoneCharacterData = CreateCharacterSpine(id, phoneCharacterHolder);
    if (phoneCharacterData) {
      phoneCharacterHolder->SetActive(true);
      const float height = id == 5 ? -23.f : id == 4 ? -25.f : -26.f;
      PlaceCharacter(phoneCharacterData, {0, height, 0});
      if (id != _phonePrevCharId) phoneCharacterData->SetCharacter(id);
      _phonePrevCharId = id;
      phoneCharacterData->AnimationAction(slot, {}, {});
    }
    co_return;
  }
  for (CharacterPosition pos : kStage) {
    const auto& standing = dicCharPos[pos];
    if (!standing) continue;
    CharacterSpine* ch = CharacterOf(standing->charId);
    if (!ch) continue;
    // The callback holds its own copy of pos, because it can run after the loop has moved on.
    ch->AnimationAction(*standing, {}, [this, pos] { dicIngAction[pos] = false; });
  }
  co_await EndOfFrame();
  co_await WaitWhile([this] {
    if (isPieceSkip) return false;
    for (CharacterPosition pos : kStage)
      if (dicIngAction[pos]) return true;
    return false;
  });
  StopCharacterAction();
}

void SceneStoryBase::StopCharacterAction() {
  for (CharacterPosition pos : kStage) {
    const auto& standing = dicCharPos[pos];
    if (!standing) continue;
    CharacterSpine* ch = CharacterOf(standing->charId);
    if (!ch) continue;
    // In calls the scale is set again after the stop, so the character ends at callScale whatever
    // the action did to it.
    ch->StopActions();
    if (storyType == StoryType::CallNormal || storyType == StoryType::CallVideo)
      ch->SetScale(Common::GameData::callScale);
  }
}

void SceneStoryBase::AllCharacterOff() {
  for (auto& [id, ch] : dicCharacter) ch->Inactive();
}

// ---------------------------------------------------------------- background

void SceneStoryBase::SetBG() {
  const std::string& name = currentStoryData->background;
  // An empty or repeated name keeps the picture, its position and the night setting as they are.
  if (name.empty() || name == bgName) return;
  // Stored before the load, so a missing picture is not looked up again by following rows with the
  // same name.
  bgName = name;
  const std::vector<std::string> parts = Split(name, '_');
  const bool illust = name.find("illust") != std::string::npos;
  // A plain background name carries its pan path after the underscore: "bg12_13" loads "bg12" and
  // starts at position 1. Illustrations use the full name as the file and start centred.
  const std::string path = illust ? "Images/CH/2_Illust/" + name : "Images/BG/2_Story/" + parts[0];
  auto sprite = ResourceManager::HasInstance() ? ResourceManager::Instance()->LoadObject<Sprite>(path) : nullptr;
  bgSprite->gameObject()->SetActive(sprite != nullptr);
  if (!sprite) {
    StoryMissing("background", name);
    return;
  }
  bgSprite->SetSprite(sprite);
  bgSprite->SetNativeSize();
  RectTransform& rt = bgSprite->rectTransform();
  const Vec2 natural = rt.sizeDelta;
  const float screenH = screenSize->LocalSize().y;
  // Fits the picture to the screen height and keeps its proportions: 2000 x 1000 on a screen 1500
  // high becomes 3000 x 1500.
  if (natural.y > 0) rt.sizeDelta = {natural.x * screenH / natural.y, screenH};
  // This must follow the sizing, because GetBGPosition works from the picture's current width.
  const Vector3 at = illust || parts.size() < 2 ? Vector3{} : GetBGPosition(parts[1].substr(0, 1));
  rt.anchoredPosition = {at.x, at.y};
  // The resting place that a pan starts its next leg from and that the end of a background shake
  // returns to.
  bgHome_ = at;
  if (!illust) {
    // "bg12" gives 12, and a name without a readable number counts as 0. Illustrations skip this
    // block and leave the stored night setting alone.
    std::string number = parts[0];
    if (number.rfind("bg", 0) == 0) number.erase(0, 2);
    int n = 0;
    try {
      n = std::stoi(number);
    } catch (...) {
      n = 0;
    }
    bool night = false;
    if (DataManager* dm = Data())
      if (const auto* g = dm->table.GetGlobalData("nightBGNumberList"))
        night = std::find(g->valueList.begin(), g->valueList.end(), n) != g->valueList.end();
    Common::Pref::Set("MainSceneIsNight", night);
  }
}

// The offset is half of what the picture exceeds its parent by. A picture 3000 wide in a parent
// 1000 wide gives x -1000 for "1", 1000 for "3" and 0 for other ids.
Common::Vector3 SceneStoryBase::GetBGPosition(const std::string& _id) const {
  const float parentW = bgSprite->gameObject()->parent()->rectTransform().LocalSize().x;
  const float w = bgSprite->rectTransform().LocalSize().x;
  const float h = w / 2 - parentW / 2;
  if (_id == "1") return {-h, 0, 0};
  if (_id == "3") return {h, 0, 0};
  return {0, 0, 0};
}

void SceneStoryBase::BGAni(const std::vector<std::string>& _bgArray) {
  // A name without a path part pans along "0", a single position, which just centres the picture.
  engine().StartSequence(gameObject(), IEBGMoving(_bgArray.size() > 1 ? _bgArray[1] : "0"));
}

// Each character of the path is a stop: "131" starts at 1, pans to 3 and back to 1, two legs of
// 1.5 s each. A single stop only places the picture, and isIngBG stays false for it.
Sequence SceneStoryBase::IEBGMoving(std::string _path) {
  if (_path.empty()) co_return;
  isIngBG = _path.size() > 1;
  RectTransform& rt = bgSprite->rectTransform();
  auto place = [&](Vector3 p) {
    rt.anchoredPosition = {p.x, p.y};
    bgHome_ = p;
  };
  const Vector3 last = GetBGPosition(std::string(1, _path.back()));
  place(GetBGPosition(std::string(1, _path[0])));
  for (size_t k = 1; k < _path.size(); ++k) {
    const Vector3 from = bgHome_;
    const Vector3 to = GetBGPosition(std::string(1, _path[k]));
    for (float t = 0; t < kPanHoldSeconds; t += engine().deltaTime()) {
      // A pan that is cut short jumps to the last stop, so the picture ends where the full pan
      // would have left it. The row is read anew each frame because it can change or go away while
      // the pan runs.
      if (isPieceSkip || !currentStoryData || !currentStoryData->isBGMove) {
        place(last);
        isIngBG = false;
        co_return;
      }
      // Reaches 1 after one second and stays there, which makes the rest at the end of the leg.
      const float f = std::min(t / kPanSeconds, 1.f);
      rt.anchoredPosition = {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
      co_await NextFrame();
    }
    place(to);
  }
  isIngBG = false;
}

// Changes the scene behind the fade cover: the cover rises to full opacity, background and slots
// are swapped, then it clears. A tap during the rise makes the swap at once and drops the cover,
// so the new row's state is set on either path.
Sequence SceneStoryBase::IEBGFaceInOut() {
  bgFade->gameObject()->SetActive(true);
  bgFade->alpha = 0;
  while (bgFade->alpha < 1) {
    if (isPieceSkip) {
      DestroySpeech();
      SetBG();
      SetCharacter();
      OffMinicutImage();
      bgFade->gameObject()->SetActive(false);
      co_return;
    }
    bgFade->alpha += engine().deltaTime() * kFadeSpeed;
    co_await NextFrame();
  }
  bgFade->alpha = 1;
  DestroySpeech();
  SetBG();
  SetCharacter();
  // SetCharacter has filled the slots by now; the characters are switched off again so that the
  // cover lifts on the background alone.
  AllCharacterOff();
  PhoneEffect("");
  if (!isPhone) phoneStory->PhoneOff();
  OffMinicutImage();
  // Catches a tap that came in the frame that ended the loop above, after its last test.
  if (isPieceSkip) {
    bgFade->gameObject()->SetActive(false);
    co_return;
  }
  while (bgFade->alpha > 0) {
    bgFade->alpha -= engine().deltaTime() * kFadeSpeed;
    co_await NextFrame();
  }
  bgFade->gameObject()->SetActive(false);
}

// The panel slides in from -1300 to 0 in half a second, the scene is swapped while it stands at 0,
// and it leaves to 1300 in another half second. A tap on the way in swaps at once.
Sequence SceneStoryBase::IEBGSliding() {
  GameObject* panel = bgSlidingTrans->gameObject();
  panel->SetActive(true);
  float t = 1;
  bgSlidingTrans->anchoredPosition.x = -kSlideWidth;
  while (t > 0) {
    if (isPieceSkip) {
      DestroySpeech();
      SetBG();
      SetCharacter();
      OffMinicutImage();
      panel->SetActive(false);
      co_return;
    }
    t -= engine().deltaTime() * 2;
    // The last step can take t below 0; the clamp keeps the panel from passing its middle
    // position.
    bgSlidingTrans->anchoredPosition.x = std::max(t, 0.f) * -kSlideWidth;
    co_await NextFrame();
  }
  bgSlidingTrans->anchoredPosition.x = 0;
  DestroySpeech();
  SetBG();
  SetCharacter();
  AllCharacterOff();
  OffMinicutImage();
  if (!isPhone) phoneStory->PhoneOff();
  t = 0;
  // The swap is already done here, so a tap only ends the slide.
  while (t < 1 && !isPieceSkip) {
    t += engine().deltaTime() * 2;
    bgSlidingTrans->anchoredPosition.x = std::min(t, 1.f) * kSlideWidth;
    co_await NextFrame();
  }
  panel->SetActive(false);
}

// ---------------------------------------------------------------- effect layers

void SceneStoryBase::AllDeleteParticle() {
  // Short particles are removed on each call, while kept ones stay until a row carries the
  // KeepParticle effect with "0".
  DestroyChildren(shortParticleTrans);
  if (currentStoryData && HasEffect(*currentStoryData, StoryEffectType::KeepParticle, "0"))
    DestroyChildren(keepParticleTrans);
}

void SceneStoryBase::AllDeleteCover() { DestroyChildren(coverTrans); }

void SceneStoryBase::OffMinicutImage() {
  imageTrans->SetActive(false);
  focusingObj->SetActive(false);
  sephiaObj->SetActive(false);
  isActiveImage = false;
}

// Unlike AllDeleteParticle, this empties the kept layer without asking the row.
void SceneStoryBase::ClearEffectLayers() {
  DestroyChildren(shortParticleTrans);
  DestroyChildren(keepParticleTrans);
  AllDeleteCover();
  OffMinicutImage();
  shakeObj->SetActive(false);
  blinkingObj->SetActive(false);
}

void SceneStoryBase::PhoneEffect(const std::string& _str) {
  if (storyType == StoryType::Normal) {
    phoneStory->PhoneOff();
    phoneStory->gameObject()->SetActive(false);
    phoneCharacterHolder->SetActive(false);
    return;
  }
  // Reads the current row, so currentStoryData must be set before a phone story gets here.
  phoneStory->SetPhone(*currentStoryData, storyType, _str);
}

// Takes down what earlier rows left on, then decides the factor gate, then runs the row's effects
// in list order. Each effect is awaited before the next starts, so two short particles take two
// seconds.
Sequence SceneStoryBase::IESetEffect() {
  const StoryData& row = *currentStoryData;
  const std::vector<std::string>& items = row.effectList;
  auto has = [&](const char* item) { return std::find(items.begin(), items.end(), item) != items.end(); };
  // The focus layer and the shake outlast a row only when the next one lists their item again.
  if (focusingObj->activeSelf() && !has("15#0")) focusingObj->SetActive(false);
  if (shakeObj->activeSelf() && !has("17#0")) {
    shakeObj->SetActive(false);
    // The shake leaves the background off its place, so it goes back to bgHome_.
    bgSprite->rectTransform().anchoredPosition = {bgHome_.x, bgHome_.y};
  }
  blinkingObj->SetActive(false);
  // A blank first item counts as no effects at all, and the method ends before it reaches the
  // gate.
  if (items.empty() || items[0].find_first_not_of(" \t") == std::string::npos) {
    if (isActiveImage) {
      imageTrans->SetActive(false);
      isActiveImage = false;
    }
    if (isPhone && !phoneStory->IsPhoneActive()) PhoneEffect("");
    co_return;
  }
  if (!HasEffect(row, StoryEffectType::Minicut) && !HasEffect(row, StoryEffectType::ItemImage)) {
    imageTrans->SetActive(false);
    isActiveImage = false;
  }
  if (row.point.find_first_not_of(" \t") != std::string::npos) {
    // A passed gate records option 0 for this row and skips its effects. A failed one queues the
    // branch toast and lets the effects run.
    if (IsFactorGatePass(row)) {
      if (DataManager* dm = Data()) dm->AddSelectIdxStory(storyName, storyIndex, 0);
      if (actTrace) actTrace(storyIndex, "gate pass");
      co_return;
    }
    if (actTrace) actTrace(storyIndex, "gate fail");
    toastStack.push([this] { ShowBranchToast(); });
  }
  for (size_t i = 0; i < row.effectTypeList.size(); ++i)
    co_await SetEffect(row.effectTypeList[i], row.subEffectList[i]);
}

Sequence SceneStoryBase::SetEffect(StoryEffectType _type, std::string _sub) {
  // The phone is brought up to date before each effect, not once per row.
  if (isPhone) {
    PhoneEffect(_sub);
  } else {
    phoneStory->PhoneOff();
    phoneStory->gameObject()->SetActive(false);
    phoneCharacterHolder->SetActive(false);
  }
  switch (_type) {
    case StoryEffectType::Minicut: co_await IEActiveImage(minicutImage, "Images/UI/2_Story/4_Minicut/", _sub); break;
    case StoryEffectType::ItemImage: co_await IEActiveItemImage("Images/UI/4_Thumbnail/Item_story/", _sub); break;
    case StoryEffectType::CameraEffect: co_await IECameraEffect(_sub); break;
    case StoryEffectType::Sephia:
      if (_sub == "0") {
        sephiaObj->SetActive(true);
        // The fade starts from the current alpha, so it must be 0 first for the layer to come up
        // from nothing.
        sephiaGroup->alpha = 0;
        co_await IECanvasGroupFadeInOut(sephiaGroup, true);
      } else if (sephiaObj->activeSelf()) {
        co_await IECanvasGroupFadeInOut(sephiaGroup, false);
        sephiaObj->SetActive(false);
      }
      break;
    case StoryEffectType::TalkImage: isTalkSprite = true; break;
    case StoryEffectType::ShortParticle:
      CreateParticle(_sub, shortParticleTrans);
      co_await WaitForSeconds(1);
      break;
    case StoryEffectType::KeepParticle:
      if (_sub != "0") CreateParticle(_sub, keepParticleTrans);  // "0" only clears the kept layer
      co_await WaitForSeconds(1);
      break;
    case StoryEffectType::Focusing: focusingObj->SetActive(_sub == "0"); break;
    case StoryEffectType::Blinking:
      blinkTime_ = 0;
      blinkingObj->SetActive(true);
      break;
    case StoryEffectType::BgShake: shakeObj->SetActive(true); break;
    case StoryEffectType::Departure: departureList.push_back(_sub); break;
    default: break;
  }
}

void SceneStoryBase::CreateParticle(const std::string& _data, GameObject* _holder) {
  // The name must be a plain file name in the Particle folder; one with a slash or ".." is
  // reported as missing and not read.
  if (_data.empty() || _data.find("..") != std::string::npos || _data.find('/') != std::string::npos) {
    StoryMissing("particle", _data);
    return;
  }
  std::string text;
  if (!ReadFile(engine().layouts().contentRoot() + "/Particle/" + _data + ".json", text)) {
    StoryMissing("particle", _data);
    return;
  }
  ParticleSettings settings;
  std::string error;
  if (!ParseParticleSettings(text, settings, error)) {
    // A file that exists but does not parse uses the same report, with the parser's reason in
    // brackets.
    StoryMissing("particle", _data + " (" + error + ")");
    return;
  }
  GameObject* obj = GameObject::Create("Particle_" + _data, _holder);
  auto* emitter = obj->AddComponent<ParticleEmitter>();
  emitter->settings = settings;
  emitter->Play();
}

Sequence SceneStoryBase::IEActiveImage(Image* _image, std::string _path, std::string _sub) {
  co_await NextFrame();
  // The pictures share one holder, so showing one switches its siblings off.
  for (int i = 0; i < imageTrans->childCount(); ++i)
    imageTrans->child(i)->SetActive(imageTrans->child(i) == _image->gameObject());
  isActiveImage = true;
  imageTrans->SetActive(true);
  _image->gameObject()->SetActive(true);
  if (!_image->SetSprite(_path + _sub)) {
    StoryMissing("picture", _path + _sub);
    // Only the picture is hidden; isActiveImage stays true, so the clean-up of a later row still
    // switches the holder off.
    _image->gameObject()->SetActive(false);
    co_return;
  }
  _image->SetNativeSize();
}

// Works like IEActiveImage but switches the item's own frame object, and leaves the picture at its
// layout size instead of its native one.
Sequence SceneStoryBase::IEActiveItemImage(std::string _path, std::string _sub) {
  co_await NextFrame();
  for (int i = 0; i < imageTrans->childCount(); ++i)
    imageTrans->child(i)->SetActive(imageTrans->child(i) == itemImageObj);
  isActiveImage = true;
  imageTrans->SetActive(true);
  itemImageObj->SetActive(true);
  if (!itemImage->SetSprite(_path + _sub)) {
    StoryMissing("item picture", _path + _sub);
    itemImageObj->SetActive(false);
  }
}

// Runs at 10 per second, so a full fade takes a tenth of a second. The last assignment removes the
// overshoot of the final step.
Sequence SceneStoryBase::IECanvasGroupFadeInOut(CanvasGroup* _group, bool _fadeIn) {
  const float target = _fadeIn ? 1.f : 0.f;
  while (_fadeIn ? _group->alpha < 1 : _group->alpha > 0) {
    _group->alpha += (_fadeIn ? 10.f : -10.f) * engine().deltaTime();
    co_await NextFrame();
  }
  _group->alpha = target;
}

Sequence SceneStoryBase::IECameraEffect(std::string _sub) {
  if (_sub == "0") co_await IEShake(cameraTrans, 0.3f, 0.2f);
}

// Jumps to a new random offset around the starting place each frame and returns there at the end.
// An amount of 0.3 moves the holder by up to 30 canvas pixels.
Sequence SceneStoryBase::IEShake(GameObject* _holder, float _amount, float _duration) {
  RectTransform& rt = _holder->rectTransform();
  const Vec2 home = rt.anchoredPosition;
  for (float t = 0; t <= _duration; t += engine().deltaTime()) {
    const Vec2 d = UnitDisc();
    rt.anchoredPosition = {home.x + d.x * _amount * kShakeUnit, home.y + d.y * _amount * kShakeUnit};
    co_await NextFrame();
  }
  rt.anchoredPosition = home;
}

void SceneStoryBase::ShowBranchToast() {
  DataManager* dm = Data();
  // Without stage data there is no branch to describe, so no toast appears. A missing icon is only
  // reported, and the text is still shown.
  if (!stageData || !dm) return;
  if (!toastImage->SetSprite("Images/UI/2_Story/1_Story/" + stageData->branchIconImageFileName))
    StoryMissing("branch icon", stageData->branchIconImageFileName);
  toastText->SetText(dm->GetLocalization(stageData->textBranchDescriptionId));
  toastObj->SetActive(true);
}

}  // namespace hemline
