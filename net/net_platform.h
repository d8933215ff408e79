#pragma once
// Installs the desktop's network services: libcurl HTTP, the device (its id in
// the data folder) and the test provider's sign-in against the configured server.
#include <string>

namespace hemline {

inline constexpr const char* kApplicationIdentifier = "com.hemline.game";
inline constexpr const char* kApplicationVersion = "0.1.0";

void InstallDesktopNetwork(const std::string& dataDir);

}  // namespace hemline
