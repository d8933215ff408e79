/*
 * Decides which server addresses the network layer uses. One shared NetSettings starts with the
 * built-in local defaults, and LoadFile and ApplyFlag overwrite them in place. File keys are
 * translated to flags and passed through ApplyFlag, so both sources share one address check.
 * Whichever source is applied last wins.
 */
#include "net/net_settings.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace hemline {

namespace {

// Only web addresses: anything else would send the player's session elsewhere.
bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

std::string WithoutTrailingSlashes(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

}  // namespace

NetSettings& NetSettings::Current() {
  static NetSettings settings;
  return settings;
}

// Returns whether the flag is known, not whether its value was good: a refused address also
// returns true, with the reason in error and the old address kept.
bool NetSettings::ApplyFlag(const std::string& flag, const std::string& value, std::string& error) {
  std::string* target = nullptr;
  if (flag == "--server") target = &Server_Addr_LIVE;
  else if (flag == "--server-dev") target = &Server_Addr_Dev;
  else if (flag == "--asset-host") target = &assetAddr;
  else if (flag == "--ad-server") target = &adServerAddr;
  else if (flag == "--event-server") target = &eventServerAddr;
  else if (flag == "--store-page") target = &storePageUrl;
  else if (flag == "--use-dev") {
    // Values other than "1" and "true", the empty one included, select the live address.
    useDev = value == "1" || value == "true";
    return true;
  } else {
    return false;
  }
  // An empty value passes, which sets the asset, ad or event address back to following the game
  // server.
  if (!value.empty() && !IsWebAddress(value)) {
    error = flag + " wants an http:// or https:// address, not " + value;
    return true;
  }
  *target = WithoutTrailingSlashes(value);
  return true;
}

std::string NetSettings::LoadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return path + ": cannot read";
  // With exceptions turned off, broken JSON comes back as a discarded value and fails the object
  // check below.
  auto config = nlohmann::json::parse(in, nullptr, false);
  if (!config.is_object()) return path + ": not a JSON object";
  const std::pair<const char*, const char*> keys[] = {
      {"server", "--server"},       {"server_dev", "--server-dev"},     {"asset_host", "--asset-host"},
      {"ad_server", "--ad-server"}, {"event_server", "--event-server"}, {"store_page", "--store-page"}};
  for (auto& [key, flag] : keys) {
    // An absent key keeps whatever address is already set.
    if (!config.contains(key)) continue;
    if (!config[key].is_string()) return path + ": " + key + " must be a string";
    std::string error;
    ApplyFlag(flag, config[key].get<std::string>(), error);
    if (!error.empty()) return path + ": " + key + ": " + error;
  }
  // Handled apart from the table because it must be a JSON boolean, not a string.
  if (config.contains("use_dev")) {
    if (!config["use_dev"].is_boolean()) return path + ": use_dev must be true or false";
    useDev = config["use_dev"].get<bool>();
  }
  return "";
}

const char* NetSettings::FlagUsage() {
  return "  --net-config FILE   server addresses from a JSON file (server, asset_host, ad_server, ...)\n"
         "  --server URL        the game server (default http://127.0.0.1:8080)\n"
         "  --asset-host URL    where the table archive is downloaded from (default: the server)\n"
         "  --ad-server URL     the cross-promotion list (default: the server)\n"
         "  --event-server URL  the event check (default: the server)\n";
}

}  // namespace hemline
