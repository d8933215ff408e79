// hemline-tool record: make a new player's record as the game does, and check a
// saved record against a table set (members it cannot read, rows that are gone).
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/record_check.h"
#include "data/record_json.h"
#include "common/common.h"
#include "platform/core/preferences.h"
#include "platform/core/text_files.h"
#include "tables/table_set.h"
#include "tools/tool_command.h"

namespace hemline::tools {
namespace {

constexpr const char* kUsage =
    "usage: hemline-tool record new --content DIR [--server KR|GB] [--now UNIX_SECONDS] [--pretty]\n"
    "       hemline-tool record check FILE --content DIR [--server KR|GB] [--now UNIX_SECONDS] [--pretty]\n"
    "  new    prints the saved record of a new player (a first load with an empty DATA)\n"
    "  check  reports members it cannot read and references to missing rows (exit 1 when any),\n"
    "         then prints the record as the game would save it again\n";

// The flags that take a value. --pretty is left out because it is a bare switch: with it listed,
// "check --pretty FILE" would swallow FILE as its value.
const std::vector<std::string> kValueFlags = {"--content", "--server", "--now"};

// A data manager over DIR's tables, on the chosen server, with no device state:
// the notice flags a new player sets must not land in this machine's game preferences.
bool SetUp(const Args& args, DataManager& dm) {
  const std::string dir = FlagValue(args, "--content");
  const std::string server = FlagValue(args, "--server", "KR");
  if (dir.empty() || (server != "KR" && server != "GB")) {
    std::cerr << kUsage;
    return false;
  }
  // Has to come before any record is loaded, since loading a new player is what sets the notice
  // flags.
  Preferences::SetCurrent(Preferences::InMemory());
  dm.server = server;
  dm.localLang = server == "KR" ? Language::Korean : Language::English;
  const std::string now = FlagValue(args, "--now");
  if (!now.empty()) {
    double seconds = 0;
    // Infinity and NaN parse as doubles on some paths, so finiteness is tested separately before
    // the value can become the clock.
    if (!Common::TryParseDouble(now, seconds) || !std::isfinite(seconds)) {
      std::cerr << "hemline-tool record: --now takes Unix seconds\n";
      return false;
    }
    // Captures seconds by value because the clock outlives this function. The clock stands still:
    // each reading gives the same moment, which makes the output repeatable for a given --now.
    dm.SetDeviceClock([seconds] { return seconds; });
  }
  std::string error;
  if (!tables::LoadTableSetFolder(dir, dm.table, error)) {
    std::cerr << "hemline-tool record: " << error << "\n";
    return false;
  }
  // Comes last, when server, language, clock and tables are all in place on the manager.
  dm.SetInit();
  return true;
}

// The --pretty form indents by two spaces and replaces invalid UTF-8 instead of throwing on it;
// without the flag the text comes from WriteUserRecord.
void Print(const Args& args, const User& user) {
  const auto saved = UserRecordToJson(user);
  std::cout << (HasFlag(args, "--pretty") ? saved.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                                          : WriteUserRecord(user))
            << "\n";
}

int New(const Args& args) {
  if (!Positional(args, kValueFlags).empty()) {
    std::cerr << kUsage;
    return 2;
  }
  DataManager dm;
  if (!SetUp(args, dm)) return 2;
  // An empty object stands for the empty DATA of a first load, which makes the manager build a new
  // player.
  dm.SetUserData(nlohmann::json::object());
  Print(args, *dm.userData);
  return 0;
}

int Check(const Args& args) {
  const Args positional = Positional(args, kValueFlags);
  if (positional.size() != 1) {
    std::cerr << kUsage;
    return 2;
  }
  std::string text;
  if (!ReadFile(positional[0], text)) {
    std::cerr << "hemline-tool record: cannot read " << positional[0] << "\n";
    return 2;
  }
  // With exceptions off, bad JSON comes back as a discarded value, which the next test catches
  // together with valid JSON that is not an object. The ordered type keeps the members in file
  // order.
  const auto parsed = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    std::cerr << "hemline-tool record: " << positional[0] << " is not a JSON object\n";
    return 1;
  }
  DataManager dm;
  // Exit code 2 covers usage, setup and file reading problems; 1 is kept for what is wrong with
  // the record itself.
  if (!SetUp(args, dm)) return 2;
  if (parsed.empty()) std::cerr << "note: an empty record; the game makes a new player from it\n";
  // The record must be loaded first, because FindMissingRows looks at the manager and not at the
  // parsed JSON.
  const std::vector<std::string> unreadable = dm.SetUserData(parsed);
  const std::vector<std::string> missing = FindMissingRows(dm);
  // Findings go to stderr, so stdout carries just the record and can be redirected to a file.
  for (const std::string& p : unreadable) std::cerr << "unreadable: " << p << "\n";
  for (const std::string& m : missing) std::cerr << "missing row: " << m << "\n";
  if (unreadable.empty() && missing.empty()) std::cerr << "record is clean\n";
  Print(args, *dm.userData);
  return unreadable.empty() && missing.empty() ? 0 : 1;
}

int Run(const Args& args) { return RunSubcommand(args, kUsage, {{"new", New}, {"check", Check}}); }

}  // namespace

HEMLINE_TOOL_COMMAND("record", "make a new player's saved record, or check a saved record against the tables", Run)

}  // namespace hemline::tools
