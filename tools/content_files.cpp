/*
 * Reads a content folder into memory and gives small helpers for the cells of its rows.
 * LoadContentFiles keeps a file that does not parse, along with the parser's message, so a caller
 * can report it instead of finding it absent. Cell and SplitBar turn missing or empty input into
 * empty results, so callers can chain them without guards.
 */
#include "tools/content_files.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/text_files.h"

namespace hemline::tools {

namespace fs = std::filesystem;

const ContentFile* ContentFiles::Find(const std::string& name) const {
  auto it = files.find(name);
  return it == files.end() ? nullptr : &it->second;
}

ContentFiles LoadContentFiles(const std::string& root) {
  ContentFiles set;
  set.root = root;
  for (const char* sub : {"", "tables", "texts", "scripts"}) {
    fs::path dir = sub[0] ? fs::path(root) / sub : fs::path(root);
    std::error_code ec;
    // A folder without one of the subfolders is normal: the flat layout has none of them.
    if (!fs::is_directory(dir, ec)) continue;
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(dir, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".json") paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());  // reports in a stable order
    for (const auto& path : paths) {
      ContentFile file;
      file.path = sub[0] ? std::string(sub) + "/" + path.filename().string() : path.filename().string();
      ReadFile(path.string(), file.text);
      try {
        nlohmann::json doc = nlohmann::json::parse(file.text);
        if (doc.is_array()) {
          file.isArray = true;
          file.rows.assign(doc.begin(), doc.end());
        }
      } catch (const nlohmann::json::parse_error& e) {
        file.parseError = e.what();
      }
      const std::string name = path.stem().string();
      auto it = set.files.find(name);
      // Notes the earlier path before the assignment below overwrites its entry.
      if (it != set.files.end()) set.shadowed.push_back(it->second.path);
      set.files[name] = std::move(file);
    }
  }
  return set;
}

std::string Cell(const nlohmann::json& row, const char* column) {
  if (!row.is_object()) return "";
  auto it = row.find(column);
  if (it == row.end() || !it->is_string()) return "";
  return it->get<std::string>();
}

std::vector<std::string> SplitBar(const std::string& cell) {
  std::vector<std::string> parts;
  if (cell.empty()) return parts;
  size_t start = 0;
  while (true) {
    size_t bar = cell.find('|', start);
    // Empty parts are kept, so that parts keep their positions: "a||b" gives three and "a|" gives
    // two.
    parts.push_back(cell.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return parts;
}

}  // namespace hemline::tools
