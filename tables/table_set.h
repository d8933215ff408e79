#pragma once
// The downloaded table set from a folder: every "*.json" file keyed by its
// name without the extension. Accepts the flat download layout and the content
// layout (DIR, DIR/tables, DIR/texts, DIR/scripts).
#include <string>
#include <unordered_map>

namespace hemline::tables {

class TableStorage;

struct TableSetFile {
  std::string path;    // where it was read from
  std::string folder;  // "", "tables", "texts" or "scripts"
};

// Adds every file to `set` (a later file of the same name replaces an earlier
// one) and returns false with `error` when DIR cannot be read.
bool ReadTableSetFolder(const std::string& dir, std::unordered_map<std::string, std::string>& set, std::string& error,
                        std::unordered_map<std::string, TableSetFile>* files = nullptr);

// Reads DIR into the storage's downloaded set and loads it as the game does
// (SetTextData, then Init). False with `error` on any failure.
bool LoadTableSetFolder(const std::string& dir, TableStorage& storage, std::string& error);

}  // namespace hemline::tables
