/*
 * Draws rectangles, textures and triangles through SDL2, into a window or a headless surface. A
 * frame runs from BeginFrame, which picks the target, drops old clips and clears, through the draw
 * calls to EndFrame, which flushes the surface or copies the off-screen frame to the window.
 * Callers work in canvas units; ToOutput turns them into output pixels, and ApplyClip recomputes
 * SDL's clip whenever the transform or the clip stack changes. Textures share a RendererLife flag
 * with their renderer, which settles who frees them and which renderer may draw them.
 */
#include "platform/render/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/sdl_surface.h"

namespace hemline {
namespace {

// Clamps first, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to
// 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// Textures die with their renderer: SDL frees them in SDL_DestroyRenderer, so a
// texture that outlives the renderer (held by a cache) must not free it again.
struct RendererLife {
  bool alive = true;
};

// Owns its SDL handle only while the renderer lives. Each texture holds a reference to the shared
// flag, so the destructor can still read it after the renderer is gone.
class SdlTexture : public Texture {
 public:
  SdlTexture(SDL_Texture* t, int w, int h, std::shared_ptr<RendererLife> life)
      : texture(t), width(w), height(h), life_(std::move(life)) {}
  ~SdlTexture() override {
    if (life_->alive) SDL_DestroyTexture(texture);
  }
  int Width() const override { return width; }
  int Height() const override { return height; }
  // Compares the flag's address. The texture's own reference keeps that address from being reused,
  // so a later renderer cannot match by accident.
  bool BelongsTo(const RendererLife* life) const { return life_.get() == life; }
  SDL_Texture* texture;
  int width, height;

 private:
  std::shared_ptr<RendererLife> life_;
};

// A texture made by this renderer, or null (another renderer's texture cannot be drawn here).
SdlTexture* Own(Texture* tex, const RendererLife* life) {
  auto* t = dynamic_cast<SdlTexture*>(tex);
  return t && t->BelongsTo(life) ? t : nullptr;
}

}  // namespace

struct SdlRenderer::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  SDL_Texture* frame = nullptr;    // window: off-screen frame, copied to the window on EndFrame
  int frameW = 0, frameH = 0;
  bool ownsVideo = false;
  std::shared_ptr<RendererLife> life = std::make_shared<RendererLife>();

  int Width() const {
    if (surface) return surface->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
  }
  int Height() const {
    if (surface) return surface->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
  }
  // Keeps the off-screen frame the size of the window (it may be resized).
  void EnsureFrameTarget() {
    if (!window) return;
    // The window must be the target before measuring: SDL reports the size of the current target,
    // so with the old frame set a resize would go unnoticed.
    SDL_SetRenderTarget(renderer, nullptr);
    int w = Width(), h = Height();
    if (frame && w == frameW && h == frameH) {
      SDL_SetRenderTarget(renderer, frame);
      return;
    }
    if (frame) SDL_DestroyTexture(frame);
    frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    frameW = w;
    frameH = h;
    // If the texture could not be made, the window stays the target: drawing goes straight to it,
    // and the next BeginFrame tries again.
    if (frame) SDL_SetRenderTarget(renderer, frame);
  }
};

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlRenderer::~SdlRenderer() {
  // The flag goes down before SDL frees the textures, so SdlTexture objects destroyed later leave
  // their handles alone. The renderer goes before the surface or window it draws to, and the video
  // subsystem last.
  impl_->life->alive = false;
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);  // frees every texture
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Window* SdlRenderer::window() const { return impl_->window; }
bool SdlRenderer::headless() const { return impl_->surface != nullptr; }
int SdlRenderer::OutputWidth() const { return impl_->Width(); }
int SdlRenderer::OutputHeight() const { return impl_->Height(); }

