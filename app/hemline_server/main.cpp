// hemline-server: the game server (game API, table-archive host, cross-promotion
// list, event endpoint) over SQLite or PostgreSQL.
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <future>
#include <iostream>
#include <thread>

#include "server/access_log.h"
#include "server/api.h"
#include "server/config.h"
#include "server/console/console.h"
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
      std::fprintf(
          stderr,
          "hemline-server: WARNING: test_signin is on: anyone reaching /testprovider/signin can sign in as any "
          "account; for local play and tests only\n");
    const std::string engine = storage->Engine();
    // The operators' console: its own port and threads, the same storage. Started first
    // so a console that cannot listen stops the server before it takes players.
    const ServerConfig consoleConfig = config.ConsoleConfig();
    std::unique_ptr<console::ConsoleService> consoleService;
    std::thread consoleThread;
    if (!config.consoleListen.empty()) {
      consoleService = std::make_unique<console::ConsoleService>(consoleConfig, *storage, &metrics);
      std::promise<bool> started;
      auto listening = started.get_future();
      consoleThread = std::thread([&] {
        bool reported = false;
        RunHttpHandler(
            consoleConfig, [&](const HttpRequest& request) { return consoleService->Handle(request); }, nullptr,
            [&](uint16_t port) {
              std::fprintf(stderr, "hemline-server: console at %s:%u\n", consoleConfig.ListenHost().c_str(), port);
              std::fflush(stderr);
              reported = true;
              started.set_value(true);
            });
        if (!reported) started.set_value(false);
      });
      if (!listening.get()) {
        consoleThread.join();
        std::cerr << "hemline-server: the console could not listen on " << config.consoleListen << "\n";
        return 1;
      }
    }
    auto stopConsole = [&] {
      if (!consoleThread.joinable()) return;
      std::raise(SIGTERM);  // the console's own signal handler is still waiting for it
      consoleThread.join();
    };
    int status = RunHttpServer(config, api, &metrics, [&](uint16_t port) {
      std::fprintf(stderr, "hemline-server: listening on %s:%u (%s storage)\n", config.ListenHost().c_str(), port,
                   engine.c_str());
      std::fflush(stderr);
    });
    // A signal stopped both; a server that failed to listen still has a console to stop.
    if (status != 0) stopConsole();
    else if (consoleThread.joinable()) consoleThread.join();
    consoleService.reset();
    storage.reset();  // the writer commits whatever is still queued before this returns
    return status;
  } catch (const std::exception& e) {
    std::cerr << "hemline-server: " << e.what() << "\n";
    return 1;
  }
}
