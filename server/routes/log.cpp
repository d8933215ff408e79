// /log/user_cash_log: the append-only currency log.
#include "server/routes/routes.h"

namespace hemline::server {
namespace {

ApiReply CashLog(Call& call) {
  CashLogEntry entry;
  // The entry's owner is the player the session was checked for, so a body cannot choose whose log
  // it writes to.
  entry.userId = call.userId;
  entry.tag = call.body.String("TAG", 256);
  entry.cashType = call.body.String("CASH_TYPE", 64);
  entry.changeAmount = call.body.String("CHANGE_AMOUNT", 32);
  entry.amount = call.body.String("AMOUNT", 32);
  entry.exp = call.body.String("EXP", 512);
  entry.channel = call.body.Int("CHANNEL");
  // Both amounts are kept as text, so their form is checked here, before the append; a refused
  // request leaves no entry behind.
  if (!IsDecimalInteger(entry.changeAmount) || !IsDecimalInteger(entry.amount))
    return Fail(ResultCode::MissingRequiredParameters, "CHANGE_AMOUNT and AMOUNT must be decimal integers");
  // The time is the server's own, not one sent by the game.
  entry.at = call.services.now();
  call.services.storage.AppendCashLog(entry);
  return {};
}

}  // namespace

void AddLogRoutes(std::vector<GameRoute>& routes) { routes.push_back({"/log/user_cash_log", true, true, CashLog}); }

}  // namespace hemline::server
