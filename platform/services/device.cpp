/*
 * Implements the device services for the desktop and holds the installed Device. Current falls
 * back to the fake with fixed answers until SetCurrent supplies another, such as the one from
 * OpenDesktop. The desktop device keeps its id in a file and in memory, and hands links to a
 * separate process.
 */
#include "platform/services/device.h"

#include <sys/random.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hemline {

namespace {

std::unique_ptr<Device>& Slot() {
  static std::unique_ptr<Device> current;
  return current;
}

class DesktopDevice : public Device {
 public:
  DesktopDevice(std::string dataDir, std::string appId, std::string version)
      : dataDir_(std::move(dataDir)), appId_(std::move(appId)), version_(std::move(version)) {}

  std::string DeviceUniqueIdentifier() override {
    if (!uuid_.empty()) return uuid_;
    const std::string path = dataDir_ + "/device_id";
    std::ifstream in(path);
    std::getline(in, uuid_);
    // An id is 16 bytes as 32 hex digits; a missing file or a line of another length leads to a
    // new id, which replaces the file's content.
    if (uuid_.size() == 32) return uuid_;
    unsigned char bytes[16] = {};
    SecureRandomBytes(bytes, sizeof bytes);
    static const char* hex = "0123456789abcdef";
    uuid_.clear();
    for (unsigned char b : bytes) {
      uuid_ += hex[b >> 4];
      uuid_ += hex[b & 15];
    }
    std::ofstream(path) << uuid_ << "\n";
    return uuid_;
  }
  std::string AdvertisingIdentifier() override { return ""; }
  std::string ApplicationIdentifier() override { return appId_; }
  std::string ApplicationVersion() override { return version_; }
  // A desktop has no cheap reachability signal; a failed request reports itself.
  bool IsNetworkReachable() override { return true; }
  void SetClipboardText(const std::string& text) override {
    // Headless runs have no clipboard; SDL reports that and the text is dropped.
    if (SDL_SetClipboardText(text.c_str()) != 0) std::fprintf(stderr, "hemline: clipboard: %s\n", SDL_GetError());
  }
  void OpenURL(const std::string& url) override {
    // Only web links, handed over as one argument with no shell in between.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return;
    // Double fork: the browser launcher is never left as a zombie of the game.
    const pid_t pid = fork();
    if (pid == 0) {
      if (fork() == 0) {
        execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
        // Reached when execlp fails. _exit skips the exit handlers and stdio buffers copied from
        // the game, which must not run a second time here.
        _exit(127);
      }
      _exit(0);
    }
    // Waits for the middle process, which exits right after its fork, so the game does not wait
    // for the browser.
    if (pid > 0) waitpid(pid, nullptr, 0);
  }
  std::string TemporaryCachePath() override {
    const std::string path = dataDir_ + "/cache";
    std::error_code ec;
    // The error_code form does not throw; the path is returned even if the folder could not be
    // made.
    std::filesystem::create_directories(path, ec);
    return path;
  }

 private:
  std::string dataDir_, appId_, version_, uuid_;
};

}  // namespace

#ifndef HEMLINE_STORE_PAGE_LINK
// The application identifier is appended directly, so a link set by the build must include
// everything before it, even the final slash.
#define HEMLINE_STORE_PAGE_LINK "https://store.example.com/app/"
#endif

std::string Device::StorePageLink() { return HEMLINE_STORE_PAGE_LINK; }

Device& Device::Current() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<FakeDevice>();
  return *slot;
}

void Device::SetCurrent(std::unique_ptr<Device> device) { Slot() = std::move(device); }

std::unique_ptr<Device> Device::OpenDesktop(const std::string& dataDir, std::string applicationId,
                                            std::string version) {
  return std::make_unique<DesktopDevice>(dataDir, std::move(applicationId), std::move(version));
}

bool SecureRandomBytes(void* out, size_t count) {
  auto* p = static_cast<unsigned char*>(out);
  while (count > 0) {
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
    // continues from where it stopped. On false the buffer may be partly filled.
    const ssize_t n = getrandom(p, count, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    count -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace hemline
