/*
 * Moves a content object inside a viewport by dragging, then lets it coast or spring back.
 * OnBeginDrag either takes the drag or hands it to a parent, OnDrag places the content relative to
 * where the drag began, and LateUpdate measures its speed and applies it after release. Limits are
 * worked out by CalculateOffset from canvas rectangles with y down, then converted to the
 * content's anchored units with y up. Moves go through SetContentPosition, which holds disabled
 * axes still and notifies listeners.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/ui/ui_props.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(ScrollView);

// A critically damped spring. `velocity` is both input and output, so the caller must keep it
// between frames and pass the same one back.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) without calling it: at x = 1 it gives about 0.368. It stays between 0 and
  // 1 for large steps too, so a slow frame does not make the spring blow up.
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((target - current > 0) == (output > target)) {  // never overshoot
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

// Starts at the parent, so the component never finds itself, and returns the nearest active
// handler or null.
Component* ParentDragHandler(const Component& self) {
  for (GameObject* o = self.gameObject()->parent(); o; o = o->parent())
    for (auto& c : o->components())
      if (c->isActiveAndEnabled() && c->ReceivesDrag()) return c.get();
  return nullptr;
}

namespace {
// The pull of an over-stretched edge: resistance grows the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float s = overStretching < 0 ? -1.f : 1.f;
  // In a view of 500, a pull of 100 gives about 49.5 and a pull of 1000 about 262. The result
  // approaches the view size without reaching it.
  return (1 - (1 / ((std::abs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * s;
}
}  // namespace

// Objects are freed only at the end of a frame, so a lookup is kept for the
// frame it was made in and made again in the next (the content may be replaced).
GameObject* ScrollView::content() const {
  const uint64_t frame = engine().frameCount();
  if (!content_ || lookupFrame_ != frame || content_->isDestroyed()) {
    content_ = contentName.find('/') != std::string::npos ? gameObject()->Find(contentName)
                                                          : gameObject()->FindChildObject(contentName);
    // Both names are resolved together, so the two pointers come from the same frame.
    viewport_ = viewportName.empty() ? nullptr : gameObject()->Find(viewportName);
    lookupFrame_ = frame;
  }
  return content_;
}

GameObject* ScrollView::viewport() const {
  if (viewportName.empty()) return gameObject();
  content();  // refreshes both lookups
  return viewport_ ? viewport_ : gameObject();
}

// Local units of the content's anchored position per canvas unit.
Vec2 ScrollView::LocalPerWorld() const {
  GameObject* c = content();
  if (!c || !c->parent()) return {1, 1};
  // The anchored position is measured in the parent's space, so the parent's scale counts: a scale
  // of 2 gives 0.5. A zero scale falls back to 1 to avoid dividing by it.
  Vec2 s = c->parent()->rectTransform().WorldScale();
  return {s.x != 0 ? 1 / s.x : 1, s.y != 0 ? 1 / s.y : 1};
}

// Returns the correction that would bring the content back within its limits after a move by
// `localDelta`, without moving anything. It is zero on an axis that is within limits, disabled or
// unrestricted.
Vec2 ScrollView::CalculateOffset(Vec2 localDelta) const {
  GameObject* c = content();
  if (!c) return {0, 0};
  Rect vr = viewport()->rectTransform().WorldRect();
  Rect cr = c->rectTransform().WorldRect();
  Vec2 k = LocalPerWorld();
  // World (y down) position of the content after the local move (y up).
  cr.x += localDelta.x / k.x;
  cr.y -= localDelta.y / k.y;
  Vec2 offset{0, 0};
  if (horizontal && movementType != MovementType::Unrestricted) {
    // Content smaller than the viewport gets equal limits, which pins it to the left edge, or to
    // the top edge below.
    float maxX = vr.x, minX = std::min(maxX, vr.x + vr.w - cr.w);
    offset.x = (std::clamp(cr.x, minX, maxX) - cr.x) * k.x;
  }
  if (vertical && movementType != MovementType::Unrestricted) {
    // For a viewport at 0 of height 400 and content of height 1000, the top may lie from -600 to
    // 0. At 50 the clamp moves it by -50 on the canvas, which is +50 in anchored units.
    float maxY = vr.y, minY = std::min(maxY, vr.y + vr.h - cr.h);
    offset.y = -(std::clamp(cr.y, minY, maxY) - cr.y) * k.y;
  }
  return offset;
}

// x runs from 0 at the left to 1 at the right, y from 1 at the top to 0 at the bottom. Content
// scrolled down 150 of a possible 600 gives y = 0.75. An axis with nothing to scroll reports its
// start.
Vec2 ScrollView::normalizedPosition() const {
  GameObject* c = content();
  if (!c) return {0, 1};
  Rect vr = viewport()->rectTransform().WorldRect();
  Rect cr = c->rectTransform().WorldRect();
  Vec2 p{0, 1};
  if (cr.w > vr.w) p.x = std::clamp((vr.x - cr.x) / (cr.w - vr.w), 0.f, 1.f);
  if (cr.h > vr.h) p.y = 1 - std::clamp((vr.y - cr.y) / (cr.h - vr.h), 0.f, 1.f);
  return p;
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
  GameObject* c = content();
  if (!c) return;
  Rect vr = viewport()->rectTransform().WorldRect();
  Rect cr = c->rectTransform().WorldRect();
  Vec2 k = LocalPerWorld();
  Vec2 pos = c->rectTransform().anchoredPosition;
  if (horizontal && cr.w > vr.w) {
    float wantX = vr.x - std::clamp(p.x, 0.f, 1.f) * (cr.w - vr.w);
    pos.x += (wantX - cr.x) * k.x;
  }
  if (vertical && cr.h > vr.h) {
    float wantY = vr.y - (1 - std::clamp(p.y, 0.f, 1.f)) * (cr.h - vr.h);
    pos.y -= (wantY - cr.y) * k.y;
  }
  // Stops any coasting, which would otherwise carry the content away from the requested place.
  velocity_ = {0, 0};
  SetContentPosition(pos);
}

// Applies no limits; callers that need them correct the position first.
void ScrollView::SetContentPosition(Vec2 anchoredPosition) {
  GameObject* c = content();
  if (!c) return;
  Vec2& pos = c->rectTransform().anchoredPosition;
  if (!horizontal) anchoredPosition.x = pos.x;
  if (!vertical) anchoredPosition.y = pos.y;
  // No change means no notification, so a listener that sets the same position again does not
  // start a loop.
  if (anchoredPosition.x == pos.x && anchoredPosition.y == pos.y) return;
  pos = anchoredPosition;
  Notify();
}

void ScrollView::Notify() {
  if (onValueChanged.empty()) return;
  Vec2 p = normalizedPosition();
  // Calls a copy, because a listener may add or remove listeners.
  auto copy = onValueChanged;
  for (auto& f : copy)
    if (f) f(p);
}

void ScrollView::OnBeginDrag(PointerEvent& e) {
  GameObject* c = content();
  if (!c) return;
  forward_ = nullptr;
  const float dx = std::abs(e.position.x - e.pressPosition.x), dy = std::abs(e.position.y - e.pressPosition.y);
  // A view with one axis passes on a drag that runs mostly across it. In a vertical list, a move
  // of 30 sideways and 5 down goes to the nearest parent handler. If there is none, this view
  // takes the drag itself.
  if ((horizontal && !vertical && dy > dx) || (vertical && !horizontal && dx > dy)) {
    if ((forward_ = ParentDragHandler(*this))) {
      forward_->OnBeginDrag(e);
      return;
    }
  }
  e.used = true;
  dragging_ = true;
  velocity_ = {0, 0};
  // Starts from the present position, not the press, so the content does not jump by the distance
  // moved before the drag began.
  pointerStart_ = e.position;
  contentStart_ = c->rectTransform().anchoredPosition;
}

void ScrollView::OnDrag(PointerEvent& e) {
  if (forward_) return forward_->OnDrag(e);
  GameObject* c = content();
  if (!dragging_ || !c) return;
  e.used = true;
  Vec2 k = LocalPerWorld();
  // Computed from the start of the drag each time, so limits and rubber resistance applied on
  // earlier moves do not add up.
  Vec2 pos{contentStart_.x + (e.position.x - pointerStart_.x) * k.x,
           contentStart_.y - (e.position.y - pointerStart_.y) * k.y};
  Vec2 current = c->rectTransform().anchoredPosition;
  Vec2 offset = CalculateOffset({pos.x - current.x, pos.y - current.y});
  if (movementType == MovementType::Clamped) {
    pos.x += offset.x;
    pos.y += offset.y;
  } else if (movementType == MovementType::Elastic) {
    Vec2 view = viewport()->rectTransform().LocalSize();
    // Adding the offset returns to the edge, and subtracting the damped pull goes past it again.
    // Dragged 100 beyond the edge in a view of 500, the content shows about 49.5 beyond it.
    if (offset.x != 0) pos.x = pos.x + offset.x - RubberDelta(offset.x, view.x);
    if (offset.y != 0) pos.y = pos.y + offset.y - RubberDelta(offset.y, view.y);
  }
  SetContentPosition(pos);
}

void ScrollView::OnEndDrag(PointerEvent& e) {
  if (forward_) {
    Component* to = forward_;
    forward_ = nullptr;
    return to->OnEndDrag(e);
  }
  // The velocity is left in place, and LateUpdate uses it for coasting.
  dragging_ = false;
}

void ScrollView::OnDisable() {
  dragging_ = false;
  forward_ = nullptr;
  velocity_ = {0, 0};
  // Forgets the last position, so movement while disabled is not taken for drag speed later.
  hasPrev_ = false;
}

void ScrollView::LateUpdate(float) {
  GameObject* c = content();
  if (!c) return;
  // Unscaled time keeps scrolling independent of the game's time scale.
  const float dt = engine().unscaledDeltaTime();
  if (dt <= 0) return;
  Vec2 pos = c->rectTransform().anchoredPosition;
  Vec2 offset = CalculateOffset({0, 0});
  if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
    float* p[2] = {&pos.x, &pos.y};
    float* v[2] = {&velocity_.x, &velocity_.y};
    const float off[2] = {offset.x, offset.y};
    const bool axisOn[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
      if (!axisOn[axis]) {
        *v[axis] = 0;
        continue;
      }
      // Past an edge the spring takes over from inertia; back within the limits, coasting applies
      // again.
      if (movementType == MovementType::Elastic && off[axis] != 0) {
        float target = *p[axis] + off[axis];
        *p[axis] = SmoothDamp(*p[axis], target, *v[axis], elasticity, dt);
        // Land exactly on the edge once close; the spring keeps its velocity until then, or its tail crawls.
        if (std::abs(target - *p[axis]) < 0.01f) {
          *p[axis] = target;
          *v[axis] = 0;
        }
      } else if (inertia) {
        *v[axis] *= std::pow(decelerationRate, dt);
        // decelerationRate is the share of speed left after one second: at 0.25, half remains
        // after 0.5 s. Speeds below 1 unit per second are cut to zero, as the decay alone would
        // not reach it.
        if (std::abs(*v[axis]) < 1) *v[axis] = 0;
        *p[axis] += *v[axis] * dt;
      } else {
        *v[axis] = 0;
      }
    }
    // Checks the position after the move, so coasting cannot show the content past an edge even
    // for one frame.
    if (movementType == MovementType::Clamped) {
      Vec2 now = c->rectTransform().anchoredPosition;
      Vec2 o = CalculateOffset({pos.x - now.x, pos.y - now.y});
      pos.x += o.x;
      pos.y += o.y;
    }
    SetContentPosition(pos);
  }
  if (dragging_ && inertia && hasPrev_) {
    Vec2 now = c->rectTransform().anchoredPosition;
    Vec2 fresh{(now.x - prevPosition_.x) / dt, (now.y - prevPosition_.y) / dt};
    // Blends towards the newest speed to smooth out uneven pointer moves. A 0.02 s frame moves a
    // fifth of the way, and frames of 0.1 s or more take the new speed whole.
    float t = std::min(1.f, dt * 10);
    velocity_ = {velocity_.x + (fresh.x - velocity_.x) * t, velocity_.y + (fresh.y - velocity_.y) * t};
  }
  // Recorded whether or not a drag is on, so the first dragged frame already has a position to
  // compare with.
  prevPosition_ = c->rectTransform().anchoredPosition;
  hasPrev_ = true;
}

void ScrollView::ReadProperties(PropertyReader& props) {
  props.Get("horizontal", horizontal);
  props.Get("vertical", vertical);
  ui_props::GetEnum(props, "movementType", movementType,
                    {{"Unrestricted", MovementType::Unrestricted},
                     {"Elastic", MovementType::Elastic},
                     {"Clamped", MovementType::Clamped}});
  props.Get("elasticity", elasticity);
  props.Get("inertia", inertia);
  props.Get("decelerationRate", decelerationRate);
  props.Get("content", contentName);
  props.Get("viewport", viewportName);
}

// Copies the names but not the objects found through them, so the copy looks up content and
// viewport under its own object. Listeners are not copied either.
void ScrollView::OnInstantiated(const Component& source) {
  const auto& o = static_cast<const ScrollView&>(source);
  horizontal = o.horizontal;
  vertical = o.vertical;
  movementType = o.movementType;
  elasticity = o.elasticity;
  inertia = o.inertia;
  decelerationRate = o.decelerationRate;
  contentName = o.contentName;
  viewportName = o.viewportName;
}

}  // namespace hemline
