#pragma once
// The two desktop offerwall providers ("tnk" and "tapjoy") that stand in for
// the outside offer services, served beside the test sign-in provider (same
// switch, loopback callers only). A player's points live here, in memory:
//   /testofferwall/<provider>/offers    the offer list
//   /testofferwall/<provider>/complete  an offer done: its points are credited (once per offer)
//   /testofferwall/<provider>/balance   unspent points, plus the spend receipts the game has
//                                       not yet confirmed; GRANTED confirms receipts
//   /testofferwall/<provider>/spend     takes points off the balance into a new receipt
// A spend receipt stays open until the game reports it granted, so a game that
// dies between the spend and the grant finds its receipt again on the next query.
#include <vector>

#include "server/routes/routes.h"

namespace hemline::server {

void AddOfferwallRoutes(std::vector<GameRoute>& routes);

}  // namespace hemline::server
