/*
 * Turns one HTTP request into a reply and records it. Handle times the request and passes it to
 * Dispatch, which tries the fixed paths, then the game routes, then the plain ones; a game route
 * goes through Game, whose checks must pass before the handler runs. The route tables are filled
 * in the Impl constructor from the configuration. Refusals of a game POST come back as result
 * codes in the body, while an exception that reaches Handle becomes a 503.
 */
#include "server/api.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <mutex>

#include <unistd.h>

#include "server/access_log.h"
#include "server/metrics.h"
#include "server/routes/routes.h"
#include "server/routes_offerwall.h"

namespace hemline::server {
namespace {

// Headers every game request carries. "access_token" is required only where a session
// is: before login it is empty, and some HTTP clients drop empty headers.
constexpr const char* kRequiredHeaders[] = {"package", "device_uuid", "app_ver", "device_type"};

// Dotted versions compare part by part as numbers ("1.10" > "1.9"); a part that is
// not a number compares as text.
int CompareVersions(const std::string& a, const std::string& b) {
  // A version that runs out of parts supplies "0", so "1.2" equals "1.2.0". Parts of ten or more
  // digits are compared as text, which keeps stol within range. The first difference decides, and
  // the result is -1, 0 or 1.
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    size_t ie = a.find('.', i), je = b.find('.', j);
    std::string pa = i < a.size() ? a.substr(i, ie == std::string::npos ? std::string::npos : ie - i) : "0";
    std::string pb = j < b.size() ? b.substr(j, je == std::string::npos ? std::string::npos : je - j) : "0";
    bool na = !pa.empty() && pa.size() < 10 && pa.find_first_not_of("0123456789") == std::string::npos;
    bool nb = !pb.empty() && pb.size() < 10 && pb.find_first_not_of("0123456789") == std::string::npos;
    int c = 0;
    if (na && nb) c = std::stol(pa) < std::stol(pb) ? -1 : (std::stol(pa) > std::stol(pb) ? 1 : 0);
    else c = pa < pb ? -1 : (pa > pb ? 1 : 0);
    if (c != 0) return c;
    i = ie == std::string::npos ? a.size() : ie + 1;
    j = je == std::string::npos ? b.size() : je + 1;
  }
  return 0;
}

// rawData, when present, is spliced in verbatim and must already be valid JSON, since nothing here
// parses it. Otherwise data is dumped with invalid UTF-8 replaced, because dump would throw on it.
std::string Envelope(const ApiReply& reply) {
  std::string data =
      reply.rawData.empty() ? reply.data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : reply.rawData;
  return "{\"result\":" + std::to_string(ToInt(reply.result)) + ",\"res_data\":" + data + "}";
}

}  // namespace

struct ApiService::Impl {
  Impl(const ServerConfig& config, Storage& storage, Metrics* metrics, AccessLog* log)
      : services{config, storage, metrics, SessionTokens(config.tokenSecret, config.tokenTtlSeconds), {}, {}, {}, {}},
        log(log) {
    services.now = [] { return static_cast<int64_t>(std::time(nullptr)); };
    // A group that is switched off is never registered, so its paths fall through Dispatch like
    // unknown ones.
    if (config.enableGameApi) {
      for (auto add : {AddAuthRoutes, AddUserdataRoutes, AddMailRoutes, AddCouponRoutes, AddUtilRoutes, AddCommonRoutes,
                       AddLogRoutes, AddEventRoutes, AddRankRoutes, AddUserinfoRoutes})
        add(gameRoutes);
    }
    if (config.enableArchive && !config.archiveDir.empty()) AddArchiveRoutes(plainRoutes);
    if (config.enableCrossPromo) AddCrossPromoRoutes(plainRoutes);
    if (config.testSignin) {
      AddTestProviderRoutes(plainRoutes);
      if (config.enableGameApi) AddOfferwallRoutes(gameRoutes);
      for (const char* type : {"G", "A", "F"}) {
        services.testProviders[type] = std::make_unique<TestProvider>(config.tokenSecret, type);
        services.providers[type] = std::make_unique<TestProvider>(config.tokenSecret, type);
      }
    }
    if (!config.crossPromoFile.empty()) {
      std::ifstream in(config.crossPromoFile);
      // With exceptions off a parse error gives a discarded value, which is not an array, so a
      // missing file, broken JSON and other JSON types all stop startup with the one error.
      auto apps = nlohmann::json::parse(in, nullptr, false);
      if (!apps.is_array())
        throw std::runtime_error("cross_promo_file " + config.crossPromoFile + " is not a JSON array");
      services.crossPromo = apps;
    }
  }

  // Returns a copy, so a caller's settings stay the same while another request refreshes them. The
  // lock is held during the storage read, so one request reloads and the others wait. If that read
  // throws, settingsAt and settingsLoaded are unchanged and the next call tries again.
  ServerSettings CurrentSettings() {
    std::lock_guard lock(settingsMutex);
    auto now = std::chrono::steady_clock::now();
    if (!settingsLoaded || now - settingsAt >= std::chrono::milliseconds(services.config.settingsRefreshMs)) {
      settings = services.storage.Settings();
      settingsAt = now;
      settingsLoaded = true;
    }
    return settings;
  }

