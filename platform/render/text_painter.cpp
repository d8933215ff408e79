/*
 * Draws a finished text layout in one of two ways. Draw first discards cached textures if the
 * renderer or the pixel density has changed, then works out how many characters to show. Ordinary
 * text becomes quads gathered per atlas page and sent page by page. Shaped text goes through Find,
 * which rasterises a run on first use and keeps its texture until a shaped draw passes without
 * needing it. Both paths measure in layout units and apply the origin and object scale last.
 */
#include "platform/render/text_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/font.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/sdl_surface.h"
#include "platform/render/text_layout.h"

namespace hemline {

Bitmap RasterizeText(const std::string& family, int pixelSize, bool bold, const std::string& text) {
  Bitmap out;
  auto font = FontLibrary::Get().Open(family, pixelSize, bold);
  if (!font || text.empty()) return out;
  const SurfacePtr s(TTF_RenderUTF8_Blended(font->handle(), text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (s && !ToBitmap(s.get(), out)) out = {};
  return out;
}

// Colour and density are not part of the key: the textures are white and tinted when drawn, and
// Draw empties the cache when the density changes. The pointer leads into a vector, so use it
// before the next call, which may grow that vector.
TextPainter::Entry* TextPainter::Find(Renderer& renderer, const TextLayout& layout, const std::string& text) {
  const TextStyle& st = layout.style;
  for (auto& e : entries_)
    if (e.size == st.size && e.bold == st.bold && e.text == text && e.family == st.family) {
      e.used = true;
      return &e;
    }
  // Rasterise at the density the canvas is shown at, so big windows stay sharp.
  int px = std::max(1, static_cast<int>(std::lround(st.size * density_)));
  Bitmap bmp = RasterizeText(st.family, px, st.bold, text);
  Entry e;
  e.text = text;
  e.size = st.size;
  e.bold = st.bold;
  e.family = st.family;
  e.used = true;
  // A failed raster is stored too, without a texture, so it is not tried again on every frame.
  if (bmp.width > 0) {
    e.texture = renderer.CreateTexture(bmp);
    // Uses the rounded px rather than density_: size 28 at density 1.3 gives 36 px, so bitmap
    // pixels are multiplied by 28/36 to get back to layout units.
    float scale = static_cast<float>(st.size) / static_cast<float>(px);
    e.w = static_cast<float>(bmp.width) * scale;
    e.h = static_cast<float>(bmp.height) * scale;
  }
  entries_.push_back(std::move(e));
  return &entries_.back();
}

void TextPainter::Draw(Renderer& renderer, const TextLayout& layout, Vec2 origin, Color color, int visibleChars,
                       Vec2 scale) {
  // Object scale (popup open animations) is left to the texture filter: re-rasterising every frame would cost more.
  float density = renderer.CanvasScale() > 0 ? renderer.CanvasScale() : 1;
  if (&renderer != renderer_ || std::abs(density - density_) > 0.01f) {
    entries_.clear();
    renderer_ = &renderer;
    density_ = density;
  }
  int limit = visibleChars < 0 ? layout.charCount : std::min(visibleChars, layout.charCount);
  if (!layout.font || limit <= 0) return;
  if (layout.shaped) DrawShaped(renderer, layout, origin, color, limit, scale);
  else DrawGlyphs(renderer, layout, origin, color, limit, scale);
}

void TextPainter::DrawGlyphs(Renderer& renderer, const TextLayout& layout, Vec2 origin, Color color, int limit,
                             Vec2 scale) {
  entries_.clear();
  const TextStyle& st = layout.style;
  const int px = std::max(1, static_cast<int>(std::lround(st.size * density_)));
  GlyphAtlas* atlas = AtlasFor(renderer, st.family, px, st.bold);
  if (!atlas) return;
  const float k = static_cast<float>(st.size) / static_cast<float>(px);  // atlas pixels -> layout units
  const Font& font = *layout.font;
  for (auto& m : pageMeshes_) m.Clear();
  std::string_view p(layout.plain);
  for (const TextLine& line : layout.lines) {
    if (line.firstChar >= limit) break;
    for (const TextRun& run : line.runs) {
      if (run.firstChar >= limit) break;
      // A tag replaces the label's colour but not its fade: a run alpha of 1 under a label alpha
      // of 0.5 is drawn at 0.5.
      Color c = run.tinted ? Color{run.color.r, run.color.g, run.color.b, run.color.a * color.a} : color;
      float pen = line.x + run.x;
      uint32_t previous = 0;
      int ch = run.firstChar;
      for (size_t i = run.begin; i < run.end && ch < limit; ++ch) {
        size_t next = i + Utf8Offset(p.substr(i, run.end - i), 1);
        uint32_t cp = static_cast<unsigned char>(p[i]);
        // Decodes a multi-byte character: the mask strips the length bits from the lead byte, then
        // each further byte adds six bits. For EA B0 80 the mask is 0xFF >> 4 = 0x0F, giving 0xA,
        // then 0x2B0, then 0xAC00.
        if (next - i > 1) {
          cp &= 0xFFu >> (next - i + 1);
          for (size_t b = i + 1; b < next; ++b) cp = (cp << 6) | (static_cast<unsigned char>(p[b]) & 0x3F);
        }
        pen += static_cast<float>(font.Kerning(previous, cp));
        const AtlasGlyph& g = atlas->Get(cp);
        // A glyph without a page has nothing to draw, but the pen still moves past it below.
        if (g.page >= 0) {
          if (static_cast<int>(pageMeshes_.size()) <= g.page) pageMeshes_.resize(g.page + 1);
          Rect dst{origin.x + pen * scale.x, origin.y + line.y * scale.y, g.src.w * k * scale.x, g.src.h * k * scale.y};
          AppendQuad(pageMeshes_[g.page], dst, g.uv, c);
        }
        pen += static_cast<float>(font.Advance(cp));
        previous = cp;
        i = next;
      }
    }
  }
  for (int page = 0; page < static_cast<int>(pageMeshes_.size()); ++page) {
    if (pageMeshes_[page].indices.empty()) continue;
    if (Texture* tex = atlas->PageTexture(page))
      renderer.DrawGeometry(tex, pageMeshes_[page].vertices, pageMeshes_[page].indices);
  }
}

void TextPainter::DrawShaped(Renderer& renderer, const TextLayout& layout, Vec2 origin, Color color, int limit,
                             Vec2 scale) {
  for (auto& e : entries_) e.used = false;
  std::string piece;
  for (const TextLine& line : layout.lines) {
    if (line.firstChar >= limit) break;
    for (const TextRun& run : line.runs) {
      if (run.firstChar >= limit || run.charCount == 0) continue;
      std::string_view text = std::string_view(layout.plain).substr(run.begin, run.end - run.begin);
      // Cuts the run where the reveal stops: with limit 5, a run of 4 characters starting at 3
      // keeps its first 2. Each such prefix is a different cache key, so a reveal step makes a new
      // texture.
      if (run.firstChar + run.charCount > limit) text = text.substr(0, Utf8Offset(text, limit - run.firstChar));
      piece.assign(text);
      Entry* e = Find(renderer, layout, piece);
      if (!e->texture) continue;
      Color c = run.tinted ? Color{run.color.r, run.color.g, run.color.b, run.color.a * color.a} : color;
      Rect dst{origin.x + (line.x + run.x) * scale.x, origin.y + line.y * scale.y, e->w * scale.x, e->h * scale.y};
      renderer.DrawTexture(*e->texture, {}, dst, c);
    }
  }
  // Drop what this frame did not draw (old strings, old reveal steps).
  std::erase_if(entries_, [](const Entry& e) { return !e.used; });
}

}  // namespace hemline
