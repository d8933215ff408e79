// Text lookup by key and the Korean particle resolver.
#include "tables/localization.h"

#include "common/common.h"
#include "tables/table_context.h"
#include "tables/table_storage.h"
#include "platform/core/text_files.h"

namespace hemline::tables {

namespace {

// The code point that ends just before byte `end`.
char32_t PreviousCodePoint(std::string_view text, size_t end) {
  size_t start = end;
  while (start > 0) {
    --start;
    if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) break;
  }
  size_t pos = start;
  return Common::DecodeUtf8(text.substr(0, end), pos);
}

}  // namespace

std::string GetLocalization(const TableStorage& table, bool korean, std::string_view key) {
  const std::string trimmed(Trim(key));
  const TextData* text = table.GetTextData(trimmed);
  if (!text) return trimmed;
  const std::string& column = korean ? text->Korean : text->English;
  if (Trim(column).empty()) return "Empty Value";
  return column;
}

std::string GetLocalization(std::string_view key) {
  const TableContext& context = TableContext::Current();
  return GetLocalization(context.table(), context.IsKorean(), key);
}

namespace {
// One pass over `text`: the player's names go in as they are, so a name that
// itself holds "Name" is never replaced again. The full-name token is tried
// first at each place, so it is never read as "Full" and a first-name token.
std::string ReplaceNameTokens(const std::string& text, std::string_view fullToken, std::string_view nameToken) {
  const TableContext& context = TableContext::Current();
  const std::string full = context.GetUserFullName(), name = context.GetUserName();
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const std::string_view rest = std::string_view(text).substr(pos);
    if (rest.starts_with(fullToken)) {
      out += full;
      pos += fullToken.size();
    } else if (rest.starts_with(nameToken)) {
      out += name;
      pos += nameToken.size();
    } else {
      out += text[pos++];
    }
  }
  return out;
}
}  // namespace

std::string ReplaceBracketNames(std::string text) { return ReplaceNameTokens(text, "[FullName]", "[Name]"); }

std::string ReplaceScriptNames(std::string text) { return ReplaceNameTokens(text, "FullName", "Name"); }

namespace KoreanJosa {

const std::vector<std::pair<std::string_view, JosaPair>>& Josa::Tokens() {
  static const std::vector<std::pair<std::string_view, JosaPair>> tokens = {
      {"(이)가", {"이", "가"}}, {"(와)과", {"과", "와"}},   {"(을)를", {"을", "를"}},   {"(은)는", {"은", "는"}},
      {"(아)야", {"아", "야"}}, {"(이)여", {"이여", "여"}}, {"(으)로", {"으로", "로"}}, {"(이)라", {"이라", "라"}},
  };
  return tokens;
}

bool Josa::HasJong(char32_t c) { return Common::IsHangulSyllable(c) && (c - 0xAC00) % 28 != 0; }

bool Josa::HasJongExceptRieul(char32_t c) {
  return Common::IsHangulSyllable(c) && (c - 0xAC00) % 28 != 0 && (c - 0xAC00) % 28 != 8;
}

std::string Josa::Replace(std::string_view text) const {
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  size_t pos = text.find('(');
  while (pos != std::string_view::npos) {
    const std::pair<std::string_view, JosaPair>* match = nullptr;
    for (const auto& token : Tokens())
      if (text.substr(pos).starts_with(token.first)) {
        match = &token;
        break;
      }
    if (!match) {
      pos = text.find('(', pos + 1);
      continue;
    }
    bool final;
    if (pos == 0) {
      final = true;
    } else {
      const char32_t c = PreviousCodePoint(text, pos);
      const bool rieulTakesOpen = match->first == "(으)로";
      final = rieulTakesOpen ? HasJongExceptRieul(c) : HasJong(c);
    }
    out.append(text.substr(copied, pos - copied));
    out.append(final ? match->second.josa1 : match->second.josa2);
    copied = pos + match->first.size();
    pos = text.find('(', copied);
  }
  out.append(text.substr(copied));
  return out;
}

const Josa& Shared() {
  static const Josa josa;
  return josa;
}

}  // namespace KoreanJosa

}  // namespace hemline::tables
