#pragma once
// The "result" codes the game server answers with. The game client keeps its own
// copy of these numbers; the server shares only the wire values, never its headers.

namespace hemline::server {

enum class ResultCode : int {
  Success = 1,
  ServerClose = -99,  // maintenance; res_data.message is shown to the player
  AccessToken = -98,  // missing, forged, expired or someone else's session token
  Update = -97,       // app version below the configured minimum
  MissingData = -96,
  PermanentStop = -89,       // account stopped for good
  AlreadyAccountData = -88,  // the provider account already has its own game data
  AlreadyBindingData = -87,  // this account is already bound to a provider
  AlreadyUsedNickName = -86,
  NoBinding = -85,  // this account cannot be bound (not a guest account)
  AlreadyReadMail = -79,
  AlreadyDeleteMail = -78,
  NoUsedCoupon = -77,  // unknown coupon code
  ExpiredCoupon = -76,
  AlreadyUsedCoupon = -75,
  UserDataVersion = -69,  // save with a generation that is no longer current
  MissingHeaderParameters = -68,
  MissingRequiredParameters = -67,
  NoRegisterPakcage = -66,  // package header not served here
};

constexpr int ToInt(ResultCode code) { return static_cast<int>(code); }

}  // namespace hemline::server
