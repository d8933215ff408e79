/*
 * Writes one JSON object per request to stdout or an appended file, taking the route, status,
 * result and player from the finished reply.
 */
#include "server/access_log.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "server/api.h"

namespace hemline::server {

AccessLog::AccessLog(const std::string& target) {
  if (target == "-") out_ = stdout;
  else if (!target.empty()) {
    out_ = std::fopen(target.c_str(), "a");
    // Only a file opened here is owned, so the destructor closes that file and leaves stdout open.
    own_ = out_ != nullptr;
  }
}

AccessLog::~AccessLog() {
  if (own_) std::fclose(out_);
}

void AccessLog::Write(const std::string& method, const std::string& path, const HttpReply& reply, double seconds) {
  if (!out_) return;
  char when[32];
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &tm);
  // ms keeps whole microseconds: 0.0123456 s becomes 12345, then 12.345.
  nlohmann::json line = {{"ts", when},
                         {"method", method},
                         {"route", reply.route},
                         {"status", reply.status},
                         {"ms", static_cast<int64_t>(seconds * 1e6) / 1e3}};
  // Unknown paths are logged by family only: a path may carry anything a caller typed.
  if (reply.route != "other") line["path"] = path;
  if (reply.result != 0) line["result"] = reply.result;
  if (!reply.userId.empty()) line["user_id"] = reply.userId;
  // Invalid UTF-8 is replaced because dump would otherwise throw.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // Taken after formatting; it keeps lines from concurrent calls whole.
  std::lock_guard lock(mutex_);
  std::fwrite(text.data(), 1, text.size(), out_);
  std::fflush(out_);
}

}  // namespace hemline::server
