#pragma once
// Server configuration: defaults, then a JSON file, then HEMLINE_* environment
// variables, then command-line flags (each later source wins).
#include <cstdint>
#include <string>
#include <vector>

namespace hemline::server {

struct ServerConfig {
  std::string listen = "127.0.0.1:8080";  // HOST:PORT; port 0 picks a free one
  std::string dataDir = "hemline-data";   // generated secret and the default SQLite file
  std::string storage;                    // "sqlite:FILE" or "postgresql://..."; empty: SQLite in dataDir
  std::string archiveDir;                 // table archives; empty turns the archive host off
  std::vector<std::string> packages = {"com.hemline.game", "com.hemline.game_gb"};

  std::string tokenSecret;  // never from the file: environment or tokenSecretFile
  std::string tokenSecretFile;
  int64_t tokenTtlSeconds = 7 * 24 * 3600;

  int64_t maxRecordBytes = 1 << 20;  // largest accepted USER_DATA
  int64_t maxBodyBytes = 0;          // 0: maxRecordBytes + 64 KiB
  int workers = 64;                  // threads that run handlers (saves wait for their commit here)
  int ioThreads = 2;
  int maxConnections = 4096;
  int maxConnectionsPerAddress = 64;  // 0: no per-address bound (e.g. behind a proxy that has its own)
  int connectionReserve = 256;        // the last places go only to addresses holding no connection
  int readTimeoutSeconds = 10;        // whole request (headers and body), and idle keep-alive
  int maxDownloads = 32;              // archive transfers at once; more get 503
  int downloadTimeoutSeconds = 600;   // one archive transfer

  bool groupCommit = true;  // SQLite: one commit for all queued writes
  int maxBatch = 512;
  int sqliteReaders = 4;
  int64_t sqliteWalLimitBytes = 64 << 20;  // past this the log is checkpointed and started over
  int pgConnections = 16;

  bool enableGameApi = true;
  bool enableEvent = true;
  bool enableArchive = true;
  bool enableCrossPromo = true;
  bool testSignin = false;           // the local test sign-in provider; loopback listen addresses only
  std::string crossPromoFile;        // JSON array of {"appImageUrl","urlLink"}; empty: no apps
  std::string accessLog = "-";       // "-" stdout, "" off, otherwise a file
  int64_t settingsRefreshMs = 1000;  // how long maintenance/min-version reads are cached
  double maxRankPoint = 1e9;         // rank scores outside [0, this] are refused

  std::string consoleListen;                 // operators' console HOST:PORT; empty: no console
  int64_t consoleSessionSeconds = 8 * 3600;  // an operator's session lasts this long after sign-in

  std::string tlsCert;  // both set: serve HTTPS
  std::string tlsKey;

  int64_t MaxBody() const { return maxBodyBytes > 0 ? maxBodyBytes : maxRecordBytes + 64 * 1024; }
  std::string StorageUrl() const;
  std::string ListenHost() const;
  uint16_t ListenPort() const;
  bool ListensOnLoopbackOnly() const;
  // This configuration with the console's address as its listen address.
  ServerConfig ConsoleConfig() const;
};

// Sets one key by its file name ("max_record_bytes") from text. Returns an error or "".
std::string SetConfigValue(ServerConfig& config, const std::string& key, const std::string& value);

// Builds the configuration from argv (flags "--max-record-bytes N", "--config FILE") and
// the environment. Returns an error text, or "" on success; `help` is set for --help.
std::string LoadConfig(int argc, const char* const* argv, ServerConfig& config, bool& help);

std::string ConfigUsage();

// Reads the token secret from the environment or its file, or generates one into the
// data folder on first start.
std::string ResolveTokenSecret(ServerConfig& config);

}  // namespace hemline::server
