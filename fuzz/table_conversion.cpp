// Fuzzes the table and script conversion: JSON text into records, their
// post-processing, the dictionary and group storages, and the CSV readers.
// Data errors are expected outcomes; crashes, leaks and undefined behaviour are not.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tables/csv_reader.h"
#include "tables/table_context.h"
#include "tables/table_storage.h"

using namespace hemline::tables;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TableStorage storage;
  DefaultTableContext context(storage);
  TableContext::SetCurrent(&context);
  // The same bytes as a dictionary table, a group table, texts and the prologue script.
  for (const char* name : {"stageList", "wearGradeList", "randomObjectGroupList", "shopContentsList",
                           "shoppingMallRewardSaleTimeList", "textNameList", "textDescriptionList", "mainstory_0"})
    storage.dicDownloadTableData[name] = std::string(text);
  storage.SetTextData();
  storage.Init();
  for (const StoryData& row : storage.GetStoryData("mainstory_0")) {
    (void)row.Ment();
    (void)row.mentList();
    (void)row.Name();
  }
  try {
    for (const auto& row : CSVReader::ParserText<stageList>(text)) (void)row.id;
    (void)CSVReader::ReadText(text);
  } catch (const std::exception&) {}
  TableContext::SetCurrent(nullptr);
  return 0;
}
