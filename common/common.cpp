// Common: cell parsers, number conversions, formatting, time, the weighted
// pick and the name filters.
#include "common/common.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

#include "platform/core/text_files.h"

namespace hemline::Common {

namespace {

// Optional sign then digits only, into an unsigned magnitude; false on overflow.
bool ParseMagnitude(std::string_view s, bool& negative, uint64_t& magnitude) {
  // Callers pass magnitude uninitialised and read it only after a true return, because it is
  // written once the whole text has passed.
  s = Trim(s);
  negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  uint64_t value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    const unsigned digit = static_cast<unsigned>(c - '0');
    // The limit is tested before the multiplication, since a wrapped uint64 could not be
    // recognised afterwards. With value 1844674407370955161 a next digit 5 still fits (the maximum
    // ends in 1615), while a 6 lowers the bound to 1844674407370955160 and is refused.
    if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) return false;
    value = value * 10 + digit;
  }
  magnitude = value;
  return true;
}

// Cleans a decimal number for from_chars: trims, drops a leading "+" and
// digit-group commas before the point. False when the shape is wrong.
bool CleanFloat(std::string_view s, std::string& out) {
  s = Trim(s);
  out.clear();
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  bool seenPoint = false, seenExp = false, seenDigit = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      seenDigit = true;
      out += c;
    } else if (c == ',' && !seenPoint && !seenExp && seenDigit) {
      // "1,234.5" becomes "1234.5". Only a digit somewhere before the comma is required; the size
      // of the groups is not checked.
      continue;
    } else if (c == '.' && !seenPoint && !seenExp) {
      seenPoint = true;
      out += c;
    } else if ((c == 'e' || c == 'E') && seenDigit && !seenExp) {
      seenExp = true;
      out += c;
      // The exponent's sign is consumed together with the "e", because the "-" branch below
      // accepts a minus only at index 0.
      if (i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) out += s[++i];
    } else if (c == '-' && i == 0) {
      out += c;
    } else {
      return false;
    }
  }
  // Refuses texts without a digit, such as "-" or ".". An unfinished exponent like "1e" passes
  // here and is caught by the end-pointer test in ParseFloating.
  return seenDigit;
}

// One body for float and double. from_chars ignores the locale, so a point is the decimal
// separator on every device; its "inf" and "nan" spellings cannot reach it because CleanFloat
// refuses those letters.
template <class F>
bool ParseFloating(std::string_view text, F& out) {
  std::string clean;
  if (!CleanFloat(text, clean)) return false;
  F value{};
  auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  // Both tests are needed: ec reports values out of range for F, and ptr short of the end means
  // that only a prefix was a number, as with "1e". The local value keeps out untouched on either
  // failure.
  if (ec != std::errc() || ptr != clean.data() + clean.size()) return false;
  out = value;
  return true;
}

// The returned view points either into data or into buffer, so both must outlive it. Text without
// brackets is passed through without a copy.
std::string_view StripBrackets(std::string_view data, std::string& buffer) {
  if (data.find_first_of("[]") == std::string_view::npos) return data;
  buffer.clear();
  for (char c : data)
    if (c != '[' && c != ']') buffer += c;
  return buffer;
}

// n separators give n + 1 parts, empty ones included: "1,,2" gives "1", "" and "2". Empty text
// would give one empty part, which is why the callers return early for it.
std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// Gives one result per item in the same order, so an item that fails to convert leaves a 0 in its
// place and the later ones keep their index.
template <class T, class F>
std::vector<T> Convert(const std::vector<std::string>& items, F convert) {
  std::vector<T> out;
  out.reserve(items.size());
  for (const auto& item : items) out.push_back(convert(item));
  return out;
}

// The slot is a function-local static, so it is constructed on first use, even when a setter runs
// during another file's static initialisation. An empty function means nothing is installed.
// Replacing it takes no lock, so do that before other threads read it.
TextLookup& TextLookupSlot() {
  static TextLookup lookup;
  return lookup;
}
RandomSource& RandomSlot() {
  static RandomSource source;
  return source;
}

}  // namespace

