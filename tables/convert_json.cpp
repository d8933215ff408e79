// JSON table files to records, with simdjson's DOM parser: the table set is
// the bulk of start-up, so rows are filled straight from the parsed document.
// (The on-demand reader walks these files barely faster and validates values
// it skips less strictly, so a broken file could load.)
#include "tables/convert_json.h"

#include <simdjson.h>

#include "platform/core/text_files.h"
#include "tables/encrypt_aes.h"
#include "tables/json_parser.h"
#include "tables/table_data.h"

namespace hemline::tables {

namespace {

[[noreturn]] void Fail(simdjson::error_code error) {
  throw TableParseError(std::string("not a JSON table: ") + simdjson::error_message(error));
}

template <class T>
T Check(simdjson::simdjson_result<T> result) {
  T value;
  if (auto error = std::move(result).get(value)) Fail(error);
  return value;
}

// Column names repeat row after row in the same order: remember, for each
// member position, the last name seen there and the record member it named.
struct ColumnCache {
  struct Slot {
    std::string name;
    int member = -1;
  };
  std::vector<Slot> slots;

  // Names are short: a plain loop beats a call to memcmp.
  static bool Same(std::string_view a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  int Resolve(const RecordDescription& d, size_t position, std::string_view name) {
    if (position < slots.size() && Same(name, slots[position].name)) return slots[position].member;
    if (position >= slots.size()) slots.resize(position + 1);
    slots[position].name.assign(name);
    slots[position].member = d.Find(Trim(name));
    return slots[position].member;
  }
};

TextResourceLoader& LoaderSlot() {
  static TextResourceLoader loader;
  return loader;
}

}  // namespace

namespace ConvertJsonToTableData {

void ConvertRows(std::string_view text, bool decrypt, const RecordDescription& d,
                 const std::function<void*(int position)>& newRow,
                 const std::function<void(size_t elements)>& reserve) {
  std::string decrypted;
  if (decrypt) {
    try {
      decrypted = EncryptAES::Decrypt256(text, JsonAESCreate::AESDescKey());
    } catch (const CryptoError& e) {
      throw TableParseError(std::string("table does not decrypt: ") + e.what());
    }
    text = decrypted;
  }
  // One parser per thread keeps its buffers between tables. The DOM parser
  // uses the library's run-time chosen SIMD kernels.
  thread_local simdjson::dom::parser parser;
  simdjson::dom::element doc = Check(parser.parse(text.data(), text.size()));
  simdjson::dom::array rows;
  if (doc.get_array().get(rows)) throw TableParseError("not a JSON table: the text is not an array");
  if (reserve) reserve(rows.size());
  ColumnCache columns;
  int position = 0;
  for (simdjson::dom::element element : rows) {
    simdjson::dom::object object;
    if (element.get_object().get(object)) {  // not a row, but it still counts for positions
      ++position;
      continue;
    }
    void* row = newRow(position);
    bool hasId = false;
    size_t column = 0;
    for (simdjson::dom::key_value_pair field : object) {
      if (field.key == "id") hasId = true;
      std::string_view cell;
      if (field.value.get_string().get(cell)) {  // values of other kinds are dropped
        ++column;
        continue;
      }
      const int member = columns.Resolve(d, column++, field.key);
      if (member >= 0) d.SetCell(row, member, cell);  // a cell that does not convert is ignored
    }
    if (d.autoScriptId && !hasId && d.idMember >= 0) d.SetCell(row, d.idMember, std::to_string(position + 1));
    ++position;
  }
}

std::string LoadResourceText(const std::string& path) {
  std::string text;
  if (!LoadTextResource(path, text)) throw TableParseError("no text resource '" + path + "'");
  return text;
}

}  // namespace ConvertJsonToTableData

void SetTextResourceLoader(TextResourceLoader loader) { LoaderSlot() = std::move(loader); }

bool LoadTextResource(const std::string& path, std::string& text) {
  if (LoaderSlot()) return LoaderSlot()(path, text);
  for (const char* ext : {"", ".json", ".txt", ".csv"})
    if (JsonParser::ReadFile(path + ext, text)) return true;
  return false;
}

}  // namespace hemline::tables
