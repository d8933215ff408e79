#pragma once
// A renderer that draws nothing: headless runs without pixels and tests of the
// frame loop. Capture returns a blank frame of its output size.
#include "platform/render/renderer.h"

namespace hemline {

class NullRenderer : public Renderer {
 public:
  NullRenderer(int width = 720, int height = 1280) : width_(width), height_(height) {}
  int OutputWidth() const override { return width_; }
  int OutputHeight() const override { return height_; }
  void BeginFrame(Color) override { ++frames_; }
  void EndFrame() override {}
  void SetCanvasTransform(float, Vec2) override {}
  void FillRect(const Rect&, Color) override { ++drawCalls_; }
  void DrawTexture(Texture&, const Rect&, const Rect&, Color, float, Vec2) override { ++drawCalls_; }
  void DrawGeometry(Texture*, const std::vector<Vertex>&, const std::vector<int>&) override { ++drawCalls_; }
  void PushClip(const Rect&) override {}
  void PopClip() override {}
  std::shared_ptr<Texture> CreateTexture(const Bitmap& bitmap) override;
  Bitmap Capture() override;

  int framesBegun() const { return frames_; }
  int drawCalls() const { return drawCalls_; }

 private:
  int width_, height_;
  int frames_ = 0;
  int drawCalls_ = 0;
};

}  // namespace hemline
