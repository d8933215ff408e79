// The table set as JSON.
#include "tables/table_dump.h"

#include <nlohmann/json.hpp>

#include "tables/localization.h"
#include "tables/table_storage.h"

namespace hemline::tables {

namespace {

// Each emplace_back appends a null element and hands its reference to Dump, which fills it in
// place. A script without rows still gives [], not null.
void DumpScript(const std::vector<StoryData>& rows, nlohmann::json& out) {
  out = nlohmann::json::array();
  for (const StoryData& row : rows) StoryData::Description().Dump(&row, out.emplace_back());
}

}  // namespace

bool DumpTableSet(const TableStorage& storage, bool korean, const std::string& only, nlohmann::json& out) {
  // The second name is compared when it is not empty, so the one-argument calls cannot match
  // through the default "".
  auto wanted = [&only](const std::string& a, const std::string& b = "") {
    return only.empty() || only == a || (!b.empty() && only == b);
  };
  out = nlohmann::json::object();
  // With no filter the call succeeds even for an empty storage; otherwise a section below has to
  // match.
  bool found = only.empty();
  for (const TableEntry& entry : TableStorage::TableList()) {
    const Storage* table = storage.GetStorage(entry.className);
    // A registered table that was not loaded is skipped, so naming it does not count as found.
    if (!table || !wanted(entry.className, entry.fileName)) continue;
    table->Dump(out[entry.className]);
    found = true;
  }
  if (wanted("texts")) {
    nlohmann::json& texts = out["texts"] = nlohmann::json::object();
    for (const auto& [key, text] : storage.GetAllTextData()) texts[key] = GetLocalization(storage, korean, key);
    found = true;
  }
  if (wanted("globals", "globalList")) {
    nlohmann::json& globals = out["globals"] = nlohmann::json::object();
    for (const auto& [key, row] : storage.GetAllGlobalData()) globalList::Description().Dump(&row, globals[key]);
    found = true;
  }
  if (wanted("stories")) {
    nlohmann::json& stories = out["stories"] = nlohmann::json::object();
    for (const auto& [name, rows] : storage.GetAllStoryData()) DumpScript(rows, stories[name]);
    found = true;
  } else if (storage.GetAllStoryData().count(only)) {
    // One script keeps the nesting of the full dump: "mainstory_0" gives {"stories":
    // {"mainstory_0": [...]}}.
    DumpScript(storage.GetStoryData(only), out["stories"][only]);
    found = true;
  }
  return found;
}

}  // namespace hemline::tables
