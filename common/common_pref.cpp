// Common::Pref: the preference store with a flush after every write.
#include "common/common.h"
#include "platform/core/preferences.h"

namespace hemline::Common::Pref {

namespace {
// Asks for the current store on each call and keeps no reference, so no use here outlives a
// replaced store.
Preferences& Store() { return Preferences::Current(); }
}  // namespace

void Set(const std::string& _key, const std::string& _value) {
  Store().SetString(_key, _value);
  Store().Flush();
}
// Without this overload a string literal would pick the bool one, because pointer to bool is a
// standard conversion and beats building a std::string. Null is replaced first, since std::string
// can't be built from it.
void Set(const std::string& _key, const char* _value) { Set(_key, std::string(_value ? _value : "")); }
void Set(const std::string& _key, bool _value) { Set(_key, _value ? 1 : 0); }
void Set(const std::string& _key, int _value) {
  Store().SetInt(_key, _value);
  Store().Flush();
}
void Set(const std::string& _key, float _value) {
  Store().SetFloat(_key, _value);
  Store().Flush();
}

std::string GetString(const std::string& _key, const std::string& _defalutValue) {
  return Store().GetString(_key, _defalutValue);
}
int GetInt(const std::string& _key, int _defalutValue) { return Store().GetInt(_key, _defalutValue); }
float GetFloat(const std::string& _key, float _defalutValue) { return Store().GetFloat(_key, _defalutValue); }
// Matches the 1 or 0 that the bool Set stores as an int; any other stored number, such as 2, reads
// as false.
bool GetBool(const std::string& _key, bool _defalutValue) { return Store().GetInt(_key, _defalutValue ? 1 : 0) == 1; }
bool Equals(const std::string& _key, const std::string& _value) { return Store().GetString(_key, "") == _value; }
void Delete(const std::string& _key) { Store().DeleteKey(_key); }
void DeleteAll() { Store().DeleteAll(); }

}  // namespace hemline::Common::Pref
