/*
 * Builds the server's configuration from a JSON file, the environment and the command line, then
 * checks it as a whole. The Setters() table maps each key to a function that parses text into one
 * ServerConfig field, and all three sources go through it. LoadConfig applies them in that order,
 * so the command line overrides the environment and the environment overrides the file. Loading
 * functions return an error message, or an empty string on success. ResolveTokenSecret has to run
 * after LoadConfig, which supplies the paths it uses.
 */
#include "server/config.h"

#include <arpa/inet.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>
#include <openssl/rand.h>

namespace hemline::server {
namespace {

using Setter = std::function<std::string(ServerConfig&, const std::string&)>;

// stoll stops at the first character it can't use, so used is compared with the length to refuse
// "12x". It throws on empty and out-of-range text, which the catch turns into the same message.
// out is left alone on failure.
std::string ParseInt(const std::string& text, int64_t& out) {
  try {
    size_t used = 0;
    long long v = std::stoll(text, &used);
    if (used != text.size()) return "not an integer: " + text;
    out = v;
    return "";
  } catch (...) {
    return "not an integer: " + text;
  }
}

// Accepts exactly these lower-case spellings; "True" is an error and leaves out unchanged.
std::string ParseBool(const std::string& text, bool& out) {
  if (text == "1" || text == "true" || text == "on" || text == "yes") {
    out = true;
    return "";
  }
  if (text == "0" || text == "false" || text == "off" || text == "no") {
    out = false;
    return "";
  }
  return "not a boolean: " + text;
}

// Taking a pointer to member lets one factory serve all fields of its type. Str accepts any text
// and reports no error.
Setter Str(std::string ServerConfig::*field) {
  return [field](ServerConfig& c, const std::string& v) {
    c.*field = v;
    return std::string();
  };
}
Setter Int64(int64_t ServerConfig::*field) {
  return [field](ServerConfig& c, const std::string& v) { return ParseInt(v, c.*field); };
}
Setter Int(int ServerConfig::*field) {
  return [field](ServerConfig& c, const std::string& v) {
    int64_t n = 0;
    std::string err = ParseInt(v, n);
    if (err.empty()) c.*field = static_cast<int>(n);
    return err;
  };
}
// stod also reads "nan" and "inf". They are refused because NaN would slip past a range check such
// as maxRankPoint < 0, which is false for it.
Setter Double(double ServerConfig::*field) {
  return [field](ServerConfig& c, const std::string& v) {
    try {
      size_t used = 0;
      double d = std::stod(v, &used);
      if (used != v.size() || !std::isfinite(d)) return "not a finite number: " + v;
      c.*field = d;
      return std::string();
    } catch (...) {
      return "not a number: " + v;
    }
  };
}
Setter Bool(bool ServerConfig::*field) {
  return [field](ServerConfig& c, const std::string& v) { return ParseBool(v, c.*field); };
}

// A new field needs an entry here to be settable, and then has its file key, environment variable,
// flag and usage line at once. The map is built on first use and is sorted, so ConfigUsage prints
// the keys alphabetically.
const std::map<std::string, Setter>& Setters() {
  static const std::map<std::string, Setter> setters = {
      {"listen", Str(&ServerConfig::listen)},
      {"data_dir", Str(&ServerConfig::dataDir)},
      {"storage", Str(&ServerConfig::storage)},
      {"archive_dir", Str(&ServerConfig::archiveDir)},
      {"packages",
       [](ServerConfig& c, const std::string& v) {
         // Clearing first makes a later source replace the list instead of adding to it. Empty
         // items are dropped, so "a,,b" gives a and b.
         c.packages.clear();
         std::stringstream in(v);
         for (std::string item; std::getline(in, item, ',');)
           if (!item.empty()) c.packages.push_back(item);
         return std::string();
       }},
      {"token_secret", Str(&ServerConfig::tokenSecret)},
      {"token_secret_file", Str(&ServerConfig::tokenSecretFile)},
      {"token_ttl_seconds", Int64(&ServerConfig::tokenTtlSeconds)},
      {"max_record_bytes", Int64(&ServerConfig::maxRecordBytes)},
      {"max_body_bytes", Int64(&ServerConfig::maxBodyBytes)},
      {"workers", Int(&ServerConfig::workers)},
      {"io_threads", Int(&ServerConfig::ioThreads)},
      {"max_connections", Int(&ServerConfig::maxConnections)},
      {"max_connections_per_address", Int(&ServerConfig::maxConnectionsPerAddress)},
      {"connection_reserve", Int(&ServerConfig::connectionReserve)},
      {"read_timeout_seconds", Int(&ServerConfig::readTimeoutSeconds)},
      {"max_downloads", Int(&ServerConfig::maxDownloads)},
      {"download_timeout_seconds", Int(&ServerConfig::downloadTimeoutSeconds)},
      {"group_commit", Bool(&ServerConfig::groupCommit)},
      {"max_batch", Int(&ServerConfig::maxBatch)},
      {"sqlite_readers", Int(&ServerConfig::sqliteReaders)},
      {"sqlite_wal_limit_bytes", Int64(&ServerConfig::sqliteWalLimitBytes)},
      {"pg_connections", Int(&ServerConfig::pgConnections)},
      {"enable_game_api", Bool(&ServerConfig::enableGameApi)},
      {"enable_event", Bool(&ServerConfig::enableEvent)},
      {"enable_archive", Bool(&ServerConfig::enableArchive)},
      {"enable_cross_promo", Bool(&ServerConfig::enableCrossPromo)},
      {"test_signin", Bool(&ServerConfig::testSignin)},
      {"cross_promo_file", Str(&ServerConfig::crossPromoFile)},
      {"access_log", Str(&ServerConfig::accessLog)},
      {"settings_refresh_ms", Int64(&ServerConfig::settingsRefreshMs)},
      {"max_rank_point", Double(&ServerConfig::maxRankPoint)},
      {"console_listen", Str(&ServerConfig::consoleListen)},
      {"console_session_seconds", Int64(&ServerConfig::consoleSessionSeconds)},
      {"tls_cert", Str(&ServerConfig::tlsCert)},
      {"tls_key", Str(&ServerConfig::tlsKey)},
  };
  return setters;
}

// Turns the command-line spelling into the table's: max-body-bytes becomes max_body_bytes.
std::string FlagToKey(std::string flag) {
  for (char& ch : flag)
    if (ch == '-') ch = '_';
  return flag;
}

// Stops at the first bad key. Keys handled before it have been applied by then, so config is not
// to be used after an error.
std::string LoadFile(const std::string& path, ServerConfig& config) {
  std::ifstream in(path);
  if (!in) return "cannot read configuration file " + path;
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object()) return "configuration file " + path + " is not a JSON object";
  for (auto& [key, value] : doc.items()) {
    // Secrets stay out of configuration files, which tend to be shared and committed.
    if (key == "token_secret")
      return "token_secret does not belong in a file: use token_secret_file or HEMLINE_TOKEN_SECRET";
    // Each value goes back to text so that the same setters serve all sources: 5 becomes "5", true
    // becomes "true", and ["a", "b"] becomes "a,b", the form the packages setter splits.
    std::string text;
    if (value.is_string()) text = value.get<std::string>();
    else if (value.is_array()) {
      for (auto& item : value) {
        if (!item.is_string()) return "configuration key " + key + " must list strings";
        text += (text.empty() ? "" : ",") + item.get<std::string>();
      }
    } else text = value.dump();
    std::string err = SetConfigValue(config, key, text);
    if (!err.empty()) return err;
  }
  return "";
}

}  // namespace

