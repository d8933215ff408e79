#include "platform/render/font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <tuple>

namespace hemline {
namespace {

constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/nanum/";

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
}

Font::~Font() {
  if (TTF_WasInit()) TTF_CloseFont(font_);
}

int Font::Measure(std::string_view text) const {
  if (text.empty()) return 0;
  std::string s(text);  // SDL_ttf wants a terminated string
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font_, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

size_t Font::FitBytes(std::string_view text, int width) const {
  if (text.empty() || width <= 0) return 0;
  std::string s(text);
  int extent = 0, count = 0;
  if (TTF_MeasureUTF8(font_, s.c_str(), width, &extent, &count) != 0) return 0;
  // `count` is in characters; turn it into bytes.
  size_t i = 0;
  for (int k = 0; k < count && i < text.size(); ++k) i = Utf8Advance(text, i);
  return i;
}

struct FontLibrary::Impl {
  std::map<std::tuple<std::string, int, bool>, std::shared_ptr<Font>> fonts;
};

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {}

FontLibrary& FontLibrary::Get() {
  static FontLibrary library;
  return library;
}

void FontLibrary::SetContentRoot(std::string root) { contentRoot_ = std::move(root); }

std::string FontLibrary::Resolve(const std::string& family, bool bold) const {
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
  auto key = std::make_tuple(file, size, fakeBold);
  auto it = impl_->fonts.find(key);
  if (it != impl_->fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  TTF_Font* f = TTF_OpenFont(file.c_str(), size);
  if (!f) return nullptr;
  if (fakeBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  TTF_SetFontScriptName(f, "Hang");  // Korean first; Latin shapes the same under this script
  auto font = std::make_shared<Font>(f, file, size, bold);
  impl_->fonts.emplace(key, font);
  return font;
}

}  // namespace hemline
