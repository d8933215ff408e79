/*
 * Makes the desktop's HTTP client, device and test sign-in the current services; the sign-in takes
 * the server address when this runs, so settings come first.
 */
#include "net/net_platform.h"

#include "net/net_settings.h"
#include "platform/services/device.h"
#include "platform/services/http.h"
#include "platform/services/signin.h"

namespace hemline {

void InstallDesktopNetwork(const std::string& dataDir) {
  HttpClient::SetCurrent(HttpClient::CreateCurl());
  Device::SetCurrent(Device::OpenDesktop(dataDir, kApplicationIdentifier, kApplicationVersion));
  SignInService::SetCurrent(SignInService::OpenTestProvider(NetSettings::Current().ServerAddr()));
}

}  // namespace hemline
