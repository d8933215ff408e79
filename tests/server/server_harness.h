#pragma once
// Starts the real hemline-server on loopback in its own temporary folder and talks
// HTTP to it. Each test gets fresh storage: a new SQLite file, or a new schema in
// the PostgreSQL database named by HEMLINE_TEST_PG_URL.
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/storage/storage.h"

namespace hemline::server::testing {

struct HttpResult {
  int status = 0;    // 0: the connection failed or closed without an answer
  std::string head;  // status line and headers
  std::string body;
  nlohmann::json Json() const { return nlohmann::json::parse(body, nullptr, false); }
};

// One request on a fresh connection ("Connection: close"), from the loopback address
// `from` (any of 127.0.0.0/8 stands for another client).
HttpResult HttpPost(uint16_t port, const std::string& path, const std::string& body,
                    const std::map<std::string, std::string>& headers = {}, const std::string& method = "POST",
                    const std::string& from = "127.0.0.1");

// A TCP connection to the server from the loopback address `from`; -1 when refused.
int ConnectFrom(uint16_t port, const std::string& from);

// A storage every process of one test shares.
struct TestStorage {
  std::string engine;  // "sqlite" or "postgresql"
  std::string url;
  std::string dir;  // temporary folder of the test
};

// Creates the temporary folder and the storage URL; empty engine when PostgreSQL is
// asked for but HEMLINE_TEST_PG_URL is not set.
TestStorage MakeTestStorage(const std::string& engine);
std::unique_ptr<Storage> OpenAdmin(const TestStorage& storage);

class ServerProcess {
 public:
  ServerProcess(const TestStorage& storage, std::vector<std::string> extraArgs = {});
  ~ServerProcess();
  uint16_t port() const { return port_; }
  uint16_t consolePort() const { return consolePort_; }  // 0 without --console-listen
  bool running() const { return pid_ > 0; }
  void Kill();      // SIGKILL, as a crash would
  int Terminate();  // SIGTERM; returns the exit status
  std::string Stderr() const;
  std::string AccessLog() const;

 private:
  void Start();
  TestStorage storage_;
  std::vector<std::string> args_;
  std::string logDir_;
  pid_t pid_ = -1;
  uint16_t port_ = 0;
  uint16_t consolePort_ = 0;
};

// The game's side of the protocol: the six headers and the session of one device.
class GameClient {
 public:
  explicit GameClient(uint16_t port, std::string package = "com.hemline.game", std::string appVer = "1.0.0")
      : port_(port), package_(std::move(package)), appVer_(std::move(appVer)) {}
  nlohmann::json Call(const std::string& path, const nlohmann::json& body) const;
  HttpResult Raw(const std::string& path, const std::string& body) const;
  // Logs in and keeps the session; returns the login answer.
  nlohmann::json Login(const std::string& loginType, const std::string& authId);
  nlohmann::json Load();  // load_data; keeps the version
  nlohmann::json Save(const nlohmann::json& record) const;

  std::string token, userId;
  int64_t version = -1;
  std::map<std::string, std::string> headerOverrides;  // value "<drop>" removes a header
  std::string from = "127.0.0.1";                      // the client's loopback address

 private:
  uint16_t port_;
  std::string package_, appVer_;
};

std::string RandomGuestId();
std::string NewSchemaName();

}  // namespace hemline::server::testing
