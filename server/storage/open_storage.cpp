/*
 * Picks the storage engine from the prefix of a URL, and converts reward items to and from the
 * JSON text that both engines keep in their items columns.
 */
#include <nlohmann/json.hpp>

#include "server/storage/storage.h"

namespace hemline::server {

std::unique_ptr<Storage> OpenStorage(const std::string& url, const StorageOptions& options) {
  // Searching back from position 0 tests only the start: "sqlite:game.db" matches and leaves
  // "game.db".
  if (url.rfind("sqlite:", 0) == 0) {
    std::string file = url.substr(7);
    if (file.empty()) throw StorageError("sqlite: URL names no file");
    return OpenSqliteStorage(file, options);
  }
  if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0) return OpenPostgresStorage(url, options);
  throw StorageError("unknown storage URL (expected sqlite:FILE or postgresql://...)");
}

std::string RewardItemsToJson(const std::vector<RewardItem>& items) {
  nlohmann::json array = nlohmann::json::array();
  for (const auto& item : items)
    array.push_back({{"key", item.key}, {"detail_key", item.detailKey}, {"count", item.count}});
  return array.dump();
}

std::vector<RewardItem> RewardItemsFromJson(const std::string& text) {
  std::vector<RewardItem> items;
  // With exceptions off, malformed text gives a discarded value, which is not an array, so the
  // result is empty.
  auto array = nlohmann::json::parse(text, nullptr, false);
  if (!array.is_array()) return items;
  for (const auto& e : array) {
    if (!e.is_object()) continue;
    items.push_back({e.value("key", ""), e.value("detail_key", ""), e.value("count", "")});
  }
  return items;
}

}  // namespace hemline::server
