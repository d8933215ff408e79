#pragma once
// Text lookup by key and the Korean particle resolver.
#include <string>
#include <string_view>
#include <vector>

namespace hemline::tables {

class TableStorage;

// The text of `key` (trimmed) in the display language: the key itself when no
// text has it, "Empty Value" when the language's column is blank.
std::string GetLocalization(const TableStorage& table, bool korean, std::string_view key);
// The same through TableContext::Current().
std::string GetLocalization(std::string_view key);

// Replaces "[FullName]" and "[Name]" (touch speeches), or "FullName" and
// "Name" (script rows), by the player's names from the current context, in
// one pass: a name that holds a token itself stays as the player typed it.
std::string ReplaceBracketNames(std::string text);
std::string ReplaceScriptNames(std::string text);

namespace KoreanJosa {

struct JosaPair {
  std::string_view josa1;  // after a final consonant
  std::string_view josa2;  // otherwise
};

class Josa {
 public:
  // Every particle token of `text` resolved by the syllable before it.
  std::string Replace(std::string_view text) const;
  static bool HasJong(char32_t c);
  static bool HasJongExceptRieul(char32_t c);
  // The tokens and their forms, in the order the resolver tries them.
  static const std::vector<std::pair<std::string_view, JosaPair>>& Tokens();
};

const Josa& Shared();
inline std::string ReplaceJosa(std::string_view text) { return Shared().Replace(text); }

}  // namespace KoreanJosa

}  // namespace hemline::tables
