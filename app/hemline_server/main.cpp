// hemline-server: the game server (game API, table-archive host, cross-promotion
// list, event endpoint) over SQLite or PostgreSQL.
#include <sys/resource.h>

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
  // Every connection is a descriptor: take the hard limit, and say when even that is
  // too low for max_connections (accepts would then fail instead of being refused).
  if (rlimit files{}; ::getrlimit(RLIMIT_NOFILE, &files) == 0) {
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    const rlim_t needed = static_cast<rlim_t>(config.maxConnections) + 256;  // storage, archives, logs
    if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < needed)
      std::fprintf(stderr, "hemline-server: WARNING: the open-file limit %llu is below max_connections + 256 (%llu)\n",
                   static_cast<unsigned long long>(files.rlim_cur), static_cast<unsigned long long>(needed));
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
