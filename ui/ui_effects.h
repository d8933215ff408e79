#pragma once
// Small behaviours of the UI layer's own objects.
//   TouchEffect      the touch-effect object: plays its particles each time it is
//                    shown and returns itself to the UI manager's pool when they end
//   SpinnerRotation  turns its object steadily (the buffer-loading spinner), in UI time
//   NineSlice        makes the object's Image stretch as a nine-slice frame with
//                    the given borders (the frames and buttons of popups and toasts)
#include "platform/core/game_object.h"
#include "platform/render/geometry.h"

namespace hemline {

class TouchEffect : public Component {
 public:
  void Awake() override;
  void OnEnable() override;

 private:
  bool hooked_ = false;
};

class SpinnerRotation : public Component {
 public:
  float degreesPerSecond = 360;
  // Turns in steps, as a dotted spinner does; 0 turns smoothly.
  int steps = 8;
  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void Update(float dt) override;

 private:
  double angle_ = 0;
};

class NineSlice : public Component {
 public:
  SliceBorder border;
  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void Awake() override;
};

}  // namespace hemline
