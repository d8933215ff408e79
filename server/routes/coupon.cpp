// /coupon/check and /coupon/use.
#include "server/routes/routes.h"

namespace hemline::server {
namespace {

ResultCode CodeOf(CouponStatus status) {
  switch (status) {
    case CouponStatus::Usable: return ResultCode::Success;
    case CouponStatus::Unknown: return ResultCode::NoUsedCoupon;
    case CouponStatus::Expired: return ResultCode::ExpiredCoupon;
    case CouponStatus::Used: return ResultCode::AlreadyUsedCoupon;
  }
  // Reached only by a value outside the four enumerators; it is answered like an unknown coupon,
  // never as Success.
  return ResultCode::NoUsedCoupon;
}

ApiReply Check(Call& call) {
  const std::string code = call.body.String("COUPON_ID", 128);
  ApiReply reply;
  reply.result = CodeOf(call.services.storage.CheckCoupon(code, call.userId, call.services.now()));
  return reply;
}

ApiReply Use(Call& call) {
  const std::string code = call.body.String("COUPON_ID", 128);
  // Storage judges the coupon again here, whatever /coupon/check answered, since it may have
  // expired or been used up in between.
  CouponUse use = call.services.storage.UseCoupon(code, call.userId, call.services.now());
  ApiReply reply;
  reply.result = CodeOf(use.status);
  // Usable from UseCoupon is the one status that carries rewards. In the other cases data stays
  // the empty object and only the result code tells why.
  if (use.status == CouponStatus::Usable) reply.data = {{"resResult", {{"COUPON_ITEM", RewardItemsJson(use.items)}}}};
  return reply;
}

}  // namespace

void AddCouponRoutes(std::vector<GameRoute>& routes) {
  routes.push_back({"/coupon/check", true, true, Check});
  routes.push_back({"/coupon/use", true, true, Use});
}

}  // namespace hemline::server
