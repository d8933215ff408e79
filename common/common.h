#pragma once
// Common: the static toolbox of the game. Preference wrapper, table-cell
// parsers, number and time formatting, the weighted random pick, the name-entry
// filters, the staging constants and the folder and preference-key constants.
// Nothing here keeps state apart from the preference store itself.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/common_enum.h"

namespace hemline::Common {

struct Vector2 {
  float x = 0, y = 0;
  bool operator==(const Vector2&) const = default;
};
struct Vector3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vector3&) const = default;
};

// Date-times are counted on the caller's clock (no time zones), to the microsecond.
using TimeSpan = std::chrono::microseconds;
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

// Resource folders of the packaged table layout.
inline constexpr std::string_view GameDataFilePath = "TableData/GameData/";
inline constexpr std::string_view StoryDataFilePath = "TableData/StoryData/";
inline constexpr std::string_view SNSCommentDataFilePath = "TableData/SNSCommentData/";
inline constexpr std::string_view TextDataFilePath = "TableData/TextData/";
inline constexpr std::string_view GlobalDataFilePath = "TableData/GlobalData/";

// Preference keys.
inline constexpr std::string_view VolBGM = "VolBGM";  // floats, default 1
inline constexpr std::string_view VolFX = "VolFX";
inline constexpr std::string_view VolVoice = "VolVoice";
inline constexpr std::string_view SetWearData = "SetWearData";
inline constexpr std::string_view SNSCharPref = "SNSCharPref";
inline constexpr std::string_view FittingCharPref = "FittingCharPref";
inline constexpr std::string_view FittingTabPref = "FittingTabPref";

// Constants of character staging (story and skeletal character).
namespace GameData {
inline constexpr Vector3 normalScale{0.8f, 0.8f, 1.f};
inline constexpr Vector3 zoomScale{1.f, 1.f, 1.f};
inline constexpr Vector3 callScale{1.3f, 1.3f, 1.3f};
inline constexpr Vector3 normalPosition{0.f, 0.f, 0.f};
inline constexpr Vector3 zoomPosition{0.f, -3.5f, 0.f};
inline constexpr Vector3 callPosition{0.f, -21.5f, 0.f};
inline constexpr Vector3 appearPos{5.f, 0.f, 0.f};
inline constexpr Vector3 jumpPos{0.f, 0.5f, 0.f};
inline constexpr float appearSpeed = 10.f;
inline constexpr float jumpSpeed = 20.f;
inline constexpr float zoomSpeed = 10.f;
inline constexpr Vector3 phoneBeforePos{0.f, -2000.f, 0.f};
inline constexpr Vector3 phoneAfterPos{0.f, 0.f, 0.f};
inline constexpr float storyDelayTime = 0.5f;
}  // namespace GameData

// The device preference store (hemline::Preferences::Current()). Every Set
// flushes at once, so a value written just before a kill survives; Delete and
// DeleteAll do not flush. Booleans are stored as the integers 1 and 0.
namespace Pref {
void Set(const std::string& _key, const std::string& _value);
void Set(const std::string& _key, const char* _value);
void Set(const std::string& _key, bool _value);
void Set(const std::string& _key, int _value);
void Set(const std::string& _key, float _value);
std::string GetString(const std::string& _key, const std::string& _defalutValue = "");
int GetInt(const std::string& _key, int _defalutValue = 0);
float GetFloat(const std::string& _key, float _defalutValue = 0.f);
// True exactly when the stored integer (or the default as 1/0) equals 1.
bool GetBool(const std::string& _key, bool _defalutValue = false);
// Whether the stored string (empty when none) equals `_value`.
bool Equals(const std::string& _key, const std::string& _value);
void Delete(const std::string& _key);
void DeleteAll();
}  // namespace Pref

