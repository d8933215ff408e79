#pragma once
// Toggle: an on/off switch. A tap flips it; the child named by "checkmark"
// (default "Checkmark") is shown exactly while it is on. Toggles under the same
// ToggleGroup (the nearest one among the toggle's ancestors, or one set with
// SetGroup) are exclusive: turning one on turns the others off, and unless the
// group allows switching off, tapping the one that is on keeps it on.
//
// Toggle properties: "isOn", "interactable", "checkmark". ToggleGroup: "allowSwitchOff".
#include <functional>
#include <string>
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/game_object.h"

namespace hemline {

class ToggleGroup;

class Toggle : public Component, public ClickSource {
 public:
  bool interactable = true;
  std::string checkmarkName = "Checkmark";
  std::vector<std::function<void(bool)>> onValueChanged;

  bool isOn() const { return isOn_; }
  // Sets the state; callbacks run only when it changes and `notify` is set.
  void SetIsOn(bool on, bool notify = true);
  void SetGroup(ToggleGroup* group);
  ToggleGroup* group() const { return group_; }

  void AddClickListener(std::function<void()> listener) override { clickListeners_.push_back(std::move(listener)); }
  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void Awake() override;
  void OnDestroy() override;
  bool IsRaycastTarget() const override { return true; }
  bool ReceivesPointer() const override { return true; }
  void OnPointerClick(PointerEvent& e) override;

 private:
  friend class ToggleGroup;
  void ShowCheckmark();
  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
  bool groupSetByCode_ = false;
  std::vector<std::function<void()>> clickListeners_;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  // The toggle that is on, or null.
  Toggle* ActiveToggle() const;
  const std::vector<Toggle*>& toggles() const { return toggles_; }
  void SetAllTogglesOff(bool notify = true);

  void ReadProperties(PropertyReader& props) override;
  void OnDestroy() override;

 private:
  friend class Toggle;
  void Add(Toggle* t);
  void Remove(Toggle* t);
  void TurnedOn(Toggle* t, bool notify);
  std::vector<Toggle*> toggles_;
};

}  // namespace hemline
