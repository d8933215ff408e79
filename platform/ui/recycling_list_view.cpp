/*
 * Shows a long list with few objects by keeping cells only for rows near the viewport.
 * LayoutContent asks the source for all row sizes and caches their starts; Refresh turns the
 * scroll offset into a range of rows, recycles cells outside it and requests the missing ones.
 * Scroll notifications, LateUpdate and the public setters all end in Refresh, which returns early
 * when the range is unchanged. `dirty_` marks the cached layout as stale, and the next Refresh
 * rebuilds it first.
 */
#include "platform/ui/recycling_list_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/scroll_view.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(RecyclingListView);

ScrollView* RecyclingListView::scroll() const { return gameObject()->GetComponent<ScrollView>(); }

bool RecyclingListView::isVertical() const {
  ScrollView* s = scroll();
  return !s || s->vertical || !s->horizontal;
}

float RecyclingListView::ViewLength() const {
  ScrollView* s = scroll();
  GameObject* vp = s ? s->viewport() : gameObject();
  Vec2 size = vp->rectTransform().LocalSize();
  return isVertical() ? size.y : size.x;
}

// The list keeps a plain pointer and does not own the source. Null gives a list of zero rows.
void RecyclingListView::SetDataSource(RecyclingListDataSource* source) {
  source_ = source;
  ReloadData();
}

void RecyclingListView::ReadProperties(PropertyReader& props) {
  props.Get("spacing", spacing);
  props.Get("paddingStart", paddingStart);
  props.Get("paddingEnd", paddingEnd);
  props.Get("margin", margin);
}

void RecyclingListView::Start() {
  if (ScrollView* s = scroll()) {
    // The listener stays in the scroll view's list, so it holds a weak reference instead of `this`
    // and does nothing once OnDestroy has run.
    self_ = std::make_shared<RecyclingListView*>(this);
    std::weak_ptr<RecyclingListView*> weak = self_;
    s->onValueChanged.push_back([weak](Vec2) {
      if (auto p = weak.lock(); p && *p) (*p)->Refresh(false);
    });
  }
  Refresh(true);
}

void RecyclingListView::OnDestroy() {
  if (self_) *self_ = nullptr;
  self_.reset();
  source_ = nullptr;
}

float RecyclingListView::CellStart(int index) const {
  if (index < 0 || index >= static_cast<int>(starts_.size())) return 0;
  return starts_[index];
}

float RecyclingListView::scrollOffset() const {
  ScrollView* s = scroll();
  GameObject* content = s ? s->content() : nullptr;
  if (!content) return 0;
  Vec2 p = content->rectTransform().anchoredPosition;
  // Scrolling down moves the content up, which is positive y, while scrolling right moves it left:
  // x = -300 is an offset of 300.
  return isVertical() ? p.y : -p.x;
}

void RecyclingListView::SetScrollOffset(float offset) {
  ScrollView* s = scroll();
  GameObject* content = s ? s->content() : nullptr;
  if (!content) return;
  // A length of 1000 in a view of 400 allows 0 to 600; a list shorter than the view stays at 0.
  offset = std::clamp(offset, 0.f, std::max(0.f, length_ - ViewLength()));
  Vec2 p = content->rectTransform().anchoredPosition;
  if (isVertical()) p.y = offset;
  else p.x = -offset;
  s->StopMovement();
  s->SetContentPosition(p);  // notifies us through the scroll listener
  // Needed as well, because no notification comes when the position is unchanged or before Start
  // has added the listener.
  Refresh(false);
}

void RecyclingListView::ScrollToIndex(int index, float align, float duration) {
  // The target depends on row starts and sizes, so a stale layout is rebuilt first.
  if (dirty_) LayoutContent();
  if (starts_.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(starts_.size()) - 1);
  // Align shares out the space the row leaves free. A row at 1000 of size 100, in a view of 500
  // with align 0.5, gives 1000 - 0.5 * 400 = 800, which centres it.
  float target = starts_[index] - align * (ViewLength() - sizes_[index]);
  target = std::clamp(target, 0.f, std::max(0.f, length_ - ViewLength()));
  if (duration <= 0) {
    // Equal times mean no animation, so a jump also cancels one in progress.
    tweenDuration_ = tweenTime_ = 0;
    SetScrollOffset(target);
    return;
  }
  tweenFrom_ = scrollOffset();
  tweenTo_ = target;
  tweenTime_ = 0;
  tweenDuration_ = duration;
}

void RecyclingListView::LayoutContent() {
  dirty_ = false;
  int n = source_ ? std::max(0, source_->GetCellCount(*this)) : 0;
  starts_.resize(n);
  sizes_.resize(n);
  // Spacing goes between rows only. With padding 10 at both ends, spacing 5 and two rows of 50,
  // the starts are 10 and 65 and the length is 125.
  float at = paddingStart;
  for (int i = 0; i < n; ++i) {
    sizes_[i] = std::max(0.f, source_->GetCellSize(*this, i));
    starts_[i] = at;
    at += sizes_[i] + (i + 1 < n ? spacing : 0);
  }
  length_ = at + paddingEnd;
  ScrollView* s = scroll();
  GameObject* content = s ? s->content() : nullptr;
  if (!content) return;
  // The content starts at the leading edge and spans the list's length.
  auto& rt = content->rectTransform();
  if (isVertical()) {
    // With both anchors on the top edge, sizeDelta.y is the height itself, and the top pivot makes
    // the content grow downwards.
    rt.anchorMin = {rt.anchorMin.x, 1};
    rt.anchorMax = {rt.anchorMax.x, 1};
    rt.pivot = {rt.pivot.x, 1};
    rt.sizeDelta = {rt.sizeDelta.x, length_};
    // Written directly, so no listener is notified and Refresh is not entered again from here.
    rt.anchoredPosition.y = std::clamp(rt.anchoredPosition.y, 0.f, std::max(0.f, length_ - ViewLength()));
  } else {
    rt.anchorMin = {0, rt.anchorMin.y};
    rt.anchorMax = {0, rt.anchorMax.y};
    rt.pivot = {0, rt.pivot.y};
    rt.sizeDelta = {length_, rt.sizeDelta.y};
    rt.anchoredPosition.x = -std::clamp(-rt.anchoredPosition.x, 0.f, std::max(0.f, length_ - ViewLength()));
  }
}

