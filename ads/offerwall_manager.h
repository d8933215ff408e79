#pragma once
// OfferwallManager: the two offerwall providers (TnkHandler, TapjoyHandler on
// child objects of those names) and the one way their points become gold:
// ClaimPoints asks the provider for the balance, grants every spend receipt
// the record does not hold yet, spends the new points into a receipt and
// grants that. Each receipt is saved with its gold and confirmed to the
// provider on the next query, so a point counts once even if the game dies
// between any two steps.
#include <functional>
#include <string>

#include "common/action.h"
#include "platform/core/sequence.h"
#include "platform/core/singleton.h"
#include "platform/services/ads.h"

namespace hemline {

class TnkHandler;
class TapjoyHandler;

class OfferwallManager : public MonoSingleton<OfferwallManager> {
 public:
  TnkHandler* tnkHandler = nullptr;
  TapjoyHandler* tapjoyHandler = nullptr;
  bool isInit = false;
  static inline Action<> LoginSuccess;
  // After a receipt's gold was granted: the points of it.
  static inline Action<int> OfferwallRewardCallback;

  void Init(const std::string& _userName);
  void ShowTnk();
  void ShowTapjoy();
  // Grants one receipt (once: DataManager::OfferwallRewardFunc keeps it in the record), then `_callback`.
  void OfferwallRewardFunction(int _cnt, int _receiptId, std::function<void()> _callback);
  void ClaimPoints(OfferwallProvider _provider);
  GameObject* AddChildObject(const std::string& _componentName);
  // The application came back to the foreground.
  void OnApplicationFocus(bool _focus);
  static constexpr double kFirstClaimDelaySeconds = 3;

 private:
  Sequence IEFirstClaims();
};

}  // namespace hemline
