#pragma once
// What every route handler sees. Included only by the handler files and api.cpp.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/api.h"
#include "server/config.h"
#include "server/request_body.h"
#include "server/result_code.h"
#include "server/storage/storage.h"
#include "server/tokens.h"

namespace hemline::server {

class Metrics;

// Long-lived state shared by the handlers.
struct Services {
  const ServerConfig& config;
  Storage& storage;
  Metrics* metrics = nullptr;
  SessionTokens sessions;
  std::map<std::string, std::unique_ptr<ProviderVerifier>> providers;  // by LOGIN_TYPE
  std::map<std::string, std::unique_ptr<TestProvider>> testProviders;  // when the test provider is on
  nlohmann::json crossPromo = nlohmann::json::array();
  std::function<int64_t()> now;
  std::atomic<int> downloads{0};  // archive transfers under way
};

// The answer of a game API route: "result" plus "res_data". `rawData`, when set,
// is already-serialised JSON used as res_data (saves re-parsing stored records).
struct ApiReply {
  ResultCode result = ResultCode::Success;
  nlohmann::json data = nlohmann::json::object();
  std::string rawData;
};

inline ApiReply Fail(ResultCode code, const std::string& message = "") {
  ApiReply reply;
  reply.result = code;
  if (!message.empty()) reply.data["message"] = message;
  return reply;
}

struct Call {
  const HttpRequest& http;
  const RequestBody& body;
  std::string userId;  // set for routes that require the player's session
  Services& services;
};

struct GameRoute {
  std::string path;
  bool needsUser;     // body names USER_ID and the session token must belong to it
  bool checkAccount;  // also refuse stopped/blocked/deleted accounts before the handler runs
  std::function<ApiReply(Call&)> handler;
};

// Routes outside the game envelope: archive host, cross-promotion list, test provider.
struct PlainRoute {
  std::string family;
  std::function<bool(const HttpRequest&)> matches;
  std::function<HttpReply(const HttpRequest&, Services&)> handler;
};

void AddAuthRoutes(std::vector<GameRoute>& routes);
void AddUserdataRoutes(std::vector<GameRoute>& routes);
void AddMailRoutes(std::vector<GameRoute>& routes);
void AddCouponRoutes(std::vector<GameRoute>& routes);
void AddUtilRoutes(std::vector<GameRoute>& routes);
void AddCommonRoutes(std::vector<GameRoute>& routes);
void AddLogRoutes(std::vector<GameRoute>& routes);
void AddEventRoutes(std::vector<GameRoute>& routes);
void AddRankRoutes(std::vector<GameRoute>& routes);
void AddUserinfoRoutes(std::vector<GameRoute>& routes);

// The event server's payment check: its own envelope, the session token in "access_token".
HttpReply HandleEventCheck(const HttpRequest& request, Services& services);
void AddArchiveRoutes(std::vector<PlainRoute>& routes);
void AddCrossPromoRoutes(std::vector<PlainRoute>& routes);
void AddTestProviderRoutes(std::vector<PlainRoute>& routes);

// Why `userId`'s account may not act (missing, deleted, stopped or blocked), or nothing.
std::optional<ApiReply> AccountRefusal(Storage& storage, const std::string& userId);

// "yyyy-MM-dd HH:mm:ss" in the server's local time zone, as the game reads dates.
std::string FormatLocalTime(int64_t unixSeconds);
nlohmann::json RewardItemsJson(const std::vector<RewardItem>& items);
HttpReply JsonReply(int status, const nlohmann::json& body);

}  // namespace hemline::server
