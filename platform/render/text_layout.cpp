/*
 * Turns a string, a style and a box into positioned lines and coloured runs, and caches the
 * finished layouts. LayoutText looks up a key made from its inputs and on a miss calls Build,
 * which strips colour tags, cuts paragraphs into pieces that fit the width, splits those into runs
 * by colour and aligns them. LayoutTextBestFit searches sizes through LayoutText, so its probes
 * are cached too. Lines and runs hold byte offsets into the stripped text, with character counts
 * beside them for reveals and carets.
 */
#include "platform/render/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>

#include "platform/render/font.h"

namespace hemline {
namespace {

// Invalid lead bytes and stray continuation bytes count as one character, so a scan keeps moving
// over broken text, and the result never passes the end of s. The index must lie inside s.
size_t NextChar(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  return std::min(s.size(), i + n);
}

size_t PrevChar(std::string_view s, size_t i) {
  if (i == 0) return 0;
  --i;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return i;
}

uint32_t DecodeAt(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t end = NextChar(s, i);
  if (end - i == 1) return c;
  // The mask strips the length bits: three bytes keep 0xFF >> 4 = 0x0F. So EA B0 80 gives 0xA,
  // then 0x2B0, then 0xAC00.
  uint32_t cp = c & (0xFF >> (end - i + 1));
  for (size_t k = i + 1; k < end; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
  return cp;
}

// Characters that must not begin a line, checked where no break opportunity
// exists and a long run is cut by force.
bool IsClosingPunctuation(uint32_t cp) {
  switch (cp) {
    case '.':
    case ',':
    case '!':
    case '?':
    case ')':
    case ']':
    case '}':
    case ':':
    case ';':
    case 0x3001:
    case 0x3002:
    case 0x300D:
    case 0x300F:
    case 0x3011:
    case 0x3009:
    case 0x300B:
    case 0xFF09:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF01:
    case 0xFF1F:
    case 0x2019:
    case 0x201D:
    case 0x2026:
    case '~': return true;
    default: return false;
  }
}

// Half-open byte range of the stripped text. StripTags returns spans sorted and without overlap,
// which the run splitting in Build relies on.
struct ColorSpan {
  size_t begin, end;
  Color color;
  bool tinted;
};

bool ParseHexColor(std::string_view hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  uint32_t v = 0;
  for (char ch : hex) {
    int d = ch >= '0' && ch <= '9'   ? ch - '0'
            : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
            : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                     : -1;
    if (d < 0) return false;
    v = v * 16 + static_cast<uint32_t>(d);
  }
  // Six digits get full opacity: FF8000 becomes FF8000FF, so red 255, green 128, blue 0, alpha
  // 255.
  if (hex.size() == 6) v = (v << 8) | 0xFF;
  out = Color::FromRGBA8(v >> 24, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  return true;
}

// Strips colour tags into `plain` and returns the coloured byte ranges of it.
std::vector<ColorSpan> StripTags(std::string_view text, bool rich, std::string& plain) {
  std::vector<ColorSpan> spans;
  plain.clear();
  plain.reserve(text.size());
  if (!rich) {
    plain.assign(text);
    return spans;
  }
  struct Open {
    size_t begin;
    Color color;
  };
  std::vector<Open> stack;
  auto closeSpan = [&](size_t at) {
    // The innermost colour wins: close the span of the top colour at `at`.
    if (!stack.empty() && at > stack.back().begin) spans.push_back({stack.back().begin, at, stack.back().color, true});
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        Color c;
        if (tag.size() > 7 && tag.substr(0, 7) == "color=#" && ParseHexColor(tag.substr(7), c)) {
          // An inner tag ends the outer span here, and its closing tag restarts the outer one:
          // "aa" in A, "bb" in a nested B, then "cc" give A 0-2, B 2-4, A 4-6.
          closeSpan(plain.size());
          stack.push_back({plain.size(), c});
          i = close + 1;
          continue;
        }
        if (tag == "/color" && !stack.empty()) {
          closeSpan(plain.size());
          stack.pop_back();
          if (!stack.empty()) stack.back().begin = plain.size();
          i = close + 1;
          continue;
        }
      }
    }
    // Unknown or malformed tags, and a closing tag with nothing open, also end up here and stay
    // visible as plain text.
    plain.push_back(text[i]);
    ++i;
  }
  while (!stack.empty()) {
    closeSpan(plain.size());
    stack.pop_back();
    if (!stack.empty()) stack.back().begin = plain.size();
  }
  std::sort(spans.begin(), spans.end(), [](const ColorSpan& a, const ColorSpan& b) { return a.begin < b.begin; });
  return spans;
}

std::shared_ptr<TextLayout> Build(std::string_view text, const TextStyle& style, Vec2 box) {
  auto layout = std::make_shared<TextLayout>();
  layout->style = style;
  std::vector<ColorSpan> spans = StripTags(text, style.richText, layout->plain);
  const std::string& p = layout->plain;
  layout->font = FontLibrary::Get().Open(style.family, style.size, style.bold);
  const Font* font = layout->font.get();
  layout->shaped = NeedsShaping(p);
  const bool shaped = layout->shaped;
  auto width = [&](std::string_view t) { return shaped ? font->Measure(t) : font->AdvanceWidth(t); };

  // Character index of every byte offset (for reveal counts and carets).
  std::vector<int> charAt(p.size() + 1, 0);
  {
    int n = 0;
    for (size_t i = 0; i < p.size();) {
      size_t next = NextChar(p, i);
      for (size_t k = i; k < next; ++k) charAt[k] = n;
      ++n;
      i = next;
    }
    // The entry past the last byte lets a line that ends with the text look up its count like the
    // others: "aé" is three bytes and gives 0, 1, 1, 2.
    charAt[p.size()] = n;
    layout->charCount = n;
  }

  std::vector<char> brks(p.size());
  if (!p.empty()) {
    static const bool init = [] {
      init_linebreak();
      return true;
    }();
    (void)init;
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(p.data()), p.size(), "ko", brks.data());
  }
  // The library marks for each byte whether a break may follow it, so a break before b is read at
  // b - 1.
  auto breakAllowedBefore = [&](size_t b) { return b > 0 && b < p.size() && brks[b - 1] == LINEBREAK_ALLOWBREAK; };

