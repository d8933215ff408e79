/*
 * Connects two offerwall providers, opens their offer lists and turns earned points into rewards.
 * Init must succeed before either list can be shown through the manager. Claims start shortly
 * after Init, when a list closes and, for Tnk only, when the application regains focus; they all
 * meet in ClaimPoints. The receipt ids kept in the user data link one claim to the next, because
 * each query sends them to the provider.
 */
#include "ads/offerwall_manager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ads/offerwall_handlers.h"
#include "data/data_manager.h"
#include "data/user.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/services/analytics.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(OfferwallManager);
HEMLINE_REGISTER_COMPONENT(TnkHandler);
HEMLINE_REGISTER_COMPONENT(TapjoyHandler);

namespace {

// Tests end the game at a named step of the claim (HEMLINE_KILL_AT) to prove
// that no step boundary loses or doubles points.
void KillPoint(const char* name) {
  const char* at = std::getenv("HEMLINE_KILL_AT");
  if (!at || std::strcmp(at, name) != 0) return;
  std::fprintf(stderr, "hemline: killed at %s\n", name);
  // _Exit need not flush open streams, so the message is pushed out first.
  std::fflush(stderr);
  // Runs no destructors or exit handlers, so nothing is saved on the way out, as in a sudden
  // death.
  std::_Exit(9);
}

}  // namespace

// ---------------------------------------------------------------- OfferwallManager

GameObject* OfferwallManager::AddChildObject(const std::string& _componentName) {
  return GameObject::Create(_componentName, gameObject());
}

// Can be called again until it succeeds: handlers made by an earlier try are kept, and an existing
// child object of the right name is reused.
void OfferwallManager::Init(const std::string& _userName) {
  if (isInit || _userName.empty()) return;
  if (!tnkHandler) {
    GameObject* o = gameObject()->FindChild("TnkHandler");
    tnkHandler = (o ? o : AddChildObject("TnkHandler"))->AddComponent<TnkHandler>();
  }
  if (!tapjoyHandler) {
    GameObject* o = gameObject()->FindChild("TapjoyHandler");
    tapjoyHandler = (o ? o : AddChildObject("TapjoyHandler"))->AddComponent<TapjoyHandler>();
  }
  // A provider that cannot start leaves the manager uninitialised: the next Init tries again.
  const bool tnk = tnkHandler->Init(_userName);
  // Both providers are tried before either result is tested, so a failure of the first does not
  // hold back the second. On a retry, Tapjoy returns true at once if it is already connected.
  const bool tapjoy = tapjoyHandler->InitOfferwall(_userName);
  if (!tnk || !tapjoy) return;
  // Listeners run while isInit is still false, so a ShowTnk or ShowTapjoy call from one does
  // nothing.
  LoginSuccess.Invoke();
  isInit = true;
  engine().StartSequence(gameObject(), IEFirstClaims());
}

Sequence OfferwallManager::IEFirstClaims() {
  // What was earned while the game was away, once the first screen is up
  // (a reward popup under the loading cover would go unseen).
  co_await WaitForSecondsRealtime(kFirstClaimDelaySeconds);
  tnkHandler->QueryPoints();
  tapjoyHandler->GetCurrencyBalance();
}

void OfferwallManager::ShowTnk() {
  if (!isInit) return;
  Analytics::Current().LogEvent("af_ad_click", {{"af_adrev_ad_type", "tnk"}});
  tnkHandler->ShowOfferWall();
}

void OfferwallManager::ShowTapjoy() {
  if (!isInit) return;
  Analytics::Current().LogEvent("af_ad_click", {{"af_adrev_ad_type", "tapjoy"}});
  tapjoyHandler->ShowOfferwall();
}

// Listeners hear of the points only when the data manager accepts the receipt. _callback runs
// either way, even without a data manager, so it is no proof of a grant.
void OfferwallManager::OfferwallRewardFunction(int _cnt, int _receiptId, std::function<void()> _callback) {
  DataManager* dm = DataManager::Instance();
  if (dm && dm->OfferwallRewardFunc(_cnt, _receiptId)) OfferwallRewardCallback.Invoke(_cnt);
  if (_callback) _callback();
}

