#pragma once
// RecyclingListView: a long list that only keeps the cells in view (plus a
// margin) and reuses them as rows scroll past. It sits on an object with a
// ScrollView and lays the cells out in the scroll view's content along its
// axis (vertical unless the scroll view is horizontal only).
//
// The data source is asked for the row count, each row's size and each row's
// cell; a source usually answers GetCell with list.DequeueCell(*itemTemplate)
// and fills the cell for that row.
//
// Properties: "spacing", "paddingStart", "paddingEnd", "margin" (extra units
// kept alive beyond each edge of the viewport).
#include <map>
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/cell_pool.h"

namespace hemline {

class RecyclingListView;
class ScrollView;

class RecyclingListDataSource {
 public:
  virtual ~RecyclingListDataSource() = default;
  virtual int GetCellCount(RecyclingListView& list) = 0;
  virtual float GetCellSize(RecyclingListView& list, int index) = 0;
  virtual GameObject* GetCell(RecyclingListView& list, int index) = 0;
  // A cell is about to leave the view and go back to the pool.
  virtual void CellHidden(RecyclingListView& /*list*/, GameObject* /*cell*/, int /*index*/) {}
};

class RecyclingListView : public Component {
 public:
  float spacing = 0;
  float paddingStart = 0, paddingEnd = 0;
  float margin = 100;

  void SetDataSource(RecyclingListDataSource* source);
  RecyclingListDataSource* dataSource() const { return source_; }
  // Asks the source again for count and sizes and rebuilds the visible cells,
  // keeping the scroll offset (clamped to the new length).
  void ReloadData();
  // Re-asks the source for every visible cell (row contents changed, sizes did not).
  void RefreshActiveCells();

  // A pooled cell made from `templ`, or a new copy in the content.
  GameObject* DequeueCell(const GameObject& templ);

  // Scrolls so that row `index` starts at the viewport's leading edge (0) or
  // at `align` (0..1) of the viewport; `duration` > 0 animates on unscaled time.
  void ScrollToIndex(int index, float align = 0, float duration = 0);
  bool isScrollAnimating() const { return tweenTime_ < tweenDuration_; }

  // Distance scrolled from the list's start, in content units.
  float scrollOffset() const;
  void SetScrollOffset(float offset);
  float contentLength() const { return length_; }
  float CellStart(int index) const;

  GameObject* CellAt(int index) const;
  int firstVisibleIndex() const { return first_; }
  int lastVisibleIndex() const { return last_; }
  int activeCellCount() const { return static_cast<int>(active_.size()); }
  int createdCellCount() const { return pool_.createdCount(); }
  int pooledCellCount() const { return pool_.pooledCount(); }
  bool isVertical() const;

  void ReadProperties(PropertyReader& props) override;
  void Start() override;
  void LateUpdate(float dt) override;
  void OnDestroy() override;

 private:
  ScrollView* scroll() const;
  float ViewLength() const;
  void LayoutContent();
  void Refresh(bool force);
  void PlaceCell(GameObject* cell, int index);
  void HideCell(int index);

  RecyclingListDataSource* source_ = nullptr;
  CellPool pool_;
  std::vector<float> starts_;  // start of each row along the axis
  std::vector<float> sizes_;
  float length_ = 0;
  std::map<int, GameObject*> active_;
  int first_ = 0, last_ = -1;
  bool dirty_ = true;
  float tweenFrom_ = 0, tweenTo_ = 0, tweenTime_ = 0, tweenDuration_ = 0;
  std::shared_ptr<RecyclingListView*> self_;  // the scroll listener's way back; cleared on destroy
};

}  // namespace hemline
