#pragma once
// CSV tables of the packaged resources. The header line names the columns
// (commas inside quotes do not split it); data lines are split at every comma.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tables/record_description.h"

namespace hemline::tables::CSVReader {

using Value = std::variant<int, float, std::string>;
using Row = std::map<std::string, Value>;

// Splits text into lines at CRLF, LFCR, LF or CR (a two-character break counts once).
std::vector<std::string_view> SplitLines(std::string_view text);
// Splits at every comma outside a quoted part.
std::vector<std::string> SplitQuoted(std::string_view line);

// Records from CSV text: each non-empty data line is a row; empty cells and
// "null" are skipped; other cells convert by column name. A row that raises a
// data error ends the reading; the rows before it are kept.
void ParseRows(std::string_view text, const RecordDescription& description, const std::function<void*()>& newRow,
               const std::function<void()>& rowDone);

template <class T>
std::vector<T> ParserText(std::string_view text) {
  std::vector<T> rows;
  T pending;
  ParseRows(
      text, T::Description(),
      [&pending]() -> void* {
        pending = T();
        return &pending;
      },
      [&]() { rows.push_back(std::move(pending)); });
  return rows;
}

// Reads the CSV text resource `file` (see SetTextResourceLoader); no rows when it is absent.
std::string LoadFile(const std::string& file);
template <class T>
std::vector<T> Parser(const std::string& file) {
  return ParserText<T>(LoadFile(file));
}

// One map per data line: header name to value (integer, else float, else
// text), quotes trimmed from both ends and backslashes removed. A line whose
// first cell is empty is skipped; fewer than two lines give nothing.
std::vector<Row> ReadText(std::string_view text);
std::vector<Row> Read(const std::string& file);

}  // namespace hemline::tables::CSVReader