// Number conversions shared by the cell parsers and the table converters.
// Strict: optional surrounding white space and sign, then decimal digits only;
// false (and `out` unchanged) on anything else or on overflow.
bool TryParseInt(std::string_view text, int32_t& out);
bool TryParseInt64(std::string_view text, int64_t& out);
bool TryParseUInt64(std::string_view text, uint64_t& out);
// Decimal number with an optional point, exponent and digit-group commas.
bool TryParseFloat(std::string_view text, float& out);
bool TryParseDouble(std::string_view text, double& out);
// "True"/"False" in any letter case, surrounding white space allowed.
bool TryParseBool(std::string_view text, bool& out);
// "yyyy-MM-dd", "yyyy-MM-dd HH:mm[:ss[.f...]]" (also "T" and "/" forms).
bool TryParseDateTime(std::string_view text, DateTime& out);
// Lenient forms: 0 (or false) when the text does not convert.
int32_t ToIntLenient(std::string_view text);
float ToFloatLenient(std::string_view text);

// List cells: every "[" and "]" removed, nothing left gives an empty list,
// otherwise split at every "," (no trimming); numbers convert leniently.
std::vector<std::string> GetArrayToString(std::string_view _data);
std::vector<int> GetArrayToInt(std::string_view _data);
std::vector<float> GetArrayToFloat(std::string_view _data);
std::vector<std::string> GetListToString(std::string_view _data);
std::vector<int> GetListToInt(std::string_view _data);
std::vector<float> GetListToFloat(std::string_view _data);
// The first two (three) numbers of GetArrayToFloat; fewer is a data error
// (std::out_of_range).
Vector2 GetVector2FromString(std::string_view _data);
Vector3 GetVector3FromString(std::string_view _data);
// Yes/no table columns: set exactly when 1.
inline bool GetIntTobool(int _value) { return _value == 1; }

// Script list cells: split at every "|", empty text gives an empty list, brackets kept.
std::vector<std::string> StoryDataGetArrayToString(std::string_view _data);
std::vector<int> StoryDataGetArrayToInt(std::string_view _data);
std::vector<float> StoryDataGetArrayToFloat(std::string_view _data);
std::vector<std::string> StoryDataGetListToString(std::string_view _data);
std::vector<int> StoryDataGetListToInt(std::string_view _data);
std::vector<float> StoryDataGetListToFloat(std::string_view _data);

// "#,0": 1234567 gives "1,234,567"; negative numbers keep their sign.
std::string GetTextMoneyFromInt(int64_t _i);
// The localized format "name_120014" filled with the minutes within the hour and the seconds.
std::string GetStringTime(double _seconds);
DateTime ConvertFromUnixTimestamp(double _timestamp);
// Whole seconds from 1970-01-01 00:00:00, fractions dropped towards minus infinity.
int64_t ConvertToUnixTimestamp(DateTime _dateTime);

// Fills "{0}", "{1}"... (a format part after ":" such as "{0:00}" is ignored;
// pass the argument already formatted). "{{" and "}}" stand for braces.
std::string Format(std::string_view _format, const std::vector<std::string>& _args);
// Two-digit decimal ("7" -> "07").
std::string TwoDigits(int64_t _value);

// Weighted pick: r = uniform [0, 1] times the total, rounded half to even; the
// first index whose running sum reaches r; the last index when none does; -1
// for an empty list.
int ProbabilityRandom(const std::vector<int>& _perList);
// The same pick with r given, for tests and replays.
int ProbabilityPick(const std::vector<int>& _perList, int64_t r);
// Uniform float in [0, 1]; tests replace the source for deterministic draws.
using RandomSource = std::function<float()>;
void SetRandomSource(RandomSource source);  // empty restores the default generator
float RandomValue();

// Removes everything but Latin letters, Hangul syllables and "_".
std::string GetReplaceNameString(std::string_view _str);
// The longest prefix whose weight stays within `_byte`: each UTF-16 unit
// weighs its UTF-8 length but at most 2 (Latin 1, Hangul 2).
std::string GetLimitByteString(std::string_view _str, int _byte);

// Text lookup used by GetStringTime; the tables install the localized lookup.
using TextLookup = std::function<std::string(const std::string& key)>;
void SetTextLookup(TextLookup lookup);
std::string LookupText(const std::string& key);

// UTF-8 helpers.
// Decodes one code point at `pos` and advances it; U+FFFD on malformed input.
char32_t DecodeUtf8(std::string_view text, size_t& pos);
void AppendUtf8(std::string& out, char32_t c);
inline bool IsHangulSyllable(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

}  // namespace hemline::Common
