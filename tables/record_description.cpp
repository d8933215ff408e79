// The conversion of one cell into a record member, by the member's type and
// by whether it behaves as a property or a field.
#include "tables/record_description.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "common/common.h"
#include "tables/table_data.h"

namespace hemline::tables {

namespace {

std::string FieldText(std::string_view cell) {
  std::string out;
  out.reserve(cell.size());
  for (size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += cell[i];
    }
  }
  return out;
}

template <class I>
bool SetInteger(void* member, std::string_view cell) {
  if constexpr (std::is_signed_v<I>) {
    int64_t v;
    if (!Common::TryParseInt64(cell, v) || v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max())
      return false;
    *static_cast<I*>(member) = static_cast<I>(v);
  } else {
    uint64_t v;
    if (!Common::TryParseUInt64(cell, v) || v > std::numeric_limits<I>::max()) return false;
    *static_cast<I*>(member) = static_cast<I>(v);
  }
  return true;
}

// A field's text: "\\n" (backslash, n) becomes a line break.
bool HasEscapedBreak(std::string_view cell) {
  if (cell.size() >= 32) return cell.find("\\n") != std::string_view::npos;
  const char* data = cell.data();
  for (size_t i = 0; i + 1 < cell.size(); ++i)  // most cells are short: no call to memchr
    if (data[i] == '\\' && data[i + 1] == 'n') return true;
  return false;
}

bool SetValue(void* member, CellType type, MemberKind kind, std::string_view cell) {
  switch (type) {
    case CellType::Text: {
      std::string& text = *static_cast<std::string*>(member);
      if (cell.empty()) text.clear();  // many cells are empty: no call into the string's replace
      else if (kind == MemberKind::Field && HasEscapedBreak(cell)) text = FieldText(cell);
      else text.assign(cell);
      return true;
    }
    case CellType::Int32:
      if (kind == MemberKind::Field && cell.empty()) {
        *static_cast<int32_t*>(member) = 0;
        return true;
      }
      return Common::TryParseInt(cell, *static_cast<int32_t*>(member));
    case CellType::Bool: return Common::TryParseBool(cell, *static_cast<bool*>(member));
    case CellType::Float: return Common::TryParseFloat(cell, *static_cast<float*>(member));
    case CellType::Double: return Common::TryParseDouble(cell, *static_cast<double*>(member));
    case CellType::Decimal: {
      double v;
      if (!Common::TryParseDouble(cell, v)) return false;
      *static_cast<long double*>(member) = v;
      return true;
    }
    case CellType::Int16: return SetInteger<int16_t>(member, cell);
    case CellType::Int64: return SetInteger<int64_t>(member, cell);
    case CellType::UInt16: return SetInteger<uint16_t>(member, cell);
    case CellType::UInt32: return SetInteger<uint32_t>(member, cell);
    case CellType::UInt64: return SetInteger<uint64_t>(member, cell);
    case CellType::UInt8: return SetInteger<uint8_t>(member, cell);
    case CellType::Int8: return SetInteger<int8_t>(member, cell);
    case CellType::Char: {
      if (cell.empty()) return false;
      size_t pos = 0;
      const char32_t c = Common::DecodeUtf8(cell, pos);
      if (pos != cell.size()) return false;
      *static_cast<char32_t*>(member) = c;
      return true;
    }
    case CellType::DateTime: return Common::TryParseDateTime(cell, *static_cast<Common::DateTime*>(member));
    case CellType::Derived:
    case CellType::IntList:
    case CellType::FloatList: return false;  // never filled from a cell
  }
  return false;
}

}  // namespace

int RecordDescription::Find(std::string_view name) const {
  for (size_t i = 0; i < members.size(); ++i)
    if (members[i].name == name) return static_cast<int>(i);
  return -1;
}

bool RecordDescription::SetCell(void* row, int index, std::string_view cell) const {
  const MemberInfo& m = members[index];
  if (!SetValue(m.address(row), m.type, m.kind, cell)) return false;
  if (m.textIndex >= 0 && cellRowOffset >= 0) cellRow(row)->presentTexts |= uint64_t{1} << m.textIndex;
  return true;
}

std::string RecordDescription::KeyText(const void* row, int index) const {
  const MemberInfo& m = members[index];
  void* address = m.address(const_cast<void*>(row));
  if (m.type == CellType::Text) return *static_cast<const std::string*>(address);
  if (m.type == CellType::Int32) return std::to_string(*static_cast<const int32_t*>(address));
  nlohmann::json value;
  members[index].dump(row, value);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  return value.dump();
}

void RecordDescription::Dump(const void* row, nlohmann::json& out) const {
  out = nlohmann::json::object();
  for (const MemberInfo& m : members) m.dump(row, out[m.name]);
}

}  // namespace hemline::tables