// The target is set first because ApplyClip measures it. Clips left open by the last frame are
// dropped, but the canvas transform stays in force, and the closing ApplyClip brings back the
// limits it sets.
void SdlRenderer::BeginFrame(Color clear) {
  drawCalls_ = 0;
  impl_->EnsureFrameTarget();
  clips_.clear();
  clipEmpty_ = false;
  SDL_RenderSetClipRect(impl_->renderer, nullptr);  // the clear covers the bars too
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(impl_->renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(impl_->renderer);
  ApplyClip();
}

void SdlRenderer::EndFrame() {
  if (!impl_->window) {
    SDL_RenderFlush(impl_->renderer);
    return;
  }
  SDL_SetRenderTarget(impl_->renderer, nullptr);
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
  // Null rectangles stretch the whole frame over the whole window. Without a frame texture the
  // drawing is already in the window and only needs presenting.
  if (impl_->frame) SDL_RenderCopy(impl_->renderer, impl_->frame, nullptr, nullptr);
  SDL_RenderPresent(impl_->renderer);
}

void SdlRenderer::SetCanvasTransform(float scale, Vec2 offset) {
  scale_ = scale;
  offset_ = offset;
  ApplyClip();
}

void SdlRenderer::FillRect(const Rect& r, Color c) {
  if (clipEmpty_ || c.a <= 0) return;
  // Opaque fills skip blending: in the software renderer that is a plain memory fill.
  SDL_SetRenderDrawBlendMode(impl_->renderer, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(impl_->renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
  Vec2 p = ToOutput({r.x, r.y});
  SDL_FRect fr{p.x, p.y, r.w * scale_, r.h * scale_};
  SDL_RenderFillRectF(impl_->renderer, &fr);
  ++drawCalls_;
}

void SdlRenderer::DrawTexture(Texture& tex, const Rect& src, const Rect& dst, Color tint, float rotationDegrees,
                              Vec2 pivot) {
  if (clipEmpty_ || tint.a <= 0) return;
  SdlTexture* own = Own(&tex, impl_->life.get());
  if (!own) return;
  auto& t = *own;
  // SDL keeps the colour and alpha factors on the texture, so they are set for every draw;
  // otherwise the last tint would carry over.
  SDL_SetTextureColorMod(t.texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(t.texture, ToByte(tint.a));
  SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w), static_cast<int>(src.h)};
  Vec2 p = ToOutput({dst.x, dst.y});
  SDL_FRect d{p.x, p.y, dst.w * scale_, dst.h * scale_};
  // An empty source rectangle means the whole texture. Otherwise fractions are cut off, so 10.7
  // becomes 10.
  const SDL_Rect* sp = src.w > 0 && src.h > 0 ? &s : nullptr;
  if (rotationDegrees == 0) {
    SDL_RenderCopyF(impl_->renderer, t.texture, sp, &d);
  } else {
    // The pivot is a fraction of the destination, while SDL wants pixels from its corner: 100 x 40
    // at scale 2 with pivot (0.5, 0.5) turns about (100, 40).
    SDL_FPoint center{d.w * pivot.x, d.h * pivot.y};
    SDL_RenderCopyExF(impl_->renderer, t.texture, sp, &d, rotationDegrees, &center, SDL_FLIP_NONE);
  }
  ++drawCalls_;
}

void SdlRenderer::DrawGeometry(Texture* tex, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
  if (clipEmpty_ || vertices.empty()) return;
  thread_local std::vector<SDL_Vertex> out;
  out.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    Vec2 p = ToOutput(v.position);
    out[i].position = {p.x, p.y};
    out[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
    out[i].tex_coord = {v.uv.x, v.uv.y};
  }
  SDL_Texture* t = nullptr;
  if (tex) {
    SdlTexture* own = Own(tex, impl_->life.get());
    if (!own) return;
    t = own->texture;
    // The vertex colours carry the tint here, so whatever DrawTexture left on the texture is reset
    // to neutral.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
  }
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(impl_->renderer, t, out.data(), static_cast<int>(out.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
  ++drawCalls_;
}

// Each entry is already cut by the one below, so the top alone is the clip in force and popping
// brings the wider one back.
void SdlRenderer::PushClip(const Rect& r) {
  clips_.push_back(clips_.empty() ? r : clips_.back().Intersect(r));
  ApplyClip();
}

void SdlRenderer::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void SdlRenderer::ApplyClip() {
  if (!impl_->renderer) return;
  // The canvas sits centred in the output; nothing may spill into the bars beside it.
  const int w = impl_->Width(), h = impl_->Height();
  // The offset is read as the size of equal bars on both sides: an output 1920 wide with offset
  // 240 leaves x from 240 and a width of 1440. Negative offsets count as no bar.
  const int bx = std::max(0, static_cast<int>(std::lround(offset_.x))),
            by = std::max(0, static_cast<int>(std::lround(offset_.y)));
  SDL_Rect bounds{bx, by, w - 2 * bx, h - 2 * by};
  const bool letterboxed = bx > 0 || by > 0;
  if (clips_.empty()) {
    clipEmpty_ = bounds.w <= 0 || bounds.h <= 0;
    SDL_RenderSetClipRect(impl_->renderer, letterboxed && !clipEmpty_ ? &bounds : nullptr);
    return;
  }
  const Rect& c = clips_.back();
  // Whole output pixels that the clip covers (a pixel is in when its centre is).
  Vec2 a = ToOutput({c.x, c.y}), b = ToOutput({c.x + c.w, c.y + c.h});
  // Both edges are rounded, rather than a position and a size, so neighbouring clips meet: edges
  // 10.6 and 20.4 give pixels 11 to 19, and a clip starting at 20.4 begins at 20.
  int x0 = std::max(static_cast<int>(std::lround(a.x)), bounds.x);
  int y0 = std::max(static_cast<int>(std::lround(a.y)), bounds.y);
  int x1 = std::min(static_cast<int>(std::lround(b.x)), bounds.x + bounds.w);
  int y1 = std::min(static_cast<int>(std::lround(b.y)), bounds.y + bounds.h);
  clipEmpty_ = x1 <= x0 || y1 <= y0;
  // SDL's clip is left as it was, since FillRect, DrawTexture and DrawGeometry draw nothing while
  // clipEmpty_ is true.
  if (clipEmpty_) return;
  SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderSetClipRect(impl_->renderer, &r);
}

std::shared_ptr<Texture> SdlRenderer::CreateTexture(const Bitmap& bitmap) {
  if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
  SDL_Texture* t =
      SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, bitmap.rgba.data(), bitmap.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return std::make_shared<SdlTexture>(t, bitmap.width, bitmap.height, impl_->life);
}

bool SdlRenderer::UpdateTexture(Texture& tex, int x, int y, const Bitmap& part) {
  SdlTexture* own = Own(&tex, impl_->life.get());
  if (!own) return false;
  auto& t = *own;
  // The part must lie wholly inside the texture; it is refused, not cropped. A part 10 wide fits a
  // texture 70 wide at x = 60 but not at 61.
  if (part.width <= 0 || part.height <= 0 || x < 0 || y < 0 || x + part.width > t.width || y + part.height > t.height)
    return false;
  SDL_Rect r{x, y, part.width, part.height};
  return SDL_UpdateTexture(t.texture, &r, part.rgba.data(), part.width * 4) == 0;
}

Bitmap SdlRenderer::Capture() {
  Bitmap out;
  if (impl_->surface) {
    SDL_RenderFlush(impl_->renderer);
    if (!ToBitmap(impl_->surface, out)) out = {};
    return out;
  }
  if (!impl_->frame) return out;
  // SDL reads from the current target, so the frame is set for the read. Restoring the old one
  // lets Capture run mid-frame or after EndFrame has switched to the window.
  SDL_Texture* previous = SDL_GetRenderTarget(impl_->renderer);
  SDL_SetRenderTarget(impl_->renderer, impl_->frame);
  out.width = impl_->frameW;
  out.height = impl_->frameH;
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4) != 0)
    out = {};
  SDL_SetRenderTarget(impl_->renderer, previous);
  return out;
}

std::unique_ptr<SdlRenderer> CreateWindowRenderer(const std::string& title, int width, int height, std::string* error) {
  auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  auto impl = std::make_unique<SdlRenderer::Impl>();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video");
  // From here a failure is undone by hand, in reverse order, because Impl has no destructor; only
  // a finished SdlRenderer cleans up after itself.
  impl->ownsVideo = true;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl->window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail("window");
  }
  impl->renderer = SDL_CreateRenderer(
      impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  // The second try no longer insists on acceleration or vsync, but still asks for target textures,
  // which the off-screen frame needs.
  if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!impl->renderer) {
    SDL_DestroyWindow(impl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail("renderer");
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

std::unique_ptr<SdlRenderer> CreateHeadlessRenderer(int width, int height, std::string* error) {
  auto impl = std::make_unique<SdlRenderer::Impl>();
  impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!impl->surface) {
    if (error) *error = std::string("surface: ") + SDL_GetError();
    return nullptr;
  }
  // This renderer draws into the surface without owning it, so the surface must outlive it and is
  // freed separately.
  impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
  if (!impl->renderer) {
    if (error) *error = std::string("software renderer: ") + SDL_GetError();
    SDL_FreeSurface(impl->surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

}  // namespace hemline
