#pragma once
// The member description of a record class: each member's reference name, its
// type and whether it behaves as a property or a field. Declared once per
// record (its Description()), it drives the JSON and CSV converters, which fill
// rows by column name, and the table dump. Members whose type is Derived are
// never filled from cells; records build them in SetData().
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace hemline::tables {

struct CellRow;

enum class MemberKind : uint8_t { Property, Field };

enum class CellType : uint8_t {
  Derived,  // lists, enumerations, vectors, records: not set from a cell
  Text,
  Int32,
  Bool,
  Float,
  Int16,
  Int64,
  UInt16,
  UInt32,
  UInt64,
  UInt8,
  Int8,
  Char,
  DateTime,
  Decimal,
  Double,
  IntList,  // only settings objects read these (list-cell rule)
  FloatList,
};

struct MemberInfo {
  std::string name;
  MemberKind kind = MemberKind::Field;
  CellType type = CellType::Derived;
  int textIndex = -1;  // bit of CellRow::presentTexts for text members
  // Byte offset of the member inside a row of the described class (no virtual
  // bases anywhere, so offsets are fixed); the converters' hot path.
  std::ptrdiff_t offset = 0;
  void* address(void* row) const { return static_cast<char*>(row) + offset; }
  // The member as JSON (tools).
  std::function<void(const void* row, nlohmann::json& out)> dump;
};

struct RecordDescription {
  std::string className;
  std::vector<MemberInfo> members;
  bool autoScriptId = false;  // rows without "id" get their 1-based position
  int idMember = -1;          // index of "id", when the class has one
  // Offset of the row's presence bits; -1 for records the converters never fill.
  std::ptrdiff_t cellRowOffset = -1;
  CellRow* cellRow(const void* row) const {
    return reinterpret_cast<CellRow*>(const_cast<char*>(static_cast<const char*>(row)) + cellRowOffset);
  }

  // Index of the member named exactly `name`, or -1.
  int Find(std::string_view name) const;
  // Converts `cell` into member `index` of `row` with the property or field
  // rule; false (member unchanged) when the cell does not convert. Marks text
  // members present.
  bool SetCell(void* row, int index, std::string_view cell) const;
  // The member's value as key text: text as it stands, numbers in decimal.
  std::string KeyText(const void* row, int index) const;
  // Every member of `row` as one JSON object.
  void Dump(const void* row, nlohmann::json& out) const;
};

}  // namespace hemline::tables
