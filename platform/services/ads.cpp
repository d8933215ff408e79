/*
 * Holds the installed ad services and implements the test fakes. Each Current creates an offline
 * service if its slot is empty, so callers always get an object. The fake video keeps callbacks
 * until the test calls FinishLoad or EndShow, while the fake offerwall answers from its own ledger
 * before returning.
 */
#include "platform/services/ads.h"

#include <algorithm>
#include <array>

namespace hemline {

namespace {
std::unique_ptr<RewardedVideoService>& VideoSlot() {
  static std::unique_ptr<RewardedVideoService> current;
  return current;
}
std::array<std::unique_ptr<OfferwallService>, 2>& OfferwallSlots() {
  static std::array<std::unique_ptr<OfferwallService>, 2> current;
  return current;
}
}  // namespace

RewardedVideoService& RewardedVideoService::Current() {
  auto& slot = VideoSlot();
  if (!slot) slot = std::make_unique<OfflineRewardedVideo>();
  return *slot;
}

// Destroys the previous service, so references obtained from Current must not be kept across this
// call. Passing null brings back the offline service on the next Current.
void RewardedVideoService::SetCurrent(std::unique_ptr<RewardedVideoService> service) {
  VideoSlot() = std::move(service);
}

void FakeRewardedVideo::Load(const std::string&, bool npa, std::function<void(bool)> done) {
  loaded = false;
  loadNonPersonalized.push_back(npa);
  loads.push_back(std::move(done));
}

void FakeRewardedVideo::Show(std::function<void()> rewardEarned, std::function<void()> closed) {
  ++shows;
  loaded = false;
  pendingReward = std::move(rewardEarned);
  pendingClosed = std::move(closed);
}

void FakeRewardedVideo::FinishLoad(bool ok) {
  if (loads.empty()) return;
  // Taken out before it runs, because the callback may call Load and grow the vector. The emptied
  // entry stays, so a load is answered once and still counts.
  auto done = std::move(loads.back());
  loads.back() = nullptr;
  loaded = ok;
  if (done) done(ok);
}

void FakeRewardedVideo::EndShow(bool watched) {
  // Both callbacks leave the members first, so a new Show started from inside one is not wiped.
  auto reward = std::move(pendingReward);
  auto closed = std::move(pendingClosed);
  pendingReward = nullptr;
  pendingClosed = nullptr;
  if (watched && reward) reward();
  if (closed) closed();
}

OfferwallService& OfferwallService::Current(OfferwallProvider provider) {
  auto& slot = OfferwallSlots()[static_cast<size_t>(provider)];
  if (!slot) slot = std::make_unique<OfflineOfferwall>();
  return *slot;
}

void OfferwallService::SetCurrent(OfferwallProvider provider, std::unique_ptr<OfferwallService> service) {
  OfferwallSlots()[static_cast<size_t>(provider)] = std::move(service);
}

void FakeOfferwall::QueryBalance(const std::vector<int>& granted,
                                 std::function<void(bool, const OfferwallBalance&)> done) {
  ++queries;
  OfferwallBalance b;
  // Ids that are not open are skipped, so a repeated id is confirmed once.
  for (int id : granted) {
    auto it = std::find_if(open.begin(), open.end(), [id](const OfferwallReceipt& r) { return r.id == id; });
    if (it == open.end()) continue;
    open.erase(it);
    b.closed.push_back(id);
  }
  b.points = points;
  b.receipts = open;
  if (done) done(true, b);
}

void FakeOfferwall::Spend(int amount, std::function<void(bool, const OfferwallReceipt&)> done) {
  ++spends;
  if (amount <= 0 || amount > points) {
    if (done) done(false, {});
    return;
  }
  points -= amount;
  // With 100 points, spending 30 leaves 70 and opens a receipt for 30.
  OfferwallReceipt r{nextReceipt++, amount};
  open.push_back(r);
  if (done) done(true, r);
}

}  // namespace hemline
