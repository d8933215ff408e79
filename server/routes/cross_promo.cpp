// The cross-promotion list: a form POST answered with {"data":{"frontAd":[...]}}.
#include "server/routes/routes.h"

namespace hemline::server {
namespace {

HttpReply AdList(const HttpRequest& request, Services& services) {
  // Built up front because a wrong method and an unreadable form share this same 400 answer.
  HttpReply bad = JsonReply(400, {{"message", "form body expected"}});
  bad.route = "cross_promo";
  if (request.method != "POST") return bad;
  auto form = ParseForm(request.body);
  if (!form) return bad;
  // A form without appPackage leaves this empty, which turns the self filter off, so the whole
  // list is returned.
  const std::string self = form->count("appPackage") ? form->at("appPackage") : "";
  nlohmann::json ads = nlohmann::json::array();
  for (const auto& app : services.crossPromo) {
    // Never promote the asking app to itself.
    if (!self.empty() && app.value("appPackage", "") == self) continue;
    // Only these two fields reach the caller. An absent field becomes an empty string, while an
    // entry that is not a JSON object makes value() throw.
    ads.push_back({{"appImageUrl", app.value("appImageUrl", "")}, {"urlLink", app.value("urlLink", "")}});
  }
  HttpReply reply = JsonReply(200, {{"data", {{"frontAd", ads}}}});
  reply.route = "cross_promo";
  return reply;
}

}  // namespace

void AddCrossPromoRoutes(std::vector<PlainRoute>& routes) {
  routes.push_back({"cross_promo", [](const HttpRequest& r) { return r.path == "/tavrelAd/excuteGetADList"; }, AdList});
}

}  // namespace hemline::server