  const int maxWidth = static_cast<int>(std::floor(box.x));
  struct Piece {
    size_t begin, end;
  };
  std::vector<Piece> pieces;
  size_t paraStart = 0;
  // The <= gives empty text, and text ending in a newline, a last empty line: "a" plus a newline
  // yields pieces 0-1 and 2-2. So pieces holds at least one entry.
  while (paraStart <= p.size()) {
    size_t paraEnd = p.find('\n', paraStart);
    if (paraEnd == std::string::npos) paraEnd = p.size();
    size_t contentEnd = paraEnd;
    if (contentEnd > paraStart && p[contentEnd - 1] == '\r') --contentEnd;
    size_t lineStart = paraStart;
    if (lineStart >= contentEnd) pieces.push_back({lineStart, lineStart});
    while (lineStart < contentEnd) {
      std::string_view rest(p.data() + lineStart, contentEnd - lineStart);
      if (!style.wrap || !font) {
        pieces.push_back({lineStart, contentEnd});
        break;
      }
      // Where the width runs out: cached advances, or HarfBuzz for text that needs shaping.
      size_t fitEnd = lineStart + (shaped ? font->FitBytesShaped(rest, maxWidth) : font->FitBytes(rest, maxWidth));
      auto chooseBreak = [&](size_t fit) -> size_t {
        if (fit >= contentEnd) return contentEnd;
        // Spaces after the last fitting character hang past the edge.
        size_t afterSpaces = fit;
        while (afterSpaces < contentEnd && p[afterSpaces] == ' ') ++afterSpaces;
        // For "ab cd" with room for two letters the break lands at 3: the space stays with the
        // first line and the next begins at "c".
        if (afterSpaces > fit && (afterSpaces == contentEnd || breakAllowedBefore(afterSpaces))) return afterSpaces;
        for (size_t b = fit; b > lineStart; b = PrevChar(p, b))
          if (breakAllowedBefore(b)) return b;
        // No opportunity inside the width: cut the run by force, keeping at
        // least one character and never starting the next line with closing punctuation.
        size_t cut = fit > lineStart ? fit : NextChar(p, lineStart);
        // Moves the cut back so the punctuation takes the character before it along: "abcd." cut
        // at 4 becomes "abc" and "d.".
        while (cut < contentEnd && IsClosingPunctuation(DecodeAt(p, cut)) && PrevChar(p, cut) > lineStart)
          cut = PrevChar(p, cut);
        return cut;
      };
      size_t breakAt = chooseBreak(fitEnd);
      // The line's measured width decides: step back while it is still too wide.
      for (;;) {
        // Trailing spaces are left out of the measurement. A line of one character is accepted
        // however wide it is, since it cannot be cut further.
        size_t visibleEnd = breakAt;
        while (visibleEnd > lineStart && p[visibleEnd - 1] == ' ') --visibleEnd;
        bool single = NextChar(p, lineStart) >= visibleEnd;
        if (single || width(std::string_view(p).substr(lineStart, visibleEnd - lineStart)) <= maxWidth) break;
        fitEnd = PrevChar(p, std::min(fitEnd, visibleEnd));
        size_t next = chooseBreak(fitEnd);
        if (next >= breakAt) next = PrevChar(p, visibleEnd);  // never loop on the same break
        // breakAt shrinks on each pass but keeps at least one character, so this loop ends and the
        // outer one always advances.
        breakAt = std::max(next, NextChar(p, lineStart));
      }
      if (breakAt >= contentEnd) {
        pieces.push_back({lineStart, contentEnd});
        break;
      }
      pieces.push_back({lineStart, breakAt});
      lineStart = breakAt;
    }
    if (paraEnd >= p.size()) break;
    paraStart = paraEnd + 1;
  }

