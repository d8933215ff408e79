#include "server/storage/storage.h"

namespace hemline::server {
std::unique_ptr<Storage> OpenPostgresStorage(const std::string&, const StorageOptions&) {
  throw StorageError("PostgreSQL not built yet");
}
}  // namespace hemline::server
