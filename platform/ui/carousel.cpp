/*
 * Shows pages around a continuous position measured in pages, moved by a drag or eased towards a
 * target. When looping, slots are integers that may run past either end, and DataIndex folds them
 * onto page indices, so the last page leads to the first without a jump. Drags change position_,
 * while SetIndex and MoveBy change target_, and LateUpdate closes the gap between the two. Layout
 * then recycles, fetches and places the views; ReloadData leaves it out until Start has run.
 */
#include "platform/ui/carousel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/ui/scroll_view.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(Carousel);

void Carousel::ReadProperties(PropertyReader& props) {
  props.Get("pageWidth", pageWidth);
  props.Get("spacing", spacing);
  props.Get("loop", loop);
  props.Get("sidePages", sidePages);
  props.Get("snapTime", snapTime);
  props.Get("flickSpeed", flickSpeed);
}

// Distance between the centres of neighbouring pages. It is at least 1 because OnDrag divides by
// it.
float Carousel::Stride() const {
  float w = pageWidth > 0 ? pageWidth : rectTransform().LocalSize().x;
  return std::max(1.f, w + spacing);
}

int Carousel::DataIndex(int slot) const {
  if (count_ <= 0) return -1;
  // A single page does not loop: it would show copies of itself on both sides.
  if (!loop || count_ == 1) return slot >= 0 && slot < count_ ? slot : -1;
  // The remainder keeps the sign of the slot, so negatives are lifted: with 5 pages, slot -1 gives
  // -1, then 4.
  return ((slot % count_) + count_) % count_;
}

void Carousel::SetDataSource(CarouselDataSource* source) {
  source_ = source;
  ReloadData();
}

void Carousel::ReloadData() {
  // All views go back first, because an index may now stand for other data and must be asked for
  // again.
  for (auto& [slot, view] : slots_) pool_.Recycle(view);
  slots_.clear();
  count_ = source_ ? std::max(0, source_->GetPageCount(*this)) : 0;
  index_ = count_ > 0 ? std::clamp(index_, 0, count_ - 1) : 0;
  position_ = target_ = static_cast<float>(index_);
  velocity_ = 0;
  if (started_) Layout();
}

void Carousel::Start() {
  started_ = true;
  Layout();
}

GameObject* Carousel::DequeueCell(const GameObject& templ) { return pool_.Dequeue(templ, gameObject()); }

GameObject* Carousel::PageInSlot(int slot) const {
  auto it = slots_.find(slot);
  return it == slots_.end() ? nullptr : it->second;
}

void Carousel::SetTarget(int slot) {
  if (!loop || count_ == 1) slot = std::clamp(slot, 0, std::max(0, count_ - 1));
  target_ = static_cast<float>(slot);
  int index = DataIndex(slot);
  if (index >= 0 && index != index_) {
    index_ = index;
    // Runs over a copy, so a callback may change the list.
    auto copy = onIndexChanged;
    for (auto& f : copy)
      if (f) f(index_);
  }
}

void Carousel::SetIndex(int index, bool animated) {
  if (count_ <= 0) return;
  index = std::clamp(index, 0, count_ - 1);
  int base = static_cast<int>(std::lround(target_));
  int delta = index - DataIndex(base);
  if (loop && count_ > 1) {
    // The short way round: 0 -> last is one step back, not count - 1 steps forward.
    if (delta > count_ / 2) delta -= count_;
    // With 5 pages, going from 4 to 0 gives -4, which is below -2 and becomes one step forward.
    if (delta < -count_ / 2) delta += count_;
  }
  SetTarget(base + delta);
  if (!animated) {
    position_ = target_;
    velocity_ = 0;
  }
  Layout();
}

void Carousel::MoveBy(int pages, bool animated) {
  if (count_ <= 0) return;
  // Counts from the target, not the position, so two quick calls during an animation move two
  // pages.
  SetTarget(static_cast<int>(std::lround(target_)) + pages);
  if (!animated) {
    position_ = target_;
    velocity_ = 0;
  }
  Layout();
}

void Carousel::OnBeginDrag(PointerEvent& e) {
  forward_ = nullptr;
  // A mostly vertical drag goes to a parent handler. If there is none, the carousel takes the drag
  // itself.
  if (std::abs(e.position.y - e.pressPosition.y) > std::abs(e.position.x - e.pressPosition.x))
    if ((forward_ = ParentDragHandler(*this))) return forward_->OnBeginDrag(e);
  if (count_ <= 0) return;
  e.used = true;
  dragging_ = true;
  dragStartPosition_ = lastDragPosition_ = position_;
  pointerStartX_ = e.position.x;
  dragVelocity_ = 0;
  velocity_ = 0;
}

