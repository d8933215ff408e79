#pragma once
// The two offerwall providers' handlers. TnkHandler reads the points when the
// game returns to the foreground (and when its list closes); TapjoyHandler
// keeps a placement whose content is requested ahead and reads the balance
// when the player closes the list.
#include <string>

#include "platform/core/sequence.h"
#include "platform/core/singleton.h"

namespace hemline {

class TnkHandler : public Component {
 public:
  bool isInit = false;

  bool Init(const std::string& _userId);
  void ShowOfferWall();
  void QueryPoints();
};

class TapjoyHandler : public Component {
 public:
  bool offerwallPlacement = false;  // the placement exists
  bool tjPlacement = false;         // its content is ready to show
  bool placementClick = false;      // the player asked while it was loading
  std::string userId;
  std::string placementName = "offerwall_unit";
  static constexpr double kRequestDelaySeconds = 2;

  bool InitOfferwall(const std::string& _userId);
  void ShowOfferwall();
  void RequestContent();
  void OnRequestSuccess();
  void OnContentDismiss();
  void GetCurrencyBalance();

 private:
  Sequence IERequestLater();
  bool connected_ = false;
};

}  // namespace hemline
