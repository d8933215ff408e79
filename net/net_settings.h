#pragma once
// Where the game's servers are. Defaults point at the local server that
// scripts/play.sh starts; a configuration file and command-line flags change them.
//   {"server": "http://HOST:PORT", "server_dev": "...", "use_dev": false,
//    "asset_host": "...", "ad_server": "...", "event_server": "...", "store_page": "..."}
// An empty asset host, ad server or event server means the game server itself
// (the one server hosts the archive, the promotion list and the event check).
#include <string>

namespace hemline {

struct NetSettings {
  std::string Server_Addr_LIVE = "http://127.0.0.1:8080";
  std::string Server_Addr_Dev = "http://127.0.0.1:8081";
  bool useDev = false;
  std::string assetAddr;
  std::string adServerAddr;
  std::string eventServerAddr;
  std::string storePageUrl;  // the app's page in the store; empty: nothing to open

  std::string ServerAddr() const { return useDev ? Server_Addr_Dev : Server_Addr_LIVE; }
  std::string AssetAddr() const { return assetAddr.empty() ? ServerAddr() : assetAddr; }
  std::string AdServerAddr() const { return adServerAddr.empty() ? ServerAddr() : adServerAddr; }
  std::string EventServerAddr() const { return eventServerAddr.empty() ? ServerAddr() : eventServerAddr; }

  // Reads the configuration file; "" or an error naming the file and the key.
  std::string LoadFile(const std::string& path);
  // One command-line flag with its value: --server, --server-dev, --use-dev (value "1"/"0"),
  // --asset-host, --ad-server, --event-server, --store-page. False when the flag is not one of these.
  bool ApplyFlag(const std::string& flag, const std::string& value, std::string& error);
  static const char* FlagUsage();

  static NetSettings& Current();
};

}  // namespace hemline
