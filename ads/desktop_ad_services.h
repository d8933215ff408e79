#pragma once
// The desktop's stand-ins for the outside ad services, each behind the
// interface a phone SDK would fill (platform/services/ads.h):
//   a rewarded video that is "loaded" a moment after it is asked for and is
//   shown as a full-screen clip ("Platform/RewardedVideo") with a countdown;
//   its close button gives no reward before the end;
//   the two offerwall providers served by hemline-server ("/testofferwall/"),
//   whose offer list ("Platform/OfferList") lets a person complete offers.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/ads.h"
#include "platform/services/http.h"

namespace hemline {

struct DesktopVideoOptions {
  double loadSeconds = 1.5;  // a load answers after this much real time
  bool failLoads = false;    // every load fails (no fill)
  bool neverReady = false;   // loads never answer: no ad is ever ready
  double clipSeconds = 5;    // the countdown before the reward
};

std::unique_ptr<RewardedVideoService> OpenDesktopRewardedVideo(DesktopVideoOptions options);

// `headers` gives the game server's request headers (the session) at the time of each request.
std::unique_ptr<OfferwallService> OpenDesktopOfferwall(OfferwallProvider provider, std::string serverBase,
                                                       std::function<HttpHeaders()> headers);

}  // namespace hemline
