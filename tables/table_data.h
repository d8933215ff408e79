#pragma once
// Record bases of every table row, the plain table objects (global settings,
// texts, key/value pairs) and the reward item that table rows build.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/common_enum.h"

namespace hemline::tables {

struct RecordDescription;

// A data error in a table or script (non-numeric id, bad effect type, a list
// cell too short). Table data errors are not caught by the game.
class TableDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Anything the converters fill from cells. `presentTexts` has bit i set when
// the text member with text index i was given by a cell (text members that no
// cell names stay absent; tools show them as null).
struct CellRow {
  uint64_t presentTexts = 0;
  int sourceIndex = -1;  // 0-based element of the file array the row came from
};

class IData {
 public:
  virtual ~IData() = default;
  virtual void SetData() = 0;
};

// Base of every table row.
class TableData : public CellRow, public IData {
 public:
  std::string id;  // the key column as text
  bool isSetup = false;

  // `id` as a number, converted once (strict decimal). A non-numeric id is a
  // TableDataError. The cache marker 9999999 means "not converted yet", so an
  // id of "9999999" is converted again on every call.
  int nId() const;
  // Post-processing, called once per row by the storage right after parsing.
  void SetData() override { isSetup = true; }

  static const RecordDescription& Description();

 private:
  static constexpr int kNotConverted = 9999999;
  mutable int _nid = kNotConverted;
};

// Group tables whose post-processing chooses the grouping.
class GroupData : public TableData {
 public:
  std::string Key;
  int iKey() const;  // strict parse of Key; TableDataError when not numeric
};

class ITextData {
 public:
  virtual ~ITextData() = default;
  virtual void SetLocalization() = 0;
};

// Rows with a name and a description text. Their text ids are properties: a
// "\n" in the cell stays as written. The post-processing of ItemData rows does
// not run the TableData step, so their `isSetup` stays false.
class ItemData : public TableData, public ITextData {
 public:
  std::string textNameId;
  std::string textDescriptionId;

  std::string textName() const;
  std::string textDescription() const;
  void SetData() override {}
  void SetLocalization() override {}
};

// A key/value pair of a two-column table.
struct KeyValueData {
  std::string key, value;
  KeyValueData() = default;
  KeyValueData(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
  int ToInt32() const;     // 0 when it does not parse
  float ToFloat() const;   // 0 when it does not parse
  bool ToBoolean() const;  // "True"/"False" leniently, false otherwise
  const std::string& ToString() const { return value; }
};

// One global setting of "globalList", read by name.
class globalList : public CellRow {
 public:
  std::string id, value;
  std::vector<int> valueList;   // `value` as a list cell of integers, filled on load
  int GetIntValue() const;      // 0 when `value` is not an integer
  float GetFloatValue() const;  // 0 when `value` is not a number
  void SetData();
  static const RecordDescription& Description();
};

// One localized text.
class TextData : public CellRow {
 public:
  std::string KEY, Korean, ChineseSimplified, ChineseTraditional, Japanese, English;
  static const RecordDescription& Description();
};

// A reward (or price) item built by table rows: kind, reference id, amount.
// The data manager turns it into its display item.
struct RewardItem {
  Common::Enum::RewardType type{};
  int rewardId = 0;
  int count = 0;
  bool operator==(const RewardItem&) const = default;
};

}  // namespace hemline::tables
