// CSV tables: line splitting, the quote-aware header split, record rows and generic rows.
#include "tables/csv_reader.h"

#include "common/common.h"
#include "tables/convert_json.h"
#include "platform/core/text_files.h"

namespace hemline::tables::CSVReader {

namespace {

// The cells are views into `line`, so they live only as long as the text behind it. Empty cells
// are kept: "a,,b" gives "a", "" and "b", and an empty line gives one empty cell.
std::vector<std::string_view> SplitPlain(std::string_view line) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  for (size_t at; (at = line.find(',', start)) != std::string_view::npos; start = at + 1)
    cells.push_back(line.substr(start, at - start));
  cells.push_back(line.substr(start));
  return cells;
}

}  // namespace

// What follows the last break is pushed too, so "a\n" gives "a" and "", and empty text gives one
// empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0, i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(text.substr(start, i - start));
      const char other = c == '\r' ? '\n' : '\r';
      // Only the opposite character joins a break: "\r\n" advances by two, while "\n\n" stays two
      // breaks with an empty line between them.
      i += (i + 1 < text.size() && text[i + 1] == other) ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string> SplitQuoted(std::string_view line) {
  // A comma splits when an even number of quotes follows it up to the end of the line.
  std::vector<int> quotesAfter(line.size() + 1, 0);
  // Counting from the end needs one pass; the extra last element is 0, so `i + 1` stays in range.
  // In `"a,b",c` the first comma has one quote after it and stays, the second has none and splits.
  for (size_t i = line.size(); i-- > 0;) quotesAfter[i] = quotesAfter[i + 1] + (line[i] == '"' ? 1 : 0);
  std::vector<std::string> cells;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == ',' && quotesAfter[i + 1] % 2 == 0) {
      cells.emplace_back(line.substr(start, i - start));
      start = i + 1;
    }
  cells.emplace_back(line.substr(start));
  return cells;
}

void ParseRows(std::string_view text, const RecordDescription& d, const std::function<void*()>& newRow,
               const std::function<void()>& rowDone) {
  const auto lines = SplitLines(text);
  if (lines.empty()) return;
  std::vector<int> members;
  // Unmatched names keep their place as negative entries, so index j means the same column in
  // `members` and in `cells`.
  for (const std::string& name : SplitQuoted(lines[0])) members.push_back(d.Find(Trim(name)));
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    try {
      // The row is handed over by `rowDone` only after its last cell, so a throw midway never
      // delivers a half-filled row.
      void* row = newRow();
      const auto cells = SplitPlain(lines[i]);
      // Surplus cells are ignored, and columns missing at the end leave their members as `newRow`
      // set them.
      for (size_t j = 0; j < cells.size() && j < members.size(); ++j) {
        if (cells[j].empty() || cells[j] == "null" || members[j] < 0) continue;
        d.SetCell(row, members[j], cells[j]);
      }
      rowDone();
    } catch (const std::exception&) {
      return;  // the rows read so far are kept
    }
  }
}

std::string LoadFile(const std::string& file) {
  std::string text;
  if (!LoadTextResource(file, text)) return "";
  return text;
}

std::vector<Row> ReadText(std::string_view text) {
  const auto lines = SplitLines(text);
  std::vector<Row> rows;
  if (lines.size() < 2) return rows;
  const auto header = SplitQuoted(lines[0]);
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto values = SplitQuoted(lines[i]);
    // This also drops the empty last line that SplitLines gives for text ending in a break.
    if (values.empty() || values[0].empty()) continue;
    Row row;
    for (size_t j = 0; j < header.size() && j < values.size(); ++j) {
      std::string_view v = values[j];
      while (!v.empty() && v.front() == '"') v.remove_prefix(1);
      while (!v.empty() && v.back() == '"') v.remove_suffix(1);
      std::string clean;
      for (char c : v)
        if (c != '\\') clean += c;
      int asInt;
      float asFloat;
      // Text that both parsers accept is stored as an int, because the integer test comes first. A
      // repeated header name keeps the last value.
      if (Common::TryParseInt(clean, asInt)) row[header[j]] = asInt;
      else if (Common::TryParseFloat(clean, asFloat)) row[header[j]] = asFloat;
      else row[header[j]] = std::move(clean);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<Row> Read(const std::string& file) { return ReadText(LoadFile(file)); }

}  // namespace hemline::tables::CSVReader
