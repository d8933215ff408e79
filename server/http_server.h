#pragma once
// The HTTP front end: RESTinio on a few I/O threads hands each request to a pool of
// workers that run ApiService::Handle, so handlers may block on storage.
#include <cstdint>
#include <functional>

namespace hemline::server {

struct ServerConfig;
class ApiService;
class Metrics;

// Serves until SIGTERM or SIGINT, then refuses new requests, finishes the ones in
// flight (their saves are committed) and returns. `onListening` gets the bound port.
// Connection refusals go to `metrics` (may be null). Returns the process exit status.
int RunHttpServer(const ServerConfig& config, ApiService& api, Metrics* metrics,
                  std::function<void(uint16_t)> onListening);

struct HttpRequest;
struct HttpReply;
using HttpHandler = std::function<HttpReply(const HttpRequest&)>;

// The same front end for any handler (the operators' console on its own port).
int RunHttpHandler(const ServerConfig& config, HttpHandler handler, Metrics* metrics,
                   std::function<void(uint16_t)> onListening);

}  // namespace hemline::server
