/*
 * Routes the game's service calls to whoever carries them out: server work to NetworkManager or
 * directly to HttpNetworkManager, toasts and the spinner to NetUi, and device questions to Device.
 * Delayed callbacks become small sequences on the engine, all owned by NetworkManager's game
 * object. The singletons are looked up at each call and most are used without a null check, so
 * they must exist before these methods are called.
 */
#include "net/net_game_services.h"

#include <cstdlib>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "net/http_network_manager.h"
#include "common/net_ui.h"
#include "net/network_manager.h"
#include "platform/core/engine.h"
#include "platform/services/device.h"

namespace hemline {

namespace {
// The callback is held by value in the coroutine, so it survives the wait after the caller has
// returned. It is called unchecked here and in the two sequences below, so it must not be empty.
Sequence AtEndOfFrame(std::function<void()> fn) {
  co_await EndOfFrame();
  fn();
}
Sequence AtNextFrame(std::function<void()> fn) {
  co_await NextFrame();
  fn();
}
Sequence AfterSeconds(double seconds, std::function<void()> fn) {
  co_await WaitForSeconds(seconds);
  fn();
}
// This class is not a component and has no game object of its own, so its sequences need one to
// run on.
GameObject* Owner() { return NetworkManager::Instance()->gameObject(); }
}  // namespace

NetworkGameServices::NetworkGameServices(std::unique_ptr<GameServices> inner) : inner_(std::move(inner)) {
  // Tests the member, not the parameter, which has already been moved from. The forwarding methods
  // rely on this check and use inner_ without one.
  if (!inner_) throw std::invalid_argument("NetworkGameServices needs the services of the UI layer");
}

void NetworkGameServices::ShowNormalToast(const std::string& text) { NetUi::Current().ShowNormalToast(text); }

void NetworkGameServices::EndBufferLoading() { NetUi::Current().EndBufferLoading(); }

// The record passed in is not forwarded; NetworkManager's save takes no argument.
void NetworkGameServices::SaveUserData(const User&) { NetworkManager::Instance()->SaveUserData(); }
void NetworkGameServices::DeleteUserData() { NetworkManager::Instance()->DeleteUserData(); }
void NetworkGameServices::DeletePostData(const PostData& post, Callback done) {
  NetworkManager::Instance()->DeletePostData(post, std::move(done));
}
void NetworkGameServices::DeletePostDataList(const std::vector<PostData>& posts, Callback done) {
  NetworkManager::Instance()->DeletePostDataList(posts, std::move(done));
}
void NetworkGameServices::LoadPostData(Callback done) { NetworkManager::Instance()->GetPostData(std::move(done)); }
void NetworkGameServices::Get_NoticeList(int listLimit, std::function<void(const nlohmann::json&)> answer) {
  NetworkManager::Instance()->Get_NoticeList(listLimit, std::move(answer));
}
void NetworkGameServices::InsertLog(const std::string& tag, int type, int refId, int changeAmount,
                                    const std::string& desc) {
  NetworkManager::Instance()->InsertLog(tag, type, refId, changeAmount, desc);
}
void NetworkGameServices::Insert_UserCashLog(const std::string& tag, const std::string& cashType, int changeAmount,
                                             int amount, const std::string& exp) {
  // Sent for channel 1 with an empty listener, so the caller is not told about the answer.
  HttpNetworkManager::Instance()->Insert_UserCashLog(tag, cashType, changeAmount, amount, exp, 1, {});
}

std::string NetworkGameServices::GetUserID() const { return NetworkManager::Instance()->GetUserID(); }
void NetworkGameServices::CouponCheck(const std::string& code) { NetworkManager::Instance()->CouponCheck(code); }
void NetworkGameServices::DeleteAccount(Callback done) {
  // The check for an empty callback sits inside the listener, so the deletion is requested even
  // when the caller wants no notification.
  HttpNetworkManager::Instance()->User_Account_DELETE(1, [done = std::move(done)](const nlohmann::json&) {
    if (done) done();
  });
}
void NetworkGameServices::GetPaymentAmount(std::function<void(int)> done) {
  // The amount is read inside the callback, not before the request, so the caller gets the value
  // held once the check has reported back.
  NetworkManager::Instance()->GetPaymentAmount([done = std::move(done)] {
    if (done) done(HttpNetworkManager::Instance()->paymentAmount);
  });
}

void NetworkGameServices::ActiveFrontAd() { NetworkManager::Instance()->ActiveFrontAdView(); }

void NetworkGameServices::RequestAdvertisingId(std::function<void(const std::string&)> done) {
  // Answers at once: the callback runs before this method returns.
  if (done) done(Device::Current().AdvertisingIdentifier());
}

bool NetworkGameServices::IsSystemLanguageKorean() const {
  if (inner_->IsSystemLanguageKorean()) return true;
  // The first variable that is set and not empty decides, and later ones are not consulted. With
  // LC_ALL at "en_US.UTF-8" and LANG at "ko_KR.UTF-8" the answer is false; with LC_ALL empty and
  // LC_MESSAGES unset, LANG makes it true.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return std::string(v).rfind("ko", 0) == 0;
  return false;
}

std::string NetworkGameServices::ApplicationIdentifier() const { return Device::Current().ApplicationIdentifier(); }

void NetworkGameServices::RunAtEndOfFrame(Callback fn) {
  Engine::Current().StartSequence(Owner(), AtEndOfFrame(std::move(fn)));
}
void NetworkGameServices::RunNextFrame(Callback fn) {
  Engine::Current().StartSequence(Owner(), AtNextFrame(std::move(fn)));
}
void NetworkGameServices::RunAfterSeconds(double seconds, Callback fn) {
  Engine::Current().StartSequence(Owner(), AfterSeconds(seconds, std::move(fn)));
}

}  // namespace hemline
