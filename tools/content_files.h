#pragma once
// The files of a content folder as the authors' tools read them: every table,
// text table and script by file name, with the path it came from. Accepts the
// flat downloaded layout (all files in one folder) and the source layout
// (DIR/tables, DIR/texts, DIR/scripts).
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace hemline::tools {

struct ContentFile {
  std::string path;                  // as shown in reports, relative to the folder given
  std::string text;                  // the whole file
  std::string parseError;            // empty when the file is a JSON document
  std::vector<nlohmann::json> rows;  // the array's elements (empty unless it is an array)
  bool isArray = false;
};

struct ContentFiles {
  std::string root;
  std::map<std::string, ContentFile> files;  // file name without ".json"
  std::vector<std::string> shadowed;         // paths replaced by a later file of the same name

  const ContentFile* Find(const std::string& name) const;
};

// Reads every "*.json" of `root`, root/tables, root/texts and root/scripts, in
// that order; a later file of the same name replaces an earlier one.
ContentFiles LoadContentFiles(const std::string& root);

// Text of a row's column; "" when absent or not a string.
std::string Cell(const nlohmann::json& row, const char* column);

// The row's speaker-facing splits used by scripts: "a|b" -> {"a", "b"}; "" -> {}.
std::vector<std::string> SplitBar(const std::string& cell);

}  // namespace hemline::tools
