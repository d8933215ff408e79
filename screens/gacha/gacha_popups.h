#pragma once
// GachaPercentPopup: the chance of every prize, highest group first.
// GachaDetailPopup: one prize of the draw screen, with whether it can still be drawn.
#include <vector>

#include "platform/ui/recycling_list_view.h"
#include "screens/gacha/gacha_rules.h"
#include "ui/ui_popup.h"

namespace hemline {

class GachaResultItem;
class Image;
class Text;

// One row of the chance table (66 units tall).
class GachaPercentItem : public Component {
 public:
  Text* nameText = nullptr;
  Text* percentText = nullptr;
  Image* gradeImage = nullptr;
  Image* charImage = nullptr;
  void SetItem(const GachaChance& _chance);
  HEMLINE_BINDINGS(GachaPercentItem)
};

class GachaPercentPopup : public UIPopup, public RecyclingListDataSource {
 public:
  static constexpr float kCellHeight = 66;
  RecyclingListView* percentScroller = nullptr;
  GameObject* percentCell = nullptr;
  std::vector<GachaChance> chanceList;

  void Awake() override;
  void Set();
  using UIPopup::Set;
  int GetCellCount(RecyclingListView&) override { return static_cast<int>(chanceList.size()); }
  float GetCellSize(RecyclingListView&, int) override { return kCellHeight; }
  GameObject* GetCell(RecyclingListView& list, int index) override;
  void DoOnClickClose() { Close(); }
  HEMLINE_BINDINGS(GachaPercentPopup)
};

class GachaDetailPopup : public UIPopup {
 public:
  GameObject* blurBgObj = nullptr;
  GameObject* bgObj = nullptr;
  GachaResultItem* resultItem = nullptr;
  Text* stateText = nullptr;
  Text* wearDescText = nullptr;

  void Set(const tables::randomObjectRewardList* _prize);
  using UIPopup::Set;
  void Close() override;
  void DoOnClickClose() { Close(); }
  HEMLINE_BINDINGS(GachaDetailPopup)
};

}  // namespace hemline
