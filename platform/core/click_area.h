#pragma once
// ClickArea: the smallest clickable component, a raycast target that calls its
// listeners on a click. Layouts use it where no drawn button is needed (tests,
// invisible hit zones); the toolkit's Button is the drawn one.
#include <functional>
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/game_object.h"

namespace hemline {

class ClickArea : public Component, public ClickSource {
 public:
  bool interactable = true;

  void AddClickListener(std::function<void()> listener) override { listeners_.push_back(std::move(listener)); }
  void ReadProperties(PropertyReader& props) override;
  bool IsRaycastTarget() const override { return true; }
  bool ReceivesPointer() const override { return true; }
  void OnPointerClick(PointerEvent& e) override;
  int clickCount() const { return clicks_; }

 private:
  std::vector<std::function<void()>> listeners_;
  int clicks_ = 0;
};

}  // namespace hemline
