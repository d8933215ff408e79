// Record bases and the plain table objects.
#include "tables/table_data.h"

#include "common/common.h"
#include "tables/detail/describer.h"
#include "tables/localization.h"

namespace hemline::tables {

// The const call writes the mutable cache, so a change to `id` after the first conversion goes
// unnoticed. A failed parse leaves the marker in place, and the next call throws again.
int TableData::nId() const {
  if (_nid == kNotConverted) {
    int value;
    if (!Common::TryParseInt(id, value)) throw TableDataError("row id '" + id + "' is not a number");
    _nid = value;
  }
  return _nid;
}

const RecordDescription& TableData::Description() {
  static const RecordDescription d = [] {
    detail::Describer<TableData> b("TableData");
    return detail::TableDataMembers(b).Build();
  }();
  return d;
}

// Nothing is cached here, unlike in nId: each call parses Key again and sees its current text.
int GroupData::iKey() const {
  int value;
  if (!Common::TryParseInt(Key, value)) throw TableDataError("group key '" + Key + "' is not a number");
  return value;
}

std::string ItemData::textName() const { return GetLocalization(textNameId); }
std::string ItemData::textDescription() const { return GetLocalization(textDescriptionId); }

int KeyValueData::ToInt32() const { return Common::ToIntLenient(value); }
float KeyValueData::ToFloat() const { return Common::ToFloatLenient(value); }
bool KeyValueData::ToBoolean() const {
  bool b = false;
  // Both halves matter: the parse result alone would also be true for a well-formed "False".
  return Common::TryParseBool(value, b) && b;
}

int globalList::GetIntValue() const { return Common::ToIntLenient(value); }
float globalList::GetFloatValue() const { return Common::ToFloatLenient(value); }
// Needs `value` filled first; the storage's SetGlobalData calls it on each row straight after
// conversion.
void globalList::SetData() { valueList = Common::GetListToInt(value); }

const RecordDescription& globalList::Description() {
  // The lambda runs once, on the first call, and later calls share the result. `valueList` is
  // registered as derived because SetData computes it from `value`.
  static const RecordDescription d = [] {
    detail::Describer<globalList> b("globalList");
    return b.Field("id", &globalList::id)
        .Field("value", &globalList::value)
        .Derived("valueList", &globalList::valueList)
        .Build();
  }();
  return d;
}

const RecordDescription& TextData::Description() {
  static const RecordDescription d = [] {
    detail::Describer<TextData> b("TextData");
    return b.Field("KEY", &TextData::KEY)
        .Field("Korean", &TextData::Korean)
        .Field("ChineseSimplified", &TextData::ChineseSimplified)
        .Field("ChineseTraditional", &TextData::ChineseTraditional)
        .Field("Japanese", &TextData::Japanese)
        .Field("English", &TextData::English)
        .Build();
  }();
  return d;
}

}  // namespace hemline::tables
