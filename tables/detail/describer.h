/*
 * Turns a record's member pointers into a table of names, cell types, byte offsets and dump
 * functions, so that untyped code can fill and print the record through a void pointer. Each
 * registering call on Describer goes through one private step that measures the offset on a shared
 * default object, so a record must be default-constructible. Build comes last, because it looks up
 * the id among the registered members and moves the result out. Cell types are chosen at compile
 * time from the exact member type, while the JSON conversion serves the dump side and recurses
 * into nested records, lists and maps.
 */
#pragma once
// Builds a record's member description (for the records' .cpp files only: it
// pulls in nlohmann/json for the dump side).
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/common.h"
#include "tables/record_description.h"
#include "tables/table_data.h"

namespace hemline::tables::detail {

// Satisfied by a type with a static Description() callable without arguments; ToJson uses it to
// recognise nested records.
template <class T>
concept Described = requires {
  T::Description();
};

// Matches are exact, with no conversions: an enum, an optional or a map falls through to Derived,
// even when it is registered with Field or Property.
template <class M>
constexpr CellType CellTypeOf() {
  if constexpr (std::is_same_v<M, std::string>) return CellType::Text;
  else if constexpr (std::is_same_v<M, int32_t>) return CellType::Int32;
  else if constexpr (std::is_same_v<M, bool>) return CellType::Bool;
  else if constexpr (std::is_same_v<M, float>) return CellType::Float;
  else if constexpr (std::is_same_v<M, int16_t>) return CellType::Int16;
  else if constexpr (std::is_same_v<M, int64_t>) return CellType::Int64;
  else if constexpr (std::is_same_v<M, uint16_t>) return CellType::UInt16;
  else if constexpr (std::is_same_v<M, uint32_t>) return CellType::UInt32;
  else if constexpr (std::is_same_v<M, uint64_t>) return CellType::UInt64;
  else if constexpr (std::is_same_v<M, uint8_t>) return CellType::UInt8;
  else if constexpr (std::is_same_v<M, int8_t>) return CellType::Int8;
  else if constexpr (std::is_same_v<M, char32_t>) return CellType::Char;
  else if constexpr (std::is_same_v<M, Common::DateTime>) return CellType::DateTime;
  else if constexpr (std::is_same_v<M, long double>) return CellType::Decimal;
  else if constexpr (std::is_same_v<M, double>) return CellType::Double;
  else if constexpr (std::is_same_v<M, std::vector<int>>) return CellType::IntList;
  else if constexpr (std::is_same_v<M, std::vector<float>>) return CellType::FloatList;
  else return CellType::Derived;
}

// JSON object keys must be text, so enum keys go out by name, although ToJson writes enum values
// as numbers.
template <class K>
std::string KeyToText(const K& key) {
  if constexpr (std::is_enum_v<K>) return std::string(Common::Enum::ToString(key));
  else if constexpr (std::is_same_v<K, std::string>) return key;
  else return std::to_string(key);
}

// The order of the branches matters. A map also has `value_type` and `begin()`, so it must be
// caught before the list branch or it would come out as an array of pairs. A string has both too
// and is excluded there, so that it reaches the last branch whole.
template <class M>
nlohmann::json ToJson(const M& value) {
  if constexpr (Described<M>) {
    nlohmann::json out;
    M::Description().Dump(&value, out);
    return out;
  } else if constexpr (std::is_enum_v<M>) {
    return static_cast<std::underlying_type_t<M>>(value);
  } else if constexpr (std::is_same_v<M, RewardItem>) {
    return {{"type", static_cast<int>(value.type)}, {"rewardId", value.rewardId}, {"count", value.count}};
  } else if constexpr (std::is_same_v<M, Common::TimeSpan>) {
    return std::chrono::duration<double>(value).count();  // seconds
  } else if constexpr (std::is_same_v<M, Common::DateTime>) {
    // The timestamp is written as a JSON string, not as a number.
    return std::to_string(Common::ConvertToUnixTimestamp(value));
  } else if constexpr (std::is_same_v<M, char32_t>) {
    std::string s;
    Common::AppendUtf8(s, value);
    return s;
  } else if constexpr (std::is_same_v<M, long double>) {
    // The library's default JSON number is a double, so digits beyond that precision are lost.
    return static_cast<double>(value);
  } else if constexpr (requires {
                         typename M::value_type;
                         value.has_value();
                       }) {
    return value ? ToJson(*value) : nlohmann::json(nullptr);
  } else if constexpr (requires { typename M::mapped_type; }) {
    // Starting from an explicit object makes an empty map print as {} instead of null. If two keys
    // give the same text, the later one wins.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [k, v] : value) out[KeyToText(k)] = ToJson(v);
    return out;
  } else if constexpr (requires {
                         typename M::value_type;
                         value.begin();
                       } &&
                       !std::is_same_v<M, std::string>) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& v : value) out.push_back(ToJson(v));
    return out;
  } else {
    return value;
  }
}

