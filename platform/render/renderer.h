#pragma once
// The drawing seam between the engine and a graphics back end. The engine's draw
// phase walks the active object tree and each drawing component calls these with
// rectangles in canvas units (the 720 x 1280 reference canvas). Back ends: SDL2
// GPU renderer in a window, SDL2 software renderer into a surface when headless.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hemline {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static Color FromRGBA8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  Color WithAlpha(float alpha) const { return {r, g, b, a * alpha}; }
};

struct Vec2 {
  float x = 0, y = 0;
};

// Axis-aligned rectangle, y grows downwards.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  Rect Intersect(const Rect& o) const;
};

// A picture uploaded to the back end. Shared by every image that shows it.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

// One decoded RGBA8 picture in memory (used for PNG capture and loading).
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Output size in pixels; the engine maps the canvas onto it.
  virtual int OutputWidth() const = 0;
  virtual int OutputHeight() const = 0;

  virtual void BeginFrame(Color clear) = 0;
  virtual void EndFrame() = 0;  // presents in a window; no-op headless

  // Canvas-to-output mapping set by the engine each frame (scale and offset of the canvas).
  virtual void SetCanvasTransform(float scale, Vec2 offset) = 0;

  virtual void FillRect(const Rect& r, Color c) = 0;
  // Draws `src` (in texture pixels; w == 0 means the whole texture) into `dst`, tinted by `tint`.
  virtual void DrawTexture(Texture& tex, const Rect& src, const Rect& dst, Color tint, float rotationDegrees = 0,
                           Vec2 pivot = {0.5f, 0.5f}) = 0;
  // Textured triangles (nine-slice, fills, skeletal meshes): xy in canvas units, uv in 0..1.
  struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
  };
  virtual void DrawGeometry(Texture* tex, const std::vector<Vertex>& vertices, const std::vector<int>& indices) = 0;

  // Clipping stack in canvas units (clip masks, scroll views).
  virtual void PushClip(const Rect& r) = 0;
  virtual void PopClip() = 0;

  virtual std::shared_ptr<Texture> CreateTexture(const Bitmap& bitmap) = 0;

  // Reads back the last finished frame.
  virtual Bitmap Capture() = 0;

  // Draw calls issued since BeginFrame (for benchmarks and the debug overlay).
  virtual int DrawCallCount() const { return 0; }
  // Output pixels per canvas unit, so text can rasterise at the size it is shown.
  virtual float CanvasScale() const { return 1; }
  // Replaces the pixels of `tex` from (x, y) with `part`; false when the back
  // end cannot (the caller then makes a new texture).
  virtual bool UpdateTexture(Texture& /*tex*/, int /*x*/, int /*y*/, const Bitmap& /*part*/) { return false; }

  // Unique for the process, unlike addresses: caches of textures key on it.
  uint64_t instanceId() const { return instanceId_; }

 private:
  static uint64_t NextInstanceId();
  uint64_t instanceId_ = NextInstanceId();
};

}  // namespace hemline
