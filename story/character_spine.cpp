/*
 * Dresses, animates and places one character through its skeleton view. SetCharacter loads the
 * skeleton, puts on the equipped wear and leaves the character hidden; AnimationAction shows it,
 * applies the face and wear of a story row and runs the motion as a sequence. Wear changes go
 * through PullOn and Undress, which keep characterWearIdList in step with the slot attachments
 * that SetSlotImage switches. The motion loops run only while isAction is set, so clearing that
 * flag makes them jump to their target. The end callback is shared by the actions, the snap
 * methods and Inactive.
 */
#include "story/character_spine.h"

#include <algorithm>
#include <cmath>

#include "data/data_manager.h"
#include "data/user.h"
#include "platform/core/binding.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/skeleton/skeleton_view.h"
#include "tables/records_wear_shop.h"
#include "tables/story_data.h"
#include "ui/resource_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(CharacterSpine);
HEMLINE_BIND_TABLE(CharacterSpine, Optional(&CharacterSpine::skeleton, "CharacterSpine"));

using Common::Vector3;

namespace {

using Common::Enum::CharacterAction;
using Common::Enum::WearType;
namespace GameData = Common::GameData;

constexpr float kBlinkInterval = 13.f;
constexpr float kBlinkClosed = 0.1f;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kClear{1, 1, 1, 0};

Vector3 Add(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 Sub(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
// Does not clamp t; the motion loops clamp it before calling.
Vector3 Lerp(Vector3 a, Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
float Distance(Vector3 a, Vector3 b) {
  const Vector3 d = Sub(a, b);
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

DataManager* Data() { return DataManager::Instance(); }

// Gives null without a data manager, so callers check the row before using it.
const tables::wearList* WearRow(int id) {
  DataManager* dm = Data();
  return dm ? dm->table.GetData<tables::wearList>(id) : nullptr;
}

}  // namespace

void CharacterSpine::ReadProperties(PropertyReader& props) { props.Get("unit", layerUnit); }

void CharacterSpine::OnInstantiated(const Component& source) {
  layerUnit = static_cast<const CharacterSpine&>(source).layerUnit;
}

// Runs from Awake, or earlier from SetCharacter when the transform is still unset. A child without
// a SkeletonView still supplies the transform, so placing and hiding work with nothing to draw.
void CharacterSpine::FindSkeleton() {
  if (!skeleton) {
    if (GameObject* child = gameObject()->FindChild("CharacterSpine")) skeleton = child->GetComponent<SkeletonView>();
  }
  if (skeleton) {
    skeletonTrans = &skeleton->rectTransform();
  } else if (GameObject* child = gameObject()->FindChild("CharacterSpine")) {
    skeletonTrans = &child->rectTransform();
  }
  skelRenderer = skeleton;
  skelBlock = kWhite;
}

void CharacterSpine::Awake() { FindSkeleton(); }

void CharacterSpine::OnEnable() {
  // The timer lives as long as the object; a deactivated root stops it, so it restarts here.
  blinkTimer_ = engine().StartSequence(gameObject(), IEBlinkTimer());
}

Sequence CharacterSpine::IEBlinkTimer() {
  while (true) {
    co_await WaitForSeconds(kBlinkInterval);
    // The loop keeps ticking while the character is hidden or a face holds the eyes closed; it
    // just skips that blink.
    if (IsActive() && !isCloseEyes) CloseEyes();
  }
}

// Closed eyes are an overlay slot: opaque white shows it, zero alpha hides it. The slot is shown
// for 0.1 seconds, then OpenEyes hides it again.
void CharacterSpine::CloseEyes() {
  if (!IsActive() || !HasSkeleton()) return;
  skeleton->SetSlotColor(kSlotEyesOff, kWhite);
  engine().Invoke(gameObject(), kBlinkClosed, [this] { OpenEyes(); });
}

void CharacterSpine::OpenEyes() {
  // Checked again here because the face may have changed to "99" during the blink; the eyes then
  // have to stay closed.
  if (!IsActive() || isCloseEyes || !HasSkeleton()) return;
  skeleton->SetSlotColor(kSlotEyesOff, kClear);
}

bool CharacterSpine::HasSkeleton() const { return skeleton && skeleton->HasSkeleton(); }

// ---------------------------------------------------------------- character

void CharacterSpine::SetCharacter(int _characterId) {
  if (!skeletonTrans) FindSkeleton();
  characterId = _characterId;
  const std::string id = std::to_string(_characterId);
  if (skeleton) {
    // Tries two resource layouts in turn. For id 7 these are
    // "Images/CH/1_Character/ch7/ch7_SkeletonData" and then "SpineSkeleton/ch_7/ch7_SkeletonData".
    if (!skeleton->SetSkeleton("Images/CH/1_Character/ch" + id + "/ch" + id + "_SkeletonData"))
      skeleton->SetSkeleton("SpineSkeleton/ch_" + id + "/ch" + id + "_SkeletonData");
    eyeSlot = HasSkeleton() && skeleton->HasSlot(kSlotEyesOff) ? kSlotEyesOff : "";
  }
  // Forgets the last face, so the next ChangeFace plays its animation on the new skeleton even
  // when the id is the same.
  faceValue.clear();
  isCheek = false;
  characterWearIdList.clear();
  PullOnUserWear();
  if (IsActive()) Inactive();
}

void CharacterSpine::Active() {
  if (skeletonTrans) skeletonTrans->gameObject()->SetActive(true);
}

void CharacterSpine::Inactive() {
  // The end callback has to run before it is cleared, so that whoever waits for the action is
  // still told when the character is hidden midway.
  InvokeEnd();
  actEndCallback = nullptr;
  if (skeletonTrans) skeletonTrans->gameObject()->SetActive(false);
}

bool CharacterSpine::IsActive() const { return skeletonTrans && skeletonTrans->gameObject()->activeSelf(); }

// Leaves the callback set after running it, so a later call runs it again until Inactive clears it
// or a new action replaces it.
void CharacterSpine::InvokeEnd() {
  if (actEndCallback) {
    Callback end = actEndCallback;  // the callback may replace itself
    end();
  }
}

// ---------------------------------------------------------------- faces

void CharacterSpine::ChangeFace(const std::string& _id, bool _mouth, bool _cheek) {
  // Face "99" holds the eyes closed. The flag is set even without a skeleton, and both the blink
  // timer and OpenEyes respect it.
  isCloseEyes = _id == "99";
  if (!HasSkeleton()) return;
  // A repeated face is replayed only when the mouth moves. Speech prefers the "_m" animation when
  // the skeleton has one: id "3" plays "face_3_m", otherwise "face_3".
  if (_id != faceValue || _mouth) {
    std::string name = "face_" + _id;
    if (_mouth && skeleton->HasAnimation(name + "_m")) name += "_m";
    if (skeleton->HasAnimation(name)) skeleton->PlayAnimation(0, name, false);
    faceValue = _id;
  }
  if (_cheek != isCheek) {
    // Stops a fade still under way, since two sequences would write the cheek slot's alpha in the
    // same frames.
    if (cheek_) engine().StopSequence(cheek_);
    cheek_ = engine().StartSequence(gameObject(), IECheek(_cheek));
    isCheek = _cheek;
  }
  // The overlay is set to match the new face at once. Leaving "99", or changing face in the middle
  // of a blink, finds alpha 1 and opens the eyes.
  if (isCloseEyes) {
    skeleton->SetSlotColor(kSlotEyesOff, kWhite);
  } else if (auto c = skeleton->SlotColor(kSlotEyesOff); c && c->a == 1.f) {
    skeleton->SetSlotColor(kSlotEyesOff, kClear);
  }
}

Sequence CharacterSpine::IECheek(bool _on) {
  if (!HasSkeleton() || !skeleton->HasSlot(kSlotCheek)) co_return;
  float alpha = _on ? 0.f : 1.f;
  const float target = _on ? 1.f : 0.f;
  while (true) {
    // A blush rises by 5 per second, so it comes in over about 0.2 seconds. The line after the
    // loop sets the exact target, whatever the frame times were.
    alpha += engine().deltaTime() * 5.f;
    if (!(alpha < target)) break;
    skeleton->SetSlotColor(kSlotCheek, kWhite.WithAlpha(alpha));
    co_await NextFrame();
  }
  skeleton->SetSlotColor(kSlotCheek, kWhite.WithAlpha(target));
}

// Empty wear shows what the character has equipped, "999" shows none, and another value names an
// outfit laid over the equipped wear, so pieces the outfit does not displace stay visible. Nothing
// is saved here: a story costume must not change the player's equipment.
void CharacterSpine::StorySet(const tables::CharacterStoryData& _data) {
  if (!_data.characterFace.empty()) ChangeFace(_data.characterFace, _data.isSpeech, _data.characterCheek);
  if (_data.characterWear.empty()) {
    TestPullOnUserWear();
  } else if (_data.characterWear == "999") {
    AllUndress(false);
  } else {
    TestPullOnUserWear();
    DataManager* dm = Data();
    const auto* outfit = dm ? dm->table.GetData<tables::wearSettings>(_data.characterWear) : nullptr;
    if (outfit) PullOn(outfit->wearIdList, false);
  }
}

// ---------------------------------------------------------------- wear

bool CharacterSpine::IsCurrentEquipWear(int _wearId) const {
  return std::find(characterWearIdList.begin(), characterWearIdList.end(), _wearId) != characterWearIdList.end();
}

// The setup pose brings back the skeleton's own attachments, so the wear slots are emptied after
// it. The list is cleared separately because Undress keeps ids whose row it cannot find.
void CharacterSpine::SetDefaultSlot() {
  if (HasSkeleton()) {
    skeleton->SetSkin("default");
    skeleton->ResetToSetupPose();
  }
  AllUndress(false);
  characterWearIdList.clear();
}

void CharacterSpine::PullOnUserWear() {
  if (!HasSkeleton()) return;
  SetDefaultSlot();
  DataManager* dm = Data();
  if (!dm) return;
  std::vector<int> list;
  // Ids still shown are left out because PullOn treats a shown item as a request to take it off.
  for (int id : dm->GetCharacterEquipWearList(characterId))
    if (!IsCurrentEquipWear(id)) list.push_back(id);
  PullOn(list, false);
}

// Like PullOnUserWear but without resetting skin and pose, so a face that StorySet has just
// started is not disturbed.
void CharacterSpine::TestPullOnUserWear() {
  if (!HasSkeleton()) return;
  AllUndress(false);
  DataManager* dm = Data();
  if (!dm) return;
  std::vector<int> list;
  for (int id : dm->GetCharacterEquipWearList(characterId))
    if (!IsCurrentEquipWear(id)) list.push_back(id);
  PullOn(list, false);
}

void CharacterSpine::PullOnDefaultWear() {
  SetDefaultSlot();
  DataManager* dm = Data();
  if (!dm) return;
  std::vector<int> list;
  // Collects the base pieces of this character. The check against list matters: a repeated id
  // would be put on by its first entry and taken off by its second.
  for (const tables::wearList* row : dm->table.GetDataList<tables::wearList>())
    if (row->characterId == characterId && row->isBase() && !IsCurrentEquipWear(row->nId()) &&
        std::find(list.begin(), list.end(), row->nId()) == list.end())
      list.push_back(row->nId());
  PullOn(list, false);
}

std::vector<WearType> CharacterSpine::UnequipTypes(const WearData& _wear) const {
  const tables::wear* row = _wear.GetWearData();
  return row ? row->unequipTypeList() : std::vector<WearType>{};
}

// Gathers the types that all the items displace and clears them once, before the first item goes
// on. Undressing item by item could remove a piece of the same outfit that was put on a moment
// earlier.
void CharacterSpine::PullOn(const std::vector<int>& _wearIds, bool _save) {
  std::vector<WearData> items;
  std::vector<WearType> types;
  for (int id : _wearIds) {
    items.emplace_back(id);
    for (WearType t : UnequipTypes(items.back()))
      if (std::find(types.begin(), types.end(), t) == types.end()) types.push_back(t);
  }
  Undress(types);
  for (const WearData& item : items) PullOn(item, false, _save);
}

void CharacterSpine::PullOn(int _wearId, bool _save) { PullOn(WearData(_wearId), true, _save); }

// A single item works as a toggle, while a set is put on even when its parts already show. Pass
// _undressFirst as false only when the displaced types have been cleared already, as the list
// overload does.
void CharacterSpine::PullOn(const WearData& _wear, bool _undressFirst, bool _save) {
  const bool isSet = _wear.IsSet();
  if (isSet || !IsCurrentEquipWear(_wear.id)) {
    if (_undressFirst) Undress(UnequipTypes(_wear));
    if (isSet) {
      const auto* set = static_cast<const tables::wearSetList*>(_wear.GetWearData());
      // The parts enter the list under their own ids, not the set's, so later undressing by type
      // can remove them one at a time. Parts without a row are skipped.
      for (int part : set->wearIds) {
        const tables::wearList* row = WearRow(part);
        if (!row) continue;
        SetSlotImage(row->wearType(), row);
        if (!IsCurrentEquipWear(part)) characterWearIdList.push_back(part);
      }
      // Passing the set id lets WearSave accept parts that the player has only through the set.
      if (_save) WearSave(_wear.id);
      return;
    }
    if (const tables::wearList* row = WearRow(_wear.id)) {
      SetSlotImage(row->wearType(), row);
      if (!IsCurrentEquipWear(_wear.id)) characterWearIdList.push_back(_wear.id);
    }
  } else if (const tables::wearList* row = WearRow(_wear.id)) {
    Undress({row->wearType()});  // pulling on a shown item takes it off
  }
  if (_save) WearSave(0);
}

// Removes the listed ids of each type and then empties its slots, even when nothing of that type
// was listed. An id without a row has no known type and stays in the list.
void CharacterSpine::Undress(const std::vector<WearType>& _types) {
  for (WearType type : _types) {
    std::erase_if(characterWearIdList, [type](int id) {
      const tables::wearList* row = WearRow(id);
      return row && row->wearType() == type;
    });
    SetSlotImage(type, nullptr);
  }
}

void CharacterSpine::AllUndress(bool _save) {
  // These are the six types SetSlotImage can draw; a new wear type has to be added in both places.
  Undress({WearType::AllWear, WearType::TopWear, WearType::BottomWear, WearType::AccHair, WearType::AccFace,
           WearType::AccBody});
  if (_save) WearSave(0);
}

// Stores only ids the data manager has wear data for, so an item merely tried on is dropped. If it
// knows the given set, the whole shown list is stored; 0 means no set.
void CharacterSpine::WearSave(int _setId) {
  DataManager* dm = Data();
  if (!dm) return;
  const bool ownedSet = _setId != 0 && dm->GetWearData(_setId) != nullptr;
  std::vector<int> list;
  for (int id : characterWearIdList)
    if (ownedSet || dm->GetWearData(id)) list.push_back(id);
  dm->SetCharacterWear(characterId, list);
}

// A null row empties the slots of the type. Does nothing without a skeleton, though callers still
// update the id list.
void CharacterSpine::SetSlotImage(WearType _type, const tables::wearList* _row) {
  if (!HasSkeleton()) return;
  const std::string w = _row ? _row->wearImageFileName : "";
  auto apply = [&](const std::vector<std::string>& slots, const std::vector<std::string>& attachments) {
    for (size_t i = 0; i < slots.size(); ++i) {
      if (!skeleton->HasSlot(slots[i])) continue;
      const std::string& name = _row ? attachments[i] : std::string();
      // An attachment the skeleton lacks empties the slot instead of leaving the previous piece
      // there. A top with image "coat" and no "coat_etc" therefore clears "body_top_etc".
      skeleton->SetAttachment(slots[i], !name.empty() && skeleton->HasAttachment(slots[i], name) ? name : "");
    }
  };
  const std::string top = kSlotTop, all = kSlotAll, accBody = kSlotAccBody;
  switch (_type) {
    case WearType::TopWear: apply({top, top + "_etc", top + "_etc2"}, {w, w + "_etc", w + "_etc2"}); break;
    case WearType::AllWear: apply({all, all + "_etc", all + "_etc2"}, {w, w + "_etc", w + "_etc2"}); break;
    case WearType::BottomWear: apply({kSlotBottom}, {w}); break;
    case WearType::AccFace: apply({kSlotAccFace}, {w}); break;
    case WearType::AccBody: apply({accBody + "_a", accBody + "_b"}, {w + "_a", w + "_b"}); break;
    case WearType::AccHair:
      if (_row) {
        // An accessory may swap in a matching back-hair piece: W, W_e or W_h.
        for (const char* suffix : {"", "_e", "_h"}) {
          // The first suffix with an attachment wins, and the back hair takes the same suffix:
          // "W_e" goes with "hair_back_e", or with no back hair if that is absent. When no suffix
          // matches, both slots stay as they were.
          if (!skeleton->HasAttachment(kSlotAccHair, w + suffix)) continue;
          skeleton->SetAttachment(kSlotAccHair, w + suffix);
          const std::string back = std::string(kSlotHairBack) + suffix;
          skeleton->SetAttachment(kSlotHairBack, skeleton->HasAttachment(kSlotHairBack, back) ? back : "");
          break;
        }
      } else {
        skeleton->SetAttachment(kSlotAccHair, "");
        // Taking the accessory off brings back the plain back hair, which an accessory may have
        // swapped or hidden.
        if (skeleton->HasAttachment(kSlotHairBack, kSlotHairBack))
          skeleton->SetAttachment(kSlotHairBack, kSlotHairBack);
      }
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- placement

void CharacterSpine::SetPosition(Vector3 _pos) {
  // With the default unit of 110 by 24, position (2, 1) becomes the offset (220, 48 / 2 = 24) in
  // canvas pixels.
  if (skeletonTrans) skeletonTrans->anchoredPosition = ToLocal(_pos);
}

// The inverse of ToLocal, so neither axis of layerUnit may be zero. Depth is not stored and comes
// back as 0.
Vector3 CharacterSpine::GetPosition() const {
  if (!skeletonTrans) return {};
  return {skeletonTrans->anchoredPosition.x / layerUnit.x, skeletonTrans->anchoredPosition.y / layerUnit.y, 0};
}

void CharacterSpine::SetScale(Vector3 _scale) {
  if (skeletonTrans) skeletonTrans->localScale = {_scale.x, _scale.y};
}

Vector3 CharacterSpine::GetScale() const {
  if (!skeletonTrans) return {1, 1, 1};
  return {skeletonTrans->localScale.x, skeletonTrans->localScale.y, 1};
}

void CharacterSpine::SetColor(Color _color) {
  skelBlock = _color;
  if (skelRenderer) skelRenderer->color = _color;
}

void CharacterSpine::SetOrderInLayer(int _order) {
  orderInLayer = _order;
  // Later siblings draw on top: keep the character objects of one layer sorted by their order.
  GameObject* parent = gameObject()->parent();
  if (!parent) return;
  // Collected before anything moves, because SetAsLastSibling changes the child indices.
  std::vector<std::pair<int, GameObject*>> characters;
  for (int i = 0; i < parent->childCount(); ++i)
    if (auto* c = parent->child(i)->GetComponent<CharacterSpine>())
      characters.push_back({c->orderInLayer, parent->child(i)});
  // A stable sort keeps characters of equal order in their present drawing order.
  std::stable_sort(characters.begin(), characters.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Moving each one to the end in ascending order leaves the highest order on top: 2, 0, 1 becomes
  // 0, 1, 2. Siblings that are not characters end up below them all.
  for (auto& [order, obj] : characters) obj->SetAsLastSibling();
}

// Snaps without motion and reports the end, as SetZoom and SetCall do for their own placements.
void CharacterSpine::SetOrigin() {
  SetPosition(GameData::normalPosition);
  SetScale(GameData::normalScale);
  InvokeEnd();
}

void CharacterSpine::SetZoom() {
  SetPosition(GameData::zoomPosition);
  SetScale(GameData::zoomScale);
  InvokeEnd();
}

void CharacterSpine::SetCall() {
  SetPosition(GameData::callPosition);
  SetScale(GameData::callScale);
  InvokeEnd();
}

// ---------------------------------------------------------------- stage actions

void CharacterSpine::AnimationAction(const tables::CharacterStoryData& _data, Callback _actStart, Callback _actEnd) {
  // A request during a running action works as a skip: the running one is finished at once, and
  // the new row and its callbacks are not used.
  if (isAction) {
    StopActions();
    return;
  }
  action_ = {};
  actStartCallback = std::move(_actStart);
  actEndCallback = std::move(_actEnd);
  if (_data.action == CharacterAction::AppearLeft) SetPosition(Add(GetPosition(), GameData::appearPos));
  if (_data.action == CharacterAction::AppearRight) SetPosition(Sub(GetPosition(), GameData::appearPos));
  Active();
  StorySet(_data);

  Sequence body;
  bool has = true;
  const Vector3 p = GetPosition();
  // Slides end at x 0 and keep the current height. The zoom choice is remembered in isZoom, so
  // StopActions knows which placement to snap to.
  switch (_data.action) {
    case CharacterAction::AppearLeft: body = IESlide(Add(p, GameData::appearPos), {0, p.y, 0}); break;
    case CharacterAction::AppearRight: body = IESlide(Sub(p, GameData::appearPos), {0, p.y, 0}); break;
    case CharacterAction::ZoomIn:
    case CharacterAction::ZoomOut:
      isZoom = _data.action == CharacterAction::ZoomIn;
      body = IEZoom(isZoom);
      break;
    case CharacterAction::Jump: body = IEJump(); break;
    default: has = false; break;
  }
  // With no motion to run, the action ends in this same call; the end callback runs and the start
  // callback does not.
  if (!has) {
    isAction = false;
    InvokeEnd();
    return;
  }
  action_ = engine().StartSequence(gameObject(), IERunAction(std::move(body)));
}

Sequence CharacterSpine::IERunAction(Sequence _action) {
  // Has to be set before the body is awaited, because the motion loops stop as soon as they see it
  // false.
  isAction = true;
  if (actStartCallback) actStartCallback();
  co_await _action;
  // Flag and handle are cleared before the end callback, so a callback that calls AnimationAction
  // starts a new action instead of skipping this one.
  isAction = false;
  action_ = {};
  InvokeEnd();
}

void CharacterSpine::StopActions() {
  if (action_) engine().StopSequence(action_);
  // A zoom moves the position in a sequence of its own, which stopping action_ alone might leave
  // running.
  if (actionMove_) engine().StopSequence(actionMove_);
  action_ = {};
  actionMove_ = {};
  Active();
  isAction = false;  // cleared before the snap so the end callback sees the action over
  if (isZoom) SetZoom();
  else SetOrigin();
  InvokeEnd();
}

Sequence CharacterSpine::IESlide(Vector3 _from, Vector3 _to) {
  co_await IEPositionMove(_from, _to, GameData::appearSpeed);
}

Sequence CharacterSpine::IEZoom(bool _in) {
  const Vector3 scale = _in ? GameData::zoomScale : GameData::normalScale;
  const Vector3 pos = _in ? GameData::zoomPosition : GameData::normalPosition;
  // Position and scale change side by side, but only the scale is awaited, so it decides when the
  // action ends. If the position is still moving then, the cleared isAction makes it land on its
  // target at its next step.
  actionMove_ = engine().StartSequence(gameObject(), IEPositionMove(GetPosition(), pos, GameData::zoomSpeed));
  co_await IEScaleMove(GetScale(), scale, GameData::zoomSpeed);
}

Sequence CharacterSpine::IEJump() {
  // The start is kept so that the second leg lands exactly where the jump began.
  const Vector3 p = GetPosition();
  co_await IEPositionMove(p, Add(p, GameData::jumpPos), GameData::jumpSpeed);
  co_await IEPositionMove(Add(p, GameData::jumpPos), p, GameData::jumpSpeed);
}

Sequence CharacterSpine::IEPositionMove(Vector3 _from, Vector3 _to, float _speed) {
  SetPosition(_from);
  Vector3 now = _from;
  while (Distance(now, _to) > 0.01f && isAction) {
    // Each frame covers a share of the remaining distance, so the motion slows as it arrives: with
    // a share of 0.1, a gap of 1 shrinks to 0.9 and then 0.81. The clamp stops a long frame from
    // overshooting, and the final SetPosition closes the last 0.01.
    now = Lerp(now, _to, std::clamp(engine().deltaTime() * _speed, 0.f, 1.f));
    SetPosition(now);
    co_await NextFrame();
  }
  SetPosition(_to);
}

Sequence CharacterSpine::IEScaleMove(Vector3 _from, Vector3 _to, float _speed) {
  SetScale(_from);
  Vector3 now = _from;
  // Only x decides when to stop; the SetScale after the loop makes both axes exact.
  while (std::fabs(now.x - _to.x) > 0.0007f && isAction) {
    now = Lerp(now, _to, std::clamp(engine().deltaTime() * _speed, 0.f, 1.f));
    SetScale(now);
    co_await NextFrame();
  }
  SetScale(_to);
}

// ---------------------------------------------------------------- creation

CharacterSpine* CreateCharacterSpine(int _charId, GameObject* _parent) {
  if (!ResourceManager::HasInstance()) return nullptr;
  GameObject* prefab = ResourceManager::Instance()->LoadObject("Prefab/Character");
  if (!prefab) return nullptr;
  GameObject* made = GameObject::Instantiate(*prefab, _parent);
  auto* character = made ? made->GetComponent<CharacterSpine>() : nullptr;
  if (!character) return nullptr;
  if (!character->skeletonTrans) character->Awake();  // Awake runs later for an inactive parent
  // Leaves the character hidden, so the caller has to call Active or start an action to show it.
  character->SetCharacter(_charId);
  return character;
}

}  // namespace hemline
