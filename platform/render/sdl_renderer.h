#pragma once
// SDL2 back ends of Renderer. The window renderer draws with the GPU into an
// off-screen target the size of the window and copies it to the window on
// EndFrame, so Capture can read the finished frame at any time. The headless
// renderer draws with SDL's software renderer into a surface: real pixels for
// tests and bots, no display needed.
#include <memory>
#include <string>

#include "platform/render/renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace hemline {

class SdlRenderer : public Renderer {
 public:
  ~SdlRenderer() override;

  int OutputWidth() const override;
  int OutputHeight() const override;
  void BeginFrame(Color clear) override;
  void EndFrame() override;
  void SetCanvasTransform(float scale, Vec2 offset) override;
  void FillRect(const Rect& r, Color c) override;
  void DrawTexture(Texture& tex, const Rect& src, const Rect& dst, Color tint, float rotationDegrees = 0,
                   Vec2 pivot = {0.5f, 0.5f}) override;
  void DrawGeometry(Texture* tex, const std::vector<Vertex>& vertices, const std::vector<int>& indices) override;
  void PushClip(const Rect& r) override;
  void PopClip() override;
  std::shared_ptr<Texture> CreateTexture(const Bitmap& bitmap) override;
  Bitmap Capture() override;
  bool UpdateTexture(Texture& tex, int x, int y, const Bitmap& part) override;
  int DrawCallCount() const override { return drawCalls_; }
  float CanvasScale() const override { return scale_; }

  // Null for the headless renderer.
  SDL_Window* window() const;
  bool headless() const;

 private:
  friend std::unique_ptr<SdlRenderer> CreateWindowRenderer(const std::string&, int, int, std::string*);
  friend std::unique_ptr<SdlRenderer> CreateHeadlessRenderer(int, int, std::string*);
  struct Impl;
  explicit SdlRenderer(std::unique_ptr<Impl> impl);
  void ApplyClip();
  Vec2 ToOutput(Vec2 canvas) const { return {canvas.x * scale_ + offset_.x, canvas.y * scale_ + offset_.y}; }

  std::unique_ptr<Impl> impl_;
  float scale_ = 1;
  Vec2 offset_;
  std::vector<Rect> clips_;  // canvas units, each already intersected with the one below
  bool clipEmpty_ = false;
  int drawCalls_ = 0;
};

// A resizable window of `width` x `height` pixels with an accelerated renderer
// (falls back to software when no GPU driver is available). Null with `error` set on failure.
std::unique_ptr<SdlRenderer> CreateWindowRenderer(const std::string& title, int width, int height,
                                                  std::string* error = nullptr);
// An off-screen software renderer of `width` x `height` pixels.
std::unique_ptr<SdlRenderer> CreateHeadlessRenderer(int width, int height, std::string* error = nullptr);

}  // namespace hemline
