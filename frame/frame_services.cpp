/*
 * Holds the one FrameServices object in use and supplies the preference-backed defaults. Current()
 * creates a plain default object on first need, while SetCurrent() takes ownership and destroys
 * the previous object, so references obtained earlier must not be kept.
 */
#include "frame/frame_services.h"

#include "common/common.h"

namespace hemline {

namespace {
std::unique_ptr<FrameServices>& Slot() {
  static std::unique_ptr<FrameServices> current;
  return current;
}
}  // namespace

FrameServices& FrameServices::Current() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<FrameServices>();
  return *slot;
}

// Passing null makes the next Current() build the default again.
void FrameServices::SetCurrent(std::unique_ptr<FrameServices> services) { Slot() = std::move(services); }

int FrameServices::GetLastReadMainStoryIdx() { return Common::Pref::GetInt("ReadMainStoryIdx", 1); }
int FrameServices::GetSNSSelectCharId() { return Common::Pref::GetInt(std::string(Common::SNSCharPref), 1); }
void FrameServices::SetSNSSelectCharId(int charId) { Common::Pref::Set(std::string(Common::SNSCharPref), charId); }

}  // namespace hemline