bool TryParseInt(std::string_view text, int32_t& out) {
  int64_t wide;
  // The order matters: wide is uninitialised until the parse succeeds. "2147483648" parses as 64
  // bits and is then refused by the range test.
  if (!TryParseInt64(text, wide) || wide < std::numeric_limits<int32_t>::min() ||
      wide > std::numeric_limits<int32_t>::max())
    return false;
  out = static_cast<int32_t>(wide);
  return true;
}

bool TryParseInt64(std::string_view text, int64_t& out) {
  bool negative;
  uint64_t magnitude;
  if (!ParseMagnitude(text, negative, magnitude)) return false;
  // 2^63, the magnitude of the smallest int64, is one more than the largest positive value.
  constexpr uint64_t kMaxNeg = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1;
  if (negative) {
    if (magnitude > kMaxNeg) return false;
    // 2^63 does not fit in an int64, so it cannot be cast and then negated like the other
    // magnitudes; the minimum is returned directly.
    out = magnitude == kMaxNeg ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
  } else {
    if (magnitude > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
    out = static_cast<int64_t>(magnitude);
  }
  return true;
}

bool TryParseUInt64(std::string_view text, uint64_t& out) {
  bool negative;
  uint64_t magnitude;
  if (!ParseMagnitude(text, negative, magnitude)) return false;
  // "-0" is accepted as 0; other negative numbers are refused.
  if (negative && magnitude != 0) return false;
  out = magnitude;
  return true;
}

bool TryParseFloat(std::string_view text, float& out) { return ParseFloating(text, out); }
bool TryParseDouble(std::string_view text, double& out) { return ParseFloating(text, out); }

bool TryParseBool(std::string_view text, bool& out) {
  std::string_view s = Trim(text);
  // Only the first argument is lowered, so the second must be given in lower case.
  auto equalsNoCase = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char for
    // bytes above 0x7F.
    for (size_t i = 0; i < a.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
  };
  if (equalsNoCase(s, "true")) {
    out = true;
    return true;
  }
  if (equalsNoCase(s, "false")) {
    out = false;
    return true;
  }
  return false;
}

// A cursor, pos, moves left to right; number and expect advance it past what they match. The
// result is written only after the calendar check, so a failure leaves out unchanged.
bool TryParseDateTime(std::string_view text, DateTime& out) {
  std::string_view s = Trim(text);
  size_t pos = 0;
  // Stops after maxDigits even when more digits follow; the next expect then fails on the surplus
  // digit, so "20245-01-01" is refused.
  auto number = [&](size_t minDigits, size_t maxDigits, int& value) {
    size_t start = pos;
    value = 0;
    while (pos < s.size() && pos - start < maxDigits && s[pos] >= '0' && s[pos] <= '9')
      value = value * 10 + (s[pos++] - '0');
    return pos - start >= minDigits;
  };
  // b = 0 means there is no alternative; testing b first keeps a NUL byte in the text from
  // matching it.
  auto expect = [&](char a, char b = 0) {
    if (pos < s.size() && (s[pos] == a || (b && s[pos] == b))) {
      ++pos;
      return true;
    }
    return false;
  };
  // The time parts start at zero, so a date alone means midnight.
  int y, mo, d, h = 0, mi = 0, sec = 0;
  int64_t micros = 0;
  if (!number(4, 4, y) || !expect('-', '/') || !number(1, 2, mo) || !expect('-', '/') || !number(1, 2, d)) return false;
  if (pos < s.size()) {
    if (!expect(' ', 'T')) return false;
    while (pos < s.size() && s[pos] == ' ') ++pos;
    if (!number(1, 2, h) || !expect(':') || !number(2, 2, mi)) return false;
    // Seconds are optional, but once the colon is there two digits must follow, and the fraction
    // is looked for only after them.
    if (expect(':')) {
      if (!number(2, 2, sec)) return false;
      if (expect('.')) {
        // Worth of the next fraction digit in microseconds: ".25" gives 2 * 100000 + 5 * 10000 =
        // 250000. After six digits the scale reaches 0, so further digits are read but dropped.
        int64_t scale = 100000;
        size_t start = pos;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
          if (scale > 0) micros += (s[pos] - '0') * scale;
          scale /= 10;
          ++pos;
        }
        if (pos == start) return false;
      }
    }
    // A closing "Z" is skipped and shifts nothing.
    if (pos < s.size() && s[pos] == 'Z') ++pos;
    if (pos != s.size()) return false;
  }
  using namespace std::chrono;
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // ok() knows month lengths and leap years, so 2023-02-29 is refused. Hour 24 and second 60 are
  // refused too.
  if (!ymd.ok() || h > 23 || mi > 59 || sec > 59) return false;
  out = DateTime(sys_days(ymd).time_since_epoch() + hours(h) + minutes(mi) + seconds(sec) + microseconds(micros));
  return true;
}