// Collects one description for R and is good for one Build, which leaves `d_` moved from.
template <class R>
class Describer {
 public:
  explicit Describer(const char* className) {
    d_.className = className;
    // The cast yields the address of the CellRow base, which need not be the start of R. The
    // offset must be set before members are added, because the dump functions of text members copy
    // it.
    if constexpr (std::is_base_of_v<CellRow, R>)
      d_.cellRowOffset = reinterpret_cast<const char*>(static_cast<const CellRow*>(&Sample())) -
                         reinterpret_cast<const char*>(&Sample());
  }

  // A column member that behaves as a field ("\n" becomes a line break, an empty integer cell is 0).
  template <class M, class Owner>
  Describer& Field(const char* name, M Owner::*member) {
    // The cast lets a member inherited from a base of R be registered, with its offset measured
    // from the start of R.
    return Add(name, static_cast<M R::*>(member), MemberKind::Field, CellTypeOf<M>());
  }
  // A column member that behaves as a property (text unchanged, strict numbers).
  template <class M, class Owner>
  Describer& Property(const char* name, M Owner::*member) {
    return Add(name, static_cast<M R::*>(member), MemberKind::Property, CellTypeOf<M>());
  }
  // A member built by post-processing: shown by tools, never set from a cell.
  template <class M, class Owner>
  Describer& Derived(const char* name, M Owner::*member) {
    return Add(name, static_cast<M R::*>(member), MemberKind::Field, CellType::Derived);
  }
  // Lets ConvertRows number the rows that have no "id" key: the element at position 0 gets id 1.
  Describer& ScriptIds() {
    d_.autoScriptId = true;
    return *this;
  }
  RecordDescription Build() {
    d_.idMember = d_.Find("id");
    return std::move(d_);
  }

 private:
  template <class M>
  Describer& Add(const char* name, M R::*member, MemberKind kind, CellType type) {
    MemberInfo info;
    info.name = name;
    info.kind = kind;
    info.type = type;
    if (type == CellType::Text) {
      // The index is the text's bit in `presentTexts`. Bits 0 to 63 are available, so the 65th
      // text column throws. A string registered as Derived takes no bit.
      info.textIndex = textCount_++;
      if (textCount_ > 64) throw std::logic_error(d_.className + ": too many text columns");
    }
    info.offset = reinterpret_cast<const char*>(&(Sample().*member)) - reinterpret_cast<const char*>(&Sample());
    if constexpr (std::is_same_v<M, std::string>) {
      const int textIndex = info.textIndex;
      const std::ptrdiff_t cellRowOffset = d_.cellRowOffset;
      // The captures are copies and leave out `this`, because the function outlives the Describer.
      info.dump = [member, textIndex, cellRowOffset](const void* row, nlohmann::json& out) {
        const std::string& value = static_cast<const R*>(row)->*member;
        // Texts that no cell gave stay absent.
        const auto* cells = reinterpret_cast<const CellRow*>(static_cast<const char*>(row) + cellRowOffset);
        // The shift binds tighter than `&`. For index 2, a mask of binary 100 gives 1, so an empty
        // text prints as ""; binary 011 gives 0 and it becomes null. `cells` is read only after
        // the offset has been checked.
        if (textIndex >= 0 && cellRowOffset >= 0 && value.empty() && !(cells->presentTexts >> textIndex & 1))
          out = nullptr;
        else out = value;
      };
    } else {
      info.dump = [member](const void* row, nlohmann::json& out) { out = ToJson(static_cast<const R*>(row)->*member); };
    }
    d_.members.push_back(std::move(info));
    return *this;
  }

  // A default row to measure member offsets on.
  static const R& Sample() {
    // One object per record type, built on first use and shared by all measurements.
    static const R sample{};
    return sample;
  }

  RecordDescription d_;
  int textCount_ = 0;
};

// The TableData members every table row shares.
template <class R>
Describer<R>& TableDataMembers(Describer<R>& d) {
  return d.Field("id", &TableData::id).Derived("isSetup", &TableData::isSetup);
}
// ItemData's text ids are properties.
template <class R>
Describer<R>& ItemDataMembers(Describer<R>& d) {
  return TableDataMembers(d)
      .Property("textNameId", &ItemData::textNameId)
      .Property("textDescriptionId", &ItemData::textDescriptionId);
}

}  // namespace hemline::tables::detail
