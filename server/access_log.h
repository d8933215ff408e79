#pragma once
// JSON-lines access log. Lines carry route, status, result, timing and user id;
// never tokens, authentication ids, bodies or records.
#include <cstdio>
#include <mutex>
#include <string>

namespace hemline::server {

struct HttpReply;

class AccessLog {
 public:
  // "-" writes to stdout, "" disables, anything else appends to that file.
  explicit AccessLog(const std::string& target);
  ~AccessLog();
  void Write(const std::string& method, const std::string& path, const HttpReply& reply, double seconds);

 private:
  std::mutex mutex_;
  FILE* out_ = nullptr;
  bool own_ = false;
};

}  // namespace hemline::server