  // Maintenance and the minimum version are tested before the body is parsed, so a closed server
  // or an outdated app gets that answer even for a malformed body. Refusals made through finish
  // keep HTTP status 200 and carry their code in result; a method other than POST gets 405.
  HttpReply Game(const HttpRequest& request, const GameRoute& route) {
    HttpReply http;
    http.route = route.path;
    // http is captured by reference, so a userId set before a later refusal still reaches the
    // access log.
    auto finish = [&](const ApiReply& reply) {
      http.result = ToInt(reply.result);
      http.body = Envelope(reply);
      return http;
    };
    if (request.method != "POST") {
      http.status = 405;
      http.body = R"({"message":"POST only"})";
      return http;
    }
    for (const char* name : kRequiredHeaders)
      if (!request.headers.count(name))
        return finish(Fail(ResultCode::MissingHeaderParameters, std::string("missing header ") + name));
    const auto& packages = services.config.packages;
    if (std::find(packages.begin(), packages.end(), request.headers.at("package")) == packages.end())
      return finish(Fail(ResultCode::NoRegisterPakcage, "package not served here"));
    ServerSettings settings = CurrentSettings();
    if (settings.maintenance) return finish(Fail(ResultCode::ServerClose, settings.maintenanceMessage));
    if (!settings.minVersion.empty() && CompareVersions(request.headers.at("app_ver"), settings.minVersion) < 0)
      return finish(Fail(ResultCode::Update, "app version below " + settings.minVersion));
    auto body = RequestBody::Parse(request.body);
    if (!body) return finish(Fail(ResultCode::MissingRequiredParameters, "body must be a JSON object"));
    try {
      Call call{request, *body, "", services};
      if (route.needsUser) {
        if (!request.headers.count("access_token"))
          return finish(Fail(ResultCode::MissingHeaderParameters, "missing header access_token"));
        const std::string userId = body->String("USER_ID", 32);
        // The token names its owner, which must equal the USER_ID in the body; otherwise a player
        // with a valid token could act for another account.
        auto owner = services.sessions.Verify(request.headers.at("access_token"), services.now());
        if (!owner || *owner != userId)
          return finish(Fail(ResultCode::AccessToken, "session token missing or not this player's"));
        http.userId = userId;
        call.userId = userId;
        if (route.checkAccount)
          if (auto refusal = AccountRefusal(services.storage, userId)) return finish(*refusal);
      }
      return finish(route.handler(call));
    } catch (const FieldError& e) {
      // Turns a bad field into a result code instead of letting the exception leave Game.
      return finish(Fail(ResultCode::MissingRequiredParameters, e.what()));
    }
  }

  // The first match wins, with game routes compared exactly and plain routes asked through
  // matches. The size test comes first, so it applies to every path.
  HttpReply Dispatch(const HttpRequest& request) {
    // The front end keeps at most one byte past the limit, so a longer body shows here.
    if (request.body.size() > static_cast<size_t>(services.config.MaxBody())) {
      std::fprintf(stderr, "hemline-server: refused a request body over the %lld-byte limit on %s\n",
                   static_cast<long long>(services.config.MaxBody()), request.path.substr(0, 128).c_str());
      HttpReply reply = JsonReply(413, {{"message", "request body too large"}});
      reply.route = "too_large";
      return reply;
    }
    if (request.path == "/healthz") {
      HttpReply reply;
      reply.route = "healthz";
      reply.contentType = "text/plain";
      services.storage.Settings();  // throws when the storage is unreachable
      reply.body = "ok\n";
      return reply;
    }
    if (request.path == "/metrics" && services.metrics) {
      HttpReply reply;
      reply.route = "metrics";
      reply.contentType = "text/plain; version=0.0.4";
      reply.body = services.metrics->Render();
      return reply;
    }
    if (request.path == "/is_enable_user" && services.config.enableEvent) return HandleEventCheck(request, services);
    for (const auto& route : gameRoutes)
      if (route.path == request.path) return Game(request, route);
    for (const auto& route : plainRoutes)
      if (route.matches(request)) return route.handler(request, services);
    // route keeps its default "other", which makes the access log leave the path out.
    HttpReply reply;
    reply.status = 404;
    reply.body = R"({"message":"not found"})";
    return reply;
  }

  Services services;
  AccessLog* log;
  std::vector<GameRoute> gameRoutes;
  std::vector<PlainRoute> plainRoutes;
  std::mutex settingsMutex;
  ServerSettings settings;
  std::chrono::steady_clock::time_point settingsAt;
  bool settingsLoaded = false;
};

// The descriptor is closed before onDone runs, so the transfer's place is not given out while this
// object still holds the file.
FileBody::~FileBody() {
  if (fd >= 0) ::close(fd);
  if (onDone) onDone();
}

ApiService::ApiService(const ServerConfig& config, Storage& storage, Metrics* metrics, AccessLog* log)
    : impl_(std::make_unique<Impl>(config, storage, metrics, log)) {}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
ApiService::~ApiService() = default;

// Takes no lock, so call it before requests are being handled.
void ApiService::SetClock(std::function<int64_t()> clock) { impl_->services.now = std::move(clock); }

HttpReply ApiService::Handle(const HttpRequest& request) {
  const auto started = std::chrono::steady_clock::now();
  HttpReply reply;
  try {
    reply = impl_->Dispatch(request);
  } catch (const std::exception& e) {
    // Storage trouble is a transport-level failure for the game: it retries later.
    reply = HttpReply{};
    reply.status = 503;
    reply.body = R"({"message":"storage unavailable"})";
    reply.route = "error";
    std::fprintf(stderr, "hemline-server: request failed: %s\n", e.what());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Failures are recorded too, since the catch has already built the 503 reply. metrics and log
  // may each be null.
  if (impl_->services.metrics) impl_->services.metrics->RecordRequest(reply.route, reply.status, reply.result, seconds);
  if (impl_->log) impl_->log->Write(request.method, request.path, reply, seconds);
  return reply;
}

}  // namespace hemline::server