// A cell that does not convert looks the same as a real 0; use TryParseInt where the difference
// matters.
int32_t ToIntLenient(std::string_view text) {
  int32_t value = 0;
  return TryParseInt(text, value) ? value : 0;
}

float ToFloatLenient(std::string_view text) {
  float value = 0;
  return TryParseFloat(text, value) ? value : 0.f;
}

// Nested brackets flatten: "[[1,2],[3,4]]" gives four items. The parts are owned strings, so they
// outlive the local buffer.
std::vector<std::string> GetArrayToString(std::string_view _data) {
  std::string buffer;
  std::string_view data = StripBrackets(_data, buffer);
  if (data.empty()) return {};
  return Split(data, ',');
}
// The number parser trims, so "1, 2" gives 1 and 2, although the string form keeps the blank in "
// 2".
std::vector<int> GetArrayToInt(std::string_view _data) {
  return Convert<int>(GetArrayToString(_data), [](const std::string& s) { return ToIntLenient(s); });
}
std::vector<float> GetArrayToFloat(std::string_view _data) {
  return Convert<float>(GetArrayToString(_data), [](const std::string& s) { return ToFloatLenient(s); });
}
std::vector<std::string> GetListToString(std::string_view _data) { return GetArrayToString(_data); }
std::vector<int> GetListToInt(std::string_view _data) { return GetArrayToInt(_data); }
std::vector<float> GetListToFloat(std::string_view _data) { return GetArrayToFloat(_data); }

Vector2 GetVector2FromString(std::string_view _data) {
  auto v = GetArrayToFloat(_data);
  // Counts items, not valid numbers: "1,x" gives {1, 0}, while "1" throws. Surplus items are
  // ignored.
  if (v.size() < 2) throw std::out_of_range("vector cell needs two numbers: '" + std::string(_data) + "'");
  return {v[0], v[1]};
}
Vector3 GetVector3FromString(std::string_view _data) {
  auto v = GetArrayToFloat(_data);
  if (v.size() < 3) throw std::out_of_range("vector cell needs three numbers: '" + std::string(_data) + "'");
  return {v[0], v[1], v[2]};
}

std::vector<std::string> StoryDataGetArrayToString(std::string_view _data) {
  if (_data.empty()) return {};
  return Split(_data, '|');
}
std::vector<int> StoryDataGetArrayToInt(std::string_view _data) {
  return Convert<int>(StoryDataGetArrayToString(_data), [](const std::string& s) { return ToIntLenient(s); });
}
// Here a comma reaches the float parser as a digit-group mark, so "1,000|2" gives 1000 and 2; in
// the comma-separated cells it would split the number.
std::vector<float> StoryDataGetArrayToFloat(std::string_view _data) {
  return Convert<float>(StoryDataGetArrayToString(_data), [](const std::string& s) { return ToFloatLenient(s); });
}
std::vector<std::string> StoryDataGetListToString(std::string_view _data) { return StoryDataGetArrayToString(_data); }
std::vector<int> StoryDataGetListToInt(std::string_view _data) { return StoryDataGetArrayToInt(_data); }
std::vector<float> StoryDataGetListToFloat(std::string_view _data) { return StoryDataGetArrayToFloat(_data); }