void Carousel::OnDrag(PointerEvent& e) {
  if (forward_) return forward_->OnDrag(e);
  if (!dragging_) return;
  e.used = true;
  // Moving left raises the position: 150 units left at a stride of 300 adds half a page.
  float p = dragStartPosition_ - (e.position.x - pointerStartX_) / Stride();
  if ((!loop || count_ == 1) && count_ > 0) {
    // Past either end the pages follow the finger at a third of its speed.
    float maxP = static_cast<float>(count_ - 1);
    if (p < 0) p /= 3;
    if (p > maxP) p = maxP + (p - maxP) / 3;
  }
  position_ = p;
  Layout();
}

void Carousel::OnEndDrag(PointerEvent& e) {
  if (forward_) {
    Component* to = forward_;
    forward_ = nullptr;
    return to->OnEndDrag(e);
  }
  if (!dragging_) return;
  dragging_ = false;
  int start = static_cast<int>(std::lround(dragStartPosition_));
  int slot = static_cast<int>(std::lround(position_));
  float speed = dragVelocity_ * Stride();  // units per second, positive = towards later pages
  // Speed counts only if the drag ended nearest its starting page, so a long drag does not gain an
  // extra page. With flickSpeed 500, a release at 2.2 and 600 units per second goes from page 2 to
  // 3.
  if (slot == start && std::abs(speed) >= flickSpeed) slot += speed > 0 ? 1 : -1;
  SetTarget(slot);
  velocity_ = 0;
}

void Carousel::Recenter() {
  // Keep slot numbers small on long spins: shift everything by whole turns.
  if (!loop || count_ <= 1 || dragging_ || position_ != target_) return;
  // With 5 pages, target 5 is one turn: position and target become 0, and slot 4 becomes -1, which
  // is still page 4. Everything shifts alike, so nothing moves on screen.
  int turns = static_cast<int>(std::floor(target_ / static_cast<float>(count_)));
  if (turns == 0) return;
  int shift = turns * count_;
  std::map<int, GameObject*> moved;
  for (auto& [slot, view] : slots_) moved[slot - shift] = view;
  slots_.swap(moved);
  position_ -= static_cast<float>(shift);
  target_ -= static_cast<float>(shift);
}

void Carousel::Layout() {
  if (!source_ || count_ <= 0) return;
  int centre = static_cast<int>(std::floor(position_));
  // Position 2.4 with one side page keeps slots 1 to 4: the two pages in view and one beyond each.
  int lo = centre - sidePages, hi = centre + 1 + sidePages;
  // Recycling comes before fetching, so views that just left can serve the slots coming in.
  for (auto it = slots_.begin(); it != slots_.end();) {
    if (it->first < lo || it->first > hi || DataIndex(it->first) < 0 || it->second->isDestroyed()) {
      pool_.Recycle(it->second);
      it = slots_.erase(it);
    } else {
      ++it;
    }
  }
  const float stride = Stride();
  for (int slot = lo; slot <= hi; ++slot) {
    int index = DataIndex(slot);
    if (index < 0) continue;
    GameObject*& view = slots_[slot];
    if (!view) view = source_->GetPage(*this, index);
    if (!view) {
      // Without an entry, the next Layout asks the source for this page again.
      slots_.erase(slot);
      continue;
    }
    auto& rt = view->rectTransform();
    rt.anchorMin.x = rt.anchorMax.x = 0.5f;
    rt.pivot.x = 0.5f;
    rt.anchoredPosition.x = (static_cast<float>(slot) - position_) * stride;
  }
}

void Carousel::LateUpdate(float) {
  // Unscaled time keeps the pages moving when game time is slowed or stopped.
  const float dt = engine().unscaledDeltaTime();
  if (dt <= 0) return;
  if (dragging_) {
    float fresh = (position_ - lastDragPosition_) / dt;
    // Evens out jumpy frames: at 0.02 s the speed moves a fifth of the way to the fresh value. The
    // cap stops long frames from overshooting.
    dragVelocity_ += (fresh - dragVelocity_) * std::min(1.f, dt * 10);
    lastDragPosition_ = position_;
    return;
  }
  if (position_ != target_) {
    position_ = SmoothDamp(position_, target_, velocity_, snapTime, dt);
    // Ends on the exact target, because isMoving and Recenter compare the two for equality.
    if (std::abs(position_ - target_) < 0.001f) {
      position_ = target_;
      velocity_ = 0;
    }
    Recenter();
    Layout();
  }
}

}  // namespace hemline
