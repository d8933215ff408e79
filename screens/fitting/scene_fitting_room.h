#pragma once
// SceneFittingRoom: dresses the leading characters. The character stands on
// the left; on the right the goods of the shop for that character, one tab for
// sets and one per wear type. Tapping a good puts it on or takes it off; what
// the player owns is kept as the outfit, what is only tried on is not.
#include <map>
#include <vector>

#include "frame/scene.h"
#include "frame/screen_entry.h"
#include "platform/core/sequence.h"
#include "platform/ui/recycling_list_view.h"
#include "screens/fitting/fitting_rules.h"

namespace hemline {

class CharSelectUI;
class FittingCharItem;
class Text;

class SceneFittingRoom : public Scene, public IFittingRoomScene, public RecyclingListDataSource {
 public:
  static constexpr float kCellHeight = 308;

  Text* charNameText = nullptr;
  Text* factorText = nullptr;
  Text* mileageText = nullptr;
  Text* wearNameText = nullptr;
  Text* wearDescText = nullptr;
  Text* scriptText = nullptr;
  GameObject* scriptObj = nullptr;
  std::vector<GameObject*> touchGroupObj;  // per character (index = id - 1): its touch zones
  std::vector<GameObject*> tabObjArray;    // 7 highlights
  std::vector<GameObject*> reddotObjs;     // 7 red dots
  RecyclingListView* wearScroller = nullptr;
  GameObject* wearCell = nullptr;
  FittingCharItem* charItem = nullptr;
  CharSelectUI* charSelect = nullptr;  // its delegate is SelectChar
  RectTransform* notchTrans = nullptr;
  std::vector<const tables::shopContentsList*> allShopContentsDataList;
  FittingCatalogue dicCharShopData;
  std::vector<const tables::shopContentsList*> wearDataList;
  int selectCharId = 0;
  int tabIdx = 0;
  int prevSelectCharId = 0;
  int prevTabId = 0;
  int moveWearId = 0;
  std::vector<int> tempSelectWearIdList;
  int equipWearId = 0;
  float speechTime = 0;

  void Awake() override;
  void Update(float dt) override;
  void Init(int _charId, int _tabId, int _wearId) override;
  void SelectChar(int _charId);
  void SetFitting(int _charId, int _tabId);
  void Jump(int _charId, int _tabId, int _wearId);
  void DoOnClickTabMenu(int _tabNum);
  void DoOnClickGacha();
  void Equip(int _shopId);
  bool IsEquipWear(int _wearId) const;
  void UpdateUI();
  void UpdateTabReddot(int _tabId);
  void UpdateAllTabReddot();
  // A touch on a body zone: the highest line the character's charm unlocks.
  void TouchBody(int _part);

  // The goods list.
  int GetCellCount(RecyclingListView&) override { return static_cast<int>(wearDataList.size()); }
  float GetCellSize(RecyclingListView&, int) override { return kCellHeight; }
  GameObject* GetCell(RecyclingListView& list, int index) override;

  void DoOnClickTab0() { DoOnClickTabMenu(0); }
  void DoOnClickTab1() { DoOnClickTabMenu(1); }
  void DoOnClickTab2() { DoOnClickTabMenu(2); }
  void DoOnClickTab3() { DoOnClickTabMenu(3); }
  void DoOnClickTab4() { DoOnClickTabMenu(4); }
  void DoOnClickTab5() { DoOnClickTabMenu(5); }
  void DoOnClickTab6() { DoOnClickTabMenu(6); }
  void DoOnClickTouchHead() { TouchBody(1); }
  void DoOnClickTouchBody() { TouchBody(2); }
  void DoOnClickTouchLegs() { TouchBody(3); }
  HEMLINE_BINDINGS(SceneFittingRoom)

 private:
  void ShowSelected(int wearId, const tables::shopContentsList* row);
  void ClearSelected();
  void WearSpeech(int wearId);
  void Speech(const std::string& text, const std::string& voice);
  Sequence IESpeech(std::string text, std::string voice);
  bool isGachaMove_ = false;
};

}  // namespace hemline