std::string GetTextMoneyFromInt(int64_t _i) {
  const bool negative = _i < 0;
  // Magnitude as unsigned so the most negative value keeps all its digits.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(_i) : static_cast<uint64_t>(_i);
  std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits from there to the end are a multiple of three:
    // in "1234567" at i = 1 (six left) and i = 4 (three left). i > 0 keeps "123" from starting
    // with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string GetStringTime(double _seconds) {
  // The fraction is cut off and whole hours drop out below: 3725.9 becomes 3725, shown as minutes
  // "02" and seconds "05".
  const auto whole = static_cast<int64_t>(_seconds);
  // A clock shows two digits each ("02:05"), whether or not the text asks for them.
  auto twoDigits = [](int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return Format(LookupText("name_120014"), {twoDigits(whole % 3600 / 60), twoDigits(whole % 60)});
}

// Rounding to the nearest microsecond keeps a product just below a whole number, a normal effect
// of binary fractions, from losing one.
DateTime ConvertFromUnixTimestamp(double _timestamp) { return DateTime(TimeSpan(std::llround(_timestamp * 1e6))); }

int64_t ConvertToUnixTimestamp(DateTime _dateTime) {
  const int64_t micros = _dateTime.time_since_epoch().count();
  int64_t seconds = micros / 1000000;
  // Division truncates towards zero, so a negative remainder needs one step down: -1500000 micros
  // gives -1 and then -2, while -2000000 has no remainder and stays -2.
  if (micros % 1000000 < 0) --seconds;
  return seconds;
}

// One pass over the format; inserted arguments are not scanned again, so braces inside an argument
// come out as they are.
std::string Format(std::string_view _format, const std::vector<std::string>& _args) {
  std::string out;
  out.reserve(_format.size());
  for (size_t i = 0; i < _format.size(); ++i) {
    const char c = _format[i];
    // Doubled braces are tested before placeholders; otherwise "{{0}}" would be filled instead of
    // giving "{0}".
    if (c == '{' && i + 1 < _format.size() && _format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < _format.size() && _format[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c == '{') {
      const size_t close = _format.find('}', i);
      if (close != std::string_view::npos) {
        std::string_view inner = _format.substr(i + 1, close - i - 1);
        std::string_view padding;
        // Splits "0:00" into the index "0" and the padding "00".
        if (size_t colon = inner.find(':'); colon != std::string_view::npos) {
          padding = inner.substr(colon + 1);
          inner = inner.substr(0, colon);
        }
        int index = -1;
        // TryParseInt trims, so the blank test is what leaves "{ 0}" as plain text. An index
        // without an argument, such as "{5}" with two arguments, is not replaced either.
        if (TryParseInt(inner, index) && !inner.empty() && inner.front() != ' ' && index >= 0 &&
            static_cast<size_t>(index) < _args.size()) {
          std::string arg = _args[index];
          // "00" / "D2": zero-pad a number to that many digits.
          size_t width = 0;
          if (!padding.empty() && padding.find_first_not_of('0') == std::string_view::npos) width = padding.size();
          if (padding.size() > 1 && (padding[0] == 'D' || padding[0] == 'd')) width = ToIntLenient(padding.substr(1));
          // The sign does not count towards the width and stays in front of the zeros: "-5" at
          // width 2 becomes "-05". Arguments with other characters than digits and "-" are not
          // padded.
          const bool negative = !arg.empty() && arg[0] == '-';
          const size_t digits = arg.size() - (negative ? 1 : 0);
          if (width > digits && !arg.empty() && arg.find_first_not_of("-0123456789") == std::string::npos)
            arg.insert(negative ? 1 : 0, width - digits, '0');
          out += arg;
          // Moves to the closing brace; the loop's own increment then steps past it.
          i = close;
          continue;
        }
      }
    }
    // Lone braces and placeholders that could not be filled land here and are copied unchanged.
    out += c;
  }
  return out;
}

// The sign is extra to the two digits, so -5 gives "-05"; longer numbers such as 123 are not cut.
std::string TwoDigits(int64_t _value) {
  std::string s = std::to_string(_value < 0 ? -_value : _value);
  if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
  return _value < 0 ? "-" + s : s;
}

// With weights {30, 50, 20}, r = 30 picks 0, 31 to 80 pick 1, and 81 or more pick 2. The 64-bit
// sum keeps large int weights from overflowing.
int ProbabilityPick(const std::vector<int>& _perList, int64_t r) {
  if (_perList.empty()) return -1;
  int64_t sum = 0;
  for (size_t i = 0; i < _perList.size(); ++i) {
    sum += _perList[i];
    if (r <= sum) return static_cast<int>(i);
  }
  return static_cast<int>(_perList.size()) - 1;
}

int ProbabilityRandom(const std::vector<int>& _perList) {
  if (_perList.empty()) return -1;
  int64_t total = 0;
  for (int w : _perList) total += w;
  // Half-way cases go to the even neighbour (the default rounding mode).
  const auto r = static_cast<int64_t>(std::nearbyint(static_cast<double>(RandomValue()) * static_cast<double>(total)));
  return ProbabilityPick(_perList, r);
}

void SetRandomSource(RandomSource source) { RandomSlot() = std::move(source); }

float RandomValue() {
  // An installed source replaces the generator entirely, and ProbabilityRandom draws through here
  // as well, so its picks become repeatable too.
  if (RandomSlot()) return RandomSlot()();
  static std::mt19937 engine{std::random_device{}()};
  // 2^24 + 1 equally likely steps, so both 0 and 1 can come out.
  std::uniform_int_distribution<uint32_t> steps(0, 1u << 24);
  // A float holds each integer up to 2^24 exactly, and dividing by a power of two adds no
  // rounding, so the steps stay evenly spaced.
  return static_cast<float>(steps(engine)) / static_cast<float>(1u << 24);
}

// pos must be below text.size(). Each call advances it by at least one byte, malformed input
// included, so the loops below that run until the end terminate.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    // extra counts the continuation bytes to come; the mask leaves the payload bits of the lead
    // byte.
    extra = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
  } else {
    // A stray continuation byte or an impossible lead costs one byte, and decoding resumes at the
    // next.
    ++pos;
    return 0xFFFD;
  }
  if (pos + extra >= text.size()) {  // truncated sequence
    pos = text.size();
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    if ((byte(pos + k) & 0xC0) != 0x80) {
      // Stops in front of the offending byte so that it is decoded afresh: the bytes C3 41 give
      // U+FFFD and then "A".
      pos += k;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: EA B0 80 goes from 0xA to 0x2B0 to 0xAC00, the first
    // Hangul syllable.
    c = (c << 6) | (byte(pos + k) & 0x3F);
  }
  pos += extra + 1;
  return c;
}

// The value selects one to four bytes, the reverse of DecodeUtf8. c must be a valid code point, as
// nothing here checks for surrogates or values above U+10FFFF.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string GetReplaceNameString(std::string_view _str) {
  std::string out;
  size_t pos = 0;
  while (pos < _str.size()) {
    const size_t start = pos;
    const char32_t c = DecodeUtf8(_str, pos);
    // Digits and spaces are dropped as well, and so are malformed bytes, since U+FFFD is in none
    // of these ranges.
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || IsHangulSyllable(c);
    if (keep) out.append(_str.substr(start, pos - start));
  }
  return out;
}

std::string GetLimitByteString(std::string_view _str, int _byte) {
  std::string out;
  int total = 0;
  size_t pos = 0;
  while (pos < _str.size()) {
    const size_t start = pos;
    const char32_t c = DecodeUtf8(_str, pos);
    // Characters outside the basic plane are two UTF-16 units of weight 2 each;
    // they are kept whole or not at all.
    const int weight = c >= 0x10000 ? 4 : (c < 0x80 ? 1 : 2);
    // Stops at the first character that does not fit, even if a lighter one follows, so the result
    // is a true prefix: two Hangul syllables and a limit of 3 give one syllable. A limit of zero
    // or less gives an empty string.
    if (total + weight > _byte) break;
    total += weight;
    out.append(_str.substr(start, pos - start));
  }
  return out;
}

void SetTextLookup(TextLookup lookup) { TextLookupSlot() = std::move(lookup); }

// Without an installed lookup the key itself comes back; GetStringTime then returns "name_120014",
// which has no placeholders to fill.
std::string LookupText(const std::string& key) {
  if (TextLookupSlot()) return TextLookupSlot()(key);
  return key;
}

}  // namespace hemline::Common
