// "/testprovider/signin": the local sign-in provider for desktop play and tests.
// Answers loopback callers only, and only when enabled in the configuration.
#include "server/routes/routes.h"

namespace hemline::server {
namespace {

HttpReply SignIn(const HttpRequest& request, Services& services) {
  // Stamps the route name on each answer, early refusals included, as JsonReply does not set it.
  auto reply = [](int status, const nlohmann::json& body) {
    HttpReply r = JsonReply(status, body);
    r.route = "testprovider";
    return r;
  };
  // An outside caller and a disabled provider get the same 404. This comes before the method
  // check, so such a caller never sees the 405 that would show the route exists.
  if (!request.fromLoopback || services.testProviders.empty()) return reply(404, {{"message", "not found"}});
  if (request.method != "POST") return reply(405, {{"message", "POST only"}});
  auto body = RequestBody::Parse(request.body);
  if (!body) return reply(400, {{"result", -67}, {"message", "JSON object expected"}});
  // The field getters throw FieldError on a bad field. It is caught here and answered with status
  // 200 and a failing result, whereas a body that does not parse gets 400.
  try {
    const std::string type = body->String("LOGIN_TYPE", 8);
    const std::string account = body->String("ACCOUNT", 128);
    auto provider = services.testProviders.find(type);
    // The lookup also limits LOGIN_TYPE to the providers set up; an unlisted type never reaches
    // Issue.
    if (provider == services.testProviders.end() || account.empty())
      return reply(200, {{"result", -67}, {"message", "LOGIN_TYPE must be G, A or F and ACCOUNT non-empty"}});
    return reply(200, {{"result", 1}, {"res_data", {{"token", provider->second->Issue(account, services.now())}}}});
  } catch (const FieldError& e) {
    return reply(200, {{"result", -67}, {"message", e.what()}});
  }
}

}  // namespace

void AddTestProviderRoutes(std::vector<PlainRoute>& routes) {
  routes.push_back({"testprovider", [](const HttpRequest& r) { return r.path == "/testprovider/signin"; }, SignIn});
}

}  // namespace hemline::server