  const float skip = font ? static_cast<float>(font->lineSkip()) * style.lineSpacing : 0;
  const float fontHeight = font ? static_cast<float>(font->height()) : 0;
  layout->lineHeight = skip;
  // Lines and spans both ascend, so one index serves all lines, and a colour that crosses a line
  // break carries on in the next line.
  size_t spanIndex = 0;
  for (size_t li = 0; li < pieces.size(); ++li) {
    TextLine line;
    line.begin = pieces[li].begin;
    line.end = pieces[li].end;
    while (line.end > line.begin && (p[line.end - 1] == ' ' || p[line.end - 1] == '\r')) --line.end;
    line.firstChar = charAt[line.begin];
    line.charCount = charAt[line.end] - line.firstChar;
    line.y = skip * static_cast<float>(li);
    // Split the line where colour spans start or end.
    size_t at = line.begin;
    float x = 0;
    while (spanIndex > 0 && spans[spanIndex - 1].end > line.begin) --spanIndex;
    while (at < line.end) {
      while (spanIndex < spans.size() && spans[spanIndex].end <= at) ++spanIndex;
      TextRun run;
      run.begin = at;
      if (spanIndex < spans.size() && spans[spanIndex].begin <= at) {
        run.end = std::min(line.end, spans[spanIndex].end);
        run.color = spans[spanIndex].color;
        run.tinted = true;
      } else {
        // Outside a span the run stops where the next span starts: a line of bytes 0-6 with a span
        // 2-4 gives runs 0-2, 2-4 and 4-6.
        run.end = spanIndex < spans.size() ? std::min(line.end, spans[spanIndex].begin) : line.end;
      }
      run.firstChar = charAt[run.begin];
      run.charCount = charAt[run.end] - run.firstChar;
      run.x = x;
      run.width = font ? static_cast<float>(width(std::string_view(p).substr(run.begin, run.end - run.begin))) : 0;
      x += run.width;
      line.runs.push_back(run);
      at = run.end;
    }
    line.width = x;
    layout->width = std::max(layout->width, line.width);
    layout->lines.push_back(std::move(line));
  }
  // Line spacing counts only between lines, and the last line adds the font height: three lines
  // with skip 20 and height 18 take 58.
  layout->height = pieces.empty() ? 0 : skip * static_cast<float>(pieces.size() - 1) + fontHeight;
  layout->fits = layout->height <= box.y + 0.5f && (style.wrap ? true : layout->width <= box.x + 0.5f);
  if (style.wrap)
    for (auto& l : layout->lines)
      if (l.width > box.x + 0.5f) layout->fits = false;  // a single glyph wider than the box

