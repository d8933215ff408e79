#pragma once
// The draw of the draw screen without the screen: counting a lever's draws,
// picking and granting prizes, the refund when a pool runs dry, the ticket-pack
// offer and the chance table. SceneGacha and SceneGachaGet call these, and the
// tests call them with a fixed random source.
#include <utility>
#include <vector>

#include "data/data_manager.h"

namespace hemline {

namespace tables {
class randomObjectRewardList;
class shopGachaLeverList;
class shopContentsList;
}  // namespace tables

// One prize won: its row and the copies owned after it (not used for pieces).
struct GachaRewardData {
  const tables::randomObjectRewardList* rewardData = nullptr;
  int count = 0;
};

struct GachaDrawResult {
  std::vector<GachaRewardData> prizes;  // in lever order, then draw order
  bool isNotPiece = false;              // at least one whole wear was won
  int refundCount = 0;                  // of the lever's price resource, paid back for draws not made
};

// Pool id -> number of draws, in order of first appearance in the lever.
std::vector<std::pair<int, int>> CountLeverDraws(const tables::shopGachaLeverList& lever);

// A pool can be drawn from when it still has prizes and they weigh something.
bool CanDrawPool(const DataManager& dm, int poolId);
// A lever can be drawn when any of its pools can.
bool CanDrawLever(const DataManager& dm, int leverId);
bool CanDrawAnyLever(const DataManager& dm);

// Draws every count of `draws`, granting each prize as it is drawn. A pool that
// runs dry gives up its remaining draws and the next pool goes on; the draws
// not made are refunded at (price / all draws) each, unless the draw was free
// or nothing was drawn at all (the caller then refuses the draw and takes no
// price). The price itself is not taken here.
GachaDrawResult DrawGacha(DataManager& dm, const std::vector<std::pair<int, int>>& draws, int resourceRefId,
                          int resourceCount, bool isFree);

// Units of the ticket pack offered to a player short of `price` tickets: one
// for the one-draw lever, the missing tickets for the ten-draw lever.
int TicketPackUnits(bool isTen, int price, int tickets);

// One row of the chance table and its chance of being drawn (0..1).
struct GachaChance {
  const tables::randomObjectRewardList* row = nullptr;
  double chance = 0;
};
// Every prize row, highest group first (table order within a group), with its
// chance per draw from its own pool: (group rate / sum of the pool's group
// rates) x (row rate / sum of the row rates of that group in that pool).
std::vector<GachaChance> GachaChanceTable(const tables::TableStorage& table);

}  // namespace hemline
