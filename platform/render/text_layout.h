#pragma once
// Text layout: rich colour tags, line breaking (UAX #14 via libunibreak, so
// Korean may break between syllables and no line starts with closing
// punctuation), fitting to a width with the font's own metrics, alignment and
// best-fit shrinking. Results are cached per (text, style, box), so a frame
// never re-shapes text that did not change.
//
// Rich text: <color=#rrggbb>...</color> or <color=#rrggbbaa>; tags nest, an
// unknown or broken tag stays as plain text.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/renderer.h"

namespace hemline {

class Font;

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

struct TextStyle {
  std::string family;  // empty: the default family
  int size = 28;       // canvas units
  bool bold = false;
  TextAlignH alignH = TextAlignH::Left;
  TextAlignV alignV = TextAlignV::Top;
  float lineSpacing = 1;  // multiple of the font's line distance
  bool wrap = true;
  bool richText = true;
};

// A piece of one line in one colour.
struct TextRun {
  size_t begin = 0, end = 0;  // bytes into TextLayout::plain
  int firstChar = 0, charCount = 0;
  float x = 0, width = 0;  // relative to the line
  Color color;
  bool tinted = false;  // true: `color` replaces the label's colour
};

struct TextLine {
  float x = 0, y = 0;  // top-left of the line inside the box
  float width = 0;
  size_t begin = 0, end = 0;  // bytes into plain, trailing spaces excluded
  int firstChar = 0, charCount = 0;
  std::vector<TextRun> runs;
};

struct TextLayout {
  std::string plain;           // the text without tags
  TextStyle style;             // size is the size used (after best fit)
  std::shared_ptr<Font> font;  // null when no font could be opened
  std::vector<TextLine> lines;
  float width = 0, height = 0;  // extent of the text block
  float lineHeight = 0;         // distance between line tops
  int charCount = 0;            // characters of `plain`
  bool fits = true;             // the block fits the box
  // True when the text has characters that need shaping (combining marks,
  // conjoining jamo, complex scripts): widths then come from HarfBuzz and the
  // text is drawn run by run; otherwise from the glyphs' advances, drawn from the atlas.
  bool shaped = false;
};

// Lays `text` out in a box of `box` canvas units (alignment is inside the box).
std::shared_ptr<const TextLayout> LayoutText(std::string_view text, const TextStyle& style, Vec2 box);
// The largest size in [minSize, style.size] whose layout fits the box (minSize when none does).
std::shared_ptr<const TextLayout> LayoutTextBestFit(std::string_view text, const TextStyle& style, int minSize,
                                                    Vec2 box);
// Position of the caret before character `charIndex` (0..charCount), box coordinates; y is the line's top.
Vec2 CaretPosition(const TextLayout& layout, int charIndex);

// Width of `text` as a layout of that font measures it.
float TextWidth(const TextLayout& layout, std::string_view text);
// True for characters whose look depends on their neighbours.
bool NeedsShaping(std::string_view text);

// Number of UTF-8 characters in `s`.
int Utf8Length(std::string_view s);
// Byte offset of character `index` (clamped to the end).
size_t Utf8Offset(std::string_view s, int index);

// Layout cache statistics (benchmarks).
struct TextLayoutCacheStats {
  size_t entries = 0;
  uint64_t hits = 0, misses = 0;
};
TextLayoutCacheStats GetTextLayoutCacheStats();
void ClearTextLayoutCache();

}  // namespace hemline