void RecyclingListView::ReloadData() {
  // Loops over a copy, since HideCell erases from active_.
  for (auto& [index, cell] : std::map<int, GameObject*>(active_)) HideCell(index);
  dirty_ = true;
  // An inactive list stays dirty, and the layout waits for its next Refresh.
  if (gameObject() && gameObject()->activeInHierarchy()) Refresh(true);
}

void RecyclingListView::RefreshActiveCells() {
  for (auto& [index, cell] : std::map<int, GameObject*>(active_)) HideCell(index);
  // Must be forced: the range has not changed, so an unforced call would return with the cells
  // still hidden.
  Refresh(true);
}

GameObject* RecyclingListView::DequeueCell(const GameObject& templ) {
  ScrollView* s = scroll();
  GameObject* content = s ? s->content() : nullptr;
  return pool_.Dequeue(templ, content ? content : gameObject());
}

GameObject* RecyclingListView::CellAt(int index) const {
  auto it = active_.find(index);
  return it == active_.end() ? nullptr : it->second;
}

// Sets only the scroll axis; anchors, position and size across it stay as the cell has them.
// Vertical positions are negative because y runs up from the content's top.
void RecyclingListView::PlaceCell(GameObject* cell, int index) {
  auto& rt = cell->rectTransform();
  if (isVertical()) {
    rt.anchorMin.y = rt.anchorMax.y = 1;
    rt.pivot.y = 1;
    rt.anchoredPosition.y = -starts_[index];
    rt.sizeDelta.y = sizes_[index];
  } else {
    rt.anchorMin.x = rt.anchorMax.x = 0;
    rt.pivot.x = 0;
    rt.anchoredPosition.x = starts_[index];
    rt.sizeDelta.x = sizes_[index];
  }
}

void RecyclingListView::HideCell(int index) {
  auto it = active_.find(index);
  if (it == active_.end()) return;
  GameObject* cell = it->second;
  // Removed from the map before the source is told, so a call back into the list no longer finds
  // this cell.
  active_.erase(it);
  if (source_) source_->CellHidden(*this, cell, index);
  pool_.Recycle(cell);
}

// Rows of 100 without gaps, at offset 250 in a view of 300 with margin 100, give bounds 150 and
// 650, so rows 1 to 6 are kept.
void RecyclingListView::Refresh(bool force) {
  if (dirty_) {
    LayoutContent();
    force = true;
  }
  const int n = static_cast<int>(starts_.size());
  int first = 0, last = -1;
  if (n > 0 && source_) {
    float lo = scrollOffset() - margin, hi = scrollOffset() + ViewLength() + margin;
    // The first row whose end passes `lo`, then every row that starts before `hi`.
    auto it = std::upper_bound(starts_.begin(), starts_.end(), lo);
    first = std::max(0, static_cast<int>(it - starts_.begin()) - 1);
    // The row found may end before the bound when the bound falls in the spacing after it; the
    // next row is then the first.
    if (starts_[first] + sizes_[first] < lo && first + 1 < n) ++first;
    last = first;
    while (last + 1 < n && starts_[last + 1] < hi) ++last;
  }
  if (!force && first == first_ && last == last_) return;
  // Hiding comes before requesting, so cells that just left can be reused for the rows coming in.
  for (auto& [index, cell] : std::map<int, GameObject*>(active_))
    if (index < first || index > last || cell->isDestroyed()) HideCell(index);
  first_ = first;
  last_ = last;
  for (int i = first; i <= last; ++i) {
    // Rows still shown keep their cell, and the source is not asked for them again.
    if (active_.count(i)) continue;
    GameObject* cell = source_->GetCell(*this, i);
    // A null cell leaves the row empty; it is requested again when a later pass gets beyond the
    // early return.
    if (!cell) continue;
    PlaceCell(cell, i);
    active_[i] = cell;
  }
}

void RecyclingListView::LateUpdate(float) {
  if (tweenTime_ < tweenDuration_) {
    // Capped at the duration, so the last step has t = 1 and lands on the target.
    tweenTime_ = std::min(tweenDuration_, tweenTime_ + engine().unscaledDeltaTime());
    float t = tweenTime_ / tweenDuration_;
    t = t * t * (3 - 2 * t);  // ease in and out
    SetScrollOffset(tweenFrom_ + (tweenTo_ - tweenFrom_) * t);
  }
  // Catches moves made behind the scroll view's back (a screen setting the content directly).
  Refresh(dirty_);
}

}  // namespace hemline
