/*
 * Rasterises characters on first use, packs them into square pages in memory and uploads the pages
 * as textures when asked. Get draws a glyph, has Place find room, copies the pixels and widens the
 * page's range of dirty rows; PageTexture then sends those rows to the renderer. Call Get for all
 * characters of a text before PageTexture, or the texture may lack the newest ones. AtlasFor keeps
 * the atlases and decides how long they live.
 */
#include "platform/render/glyph_atlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

#include "platform/render/font.h"
#include "platform/render/sdl_surface.h"

namespace hemline {

GlyphAtlas::GlyphAtlas(Renderer& renderer, std::shared_ptr<Font> font) : renderer_(renderer), font_(std::move(font)) {}

bool GlyphAtlas::Place(int w, int h, int& page, int& x, int& y) {
  if (w + 2 > kPageSize || h + 2 > kPageSize) return false;
  // Shelf packing with a pixel of gap, so linear filtering never bleeds in a neighbour.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!pages_.empty()) {
      Page& p = pages_.back();
      if (p.shelfX + w + 1 > kPageSize) {
        p.shelfY += p.shelfH + 1;
        p.shelfX = 0;
        p.shelfH = 0;
      }
      if (p.shelfY + h + 1 <= kPageSize) {
        page = static_cast<int>(pages_.size()) - 1;
        x = p.shelfX + 1;
        y = p.shelfY + 1;
        p.shelfX += w + 1;
        p.shelfH = std::max(p.shelfH, h + 1);
        return true;
      }
    }
    Page fresh;
    fresh.pixels = {kPageSize, kPageSize, std::vector<uint8_t>(static_cast<size_t>(kPageSize) * kPageSize * 4, 0)};
    // The dirty range starts inverted, top 512 and bottom 0, so the min and max in Get work from
    // the first glyph on.
    fresh.dirtyTop = kPageSize;
    pages_.push_back(std::move(fresh));
  }
  return false;
}

const AtlasGlyph& GlyphAtlas::Get(uint32_t codepoint) {
  auto it = glyphs_.find(codepoint);
  if (it != glyphs_.end()) return it->second;
  AtlasGlyph glyph;
  // Drawn in white so the colour can come from the tint at draw time.
  const SurfacePtr s(
      codepoint > ' ' ? TTF_RenderGlyph32_Blended(font_->handle(), codepoint, SDL_Color{255, 255, 255, 255}) : nullptr);
  const SurfacePtr rgba = ToRgba(s.get());
  int page = 0, x = 0, y = 0;
  if (rgba && rgba->w > 0 && rgba->h > 0 && Place(rgba->w, rgba->h, page, x, y)) {
    Page& p = pages_[page];
    // Copied row by row, because a surface's pitch may exceed its width in bytes and the page has
    // its own row length.
    for (int row = 0; row < rgba->h; ++row)
      std::memcpy(p.pixels.rgba.data() + (static_cast<size_t>(y + row) * kPageSize + x) * 4,
                  static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                  static_cast<size_t>(rgba->w) * 4);
    p.dirtyTop = std::min(p.dirtyTop, y);
    p.dirtyBottom = std::max(p.dirtyBottom, y + rgba->h);
    glyph.page = page;
    glyph.src = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(rgba->w),
                 static_cast<float>(rgba->h)};
    const float k = 1.f / kPageSize;
    glyph.uv = {glyph.src.x * k, glyph.src.y * k, glyph.src.w * k, glyph.src.h * k};
  }
  // Blank and failed glyphs are stored too, with page -1, so they are not rasterised again. The
  // returned reference survives later insertions into the map.
  return glyphs_.emplace(codepoint, glyph).first->second;
}

Texture* GlyphAtlas::PageTexture(int index) {
  if (index < 0 || index >= static_cast<int>(pages_.size())) return nullptr;
  Page& p = pages_[index];
  if (p.texture && p.dirtyBottom > p.dirtyTop) {
    // Upload only the rows that changed; back ends that cannot get a new texture.
    Bitmap rows{kPageSize, p.dirtyBottom - p.dirtyTop, {}};
    rows.rgba.assign(p.pixels.rgba.begin() + static_cast<long>(p.dirtyTop) * kPageSize * 4,
                     p.pixels.rgba.begin() + static_cast<long>(p.dirtyBottom) * kPageSize * 4);
    if (!renderer_.UpdateTexture(*p.texture, 0, p.dirtyTop, rows)) p.texture.reset();
  }
  // A first or replacement texture takes the whole page, so glyphs uploaded earlier are kept. The
  // page owns the texture, and a later call may replace it.
  if (!p.texture) p.texture = renderer_.CreateTexture(p.pixels);
  p.dirtyTop = kPageSize;
  p.dirtyBottom = 0;
  return p.texture.get();
}

GlyphAtlas* AtlasFor(Renderer& renderer, const std::string& family, int pixelSize, bool bold) {
  // One set per renderer; a renderer that is gone leaves its atlases unused (ids are never reused).
  static std::map<std::tuple<uint64_t, std::string, int, bool>, std::unique_ptr<GlyphAtlas>> atlases;
  auto key = std::make_tuple(renderer.instanceId(), family, pixelSize, bold);
  auto it = atlases.find(key);
  if (it != atlases.end()) return it->second.get();
  auto font = FontLibrary::Get().Open(family, pixelSize, bold);
  if (!font) return nullptr;
  // Forget the atlases of older renderers: their textures cannot be drawn any more.
  for (auto a = atlases.begin(); a != atlases.end();)
    a = std::get<0>(a->first) != renderer.instanceId() ? atlases.erase(a) : std::next(a);
  return atlases.emplace(key, std::make_unique<GlyphAtlas>(renderer, std::move(font))).first->second.get();
}

}  // namespace hemline
