// Reading a table set from a folder.
#include "tables/table_set.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/core/text_files.h"
#include "tables/table_storage.h"

namespace hemline::tables {

namespace fs = std::filesystem;

// Files are stored as they are read, so after a failure `set` still holds those read before it.
bool ReadTableSetFolder(const std::string& dir, std::unordered_map<std::string, std::string>& set, std::string& error,
                        std::unordered_map<std::string, TableSetFile>* files) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    error = dir + ": not a folder";
    return false;
  }
  // This order decides which duplicate wins: scripts/a.json replaces tables/a.json, which replaces
  // a.json in DIR itself.
  for (const char* sub : {"", "tables", "texts", "scripts"}) {
    const fs::path folder = *sub ? fs::path(dir) / sub : fs::path(dir);
    // Missing subfolders are normal, since the flat layout has none of them.
    if (!fs::is_directory(folder, ec)) continue;
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(folder, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".json") paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());  // the same set gives the same result on every machine
    for (const fs::path& path : paths) {
      std::string text;
      if (!ReadFile(path.string(), text)) {
        error = path.string() + ": cannot be read";
        return false;
      }
      // Only the last extension is dropped, so "a.b.json" is stored as "a.b".
      const std::string name = path.stem().string();
      set[name] = std::move(text);
      if (files) (*files)[name] = {path.string(), sub};
    }
  }
  return true;
}

bool LoadTableSetFolder(const std::string& dir, TableStorage& storage, std::string& error) {
  // Files are added to what the downloaded set already holds; entries without a new file of the
  // same name stay.
  if (!ReadTableSetFolder(dir, storage.dicDownloadTableData, error)) return false;
  // Init is not reached when the texts fail, so lastError still describes the text failure.
  if (!storage.SetTextData() || !storage.Init()) {
    error = storage.lastError();
    return false;
  }
  return true;
}

}  // namespace hemline::tables
