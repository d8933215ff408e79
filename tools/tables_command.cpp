// hemline-tool tables: dump a table set as the game loads it, pack the table
// archive (plain or encrypted packaged form), and generate a large synthetic set.
#include <filesystem>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "tools/synthetic_table_set.h"
#include "tables/table_archive.h"
#include "tables/table_dump.h"
#include "tables/table_context.h"
#include "tables/table_set.h"
#include "tables/table_storage.h"
#include "tools/tool_command.h"

namespace hemline::tools {
namespace {

namespace fs = std::filesystem;
using tables::TableStorage;

constexpr const char* kUsage =
    "usage: hemline-tool tables dump DIR [--table NAME] [--server KR|GB]\n"
    "       hemline-tool tables pack DIR OUT.zip [--encrypt]\n"
    "       hemline-tool tables gen-large OUT_DIR [--scale N]\n"
    "  gen-large writes a full-size set (scale 1: about 23 MB) that passes\n"
    "  `hemline-tool lint OUT_DIR --no-assets`; its pictures and sounds are named, not drawn.\n";

// Loads DIR exactly as the game loads its downloaded set.
bool Load(const std::string& dir, TableStorage& storage) {
  // The reason for a failure is printed here, so callers only turn false into exit status 1. Both
  // callers first make a table context over the same storage current.
  std::string error;
  if (!tables::LoadTableSetFolder(dir, storage, error)) {
    std::cerr << "hemline-tool tables: " << error << "\n";
    return false;
  }
  return true;
}

// Exit status 2 means bad arguments; 1 means a set that does not load or a table that is not
// found. The two flags are listed as taking values so that those values do not count as DIR: "dump
// sets --server GB" leaves one positional, "sets".
int Dump(const Args& args) {
  const Args positional = Positional(args, {"--table", "--server"});
  if (positional.size() != 1) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string server = FlagValue(args, "--server", "KR");
  if (server != "KR" && server != "GB") {
    std::cerr << "hemline-tool tables: --server is KR or GB\n";
    return 2;
  }
  TableStorage storage;
  tables::DefaultTableContext context(storage, server == "KR");
  tables::TableContext::SetCurrent(&context);
  if (!Load(positional[0], storage)) return 1;

  const std::string only = FlagValue(args, "--table");
  nlohmann::json out;
  const bool found = tables::DumpTableSet(storage, context.IsKorean(), only, out);
  tables::TableContext::SetCurrent(nullptr);
  if (!found) {
    std::cerr << "hemline-tool tables: no table '" << only << "' in " << positional[0] << "\n";
    return 1;
  }
  // Only the JSON goes to stdout, indented by one space. Messages go to stderr, so the output can
  // be piped to a file or another tool.
  std::cout << out.dump(1) << "\n";
  return 0;
}

int Pack(const Args& args) {
  const Args positional = Positional(args, {});
  if (positional.size() != 2) {
    std::cerr << kUsage;
    return 2;
  }
  const bool encrypt = HasFlag(args, "--encrypt");
  // Only a set that loads is packed, so a broken table never reaches players.
  TableStorage storage;
  tables::DefaultTableContext context(storage);
  tables::TableContext::SetCurrent(&context);
  const bool loaded = Load(positional[0], storage);
  // The context lives on this stack frame, so the current pointer is cleared before either outcome
  // of the load can return.
  tables::TableContext::SetCurrent(nullptr);
  if (!loaded) return 1;

  std::string error;
  if (!tables::PackTableArchive(storage, positional[1], encrypt, error)) {
    std::cerr << "hemline-tool tables: " << error << "\n";
    return 1;
  }
  std::cerr << "packed " << storage.dicDownloadTableData.size() << " files into " << positional[1]
            << (encrypt ? " (encrypted)" : "") << "\n";
  return 0;
}

int GenLarge(const Args& args) {
  const Args positional = Positional(args, {"--scale"});
  if (positional.size() != 1) {
    std::cerr << kUsage;
    return 2;
  }
  int scale = 1;
  const std::string scaleText = FlagValue(args, "--scale", "1");
  try {
    scale = std::stoi(scaleText);
  } catch (...) {
    // Text that is no number, or a number too large for int, becomes 0 and is caught by the range
    // check below.
    scale = 0;
  }
  if (scale < 1 || scale > 100) {
    std::cerr << "hemline-tool tables: --scale is a whole number from 1 to 100\n";
    return 2;
  }
  const fs::path dir = positional[0];
  std::error_code ec;
  // A folder that already exists is no error: files with the same names are overwritten and others
  // stay.
  fs::create_directories(dir, ec);
  if (ec) {
    std::cerr << "hemline-tool tables: cannot create " << dir << ": " << ec.message() << "\n";
    return 1;
  }
  size_t bytes = 0, files = 0;
  for (const auto& [name, text] : tables::GenerateLargeTableSet(scale)) {
    // Binary mode keeps line ends as generated on Windows too, so the files are the same on each
    // platform and the byte total below matches what is written.
    std::ofstream out(dir / (name + ".json"), std::ios::binary);
    out << text;
    if (!out) {
      std::cerr << "hemline-tool tables: cannot write " << (dir / (name + ".json")) << "\n";
      return 1;
    }
    bytes += text.size();
    ++files;
  }
  // Megabytes are decimal here: 23400000 bytes print as 23.4 MB.
  std::cerr << "wrote " << files << " files, " << bytes / 1000000.0 << " MB, into " << dir.string() << "\n";
  return 0;
}

int Run(const Args& args) {
  return RunSubcommand(args, kUsage, {{"dump", Dump}, {"pack", Pack}, {"gen-large", GenLarge}});
}

}  // namespace

// The macro makes a static object whose constructor adds the command to Commands() before main()
// dispatches, so linking this file in is enough to offer it.
HEMLINE_TOOL_COMMAND("tables", "dump, pack or generate table sets", Run)

}  // namespace hemline::tools
