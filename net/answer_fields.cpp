/*
 * Typed reads of JSON answers, all built on Field, which yields null where there is no such
 * member. Each reader checks the type before converting, because the library's get throws on a
 * wrong one.
 */
#include "net/answer_fields.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "common/common.h"

namespace hemline::answer {

using json = nlohmann::ordered_json;

namespace {
bool FitsInt(const json& v) {
  // The library counts unsigned values as integers too, so they are compared first; read as long
  // long, a huge one could turn negative and pass. 2147483648 is refused.
  if (v.is_number_unsigned())
    return v.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max());
  if (!v.is_number_integer()) return false;
  const long long n = v.get<long long>();
  return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}
}  // namespace

const json* Field(const json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

int ResultOf(const json& answer) {
  const json* result = Field(answer, "result");
  return result && FitsInt(*result) ? result->get<int>() : 0;
}

const json* ResDataObject(const json& answer) {
  const json* data = Field(answer, "res_data");
  return data && data->is_object() ? data : nullptr;
}

std::string StringOf(const json& object, const char* key) {
  const json* v = Field(object, key);
  if (!v) return "";
  if (v->is_string()) return v->get<std::string>();
  // The number 42 becomes "42", while 1.5, true or null gives an empty text.
  if (v->is_number_integer()) return v->dump();
  return "";
}

bool HasString(const json& object, const char* key) {
  const json* v = Field(object, key);
  return v && v->is_string();
}

int IntOf(const json& object, const char* key) {
  const json* v = Field(object, key);
  if (!v) return 0;
  if (FitsInt(*v)) return v->get<int>();
  if (v->is_string()) return Common::ToIntLenient(v->get<std::string>());
  return 0;
}

}  // namespace hemline::answer
