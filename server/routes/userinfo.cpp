// /userinfo/regist_nick.
#include "server/routes/routes.h"

namespace hemline::server {
namespace {

ApiReply RegisterNick(Call& call) {
  const std::string nick = call.body.String("USER_NICK", 64);
  if (nick.empty()) return Fail(ResultCode::MissingRequiredParameters, "USER_NICK is empty");
  for (unsigned char ch : nick)
    if (ch < 0x20 || ch == 0x7f) return Fail(ResultCode::MissingRequiredParameters, "USER_NICK holds control characters");
  switch (call.services.storage.SetNick(call.userId, nick)) {
    case NickOutcome::Set: {
      ApiReply reply;
      reply.data = {{"USER_NICK", nick}};
      return reply;
    }
    case NickOutcome::Taken: return Fail(ResultCode::AlreadyUsedNickName);
    case NickOutcome::NoAccount: break;
  }
  return Fail(ResultCode::AccessToken, "no such player");
}

}  // namespace

void AddUserinfoRoutes(std::vector<GameRoute>& routes) { routes.push_back({"/userinfo/regist_nick", true, true, RegisterNick}); }

}  // namespace hemline::server
