// Drawing laid-out text into real pixels: the glyph atlas, the typing reveal and the shaped fallback.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/font.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/text_layout.h"
#include "platform/render/text_painter.h"

namespace hemline {
namespace {

// Counts the bright pixels in x0 to x1 and y0 to y1, the ends excluded. Text is drawn white on
// black, so the red channel alone serves as brightness. The rectangle must lie inside the bitmap,
// as nothing is clamped.
int Ink(const Bitmap& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (b.rgba[(static_cast<size_t>(y) * b.width + x) * 4] > 128) ++n;
  return n;
}

// Each call makes its own renderer and painter, so no glyphs or pages carry over between the
// pictures compared. Without a canvas transform, one layout unit is one output pixel. A visible
// count of -1 shows the whole text, and 0 shows none of it.
Bitmap DrawText(const std::string& text, int visible, int width = 600) {
  auto r = CreateHeadlessRenderer(width, 200);
  TextPainter painter;
  TextStyle style;
  style.size = 32;
  auto layout = LayoutText(text, style, {static_cast<float>(width), 200});
  r->BeginFrame({0, 0, 0, 1});
  painter.Draw(*r, *layout, {0, 0}, {1, 1, 1, 1}, visible);
  r->EndFrame();
  return r->Capture();
}

TEST(RenderTextDraw, AtlasGlyphsMatchDirectRasterisation) {
  auto r = CreateHeadlessRenderer(64, 64);
  // Fill a few pages first, so the glyph under test sits deep in the atlas.
  GlyphAtlas* atlas = AtlasFor(*r, "", 40, false);
  ASSERT_NE(atlas, nullptr);
  // The syllable tested below is 0x237, or 567, places after the first, so it is requested late,
  // when earlier pages are already full.
  for (uint32_t cp = 0xAC00; cp < 0xAC00 + 600; ++cp) atlas->Get(cp);
  EXPECT_GT(atlas->pageCount(), 1);
  const uint32_t kSyllable = 0xAE37;  // one of the 600, placed on a later page
  const AtlasGlyph& g = atlas->Get(kSyllable);
  EXPECT_GT(g.page, 0);
  ASSERT_GE(g.page, 0);
  Bitmap direct = RasterizeText("", 40, false, "\xEA\xB8\xB7");  // U+AE37 in UTF-8
  ASSERT_EQ(direct.width, static_cast<int>(g.src.w));
  ASSERT_EQ(direct.height, static_cast<int>(g.src.h));
  r->BeginFrame({0, 0, 0, 1});
  Mesh m;
  // The quad is exactly as large as the glyph's source rectangle, so each atlas pixel lands on one
  // output pixel and no scaling blurs the comparison.
  AppendQuad(m, {0, 0, g.src.w, g.src.h}, g.uv, {1, 1, 1, 1});
  r->DrawGeometry(atlas->PageTexture(g.page), m.vertices, m.indices);
  r->EndFrame();
  Bitmap shown = r->Capture();
  int differing = 0;
  // Walks the direct picture's size but also indexes the 64 x 64 capture with it, so the glyph has
  // to fit in that frame.
  for (int y = 0; y < direct.height; ++y)
    for (int x = 0; x < direct.width; ++x) {
      int want = direct.rgba[(static_cast<size_t>(y) * direct.width + x) * 4 + 3];  // coverage
      // White drawn over black turns coverage into brightness, which makes the red channel here
      // comparable with the alpha above.
      int got = shown.rgba[(static_cast<size_t>(y) * shown.width + x) * 4];
      if (std::abs(want - got) > 2) ++differing;
    }
  EXPECT_EQ(differing, 0);
}

TEST(RenderTextDraw, TextIsRasterisedAtTheOutputsDensity) {
  // A canvas shown at twice its size: 32-unit text must be drawn from 64 px glyphs, not blown up.
  auto r = CreateHeadlessRenderer(200, 200);
  // Set before drawing, since the painter has to learn the scale from the renderer: Draw is given
  // only the layout in canvas units.
  r->SetCanvasTransform(2, {0, 0});
  TextStyle style;
  style.size = 32;
  auto layout = LayoutText("\xEA\xB0\x80", style, {100, 100});  // U+AC00
  TextPainter painter;
  r->BeginFrame({0, 0, 0, 1});
  painter.Draw(*r, *layout, {0, 0}, {1, 1, 1, 1});
  r->EndFrame();
  Bitmap shown = r->Capture();
  // The reference is rasterised at 32 x 2 = 64 px. A 32 px glyph stretched to that size would have
  // soft edges and differ in many pixels.
  Bitmap sharp = RasterizeText("", 64, false, "\xEA\xB0\x80");
  // An empty reference would make the loop below run zero times and pass without comparing
  // anything.
  ASSERT_GT(sharp.width, 0);
  int differing = 0;
  for (int y = 0; y < sharp.height; ++y)
    for (int x = 0; x < sharp.width; ++x)
      if (std::abs(sharp.rgba[(static_cast<size_t>(y) * sharp.width + x) * 4 + 3] -
                   shown.rgba[(static_cast<size_t>(y) * shown.width + x) * 4]) > 2)
        ++differing;
  EXPECT_EQ(differing, 0);
}

TEST(RenderTextDraw, RevealShowsOnlyTheFirstCharacters) {
  const std::string text = "가나다라마바사";
  auto font = FontLibrary::Get().Open("", 32, false);
  // Opened at the size DrawText uses, so the measured width applies to its pictures.
  int twoWide = font->AdvanceWidth("가나");
  Bitmap two = DrawText(text, 2);
  Bitmap all = DrawText(text, -1);
  EXPECT_GT(Ink(two, 0, 0, twoWide, 60), 100);
  // Starts 2 px beyond the second syllable to leave room for its smoothed edge; from there on, the
  // hidden syllables must leave no trace.
  EXPECT_EQ(Ink(two, twoWide + 2, 0, 600, 200), 0);
  EXPECT_GT(Ink(all, twoWide + 2, 0, 600, 200), 300);
  EXPECT_EQ(Ink(DrawText(text, 0), 0, 0, 600, 200), 0);
}

TEST(RenderTextDraw, TextNeedingShapingTakesTheShapedPath) {
  // A combining accent: drawn as shaped runs, still revealed and measured.
  const std::string text = "Cafe\xCC\x81 au lait";
  TextStyle style;
  style.size = 32;
  auto layout = LayoutText(text, style, {600, 200});
  EXPECT_TRUE(layout->shaped);
  // Mixing Korean and Latin alone does not call for shaping; the combining accent does.
  EXPECT_FALSE(LayoutText("카페 라떼 Cafe", style, {600, 200})->shaped);
  Bitmap b = DrawText(text, -1);
  EXPECT_GT(Ink(b, 0, 0, static_cast<int>(layout->width), 60), 200);
  // The layout's width must bound what the shaped path draws, with 4 px allowed for glyph edges
  // that reach past it.
  EXPECT_EQ(Ink(b, static_cast<int>(layout->width) + 4, 0, 600, 200), 0);
  // A reveal cut short must show less ink than the full text, so the visible count still works on
  // this path.
  Bitmap first = DrawText(text, 4);
  EXPECT_LT(Ink(first, 0, 0, 600, 200), Ink(b, 0, 0, 600, 200));
}

}  // namespace
}  // namespace hemline
