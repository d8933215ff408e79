/*
 * Turns input events into the state that one frame reads. BeginFrame retires whatever lasts a
 * single frame, then Apply folds in events one at a time, so BeginFrame has to run first or it
 * would wipe the new key edges. Held keys and unfinished touches carry over from frame to frame.
 */
#include "platform/core/input.h"

#include <algorithm>

namespace hemline {

namespace {
bool Contains(const std::vector<int>& v, int k) { return std::find(v.begin(), v.end(), k) != v.end(); }
}  // namespace

bool Input::GetKeyDown(int key) const { return Contains(keysDown_, key); }
bool Input::GetKeyUp(int key) const { return Contains(keysUp_, key); }
bool Input::GetKey(int key) const { return Contains(keysHeld_, key); }

void Input::BeginFrame() {
  keysDown_.clear();
  keysUp_.clear();
  // Finished touches are dropped here and not in Apply, so readers get one frame in which to see
  // Ended or Canceled.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void Input::Apply(const InputEvent& e) {
  auto touch =
      std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.pointerId; });
  switch (e.type) {
    case InputEvent::Type::PointerDown:
      // A second down for a known finger restarts its entry, which keeps one touch per fingerId.
      if (touch == touches_.end()) touches_.push_back({e.pointerId, e.position, {}, TouchPhase::Began});
      else *touch = {e.pointerId, e.position, {}, TouchPhase::Began};
      if (e.pointerId == 0) held_ = true;
      pointer_ = e.position;
      break;
    case InputEvent::Type::PointerMove:
      if (touch != touches_.end()) {
        touch->deltaPosition = {e.position.x - touch->position.x, e.position.y - touch->position.y};
        touch->position = e.position;
        // A touch that began in this frame stays Began even if it also moves.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
      }
      pointer_ = e.position;
      break;
    case InputEvent::Type::PointerUp:
    case InputEvent::Type::PointerCancel:
      if (touch != touches_.end()) {
        touch->position = e.position;
        touch->phase = e.type == InputEvent::Type::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
      }
      if (e.pointerId == 0) held_ = false;
      pointer_ = e.position;
      break;
    case InputEvent::Type::KeyDown:
      // Key repeat adds no new edge: the key has to leave keysHeld_ through KeyUp first.
      if (!Contains(keysHeld_, e.key)) {
        keysHeld_.push_back(e.key);
        keysDown_.push_back(e.key);
      }
      break;
    case InputEvent::Type::KeyUp:
      std::erase(keysHeld_, e.key);
      keysUp_.push_back(e.key);
      break;
    default: break;
  }
}

}  // namespace hemline
