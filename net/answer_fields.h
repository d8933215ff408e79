#pragma once
// Reading the game server's answers. The server promises each field's type;
// a field that is missing or of another type reads as absent (0, "", null)
// and never throws, so a wrong answer is a failed answer, not a crash.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace hemline::answer {

// "result", or 0 (no code the server sends) when it is missing or not an integer.
int ResultOf(const nlohmann::ordered_json& answer);
// "res_data" when it is an object, else null.
const nlohmann::ordered_json* ResDataObject(const nlohmann::ordered_json& answer);
// The member `key` of `object`, or null when `object` is not an object or lacks it.
const nlohmann::ordered_json* Field(const nlohmann::ordered_json& object, const char* key);
// A text member; an integer is taken in decimal (ids the server may send as numbers).
std::string StringOf(const nlohmann::ordered_json& object, const char* key);
// True when `key` is present and a string.
bool HasString(const nlohmann::ordered_json& object, const char* key);
// An integer member; a decimal text is taken as well. 0 otherwise.
int IntOf(const nlohmann::ordered_json& object, const char* key);

}  // namespace hemline::answer
