/*
 * Registers four routes for each of two providers, all working on one in-memory ledger that the
 * handlers keep alive between them. Completing an offer adds points to a balance, spending moves
 * points from the balance into an open receipt, and a later balance request that names the receipt
 * closes it. The ledger's mutex guards all of this state, so a handler takes it before it looks up
 * an account and holds it until its reply is built. Nothing is written to storage, so balances and
 * receipts end with the process.
 */
#include "server/routes_offerwall.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace hemline::server {
namespace {

struct Offer {
  int id;
  const char* title;
  int points;
};

// The sample offers of each provider.
const std::vector<Offer>& OffersOf(const std::string& provider) {
  static const std::vector<Offer> tnk = {
      {1, "Install Puzzle Garden", 150}, {2, "Reach level 5 in Sky Racer", 300}, {3, "Watch a trailer", 20}};
  static const std::vector<Offer> tapjoy = {
      {11, "Try Cozy Cafe", 200}, {12, "Answer a short survey", 50}, {13, "Follow a creator channel", 100}};
  // Any name other than "tnk" gets the tapjoy list, so a further provider needs its own case here.
  // The lists are static, which keeps the returned reference valid.
  return provider == "tnk" ? tnk : tapjoy;
}

struct Receipt {
  int64_t id;
  int64_t points;
};

// The balance no longer includes points held in open receipts; completed holds the offer ids that
// have already paid.
struct Account {
  int64_t balance = 0;
  std::set<int> completed;
  std::map<int64_t, Receipt> open;  // spent, not yet reported granted
};

// One counter serves both providers and all players, so no two receipts of a ledger share an id.
// It starts at 1 again with a new ledger.
struct Ledger {
  std::mutex mutex;
  std::map<std::string, Account> accounts;  // "<provider>/<user id>"
  int64_t nextReceipt = 1;
};

nlohmann::json ReceiptJson(const Receipt& r) { return {{"RECEIPT_ID", r.id}, {"POINTS", r.points}}; }

void AddProvider(std::vector<GameRoute>& routes, const std::string& provider, std::shared_ptr<Ledger> ledger) {
  const std::string base = "/testofferwall/" + provider;
  // Call this only with the ledger's mutex held, and keep the lock while using the reference,
  // since the lookup inserts an empty account for a new player. The provider is part of the key,
  // so "tnk/7" and "tapjoy/7" have separate balances.
  auto account = [ledger, provider](const Call& call) -> Account& {
    return ledger->accounts[provider + "/" + call.userId];
  };
  auto loopbackOnly = [](const Call& call) { return call.http.fromLoopback; };

  // Both flags are on, so the caller needs a valid session and an active account as well as a
  // loopback address.
  routes.push_back({base + "/offers", true, true, [provider, loopbackOnly](Call& call) {
                      if (!loopbackOnly(call)) return Fail(ResultCode::MissingRequiredParameters, "loopback only");
                      ApiReply reply;
                      reply.data = nlohmann::json::array();
                      for (const Offer& o : OffersOf(provider))
                        reply.data.push_back({{"OFFER_ID", o.id}, {"TITLE", o.title}, {"POINTS", o.points}});
                      return reply;
                    }});
  routes.push_back({base + "/complete", true, true, [provider, ledger, account, loopbackOnly](Call& call) {
                      if (!loopbackOnly(call)) return Fail(ResultCode::MissingRequiredParameters, "loopback only");
                      const int64_t offerId = call.body.Int("OFFER_ID");
                      for (const Offer& o : OffersOf(provider)) {
                        if (o.id != offerId) continue;
                        // Locked only once the offer is found, so an unknown OFFER_ID changes
                        // nothing and creates no account.
                        std::lock_guard lock(ledger->mutex);
                        Account& a = account(call);
                        // An offer pays once per player, however often its completion is reported.
                        if (a.completed.insert(o.id).second) a.balance += o.points;
                        ApiReply reply;
                        // A repeated report still succeeds and returns the unchanged balance:
                        // offer 1 of tnk gives 150 the first time and 150 again the second.
                        reply.data = {{"POINTS", a.balance}};
                        return reply;
                      }
                      return Fail(ResultCode::MissingRequiredParameters, "no such offer");
                    }});
  routes.push_back({base + "/balance", true, true, [ledger, account, loopbackOnly](Call& call) {
                      if (!loopbackOnly(call)) return Fail(ResultCode::MissingRequiredParameters, "loopback only");
                      const std::vector<int64_t> granted =
                          call.body.Has("GRANTED") ? call.body.IntArray("GRANTED", 100) : std::vector<int64_t>{};
                      std::lock_guard lock(ledger->mutex);
                      Account& a = account(call);
                      nlohmann::json closed = nlohmann::json::array();
                      // An id that is unknown, already closed or another player's erases nothing
                      // and is left out without an error. With only receipt 3 open, GRANTED [3, 3,
                      // 9] gives CLOSED [3], so the game may safely repeat a confirmation.
                      for (int64_t id : granted)
                        if (a.open.erase(id) > 0) closed.push_back(id);
                      nlohmann::json open = nlohmann::json::array();
                      // Listed after the closing above, so a receipt confirmed in this request no
                      // longer appears as open.
                      for (const auto& [id, r] : a.open) open.push_back(ReceiptJson(r));
                      ApiReply reply;
                      reply.data = {{"POINTS", a.balance}, {"RECEIPTS", open}, {"CLOSED", closed}};
                      return reply;
                    }});
  routes.push_back({base + "/spend", true, true, [ledger, account, loopbackOnly](Call& call) {
                      if (!loopbackOnly(call)) return Fail(ResultCode::MissingRequiredParameters, "loopback only");
                      const int64_t points = call.body.Int("POINTS");
                      std::lock_guard lock(ledger->mutex);
                      Account& a = account(call);
                      // The lower bound matters as much as the upper: a negative amount would
                      // raise the balance when subtracted.
                      if (points <= 0 || points > a.balance)
                        return Fail(ResultCode::MissingRequiredParameters, "POINTS must be between 1 and the balance");
                      // The deduction and the receipt happen under one lock, so no balance request
                      // can see points gone without a receipt for them. Spending 300 of 450 leaves
                      // 150 and an open receipt for 300.
                      a.balance -= points;
                      const Receipt r{ledger->nextReceipt++, points};
                      a.open[r.id] = r;
                      ApiReply reply;
                      reply.data = ReceiptJson(r);
                      return reply;
                    }});
}

}  // namespace

void AddOfferwallRoutes(std::vector<GameRoute>& routes) {
  // Each handler's closure holds a share of this pointer, so the ledger lives as long as the
  // routes do.
  auto ledger = std::make_shared<Ledger>();
  for (const char* provider : {"tnk", "tapjoy"}) AddProvider(routes, provider, ledger);
}

}  // namespace hemline::server
