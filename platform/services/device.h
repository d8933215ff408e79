#pragma once
// Device and application information, and the few system actions the game
// asks of the platform (browser, store page). The desktop implementation keeps
// a device id in the data folder; tests install a fake with fixed answers.
#include <memory>
#include <string>
#include <vector>

namespace hemline {

class Device {
 public:
  virtual ~Device() = default;

  virtual std::string DeviceUniqueIdentifier() = 0;
  virtual std::string AdvertisingIdentifier() = 0;  // "" when the platform gives none
  virtual std::string ApplicationIdentifier() = 0;  // "com.hemline.game"
  virtual std::string ApplicationVersion() = 0;     // "0.1.0"
  virtual bool IsNetworkReachable() = 0;
  virtual void OpenURL(const std::string& url) = 0;
  virtual std::string TemporaryCachePath() = 0;  // a writable folder, no trailing '/'
  virtual void SetClipboardText(const std::string& text) = 0;
  // This application's page in the platform's app store: the store's link
  // (a build setting) followed by the application identifier.
  virtual void OpenStorePage() { OpenURL(StorePageLink() + ApplicationIdentifier()); }
  static std::string StorePageLink();

  static Device& Current();
  static void SetCurrent(std::unique_ptr<Device> device);

  // The desktop: the id lives in DATA_DIR/device_id (made on first use), the
  // cache folder is DATA_DIR/cache, URLs open with xdg-open.
  static std::unique_ptr<Device> OpenDesktop(const std::string& dataDir, std::string applicationId,
                                             std::string version);
};

// Fixed answers; records opened URLs.
class FakeDevice : public Device {
 public:
  std::string uuid = "test-device";
  std::string adId;
  std::string appId = "com.hemline.game";
  std::string version = "0.1.0";
  bool reachable = true;
  std::string cachePath = ".";
  std::vector<std::string> openedUrls;
  std::string clipboard;

  std::string DeviceUniqueIdentifier() override { return uuid; }
  std::string AdvertisingIdentifier() override { return adId; }
  std::string ApplicationIdentifier() override { return appId; }
  std::string ApplicationVersion() override { return version; }
  bool IsNetworkReachable() override { return reachable; }
  void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
  std::string TemporaryCachePath() override { return cachePath; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
};

// Bytes from the system's cryptographically secure source (getrandom).
// Returns false when it cannot deliver.
bool SecureRandomBytes(void* out, size_t count);

}  // namespace hemline
