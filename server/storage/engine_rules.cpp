/*
 * Turns stored settings rows and coupon counters into decisions without touching a database
 * itself.
 */
#include "server/storage/engine_rules.h"

namespace hemline::server {

void ApplySetting(ServerSettings& settings, const std::string& name, const std::string& value) {
  // Only the exact text "1" turns maintenance on; any other value, "true" included, turns it off.
  if (name == "maintenance") settings.maintenance = value == "1";
  else if (name == "maintenance_message") settings.maintenanceMessage = value;
  else if (name == "min_version") settings.minVersion = value;
}

CouponStatus JudgeCoupon(const CouponCounters& coupon, int64_t now) {
  // The end is exclusive: a coupon expiring at 1000 is still usable at 999 and expired at 1000.
  if (coupon.expiresAt != 0 && coupon.expiresAt <= now) return CouponStatus::Expired;
  if (coupon.usesTotal != 0 && coupon.usedCount >= coupon.usesTotal) return CouponStatus::Used;
  if (coupon.usesPerPlayer != 0 && coupon.playerUses >= coupon.usesPerPlayer) return CouponStatus::Used;
  return CouponStatus::Usable;
}

}  // namespace hemline::server
