// hemline-server: the game server (game API, table-archive host, cross-promotion
// list, event endpoint) over SQLite or PostgreSQL.
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>

#include "server/access_log.h"
#include "server/api.h"
#include "server/config.h"
#include "server/http_server.h"
#include "server/metrics.h"
#include "server/storage/storage.h"

int main(int argc, char** argv) {
  using namespace hemline::server;
  // A client that hangs up mid-transfer must cost an error code, not the process
  // (sendfile raises SIGPIPE).
  std::signal(SIGPIPE, SIG_IGN);
  ServerConfig config;
  bool help = false;
  if (std::string err = LoadConfig(argc, argv, config, help); !err.empty()) {
    std::cerr << "hemline-server: " << err << "\n" << ConfigUsage();
    return 2;
  }
  if (help) {
    std::cout << ConfigUsage();
    return 0;
  }
  if (std::string err = ResolveTokenSecret(config); !err.empty()) {
    std::cerr << "hemline-server: " << err << "\n";
    return 2;
  }
  try {
    StorageOptions options;
    options.groupCommit = config.groupCommit;
    options.maxBatch = config.maxBatch;
    options.sqliteReaders = config.sqliteReaders;
    options.walLimitBytes = config.sqliteWalLimitBytes;
    options.pgConnections = config.pgConnections;
    auto storage = OpenStorage(config.StorageUrl(), options);
    Metrics metrics;
    storage->SetCommitObserver([&metrics](size_t writes) { metrics.RecordCommit(writes); });
    AccessLog log(config.accessLog);
    ApiService api(config, *storage, &metrics, &log);
    if (config.testSignin)
      std::fprintf(stderr, "hemline-server: WARNING: test_signin is on: anyone reaching /testprovider/signin can sign in as any "
                           "account; for local play and tests only\n");
    const std::string engine = storage->Engine();
    int status = RunHttpServer(config, api, &metrics, [&](uint16_t port) {
      std::fprintf(stderr, "hemline-server: listening on %s:%u (%s storage)\n", config.ListenHost().c_str(), port, engine.c_str());
      std::fflush(stderr);
    });
    storage.reset();  // the writer commits whatever is still queued before this returns
    return status;
  } catch (const std::exception& e) {
    std::cerr << "hemline-server: " << e.what() << "\n";
    return 1;
  }
}
