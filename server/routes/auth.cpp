// /auth/login, /auth/bind_login, /auth/delete.
#include "server/routes/routes.h"

namespace hemline::server {
namespace {

// Guest ids are bearer secrets: anything short enough to guess is refused.
constexpr size_t kMinGuestIdBytes = 16;

// The storage key of a login: never the id itself, so a stolen database holds no
// usable guest secrets.
std::string AuthKey(const std::string& loginType, const std::string& subject) {
  // Prefixing the type keeps equal subjects from different sources apart: "G\n123" and "A\n123"
  // hash to different keys. Login and BindLogin must both build the key here, or a login bound by
  // one would not match the key the other looks up.
  return Sha256Hex(loginType + "\n" + subject);
}

// The provider's user id behind a sign-in token, when a configured verifier accepts it.
std::optional<std::string> VerifyProvider(Services& s, const std::string& loginType, const std::string& token) {
  // A login type with no configured verifier ends in nullopt just like a refused token, so callers
  // answer AccessToken for both.
  auto it = s.providers.find(loginType);
  if (it == s.providers.end()) return std::nullopt;
  return it->second->Verify(token, s.now());
}

ApiReply Login(Call& call) {
  const std::string loginType = call.body.String("LOGIN_TYPE", 8);
  const std::string authId = call.body.String("AUTH_ID", 1024);
  if (call.body.Has("AD_ID")) call.body.String("AD_ID", 256);  // checked, never stored
  std::string subject;
  if (loginType == "guest") {
    // The length is counted in bytes: 15 is refused, 16 passes. No verifier stands behind a guest
    // id, so this is the one check on it here.
    if (authId.size() < kMinGuestIdBytes) return Fail(ResultCode::MissingRequiredParameters, "guest id too short");
    subject = authId;
  } else if (loginType == "G" || loginType == "A" || loginType == "F") {
    auto verified = VerifyProvider(call.services, loginType, authId);
    if (!verified) return Fail(ResultCode::AccessToken, "sign-in token not accepted");
    subject = *verified;
  } else {
    return Fail(ResultCode::MissingRequiredParameters, "unknown LOGIN_TYPE");
  }
  // LoginOrCreate runs before the account's state is known, so stopped and blocked have to be
  // handled on its result.
  Account account = call.services.storage.LoginOrCreate(loginType, AuthKey(loginType, subject));
  if (account.stopped) return Fail(ResultCode::PermanentStop);
  ApiReply reply;
  // A blocked account still gets a Success reply, so the game can show block_message, but its
  // access_token is empty and no session is issued.
  reply.data = {
      {"access_token", account.blocked ? "" : call.services.sessions.Issue(account.userId, call.services.now())},
      {"user_id", account.userId},
      {"user_nick", account.nick},
      {"is_block", account.blocked ? "Y" : "N"},
      {"block_message", account.blocked ? account.blockMessage : ""}};
  return reply;
}

ApiReply BindLogin(Call& call) {
  const std::string loginType = call.body.String("LOGIN_TYPE", 8);
  const std::string authId = call.body.String("AUTH_ID", 1024);
  if (loginType == "guest") return Fail(ResultCode::NoBinding, "a guest account cannot be bound to another guest id");
  if (loginType != "G" && loginType != "A" && loginType != "F")
    return Fail(ResultCode::MissingRequiredParameters, "unknown LOGIN_TYPE");
  auto subject = VerifyProvider(call.services, loginType, authId);
  if (!subject) return Fail(ResultCode::AccessToken, "sign-in token not accepted");
  // The key is made from the verified subject, not from the token the game sent. NotBindable
  // leaves the switch and shares the NoBinding answer below.
  switch (call.services.storage.Bind(call.userId, loginType, AuthKey(loginType, *subject))) {
    case BindOutcome::Bound: return {};
    case BindOutcome::ProviderHasAccount: return Fail(ResultCode::AlreadyAccountData);
    case BindOutcome::AlreadyBound: return Fail(ResultCode::AlreadyBindingData);
    case BindOutcome::NotBindable: break;
  }
  return Fail(ResultCode::NoBinding);
}

ApiReply Delete(Call& call) {
  // The value is dropped; which account goes depends on call.userId alone.
  call.body.Int("CHANNEL");
  call.services.storage.DeleteAccount(call.userId);
  return {};
}

}  // namespace

void AddAuthRoutes(std::vector<GameRoute>& routes) {
  // Login is where a session comes from, so it cannot require one. With both flags off, the
  // handler checks the account's state itself.
  routes.push_back({"/auth/login", false, false, Login});
  routes.push_back({"/auth/bind_login", true, true, BindLogin});
  routes.push_back({"/auth/delete", true, true, Delete});
}

}  // namespace hemline::server
