#pragma once
// What the SQLite and PostgreSQL engines decide alike, whatever SQL they speak:
// which player ids name a row, how settings rows read, when a coupon may be used.
// Included only by the engines.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "server/decimal.h"
#include "server/storage/storage.h"

namespace hemline::server {

// The accounts row id behind a player id; nullopt for text no account can have.
inline std::optional<int64_t> UserKey(const std::string& userId) { return ParseDigits(userId); }

inline int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

// One row of the settings table applied to what it configures; unknown names are left alone.
void ApplySetting(ServerSettings& settings, const std::string& name, const std::string& value);

// A coupon's row and how often this player has used it (0 when never).
struct CouponCounters {
  int64_t usesTotal = 0;      // 0: no global limit
  int64_t usesPerPlayer = 0;  // 0: no per-player limit
  int64_t expiresAt = 0;      // 0: never
  int64_t usedCount = 0;
  int64_t playerUses = 0;
};

// Expired before used up, used up before this player's own limit.
CouponStatus JudgeCoupon(const CouponCounters& coupon, int64_t now);

}  // namespace hemline::server
