#pragma once
// How the UI layer reaches the screen flow above it (frame/): a move to another
// screen, the back key, blocking the back key under the loading cover, the
// current screen, and single touches. The UI never includes the frame layer;
// the frame layer's StateManager implements this seam and installs itself.
// Without a flow (tools, UI tests) these calls do nothing.
#include <functional>

#include "common/state_id.h"

namespace hemline {

class ScreenFlow {
 public:
  virtual ~ScreenFlow() = default;

  virtual void GotoState(StateID id, bool isStateClear, StateArgs values) = 0;
  // The back key's callbacks (the on-screen back button runs them too).
  virtual void InvokeBackKey() = 0;
  virtual void BlockBack(bool isBlock) = 0;
  virtual StateID GetCurrentStateID() const = 0;
  // A handler for every single touch; returns an id for RemoveTouchBegan.
  virtual int AddTouchBegan(std::function<void()> handler) = 0;
  virtual void RemoveTouchBegan(int id) = 0;

  // Null when no screen flow is running.
  static ScreenFlow* Current();
  static void SetCurrent(ScreenFlow* flow);
};

}  // namespace hemline
