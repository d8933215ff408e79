/*
 * Holds the one active NetUi and supplies the log-only behaviour of the base class. Current
 * creates a plain NetUi on first use, so callers get a valid object even before SetCurrent; a
 * later SetCurrent destroys the previous one, so references from Current must not be kept across
 * it.
 */
#include "common/net_ui.h"

#include <cstdio>

#include "platform/core/engine.h"

namespace hemline {

namespace {
std::unique_ptr<NetUi>& Slot() {
  static std::unique_ptr<NetUi> current;
  return current;
}

// Every notice also goes to the log, so a headless run shows what the player was told.
void LogNotice(const std::string& text) { std::fprintf(stderr, "hemline: notice: %s\n", text.c_str()); }
}  // namespace

NetUi& NetUi::Current() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<NetUi>();
  return *slot;
}

void NetUi::SetCurrent(std::unique_ptr<NetUi> ui) { Slot() = std::move(ui); }

// The callback is dropped without being run.
void NetUi::NetworkErrorPopup(const std::string&, const std::string& text, Callback) { LogNotice(text); }

void NetUi::Notice(const std::string&, const std::string& text, const std::string&, Callback, bool) { LogNotice(text); }

void NetUi::Confirm(const std::string&, const std::string& text, const std::string&, const std::string&, Callback,
                    Callback) {
  LogNotice(text);
}

void NetUi::ShowNormalToast(const std::string& text) { std::fprintf(stderr, "hemline: toast: %s\n", text.c_str()); }

void NetUi::StartBufferLoading() { ++bufferLoadingCount_; }

// Clears the count instead of subtracting one: after three starts, a single end makes
// IsBufferLoadingClose true.
void NetUi::EndBufferLoading() { bufferLoadingCount_ = 0; }

bool NetUi::IsBufferLoadingClose() const { return bufferLoadingCount_ == 0; }

void NetUi::ShowFrontAd(std::shared_ptr<const Sprite>, const std::string&) {}

void NetUi::Quit() {
  if (Engine::HasCurrent()) Engine::Current().Quit();
}

}  // namespace hemline