std::string ServerConfig::StorageUrl() const {
  if (!storage.empty()) return storage;
  return "sqlite:" + (std::filesystem::path(dataDir) / "hemline.db").string();
}

// The last colon separates the port, so "[::1]:8080" splits after the bracket. The brackets are
// then removed because inet_pton in ListensOnLoopbackOnly takes the bare "::1".
std::string ServerConfig::ListenHost() const {
  auto colon = listen.rfind(':');
  std::string host = colon == std::string::npos ? listen : listen.substr(0, colon);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  return host;
}

uint16_t ServerConfig::ListenPort() const {
  auto colon = listen.rfind(':');
  if (colon == std::string::npos) return 8080;
  return static_cast<uint16_t>(std::atoi(listen.c_str() + colon + 1));
}

// A copy with the console's address in listen lets the host, port and loopback methods serve the
// second listener unchanged.
ServerConfig ServerConfig::ConsoleConfig() const {
  ServerConfig console = *this;
  console.listen = consoleListen;
  return console;
}

bool ServerConfig::ListensOnLoopbackOnly() const {
  const std::string host = ListenHost();
  if (host == "localhost") return true;
  in_addr v4{};
  if (::inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  return ::inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

// Puts the key in front of the setter's message, since a setter doesn't know which key it serves.
std::string SetConfigValue(ServerConfig& config, const std::string& key, const std::string& value) {
  // "auto" turned the provider on for any loopback listener, a reverse proxy's too.
  if (key == "test_provider")
    return "test_provider was replaced by test_signin (true or false; loopback listen addresses only)";
  auto it = Setters().find(key);
  if (it == Setters().end()) return "unknown configuration key: " + key;
  std::string err = it->second(config, value);
  return err.empty() ? "" : key + ": " + err;
}

// argv[0] is skipped, so argc must be at least 1. The file after --config is loaded in a pass of
// its own, before the environment, so a flag wins even when it stands ahead of --config. When help
// is set, the return is empty but the checks have not run.
std::string LoadConfig(int argc, const char* const* argv, ServerConfig& config, bool& help) {
  help = false;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      help = true;
      return "";
    }
    if (args[i] == "--config") {
      if (i + 1 >= args.size()) return "--config needs a file";
      std::string err = LoadFile(args[i + 1], config);
      if (!err.empty()) return err;
    }
  }
  // max_batch is read from HEMLINE_MAX_BATCH. A variable that is set but empty still reaches the
  // setter: it clears a text field and is an error for a number.
  for (const auto& [key, setter] : Setters()) {
    std::string envName = "HEMLINE_";
    for (char ch : key) envName += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (const char* v = std::getenv(envName.c_str())) {
      std::string err = setter(config, v);
      if (!err.empty()) return envName + ": " + err;
    }
  }
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) return "unexpected argument: " + a;
    std::string name = a.substr(2), value;
    // Takes both --key=value and --key value. Only the first '=' splits, so a value may contain
    // more of them.
    auto eq = name.find('=');
    if (eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    } else {
      if (i + 1 >= args.size()) return a + " needs a value";
      value = args[++i];
    }
    if (name == "config") continue;
    std::string err = SetConfigValue(config, FlagToKey(name), value);
    if (!err.empty()) return err;
  }
  // The checks wait until all sources are merged, because some relate fields that different
  // sources may have set, and a flag may correct a file.
  if (config.workers < 1 || config.ioThreads < 1 || config.maxBatch < 1 || config.sqliteReaders < 1 ||
      config.pgConnections < 1)
    return "workers, io_threads, max_batch, sqlite_readers and pg_connections must be at least 1";
  if (config.maxRecordBytes < 2) return "max_record_bytes is too small";
  // The reserve must stay below the maximum: with max_connections 100, a connection_reserve of 99
  // passes and 100 is refused.
  if (config.maxConnections < 1 || config.maxConnectionsPerAddress < 0 || config.connectionReserve < 0 ||
      config.connectionReserve >= config.maxConnections)
    return "max_connections must be at least 1, above connection_reserve; max_connections_per_address 0 or more";
  if (config.readTimeoutSeconds < 1 || config.downloadTimeoutSeconds < 1 || config.maxDownloads < 1)
    return "read_timeout_seconds, download_timeout_seconds and max_downloads must be at least 1";
  if (config.maxRankPoint < 0) return "max_rank_point must not be negative";
  // Anyone who can reach the provider can sign in as any account: never off this host.
  if (config.testSignin && !config.ListensOnLoopbackOnly())
    return "test_signin is for local play and tests: it needs a loopback listen address, not " + config.ListenHost();
  // Operator passwords and sessions cross this port: in the clear only on this host.
  if (!config.consoleListen.empty() && config.tlsCert.empty() && !config.ConsoleConfig().ListensOnLoopbackOnly())
    return "console_listen " + config.consoleListen +
           " is not a loopback address: the console needs tls_cert and tls_key there";
  if (config.consoleSessionSeconds < 60) return "console_session_seconds must be at least 60";
  return "";
}