// Settles old receipts first, then spends the open balance. With receipt 7 of 50 points unsettled
// and a balance of 30, it grants 50 under id 7, spends the 30 into a new receipt and grants that
// under its own id.
void OfferwallManager::ClaimPoints(OfferwallProvider _provider) {
  DataManager* dm = DataManager::Instance();
  if (!dm || !dm->userData) return;
  OfferwallService& service = OfferwallService::Current(_provider);
  service.QueryBalance(dm->userData->offerwallReceiptList, [this, _provider](bool ok, const OfferwallBalance& b) {
    if (!ok) return;
    // Fetched again because the answer arrives later, when the manager or its user data may be
    // gone.
    DataManager* data = DataManager::Instance();
    if (!data || !data->userData) return;
    data->ForgetOfferwallReceipts(b.closed);
    // Receipts spent before (the game may have died before granting them).
    for (const OfferwallReceipt& r : b.receipts) OfferwallRewardFunction(r.points, r.id, {});
    if (b.points <= 0) return;
    OfferwallService::Current(_provider).Spend(b.points, [this](bool spent, const OfferwallReceipt& r) {
      if (!spent) return;
      KillPoint("offerwall-spent");
      // Grants the amount on the receipt, not the balance asked for, so the reward matches what
      // the provider took.
      OfferwallRewardFunction(r.points, r.id, [] { KillPoint("offerwall-granted"); });
    });
  });
}

// Tapjoy is left out here: its balance is read after the first delay and when its list closes.
void OfferwallManager::OnApplicationFocus(bool _focus) {
  if (_focus && isInit && tnkHandler) tnkHandler->QueryPoints();
}

// ---------------------------------------------------------------- TnkHandler

bool TnkHandler::Init(const std::string& _userId) {
  gameObject()->SetName("TnkHandler");
  isInit = OfferwallService::Current(OfferwallProvider::Tnk).Connect(_userId);
  return isInit;
}

void TnkHandler::ShowOfferWall() {
  if (!isInit) return;
  // Back from the list is back in the foreground: read the points.
  OfferwallService::Current(OfferwallProvider::Tnk).ShowOfferList([this] { QueryPoints(); });
}

void TnkHandler::QueryPoints() {
  if (isInit) OfferwallManager::Instance()->ClaimPoints(OfferwallProvider::Tnk);
}

// ---------------------------------------------------------------- TapjoyHandler

bool TapjoyHandler::InitOfferwall(const std::string& _userId) {
  // After a connection, a repeated call, as when Tnk failed and Init is retried, must not start a
  // second delayed request.
  if (offerwallPlacement) return true;
  userId = _userId;
  connected_ = OfferwallService::Current(OfferwallProvider::Tapjoy).Connect(_userId);
  if (!connected_) return false;
  offerwallPlacement = true;
  engine().StartSequence(gameObject(), IERequestLater());
  return true;
}

Sequence TapjoyHandler::IERequestLater() {
  co_await WaitForSecondsRealtime(kRequestDelaySeconds);
  RequestContent();
}

void TapjoyHandler::RequestContent() {
  if (!offerwallPlacement) return;
  // The stand-in's content is ready as soon as it is asked for.
  OnRequestSuccess();
}

// If the player is already waiting, the list opens now and uses up the content; otherwise the
// content is marked ready for a later tap.
void TapjoyHandler::OnRequestSuccess() {
  if (placementClick) {
    placementClick = false;
    tjPlacement = false;
    OfferwallService::Current(OfferwallProvider::Tapjoy).ShowOfferList([this] { OnContentDismiss(); });
    return;
  }
  tjPlacement = true;
}

// A tap within the first 2 seconds finds no content yet, so it takes the second branch, which
// opens the list within the same call. The delayed request then finds no click waiting and only
// marks content as ready.
void TapjoyHandler::ShowOfferwall() {
  if (tjPlacement) {
    tjPlacement = false;
    OfferwallService::Current(OfferwallProvider::Tapjoy).ShowOfferList([this] { OnContentDismiss(); });
  } else if (offerwallPlacement) {
    // Must be set before RequestContent, which reaches OnRequestSuccess directly and reads it
    // there.
    placementClick = true;
    RequestContent();
  }
}

void TapjoyHandler::OnContentDismiss() {
  GetCurrencyBalance();
  tjPlacement = false;
  // Cleared before the new request; left true, it would make OnRequestSuccess reopen the list the
  // player just closed.
  placementClick = false;
  RequestContent();
}

void TapjoyHandler::GetCurrencyBalance() {
  if (connected_) OfferwallManager::Instance()->ClaimPoints(OfferwallProvider::Tapjoy);
}

}  // namespace hemline
