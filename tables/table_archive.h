#pragma once
// The table archive of the download path: a zip of flat "<name>.json" entries,
// or the packaged encrypted form (entries "TableData/<folder>/<stored name>",
// names and contents encrypted with the two passphrases).
#include <string>

namespace hemline::tables {

class TableStorage;

// Packs every file of the storage's downloaded set (which should have loaded
// cleanly). Writes through a temporary file, so a failure leaves no torn
// archive; false with `error` when it cannot be written.
bool PackTableArchive(const TableStorage& storage, const std::string& outPath, bool encrypt, std::string& error);

// The packaged resource folder of a set file: "TableData/GameData/", "TableData/TextData/", ...
std::string PackagedFolder(const TableStorage& storage, const std::string& name);

}  // namespace hemline::tables
