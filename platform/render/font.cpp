/*
 * Finds font files, opens them through SDL_ttf and measures text with them. FontLibrary::Open
 * resolves a family to a path, reads that file into memory once and wraps the SDL_ttf handle in a
 * Font shared by later calls with the same file, size and style. AdvanceWidth and FitBytes decode
 * UTF-8 themselves and add up cached advances and kerning, while Measure and FitBytesShaped hand
 * the whole text to SDL_ttf. The caches are filled from const methods without a lock, so one
 * thread at a time may use them.
 */
#include "platform/render/font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <map>
#include <tuple>

namespace hemline {
namespace {

constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/nanum/";

// Returns the index after the character at `i`, judged by its lead byte alone: 0xEA >> 4 is 14, so
// three bytes. A stray continuation byte counts as one and a cut-off tail stops at the end, so
// loops over any input move forward and end.
size_t Utf8Advance(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  return std::min(s.size(), i + n);
}

}  // namespace

Font::Font(TTF_Font* font, std::string file, int size, bool bold)
    : font_(font), file_(std::move(file)), size_(size), bold_(bold) {
  lineSkip_ = TTF_FontLineSkip(font_);
  height_ = TTF_FontHeight(font_);
  ascent_ = TTF_FontAscent(font_);
  // Probes a few Latin pairs; if none of them is kerned, Kerning answers 0 from then on without
  // asking SDL_ttf.
  for (const char* pair : {"AV", "To", "Wa", "LT", "Yo", "P."})
    if (TTF_GetFontKerningSizeGlyphs32(font_, static_cast<unsigned char>(pair[0]),
                                       static_cast<unsigned char>(pair[1])) != 0)
      kerning_ = true;
}

int Font::Kerning(uint32_t previous, uint32_t codepoint) const {
  if (!kerning_ || !previous) return 0;
  // Both characters share one key, the previous one in the high half, so "AV" and "VA" stay
  // distinct entries. A `previous` of 0 marks the start of a text and never gets here.
  const uint64_t key = (static_cast<uint64_t>(previous) << 32) | codepoint;
  auto it = kerningPairs_.find(key);
  if (it != kerningPairs_.end()) return it->second;
  int k = TTF_GetFontKerningSizeGlyphs32(font_, previous, codepoint);
  kerningPairs_.emplace(key, k);
  return k;
}

Font::~Font() {
  // After TTF_Quit the library behind the handle is gone, so a Font that outlives it must not
  // close it.
  if (TTF_WasInit()) TTF_CloseFont(font_);
}

int Font::Measure(std::string_view text) const {
  if (text.empty()) return 0;
  std::string s(text);  // SDL_ttf wants a terminated string
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font_, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

int Font::Advance(uint32_t codepoint) const {
  auto it = advances_.find(codepoint);
  if (it != advances_.end()) return it->second;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font_, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
  // A failed lookup is remembered as 0 too, so a glyph without metrics takes no width and is not
  // asked for again.
  advances_.emplace(codepoint, advance);
  return advance;
}

size_t Font::FitBytesShaped(std::string_view text, int width) const {
  if (text.empty() || width <= 0) return 0;
  std::string s(text);
  int extent = 0, count = 0;
  if (TTF_MeasureUTF8(font_, s.c_str(), width, &extent, &count) != 0) return 0;
  // `count` is in characters; turn it into bytes.
  size_t i = 0;
  // Two Hangul syllables that fit become 6 bytes here, so the result is a valid place to cut
  // `text`.
  for (int k = 0; k < count && i < text.size(); ++k) i = Utf8Advance(text, i);
  return i;
}

int Font::AdvanceWidth(std::string_view text) const {
  int x = 0;
  uint32_t previous = 0;
  for (size_t i = 0; i < text.size();) {
    size_t next = Utf8Advance(text, i);
    uint32_t cp = static_cast<unsigned char>(text[i]);
    if (next - i > 1) {
      // Strips the length bits from the lead byte, then each further byte adds six bits. For EA B0
      // 80 the mask is 0xFF >> 4, leaving 0xA; then 0x2B0, then 0xAC00.
      cp &= 0xFFu >> (next - i + 1);
      for (size_t k = i + 1; k < next; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[k]) & 0x3F);
    }
    x += Advance(cp) + Kerning(previous, cp);
    previous = cp;
    i = next;
  }
  return x;
}

size_t Font::FitBytes(std::string_view text, int width) const {
  if (text.empty() || width <= 0) return 0;
  int x = 0;
  uint32_t previous = 0;
  size_t i = 0;
  while (i < text.size()) {
    size_t next = Utf8Advance(text, i);
    uint32_t cp = static_cast<unsigned char>(text[i]);
    if (next - i > 1) {
      cp &= 0xFFu >> (next - i + 1);
      for (size_t k = i + 1; k < next; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[k]) & 0x3F);
    }
    int step = Advance(cp) + Kerning(previous, cp);
    // An exact fit is accepted. With advances of 10, no kerning and a width of 25, the third
    // character would reach 30, so the result is the byte length of the first two.
    if (x + step > width) break;
    x += step;
    previous = cp;
    i = next;
  }
  return i;
}

