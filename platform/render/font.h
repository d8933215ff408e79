#pragma once
// Fonts by (family, size, style), opened once and kept for the run. A family
// resolves to "<content>/fonts/<Family>[Bold].ttf" first, then to the system's
// copy (the fonts-nanum package) so a build without bundled fonts still shows Korean.
#include <memory>
#include <string>
#include <string_view>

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
  // How many bytes of `text` fit into `width` (whole characters; at least 0).
  size_t FitBytes(std::string_view text, int width) const;

 private:
  TTF_Font* font_;
  std::string file_;
  int size_;
  bool bold_;
  int lineSkip_ = 0, height_ = 0, ascent_ = 0;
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
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string contentRoot_;
};

}  // namespace hemline