  // A layout taller than its box gets a negative top: centred, a height of 60 in a box of 40
  // starts at -10 and sticks out equally at both ends.
  float top = 0;
  if (style.alignV == TextAlignV::Middle) top = (box.y - layout->height) / 2;
  if (style.alignV == TextAlignV::Bottom) top = box.y - layout->height;
  for (auto& l : layout->lines) {
    l.y += top;
    if (style.alignH == TextAlignH::Center) l.x = (box.x - l.width) / 2;
    if (style.alignH == TextAlignH::Right) l.x = box.x - l.width;
  }
  return layout;
}

// Bounded least-recently-used cache of finished layouts.
class LayoutCache {
 public:
  std::shared_ptr<const TextLayout> Find(const std::string& key) {
    auto it = map_.find(key);
    if (it == map_.end()) {
      ++misses_;
      return nullptr;
    }
    ++hits_;
    // order_ runs from the latest use to the oldest. splice moves the node without invalidating
    // iterators, so the one stored in map_ stays good.
    order_.splice(order_.begin(), order_, it->second.second);
    return it->second.first;
  }
  // Expects a key that Find has just missed; one already present would get a second entry in
  // order_. The least recently used entry is evicted first, keeping the map within kCapacity, and
  // an evicted layout lives on while a caller holds it.
  void Put(const std::string& key, std::shared_ptr<const TextLayout> layout) {
    if (map_.size() >= kCapacity) {
      map_.erase(order_.back());
      order_.pop_back();
    }
    order_.push_front(key);
    map_[key] = {std::move(layout), order_.begin()};
  }
  void Clear() {
    map_.clear();
    order_.clear();
    hits_ = misses_ = 0;
  }
  TextLayoutCacheStats Stats() const { return {map_.size(), hits_, misses_}; }

 private:
  static constexpr size_t kCapacity = 2048;
  std::list<std::string> order_;
  std::unordered_map<std::string, std::pair<std::shared_ptr<const TextLayout>, std::list<std::string>::iterator>> map_;
  uint64_t hits_ = 0, misses_ = 0;
};

LayoutCache& Cache() {
  static LayoutCache cache;
  return cache;
}

// The text comes last, so separator bytes inside it cannot shift the other fields. Box sides are
// rounded to sixteenths, so 100 and 100.03 both give 1600 and share a layout.
std::string KeyOf(std::string_view text, const TextStyle& s, Vec2 box) {
  std::string key;
  key.reserve(text.size() + s.family.size() + 48);
  key.append(s.family).push_back('\x1f');
  key.append(std::to_string(s.size)).push_back(s.bold ? 'b' : 'r');
  key.push_back(static_cast<char>('0' + static_cast<int>(s.alignH)));
  key.push_back(static_cast<char>('0' + static_cast<int>(s.alignV)));
  key.push_back(s.wrap ? 'w' : 'n');
  key.push_back(s.richText ? 't' : 'p');
  key.append(std::to_string(std::lround(s.lineSpacing * 1000))).push_back('\x1f');
  key.append(std::to_string(std::lround(box.x * 16))).push_back('x');
  key.append(std::to_string(std::lround(box.y * 16))).push_back('\x1f');
  key.append(text);
  return key;
}

}  // namespace

std::shared_ptr<const TextLayout> LayoutText(std::string_view text, const TextStyle& style, Vec2 box) {
  std::string key = KeyOf(text, style, box);
  if (auto hit = Cache().Find(key)) return hit;
  std::shared_ptr<const TextLayout> layout = Build(text, style, box);
  Cache().Put(key, layout);
  return layout;
}

