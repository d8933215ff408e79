#pragma once
// JSON table files to records: one JSON array of row objects whose values are
// strings. Non-object elements give no row (but count for positions); values
// that are not strings are dropped; a cell that does not convert leaves its
// member unchanged. Post-processing is left to the storages.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tables/record_description.h"

namespace hemline::tables {

// Text that is not a JSON array (or not JSON at all), or text that does not decrypt.
class TableParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace ConvertJsonToTableData {

// Calls `newRow(position)` for every row object (0-based element position) and
// fills the row it returns. With `decrypt` the text is first decrypted with the
// content passphrase. Throws TableParseError.
// `reserve`, when given, hears the element count before the first row.
void ConvertRows(std::string_view text, bool decrypt, const RecordDescription& description,
                 const std::function<void*(int position)>& newRow,
                 const std::function<void(size_t elements)>& reserve = {});

template <class T>
std::vector<T> ConvertJsonToClassList(std::string_view text, bool decrypt = false) {
  std::vector<T> rows;
  ConvertRows(
      text, decrypt, T::Description(), [&rows](int) -> void* { return &rows.emplace_back(); },
      [&rows](size_t elements) { rows.reserve(elements); });
  return rows;
}

// The packaged route: loads the text resource at `path` and converts it decrypted.
std::string LoadResourceText(const std::string& path);
template <class T>
std::vector<T> ConvertJsonToClassListFromPath(const std::string& path) {
  return ConvertJsonToClassList<T>(LoadResourceText(path), true);
}

}  // namespace ConvertJsonToTableData

// Text resources of the packaged route (resource path without extension). The
// default reads files under the current folder, trying the path as given and
// with ".json", ".txt" and ".csv"; the game installs its resource loader.
using TextResourceLoader = std::function<bool(const std::string& path, std::string& text)>;
void SetTextResourceLoader(TextResourceLoader loader);
bool LoadTextResource(const std::string& path, std::string& text);

}  // namespace hemline::tables
