// /util/time: the server clock the game corrects its own clock by.
#include <ctime>

#include "server/routes/routes.h"

namespace hemline::server {
namespace {

ApiReply Time(Call& call) {
  // The client's date is read but has no effect on the answer.
  call.body.String("CLI_DATE", 64);
  ApiReply reply;
  reply.data = {{"datetime", FormatLocalTime(call.services.now())}};
  return reply;
}

}  // namespace

std::string FormatLocalTime(int64_t unixSeconds) {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  // localtime_r fills the caller's own tm, so concurrent requests do not share the static buffer
  // that localtime uses.
  localtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

nlohmann::json RewardItemsJson(const std::vector<RewardItem>& items) {
  nlohmann::json array = nlohmann::json::array();
  for (const auto& item : items)
    array.push_back({{"key", item.key}, {"detail_key", item.detailKey}, {"count", item.count}});
  return array;
}

// The order decides the answer: an account both stopped and blocked is reported as PermanentStop.
// Unlike Login, which answers a blocked player with Success and a message, this refuses the call.
std::optional<ApiReply> AccountRefusal(Storage& storage, const std::string& userId) {
  auto account = storage.FindAccount(userId);
  if (!account) return Fail(ResultCode::AccessToken, "no such player");
  if (account->stopped) return Fail(ResultCode::PermanentStop);
  if (account->blocked) return Fail(ResultCode::AccessToken, "account blocked");
  return std::nullopt;
}

HttpReply JsonReply(int status, const nlohmann::json& body) {
  HttpReply reply;
  reply.status = status;
  // With the replace handler, invalid UTF-8 in a string becomes U+FFFD; the default handler would
  // make dump throw and lose the whole reply.
  reply.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return reply;
}

// No session is needed, so the game can ask for the time before login.
void AddUtilRoutes(std::vector<GameRoute>& routes) { routes.push_back({"/util/time", false, false, Time}); }

}  // namespace hemline::server
