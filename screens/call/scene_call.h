#pragma once
// SceneCall: the call list. A tab per leading character and a cell per call:
// locked behind its mission, then to buy or to take for free, owned, read.
#include <memory>
#include <string>
#include <vector>

#include "frame/scene.h"
#include "frame/screen_entry.h"
#include "platform/ui/recycling_list_view.h"

namespace hemline::tables {
class characterPhoneCallList;
}

namespace hemline {

class DataManager;
class Image;
class Text;
class Toggle;

class SceneCallItem : public Component {
 public:
  std::string callIconSprite[3] = {"Images/UI/1_Main/6_Call/Call_icon_phone", "Images/UI/1_Main/6_Call/Call_icon_video",
                                   "Images/UI/1_Main/6_Call/Call_icon_locked"};
  Image* callIconImage = nullptr;
  Text* nameText = nullptr;
  Text* stateText = nullptr;
  Image* priceImage = nullptr;
  Text* priceText = nullptr;
  GameObject* priceObj = nullptr;
  GameObject* reddotObj = nullptr;
  GameObject* receiveObj = nullptr;
  const tables::characterPhoneCallList* data = nullptr;
  int step = 0;

  // The state of a call: its mission done, plus owned, plus read (0 locked .. 3 read).
  static int StepOf(const DataManager& _dm, const tables::characterPhoneCallList& _call);
  void SetItem(const tables::characterPhoneCallList& _call);
  void Refresh() {
    if (data) SetItem(*data);
  }
  void DoOnClick();
  void DoOnClickBuy();
  void DoOnClickReceive();
  void OnDestroy() override { *alive_ = false; }

  HEMLINE_BINDINGS(SceneCallItem)

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for the purchase popup's callbacks
};

class SceneCall : public Scene, public ICallScene, public RecyclingListDataSource {
 public:
  static constexpr float kCellSize = 120;

  std::vector<Toggle*> toggles;  // index = character id - 1
  RecyclingListView* scroller = nullptr;
  GameObject* callItem = nullptr;
  std::vector<GameObject*> reddotObjs;
  RectTransform* notchTrans = nullptr;
  GameObject* emptyObj = nullptr;  // shown when the character has no calls
  int idx = 0;
  std::vector<const tables::characterPhoneCallList*> callDataList;

  void Init() override {}
  void Init(int _charId) override;
  void DoOnClickCharIcon(int _id);

  int GetCellCount(RecyclingListView&) override { return static_cast<int>(callDataList.size()); }
  float GetCellSize(RecyclingListView&, int) override { return kCellSize; }
  GameObject* GetCell(RecyclingListView& list, int index) override;

  // The calls of a character in list order: by sortNumber, table order among equals.
  static std::vector<const tables::characterPhoneCallList*> CallsOf(int _charId);

  HEMLINE_BINDINGS(SceneCall)
};

}  // namespace hemline
