// /event/eventstate on the game server, and the event server's "/is_enable_user".
#include "server/routes/routes.h"

namespace hemline::server {
namespace {

ApiReply EventState(Call&) {
  ApiReply reply;
  reply.data = {{"events", nlohmann::json::array()}};
  return reply;
}

}  // namespace

void AddEventRoutes(std::vector<GameRoute>& routes) {
  routes.push_back({"/event/eventstate", false, false, EventState});
}

// The payment amount belongs to one player, so this request carries the session token
// in "access_token" like the game API does.
HttpReply HandleEventCheck(const HttpRequest& request, Services& services) {
  HttpReply reply;
  reply.route = "event";
  auto fail = [&](ResultCode code, const std::string& message) {
    reply = JsonReply(200, {{"result", ToInt(code)}, {"message", message}});
    reply.route = "event";
    reply.result = ToInt(code);
    return reply;
  };
  if (request.method != "POST") return JsonReply(405, {{"message", "POST only"}});
  auto body = RequestBody::Parse(request.body);
  if (!body || !body->Has("USER_ID")) return fail(ResultCode::MissingRequiredParameters, "USER_ID missing");
  std::string userId;
  try {
    userId = body->String("USER_ID", 32);
  } catch (const FieldError&) {
    return fail(ResultCode::MissingRequiredParameters, "USER_ID must be a string");
  }
  auto token = request.headers.find("access_token");
  auto owner = token == request.headers.end() ? std::nullopt : services.sessions.Verify(token->second, services.now());
  if (!owner || *owner != userId) return fail(ResultCode::AccessToken, "session token missing or not this player's");
  // Sessions outlive blocks and deletions; the account is what decides.
  if (auto refusal = AccountRefusal(services.storage, userId))
    return fail(refusal->result, refusal->data.value("message", "account may not act"));
  reply =
      JsonReply(200, {{"result", 1}, {"purchase_info", {{"PRICE", std::to_string(services.storage.Payment(userId))}}}});
  reply.route = "event";
  reply.result = 1;
  reply.userId = userId;
  return reply;
}

}  // namespace hemline::server
