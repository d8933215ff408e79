#pragma once
// The server's request handling, independent of the HTTP library: takes a request,
// returns the reply. The HTTP front end (http_server.cpp), the tests and the fuzz
// target all drive it through Handle().
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hemline::server {

struct ServerConfig;
class Storage;
class Metrics;
class AccessLog;

struct HttpRequest {
  std::string method;                          // "GET", "POST", ...
  std::string path;                            // without the query
  std::string query;                           // after '?', as sent
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  bool fromLoopback = false;
  std::string remoteAddress;
  bool tls = false;  // arrived over HTTPS
};

// A reply streamed from an open file (table archives) rather than held in memory.
struct FileBody {
  FileBody(int fd, uint64_t size, std::function<void()> onDone) : fd(fd), size(size), onDone(std::move(onDone)) {}
  FileBody(const FileBody&) = delete;
  FileBody& operator=(const FileBody&) = delete;
  ~FileBody();  // closes `fd` unless taken (-1), then runs `onDone`
  int fd;
  uint64_t size;
  std::function<void()> onDone;  // frees the transfer's place once it is over
};

struct HttpReply {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
  std::shared_ptr<FileBody> file;                            // set: the body is this file's content
  std::vector<std::pair<std::string, std::string>> headers;  // further response headers
  // For the log and metrics: the route family, the game result code (0 when none)
  // and the player the request was authenticated as.
  std::string route = "other";
  int result = 0;
  std::string userId;
};

class ApiService {
 public:
  // `config` must stay alive; its token secret must be resolved already.
  ApiService(const ServerConfig& config, Storage& storage, Metrics* metrics, AccessLog* log);
  ~ApiService();
  ApiService(const ApiService&) = delete;
  ApiService& operator=(const ApiService&) = delete;

  HttpReply Handle(const HttpRequest& request);

  // Current Unix time; tests may replace it.
  void SetClock(std::function<int64_t()> clock);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace hemline::server
