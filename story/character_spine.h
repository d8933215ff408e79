#pragma once
// CharacterSpine: one leading character drawn by a SkeletonView. It shows the
// wear the character has on by switching the attachments of fixed slots, plays
// faces, blinks and blushes, and runs the short stage actions of the story
// (slide in, zoom, jump). Used by the story, the lobby, the fitting room and
// the ending screen.
//
// The component sits on a character object made from "Prefab/Character"; its
// child "CharacterSpine" carries the SkeletonView. Placements are in character
// layer units: one unit is `layerUnit` canvas pixels on each axis (layout
// property "unit", [x, y]), y up, so GameData's constants place it.
#include <functional>
#include <string>
#include <vector>

#include "common/common.h"
#include "common/common_enum.h"
#include "platform/core/binding.h"
#include "platform/core/game_object.h"
#include "platform/core/sequence.h"

namespace hemline {

class SkeletonView;
class WearData;
namespace tables {
class CharacterStoryData;
class wearList;
}  // namespace tables

class CharacterSpine : public Component {
 public:
  using Callback = std::function<void()>;
  using WearType = Common::Enum::WearType;
  using Vector3 = Common::Vector3;

  int characterId = 0;
  SkeletonView* skeleton = nullptr;        // found on the child "CharacterSpine" when not bound
  RectTransform* skeletonTrans = nullptr;  // every placement moves this, not the root
  SkeletonView* skelRenderer = nullptr;    // drawing order and tint
  Color skelBlock{1, 1, 1, 1};             // the tint ("_Color")
  std::vector<int> characterWearIdList;    // shown wear rows, in the order put on; never a set id
  std::string faceValue;
  bool isCloseEyes = false;
  bool isCheek = false;
  std::string eyeSlot;  // "eyes_off" when the skeleton has it, else empty
  bool isZoom = false;
  bool isAction = false;
  Callback actStartCallback, actEndCallback;
  Vec2 layerUnit{110.f, 24.f};
  int orderInLayer = 0;

  // Slot names the skeleton files use.
  static constexpr const char* kSlotTop = "body_top";
  static constexpr const char* kSlotAll = "body_all";
  static constexpr const char* kSlotBottom = "body_bottom";
  static constexpr const char* kSlotAccHair = "acc_hair";
  static constexpr const char* kSlotHairBack = "hair_back";
  static constexpr const char* kSlotAccFace = "acc_face";
  static constexpr const char* kSlotAccBody = "acc_body";
  static constexpr const char* kSlotEyesOff = "eyes_off";
  static constexpr const char* kSlotCheek = "cheek";

  void SetCharacter(int _characterId);
  void Active();
  void Inactive();
  bool IsActive() const;

  void StorySet(const tables::CharacterStoryData& _data);
  void ChangeFace(const std::string& _id, bool _mouth, bool _cheek);

  void PullOn(const std::vector<int>& _wearIds, bool _save);
  void PullOn(int _wearId, bool _save);
  void PullOn(const WearData& _wear, bool _undressFirst, bool _save);
  void PullOnUserWear();
  void TestPullOnUserWear();
  void PullOnDefaultWear();
  void AllUndress(bool _save);
  void Undress(const std::vector<WearType>& _types);
  void WearSave(int _setId);
  const std::vector<int>& GetCurrentEquipWearIds() const { return characterWearIdList; }
  bool IsCurrentEquipWear(int _wearId) const;

  void AnimationAction(const tables::CharacterStoryData& _data, Callback _actStart, Callback _actEnd);
  void StopActions();
  void SetOrigin();
  void SetZoom();
  void SetCall();
  void SetPosition(Vector3 _pos);
  void SetScale(Vector3 _scale);
  Vector3 GetPosition() const;
  Vector3 GetScale() const;
  void SetColor(Color _color);
  void SetOrderInLayer(int _order);

  // Character layer units to a local offset in canvas pixels (y up), for
  // callers that place the character object itself.
  Vec2 ToLocal(Vector3 _pos) const { return {_pos.x * layerUnit.x, _pos.y * layerUnit.y}; }

  bool HasSkeleton() const;

  void Awake() override;
  void OnEnable() override;
  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  HEMLINE_BINDINGS(CharacterSpine)

 private:
  void FindSkeleton();
  void SetDefaultSlot();
  void SetSlotImage(WearType _type, const tables::wearList* _row);
  std::vector<WearType> UnequipTypes(const WearData& _wear) const;
  void CloseEyes();
  void OpenEyes();
  void InvokeEnd();
  Sequence IEBlinkTimer();
  Sequence IECheek(bool _on);
  Sequence IERunAction(Sequence _action);
  Sequence IESlide(Vector3 _from, Vector3 _to);
  Sequence IEZoom(bool _in);
  Sequence IEJump();
  Sequence IEPositionMove(Vector3 _from, Vector3 _to, float _speed);
  Sequence IEScaleMove(Vector3 _from, Vector3 _to, float _speed);

  SequenceHandle action_, actionMove_, cheek_, blinkTimer_;
};

// DataManager.CreateCharacterSpine: a character object from "Prefab/Character"
// under `_parent`, given its skeleton (hidden until Active). Lives on the story
// side so the data layer never includes the views; null when the template is missing.
CharacterSpine* CreateCharacterSpine(int _charId, GameObject* _parent);

}  // namespace hemline
