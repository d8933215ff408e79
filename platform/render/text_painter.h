#pragma once
// Draws laid-out text at the output's pixel density. Plain text (Hangul,
// Latin, ...) is drawn glyph by glyph from the shared atlas: one batch of quads
// per atlas page. Text that needs shaping is rasterised run by run into
// textures kept while it stays the same. Owned by one text component.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/geometry.h"
#include "platform/render/renderer.h"

namespace hemline {

struct TextLayout;

class TextPainter {
 public:
  // Draws `layout` with its box's top-left at `origin`, scaled by `scale`.
  // `visibleChars` < 0 shows everything; otherwise the first `visibleChars` characters.
  void Draw(Renderer& renderer, const TextLayout& layout, Vec2 origin, Color color, int visibleChars = -1,
            Vec2 scale = {1, 1});
  void Clear() { entries_.clear(); }
  int textureCount() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    std::string text;
    int size = 0;
    bool bold = false;
    std::string family;
    std::shared_ptr<Texture> texture;
    float w = 0, h = 0;  // canvas units
    bool used = false;
  };
  Entry* Find(Renderer& renderer, const TextLayout& layout, const std::string& text);
  void DrawShaped(Renderer& renderer, const TextLayout& layout, Vec2 origin, Color color, int limit, Vec2 scale);
  void DrawGlyphs(Renderer& renderer, const TextLayout& layout, Vec2 origin, Color color, int limit, Vec2 scale);
  Renderer* renderer_ = nullptr;
  float density_ = 1;
  std::vector<Entry> entries_;
  std::vector<Mesh> pageMeshes_;
};

// Rasterises one line of text (white, for tinting) into a bitmap. Empty on failure.
Bitmap RasterizeText(const std::string& family, int pixelSize, bool bold, const std::string& text);

}  // namespace hemline