std::string ConfigUsage() {
  std::string text =
      "usage: hemline-server [--config FILE] [--listen HOST:PORT] [--storage sqlite:FILE | --storage "
      "postgresql://...]\n"
      "                      [--archive-dir DIR] [--KEY VALUE ...]\n\n"
      "Every configuration key can be given in the JSON file, as HEMLINE_KEY in the environment\n"
      "or as --key-with-dashes on the command line. Keys:\n";
  for (const auto& entry : Setters()) text += "  " + entry.first + "\n";
  return text;
}

std::string ResolveTokenSecret(ServerConfig& config) {
  // A secret already in the configuration wins, and no file is read.
  if (!config.tokenSecret.empty()) return "";
  namespace fs = std::filesystem;
  fs::path file =
      config.tokenSecretFile.empty() ? fs::path(config.dataDir) / "token_secret" : fs::path(config.tokenSecretFile);
  std::ifstream in(file, std::ios::binary);
  if (in) {
    std::getline(in, config.tokenSecret);
    if (config.tokenSecret.size() < 16) return "token secret in " + file.string() + " is shorter than 16 characters";
    return "";
  }
  // A file named in the configuration must be readable; only the default path in data_dir gets a
  // generated secret, so a mistyped name is an error and not a new secret.
  if (!config.tokenSecretFile.empty()) return "cannot read token secret file " + file.string();
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  unsigned char raw[32];
  if (RAND_bytes(raw, sizeof raw) != 1) return "cannot generate a token secret";
  static const char* hex = "0123456789abcdef";
  std::string secret;
  // Each byte gives two hex digits, high half first: 0x3f becomes "3f". The 32 bytes make 64
  // characters, above the 16 that the read path asks for.
  for (unsigned char b : raw) {
    secret += hex[b >> 4];
    secret += hex[b & 15];
  }
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write token secret to " + file.string();
    out << secret << "\n";
  }
  ::chmod(file.c_str(), 0600);
  // The next start reads the same secret back from the file, so session tokens issued before a
  // restart can still be verified.
  config.tokenSecret = secret;
  return "";
}

}  // namespace hemline::server
