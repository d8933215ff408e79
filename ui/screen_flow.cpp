/*
 * Keeps the one shared ScreenFlow pointer, which stays null until SetCurrent installs a flow.
 */
#include "ui/screen_flow.h"

namespace hemline {

namespace {
ScreenFlow*& Slot() {
  static ScreenFlow* current = nullptr;
  return current;
}
}  // namespace

ScreenFlow* ScreenFlow::Current() { return Slot(); }

void ScreenFlow::SetCurrent(ScreenFlow* flow) { Slot() = flow; }

}  // namespace hemline
