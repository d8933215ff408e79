#pragma once
// The outside ad services the game asks for gold and rewards: the rewarded
// video service (with its consent step) and the two offerwall providers. A
// phone build fills these with the networks' SDKs; the desktop gets stand-ins
// a person can use (ads/desktop_ad_services.h) and tests get the fakes below.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hemline {

class RewardedVideoService {
 public:
  virtual ~RewardedVideoService() = default;
  // The consent step, then the video SDK; `ready` runs once both are done
  // (never, for a service that cannot start).
  virtual void Initialize(const std::string& appId, std::function<void()> ready) = 0;
  // The consent state of the ad network: 2 asks for non-personalised ads.
  virtual int ConsentState() = 0;
  // Starts loading one ad (replacing any other); `done` runs once: true when an ad is ready.
  virtual void Load(const std::string& unitId, bool nonPersonalized, std::function<void(bool loaded)> done) = 0;
  virtual bool IsLoaded() = 0;
  // Shows the loaded ad. `rewardEarned` runs once if it was watched far enough;
  // `closed` runs once when it goes away (after the reward, if any).
  virtual void Show(std::function<void()> rewardEarned, std::function<void()> closed) = 0;

  static RewardedVideoService& Current();
  static void SetCurrent(std::unique_ptr<RewardedVideoService> service);
};

// No ad service at all: it never starts and never has an ad.
class OfflineRewardedVideo : public RewardedVideoService {
 public:
  void Initialize(const std::string&, std::function<void()>) override {}
  int ConsentState() override { return 0; }
  void Load(const std::string&, bool, std::function<void(bool)>) override {}
  bool IsLoaded() override { return false; }
  void Show(std::function<void()>, std::function<void()>) override {}
};

// For tests: records the calls; the test answers them.
class FakeRewardedVideo : public RewardedVideoService {
 public:
  std::vector<std::function<void()>> inits;
  std::vector<std::function<void(bool)>> loads;
  std::vector<bool> loadNonPersonalized;
  int consent = 0;
  bool loaded = false;
  int shows = 0;
  std::function<void()> pendingReward, pendingClosed;

  void Initialize(const std::string&, std::function<void()> ready) override { inits.push_back(std::move(ready)); }
  int ConsentState() override { return consent; }
  void Load(const std::string&, bool npa, std::function<void(bool)> done) override;
  bool IsLoaded() override { return loaded; }
  void Show(std::function<void()> rewardEarned, std::function<void()> closed) override;
  // Answers the latest load.
  void FinishLoad(bool ok);
  // Ends the ad being shown: watched to the end (reward, then close) or closed early.
  void EndShow(bool watched);
};

// --------------------------------------------------------------- offerwalls

enum class OfferwallProvider { Tnk = 0, Tapjoy = 1 };

struct OfferwallReceipt {
  int id = 0;  // the provider's receipt of one spend
  int points = 0;
};

struct OfferwallBalance {
  int points = 0;                          // earned and not yet spent
  std::vector<OfferwallReceipt> receipts;  // spent, not yet confirmed granted
  std::vector<int> closed;                 // receipts of `granted` the provider has now confirmed
};

class OfferwallService {
 public:
  virtual ~OfferwallService() = default;
  // Starts the provider for this player; false when it cannot start.
  virtual bool Connect(const std::string& userId) = 0;
  // Shows the offer list; `dismissed` runs once when the player closes it.
  virtual void ShowOfferList(std::function<void()> dismissed) = 0;
  // The balance, confirming the receipts in `granted`; `done` runs once (ok false: no answer).
  virtual void QueryBalance(const std::vector<int>& granted,
                            std::function<void(bool ok, const OfferwallBalance&)> done) = 0;
  // Spends points into a receipt; `done` runs once (ok false: nothing was spent, or no answer).
  virtual void Spend(int points, std::function<void(bool ok, const OfferwallReceipt&)> done) = 0;

  static OfferwallService& Current(OfferwallProvider provider);
  static void SetCurrent(OfferwallProvider provider, std::unique_ptr<OfferwallService> service);
};

// No provider: never connects.
class OfflineOfferwall : public OfferwallService {
 public:
  bool Connect(const std::string&) override { return false; }
  void ShowOfferList(std::function<void()>) override {}
  void QueryBalance(const std::vector<int>&, std::function<void(bool, const OfferwallBalance&)>) override {}
  void Spend(int, std::function<void(bool, const OfferwallReceipt&)>) override {}
};

// For tests: a provider ledger in memory, answered at once (or held while `hold` is set).
class FakeOfferwall : public OfferwallService {
 public:
  bool connects = true;
  std::string userId;
  int points = 0;
  std::vector<OfferwallReceipt> open;
  int nextReceipt = 1;
  int shows = 0, queries = 0, spends = 0;
  std::function<void()> dismissed;

  bool Connect(const std::string& id) override {
    userId = id;
    return connects;
  }
  void ShowOfferList(std::function<void()> done) override {
    ++shows;
    dismissed = std::move(done);
  }
  void QueryBalance(const std::vector<int>& granted, std::function<void(bool, const OfferwallBalance&)> done) override;
  void Spend(int amount, std::function<void(bool, const OfferwallReceipt&)> done) override;
};

}  // namespace hemline
