/*
 * Draws small scenes through the SDL renderer and checks the pixels that come back. Most tests
 * follow one path: create a headless renderer, draw between BeginFrame and EndFrame, then Capture
 * a Bitmap and probe single points with ExpectPixel. Probe points are chosen so that a missing
 * clip, offset or rotation would change their colour. The later tests write captured frames to
 * image files and read them back, use a real window renderer on an off-screen driver, and check
 * what becomes of a texture away from the renderer that made it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/image_io.h"
#include "platform/render/sdl_renderer.h"

namespace hemline {
namespace {

// Channels are widened to int, so differences can go below zero and failures print as numbers
// rather than characters.
struct Pixel {
  int r, g, b, a;
};
// Rows are packed without padding, top row first, four bytes a pixel. The cast makes the offset a
// size_t product, and there is no bounds check: x and y must lie inside the bitmap.
Pixel At(const Bitmap& bmp, int x, int y) {
  const uint8_t* p = bmp.rgba.data() + (static_cast<size_t>(y) * bmp.width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}
// Alpha is part of Pixel but is not compared. The default tolerance of 2 allows for rounding when
// colours are blended.
void ExpectPixel(const Bitmap& bmp, int x, int y, Pixel want, int tolerance = 2) {
  Pixel got = At(bmp, x, y);
  EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
}

Bitmap Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  Bitmap bmp{w, h, {}};
  for (int i = 0; i < w * h; ++i) bmp.rgba.insert(bmp.rgba.end(), {r, g, b, a});
  return bmp;
}

const Color kBlack{0, 0, 0, 1};
const Color kRed{1, 0, 0, 1};

// An output point is the canvas point times 0.5 plus the offset. The canvas's 1280 units become
// 640 px, from y 80 to 720 of 800, so y 40 and 770 fall in the bars and y 400 inside.
TEST(RenderSdl, CanvasTransformLetterboxesTheCanvas) {
  auto r = CreateHeadlessRenderer(360, 800);
  ASSERT_NE(r, nullptr);
  r->BeginFrame(kBlack);
  // Half scale; the canvas (640 px tall) sits 80 px down, with bars above and below.
  r->SetCanvasTransform(0.5f, {0, 80});
  r->FillRect({0, 0, 720, 1280}, kRed);
  r->FillRect({100, 100, 20, 20}, {0, 0, 1, 1});
  r->EndFrame();
  Bitmap frame = r->Capture();
  ASSERT_EQ(frame.width, 360);
  ASSERT_EQ(frame.height, 800);
  ExpectPixel(frame, 180, 40, {0, 0, 0, 255});
  ExpectPixel(frame, 180, 400, {255, 0, 0, 255});
  ExpectPixel(frame, 180, 770, {0, 0, 0, 255});
  ExpectPixel(frame, 55, 135, {0, 0, 255, 255});  // canvas (110, 110)
  // The two fills count; clearing in BeginFrame and the bars do not.
  EXPECT_EQ(r->DrawCallCount(), 2);
}

TEST(RenderSdl, NothingSpillsIntoTheLetterboxBars) {
  auto r = CreateHeadlessRenderer(720, 1480);
  // Set before BeginFrame here and after it in the test above; the transform must hold either way.
  r->SetCanvasTransform(1, {0, 100});  // a 1280 tall canvas with 100 px bars above and below
  r->BeginFrame(kBlack);
  // With the offset it would reach from output y -200 to 1700 and cover all 1480 rows, so black
  // bars can come only from clipping.
  r->FillRect({0, -300, 720, 1900}, kRed);  // a backdrop larger than the canvas
  r->PushClip({0, -500, 720, 3000});        // a clip beyond the canvas does not widen it
  // Fills the left half only, so x 100 tests drawing under the pushed clip and x 500 drawing
  // without it.
  r->FillRect({0, -300, 360, 1900}, {0, 0, 1, 1});
  r->PopClip();
  r->EndFrame();
  Bitmap f = r->Capture();
  ExpectPixel(f, 500, 50, {0, 0, 0, 255});
  ExpectPixel(f, 500, 1430, {0, 0, 0, 255});
  ExpectPixel(f, 100, 50, {0, 0, 0, 255});
  ExpectPixel(f, 500, 150, {255, 0, 0, 255});
  ExpectPixel(f, 100, 150, {0, 0, 255, 255});
}

TEST(RenderSdl, ClipStackIntersectsAndRestores) {
  auto r = CreateHeadlessRenderer(100, 100);
  r->BeginFrame(kBlack);
  r->PushClip({10, 10, 50, 50});
  r->PushClip({40, 40, 50, 50});  // effective clip: 40..60
  r->FillRect({0, 0, 100, 100}, kRed);
  r->PopClip();
  // Half-transparent green over red gives about (128, 128, 0), and over the untouched black (0,
  // 128, 0). One fill thus shows both where the inner clip had been and that the outer one is
  // back.
  r->FillRect({0, 0, 100, 100}, {0, 1, 0, 0.5f});  // clipped to 10..60 again
  r->PopClip();
  // A clip of zero width must not be mistaken for no clip at all, which would turn the probes at
  // 65 and 75 blue.
  r->PushClip({70, 70, 0, 10});  // empty: draws nothing
  r->FillRect({0, 0, 100, 100}, {0, 0, 1, 1});
  r->PopClip();
  r->EndFrame();
  Bitmap f = r->Capture();
  ExpectPixel(f, 50, 50, {128, 128, 0, 255}, 3);  // red under half green
  ExpectPixel(f, 20, 20, {0, 128, 0, 255}, 3);
  ExpectPixel(f, 65, 65, {0, 0, 0, 255});
  ExpectPixel(f, 75, 75, {0, 0, 0, 255});
}

TEST(RenderSdl, TexturesAreTintedAndRotatedAboutTheirPivot) {
  auto r = CreateHeadlessRenderer(200, 200);
  auto white = r->CreateTexture(Solid(8, 8, 255, 255, 255));
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->Width(), 8);
  r->BeginFrame(kBlack);
  // The empty source rectangle stands for the whole texture. White times the tint at half alpha
  // over black leaves a red of about 128.
  r->DrawTexture(*white, {}, {0, 0, 40, 40}, {1, 0, 0, 0.5f});
  // A 100 x 20 bar turned 90 degrees about its centre (100, 100) stands upright.
  r->DrawTexture(*white, {}, {50, 90, 100, 20}, {0, 1, 0, 1}, 90);
  r->EndFrame();
  Bitmap f = r->Capture();
  ExpectPixel(f, 20, 20, {128, 0, 0, 255}, 3);
  // Upright, the bar covers x 90 to 110 and y 50 to 150, so these two points are inside. The two
  // checked after them would be green had the bar stayed flat.
  ExpectPixel(f, 100, 60, {0, 255, 0, 255});
  ExpectPixel(f, 100, 140, {0, 255, 0, 255});
  ExpectPixel(f, 60, 100, {0, 0, 0, 255});
  ExpectPixel(f, 140, 100, {0, 0, 0, 255});
}

TEST(RenderSdl, SourceRectanglePicksPartOfATexture) {
  auto r = CreateHeadlessRenderer(40, 20);
  Bitmap two = Solid(2, 1, 255, 0, 0);
  // Bytes 4 to 7 are the second pixel. Red and green go to 0 and blue to 255, while alpha stays
  // 255 from Solid.
  two.rgba[4] = 0;
  two.rgba[5] = 0;
  two.rgba[6] = 255;  // right pixel blue
  auto tex = r->CreateTexture(two);
  r->BeginFrame(kBlack);
  // The source rectangle is in texture pixels, not 0 to 1: it starts at x 1 and is one pixel wide.
  r->DrawTexture(*tex, {1, 0, 1, 1}, {0, 0, 20, 20}, {1, 1, 1, 1});
  r->EndFrame();
  ExpectPixel(r->Capture(), 10, 10, {0, 0, 255, 255});
}

TEST(RenderSdl, GeometryFillsOnlyItsTriangles) {
  auto r = CreateHeadlessRenderer(100, 100);
  r->BeginFrame(kBlack);
  std::vector<Renderer::Vertex> v{{{0, 0}, kRed, {0, 0}}, {{100, 0}, kRed, {1, 0}}, {{0, 100}, kRed, {0, 1}}};
  // Without a texture the vertex colours fill the triangle and the uv values play no part. The
  // slanted edge is x + y = 100, so (20, 20) is inside and (80, 80) outside.
  r->DrawGeometry(nullptr, v, {0, 1, 2});
  r->EndFrame();
  Bitmap f = r->Capture();
  ExpectPixel(f, 20, 20, {255, 0, 0, 255});
  ExpectPixel(f, 80, 80, {0, 0, 0, 255});
}

TEST(RenderSdl, CapturedFramesRoundTripThroughPng) {
  // The process id keeps test runs that happen at the same time out of each other's directory.
  auto dir = std::filesystem::temp_directory_path() / ("hemline_render_png_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto r = CreateHeadlessRenderer(64, 32);
  r->BeginFrame({0, 0, 1, 1});
  r->FillRect({0, 0, 32, 32}, {1, 1, 0, 1});
  r->EndFrame();
  Bitmap frame = r->Capture();
  std::string path = (dir / "frame.png").string();
  std::string error;
  ASSERT_TRUE(WritePng(frame, path, &error)) << error;
  Bitmap back;
  ASSERT_TRUE(LoadImageFile(path, back, &error)) << error;
  ASSERT_EQ(back.width, 64);
  ASSERT_EQ(back.height, 32);
  // PNG is lossless, so every byte must match, alpha included.
  EXPECT_EQ(back.rgba, frame.rgba);

  // The same file read into memory must decode to the same pixels as when it is loaded by path.
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  Bitmap decoded;
  ASSERT_TRUE(DecodeImage(bytes.data(), bytes.size(), decoded, &error));
  EXPECT_EQ(decoded.rgba, frame.rgba);

  // JPEG bytes decode too (lossy: colours come back close, not equal).
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.rgba.data(), frame.width, frame.height, 32,
                                                            frame.width * 4, SDL_PIXELFORMAT_RGBA32);
  const std::string jpg = (dir / "frame.jpg").string();
  ASSERT_EQ(IMG_SaveJPG(surface, jpg.c_str(), 90), 0) << IMG_GetError();
  // The surface was laid over frame's own bytes, so frame has to outlive it, and freeing it leaves
  // those pixels alone.
  SDL_FreeSurface(surface);
  Bitmap fromJpeg;
  ASSERT_TRUE(LoadImageFile(jpg, fromJpeg, &error)) << error;
  // Both probes keep away from the colour edge at x 32, where JPEG smears neighbouring pixels into
  // each other.
  ExpectPixel(fromJpeg, 10, 10, {255, 255, 0, 255}, 12);
  ExpectPixel(fromJpeg, 50, 10, {0, 0, 255, 255}, 12);

  const char junk[] = "definitely not a picture";
  // Bad bytes, a missing file and an empty bitmap must each come back as false, not as a crash or
  // an empty success; the first is also checked for an error message.
  EXPECT_FALSE(DecodeImage(junk, sizeof junk, decoded, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(LoadImageFile((dir / "missing.png").string(), decoded, &error));
  EXPECT_FALSE(WritePng(Bitmap{}, (dir / "empty.png").string(), &error));
  std::filesystem::remove_all(dir);
}

TEST(RenderSdl, WindowRendererCapturesTheFinishedFrameAfterPresenting) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the system's video libraries leak at start-up, which the leak checker reports";
#endif
  // SDL's off-screen video driver gives a real window renderer without a display.
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Like the driver variable above, this must be set before CreateWindowRenderer, because SDL
  // reads both while it sets up video and the renderer.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");  // no GL driver: keeps the run free of driver leaks
  std::string error;
  auto r = CreateWindowRenderer("capture", 360, 640, &error);
  // A machine without the driver skips the test instead of failing it.
  if (!r) GTEST_SKIP() << "no off-screen video driver: " << error;
  ASSERT_NE(r->window(), nullptr);
  EXPECT_FALSE(r->headless());
  EXPECT_EQ(r->OutputWidth(), 360);
  r->SetCanvasTransform(0.5f, {0, 0});
  for (int frame = 0; frame < 2; ++frame) {  // the second frame reuses the off-screen target
    r->BeginFrame(kBlack);
    // At half scale the fill covers the output down to y 320, so y 100 is painted and y 500 stays
    // clear. Red, then green, shows that Capture returns the last frame and that BeginFrame
    // cleared the one before.
    r->FillRect({0, 0, 720, 640}, frame == 0 ? kRed : Color{0, 1, 0, 1});
    r->EndFrame();
  }
  Bitmap f = r->Capture();
  ASSERT_EQ(f.width, 360);
  ASSERT_EQ(f.height, 640);
  ExpectPixel(f, 100, 100, {0, 255, 0, 255});
  ExpectPixel(f, 100, 500, {0, 0, 0, 255});
}

// A texture belongs to the renderer that made it. Drawing with it elsewhere must do nothing, and
// updating it there must report false.
TEST(RenderSdl, AnotherRenderersTextureIsNotDrawn) {
  auto a = CreateHeadlessRenderer(20, 20);
  auto b = CreateHeadlessRenderer(20, 20);
  auto fromA = a->CreateTexture(Solid(2, 2, 255, 255, 255));
  b->BeginFrame(kBlack);
  b->DrawTexture(*fromA, {}, {0, 0, 20, 20}, {1, 1, 1, 1});
  std::vector<Renderer::Vertex> v{{{0, 0}, kRed, {0, 0}}, {{20, 0}, kRed, {1, 0}}, {{0, 20}, kRed, {0, 1}}};
  // The triangle must be dropped altogether, not drawn untextured: its vertices are red and it
  // covers the probed point (5, 5).
  b->DrawGeometry(fromA.get(), v, {0, 1, 2});
  EXPECT_FALSE(b->UpdateTexture(*fromA, 0, 0, Solid(1, 1, 0, 0, 0)));
  b->EndFrame();
  ExpectPixel(b->Capture(), 5, 5, {0, 0, 0, 255});
  // Refused draws are not counted either.
  EXPECT_EQ(b->DrawCallCount(), 0);
  EXPECT_NE(a->instanceId(), b->instanceId());
}

TEST(RenderSdl, TexturesOutlivingTheirRendererAreSafeToDrop) {
  std::shared_ptr<Texture> kept;
  {
    auto r = CreateHeadlessRenderer(10, 10);
    // The shared pointer outlives r, which is destroyed at the closing brace. The size must still
    // be readable afterwards.
    kept = r->CreateTexture(Solid(2, 2, 1, 2, 3));
  }
  EXPECT_EQ(kept->Width(), 2);
  kept.reset();  // must not touch the destroyed renderer
}

}  // namespace
}  // namespace hemline