std::shared_ptr<const TextLayout> LayoutTextBestFit(std::string_view text, const TextStyle& style, int minSize,
                                                    Vec2 box) {
  int lo = std::max(1, std::min(minSize, style.size)), hi = style.size;
  TextStyle s = style;
  s.size = hi;
  auto best = LayoutText(text, s, box);
  if (best->fits) return best;
  s.size = lo;
  auto smallest = LayoutText(text, s, box);
  // Returned even though it overflows; fits is false, so the caller can tell.
  if (!smallest->fits) return smallest;
  best = smallest;
  // Fitting shrinks monotonically with the size: binary search the largest that fits.
  while (hi - lo > 1) {
    // lo always fits and hi never does. From 10 and 20, with 13 the largest that fits, this tries
    // 15, 12, 13 and 14 and keeps 13.
    int mid = (lo + hi) / 2;
    s.size = mid;
    auto l = LayoutText(text, s, box);
    if (l->fits) {
      lo = mid;
      best = l;
    } else {
      hi = mid;
    }
  }
  return best;
}

// The last line starting at or before charIndex wins, so a position at a line break belongs to the
// later line. An index among the trimmed trailing spaces is held at the line's visible end.
Vec2 CaretPosition(const TextLayout& layout, int charIndex) {
  if (layout.lines.empty()) return {0, 0};
  const TextLine* line = &layout.lines.front();
  for (const auto& l : layout.lines) {
    if (charIndex < l.firstChar) break;
    line = &l;
  }
  int inLine = std::clamp(charIndex - line->firstChar, 0, line->charCount);
  if (!layout.font || inLine == 0) return {line->x, line->y};
  std::string_view p(layout.plain);
  size_t end = line->begin + Utf8Offset(p.substr(line->begin, line->end - line->begin), inLine);
  return {line->x + TextWidth(layout, p.substr(line->begin, end - line->begin)), line->y};
}

float TextWidth(const TextLayout& layout, std::string_view text) {
  if (!layout.font) return 0;
  return static_cast<float>(layout.shaped ? layout.font->Measure(text) : layout.font->AdvanceWidth(text));
}

// One character from these ranges puts the whole text on the shaping path. Precomposed Hangul such
// as U+AC00 is not listed and keeps the cached advances.
bool NeedsShaping(std::string_view s) {
  for (size_t i = 0; i < s.size(); i = NextChar(s, i)) {
    if (static_cast<unsigned char>(s[i]) < 0xCC) continue;  // below U+0300: nothing contextual
    uint32_t c = DecodeAt(s, i);
    if ((c >= 0x0300 && c <= 0x036F) ||  // combining marks
        (c >= 0x0590 && c <= 0x0DFF) ||  // Hebrew, Arabic, Indic scripts
        (c >= 0x0E00 && c <= 0x0EFF) ||  // Thai, Lao
        (c >= 0x1100 && c <= 0x11FF) ||  // conjoining Hangul jamo
        (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
        (c >= 0xA960 && c <= 0xA97F) || (c >= 0xD7B0 && c <= 0xD7FF) ||  // more jamo
        (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0xFE70 && c <= 0xFEFF) ||
        c == 0x200D)  // joiners (emoji sequences)
      return true;
  }
  return false;
}

int Utf8Length(std::string_view s) {
  int n = 0;
  for (size_t i = 0; i < s.size(); i = NextChar(s, i)) ++n;
  return n;
}

// An index past the end gives s.size(), and one of zero or less gives 0.
size_t Utf8Offset(std::string_view s, int index) {
  size_t i = 0;
  for (int k = 0; k < index && i < s.size(); ++k) i = NextChar(s, i);
  return i;
}

TextLayoutCacheStats GetTextLayoutCacheStats() { return Cache().Stats(); }
void ClearTextLayoutCache() { Cache().Clear(); }

}  // namespace hemline