struct FontLibrary::Impl {
  std::map<std::tuple<std::string, int, bool>, std::shared_ptr<Font>> fonts;
  // Whole font files in memory: FreeType otherwise seeks and reads the file for
  // every glyph it shapes, which made layout ten times slower.
  std::map<std::string, std::shared_ptr<std::vector<char>>> files;
  std::map<std::pair<std::string, bool>, std::string> resolved;  // cleared when the content root changes
};

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {}

FontLibrary& FontLibrary::Get() {
  static FontLibrary library;
  return library;
}

void FontLibrary::SetContentRoot(std::string root) {
  contentRoot_ = std::move(root);
  // The same family may now resolve to another file. Fonts already open stay cached, since they
  // are keyed by path and not by family.
  impl_->resolved.clear();
}

std::string FontLibrary::Resolve(const std::string& family, bool bold) const {
  auto key = std::make_pair(family, bold);
  if (auto it = impl_->resolved.find(key); it != impl_->resolved.end()) return it->second;
  std::string found = ResolveUncached(family, bold);
  // A miss is stored as "" as well, so a font file added later is not noticed until the content
  // root is set again.
  impl_->resolved[key] = found;
  return found;
}

std::string FontLibrary::ResolveUncached(const std::string& family, bool bold) const {
  std::string name = (family.empty() ? std::string(kDefaultFamily) : family) + (bold ? "Bold" : "") + ".ttf";
  std::error_code ec;
  if (!contentRoot_.empty()) {
    std::string bundled = contentRoot_ + "/fonts/" + name;
    if (std::filesystem::is_regular_file(bundled, ec)) return bundled;
  }
  std::string system = std::string(kSystemFontDir) + name;
  if (std::filesystem::is_regular_file(system, ec)) return system;
  return "";
}

std::shared_ptr<Font> FontLibrary::Open(const std::string& family, int size, bool bold) {
  if (size <= 0) size = 1;
  std::string file = Resolve(family, bold);
  bool fakeBold = false;
  if (file.empty() && bold) {
    // No bold face shipped: use the regular one drawn bold.
    file = Resolve(family, false);
    fakeBold = true;
  }
  if (file.empty()) return nullptr;
  // The key holds `fakeBold` because a regular face and its emboldened form come from the same
  // file but need separate handles: the style is set on the handle.
  auto key = std::make_tuple(file, size, fakeBold);
  auto it = impl_->fonts.find(key);
  if (it != impl_->fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  auto& bytes = impl_->files[file];
  if (!bytes) {
    std::ifstream in(file, std::ios::binary);
    bytes = std::make_shared<std::vector<char>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes->empty()) {
      impl_->files.erase(file);
      return nullptr;
    }
  }
  // The handle keeps reading from `bytes` while it is open, so the buffer in `files` must neither
  // change nor go away before it. The 1 lets SDL_ttf close the stream with the font.
  TTF_Font* f = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, size);
  if (!f) return nullptr;
  if (fakeBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  TTF_SetFontScriptName(f, "Hang");  // Korean first; Latin shapes the same under this script
  auto font = std::make_shared<Font>(f, file, size, bold);
  impl_->fonts.emplace(key, font);
  return font;
}

}  // namespace hemline
