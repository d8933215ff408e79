#pragma once
// Fonts by (family, size, style), opened once and kept for the run. A family
// resolves to "<content>/fonts/<Family>[Bold].ttf" first, then to the system's
// copy (the fonts-nanum package) so a build without bundled fonts still shows Korean.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace hemline {

class Font {
 public:
  Font(TTF_Font* font, std::string file, int size, bool bold);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  TTF_Font* handle() const { return font_; }
  const std::string& file() const { return file_; }
  int size() const { return size_; }
  bool bold() const { return bold_; }
  int lineSkip() const { return lineSkip_; }  // distance between baselines
  int height() const { return height_; }      // height of a rendered line
  int ascent() const { return ascent_; }

  // Shaped width of `text` in pixels at this size.
  int Measure(std::string_view text) const;
  // How many bytes of `text` fit into `width` (whole characters; at least 0),
  // by the glyphs' advances and kerning; shaping may differ by a pixel or two.
  size_t FitBytes(std::string_view text, int width) const;
  // Width of `text` from cached advances and kerning: what shaping gives for
  // scripts without contextual forms (Hangul, Latin), at a fraction of the cost.
  int AdvanceWidth(std::string_view text) const;
  // FitBytes by HarfBuzz shaping, for text whose glyphs depend on their neighbours.
  size_t FitBytesShaped(std::string_view text, int width) const;
  // Advance of one character in pixels (cached).
  int Advance(uint32_t codepoint) const;
  // Pair kerning between two characters in pixels (0 for fonts without a kerning table).
  int Kerning(uint32_t previous, uint32_t codepoint) const;

 private:
  TTF_Font* font_;
  std::string file_;
  int size_;
  bool bold_;
  int lineSkip_ = 0, height_ = 0, ascent_ = 0;
  mutable std::unordered_map<uint32_t, int> advances_;
  bool kerning_ = false;  // the font has pair kerning at all
  // Asking SDL_ttf for a pair loads both glyphs through its small cache, which
  // thrashes on Hangul; pairs repeat, so keep every answer.
  mutable std::unordered_map<uint64_t, int> kerningPairs_;
};

class FontLibrary {
 public:
  static FontLibrary& Get();

  // Where bundled fonts are looked up first (the built content folder).
  void SetContentRoot(std::string root);
  const std::string& contentRoot() const { return contentRoot_; }
  // Font file for a family, or "" when neither the content nor the system has it.
  std::string Resolve(const std::string& family, bool bold) const;
  // Null when the family's file is missing or unreadable.
  std::shared_ptr<Font> Open(const std::string& family, int size, bool bold);

  static constexpr const char* kDefaultFamily = "NanumGothic";

 private:
  FontLibrary();
  std::string ResolveUncached(const std::string& family, bool bold) const;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string contentRoot_;
};

}  // namespace hemline
