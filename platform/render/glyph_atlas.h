#pragma once
// Glyph atlases: each character's picture rasterised once per (font, pixel
// size, renderer) into shared texture pages, so text is drawn as one batch of
// quads per page and a typing effect costs nothing extra per character.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/renderer.h"

namespace hemline {

class Font;

struct AtlasGlyph {
  int page = -1;  // -1: nothing to draw (spaces, missing glyphs)
  Rect src;       // pixels in the page
  Rect uv;        // the same in 0..1
};

class GlyphAtlas {
 public:
  GlyphAtlas(Renderer& renderer, std::shared_ptr<Font> font);
  const AtlasGlyph& Get(uint32_t codepoint);
  // The page's texture with every glyph added so far uploaded.
  Texture* PageTexture(int page);
  int pageCount() const { return static_cast<int>(pages_.size()); }
  const Font& font() const { return *font_; }

  static constexpr int kPageSize = 512;

 private:
  struct Page {
    Bitmap pixels;
    std::shared_ptr<Texture> texture;
    int shelfX = 0, shelfY = 0, shelfH = 0;
    int dirtyTop = 0, dirtyBottom = 0;  // rows changed since the last upload
  };
  bool Place(int w, int h, int& page, int& x, int& y);
  Renderer& renderer_;
  std::shared_ptr<Font> font_;
  std::vector<Page> pages_;
  std::unordered_map<uint32_t, AtlasGlyph> glyphs_;
};

// The shared atlas of a family at a pixel size for `renderer`.
GlyphAtlas* AtlasFor(Renderer& renderer, const std::string& family, int pixelSize, bool bold);

}  // namespace hemline
