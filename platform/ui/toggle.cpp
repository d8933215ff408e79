/*
 * Implements on/off switches and the groups that make them exclusive. A change of state updates
 * the checkmark, has the group turn its other members off, and then runs the toggle's own
 * listeners. Toggle and group hold plain pointers to each other, so whichever is destroyed first
 * clears the link on the other side.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

#include "platform/core/component_registry.h"
#include "platform/core/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(Toggle);
HEMLINE_REGISTER_COMPONENT(ToggleGroup);

void Toggle::ReadProperties(PropertyReader& props) {
  props.Get("isOn", isOn_);
  props.Get("interactable", interactable);
  props.Get("checkmark", checkmarkName);
}

void Toggle::OnInstantiated(const Component& source) {
  const auto& o = static_cast<const Toggle&>(source);
  isOn_ = o.isOn_;
  interactable = o.interactable;
  checkmarkName = o.checkmarkName;
}

void Toggle::Awake() {
  // The search starts at the parent, so a group on the toggle's own object is not found.
  // groupSetByCode_ also respects SetGroup(nullptr) called before Awake(): the toggle stays
  // ungrouped.
  if (!group_ && !groupSetByCode_ && gameObject()->parent())
    if (auto* g = gameObject()->parent()->GetComponentInParent<ToggleGroup>()) {
      group_ = g;
      g->Add(this);
      // Silent, since this only settles the starting state. If two members start on, the one that
      // wakes later stays on.
      if (isOn_) g->TurnedOn(this, false);
    }
  ShowCheckmark();
}

void Toggle::OnDestroy() {
  if (group_) group_->Remove(this);
  group_ = nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
  groupSetByCode_ = true;
  if (group_ == group) return;
  if (group_) group_->Remove(this);
  group_ = group;
  if (group_) {
    group_->Add(this);
    if (isOn_) group_->TurnedOn(this, true);
  }
}

void Toggle::ShowCheckmark() {
  if (checkmarkName.empty()) return;
  if (GameObject* mark = gameObject()->Find(checkmarkName)) mark->SetActive(isOn_);
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowCheckmark();
  // The others go off first: with A on, turning B on tells A's listeners "off" before B's hear
  // "on". The calls do not loop, because turning off never calls TurnedOn().
  if (on && group_) group_->TurnedOn(this, notify);
  if (notify) {
    auto copy = onValueChanged;
    for (auto& f : copy)
      if (f) f(on);
  }
}

void Toggle::OnPointerClick(PointerEvent& e) {
  if (!interactable || !GroupsAllowInteraction(gameObject())) return;
  e.used = true;
  if (isOn_ && group_ && !group_->allowSwitchOff) {
    // Click listeners still hear the tap, though the state and onValueChanged stay untouched.
    RunCallbacks(clickListeners_);
    return;  // the chosen tab stays chosen
  }
  SetIsOn(!isOn_);
  RunCallbacks(clickListeners_);
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : toggles_)
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // Works on a copy of the list, since a listener may move toggles in or out of the group
  // meanwhile.
  for (Toggle* t : std::vector<Toggle*>(toggles_)) t->SetIsOn(false, notify);
}

void ToggleGroup::ReadProperties(PropertyReader& props) { props.Get("allowSwitchOff", allowSwitchOff); }

void ToggleGroup::OnDestroy() {
  // Without this, a toggle outliving its group would call Remove() on a destroyed object.
  for (Toggle* t : toggles_) t->group_ = nullptr;
  toggles_.clear();
}

void ToggleGroup::Add(Toggle* t) {
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Remove(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::TurnedOn(Toggle* on, bool notify) {
  for (Toggle* t : std::vector<Toggle*>(toggles_))
    if (t != on && t->isOn()) t->SetIsOn(false, notify);
}

}  // namespace hemline
