#pragma once
// The operators' console: server-rendered pages on their own listen address
// (console_listen). Operators sign in with a name and password (hemline-tool server
// operator add); every change they make goes to the append-only audit log.
#include <memory>
#include <string>

#include "server/api.h"

namespace hemline::server {

struct ServerConfig;
class Storage;
class Metrics;

namespace console {

// "viewer" reads, "support" also changes players (mail, blocks), "admin" also runs the
// whole game (maintenance, minimum version) and reads the audit log.
bool IsRole(const std::string& role);

class ConsoleService {
 public:
  // `metrics` (may be null) are the game port's figures, charted on the metrics page.
  ConsoleService(const ServerConfig& config, Storage& storage, Metrics* metrics = nullptr);
  ~ConsoleService();
  ConsoleService(const ConsoleService&) = delete;
  ConsoleService& operator=(const ConsoleService&) = delete;

  HttpReply Handle(const HttpRequest& request);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace console
}  // namespace hemline::server
