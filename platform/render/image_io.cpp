/*
 * Converts between encoded pictures and RGBA8 bitmaps through SDL_image. Both readers obtain a
 * surface and pass it to SurfaceToBitmap, which owns it from then on; the writer goes the other
 * way and lays a surface over the bitmap's pixels. Failures return false and fill `error` if the
 * caller gave one.
 */
#include "platform/render/image_io.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/render/sdl_surface.h"

namespace hemline {
namespace {

void InitCodecs() {
  // The static initialiser runs the set-up once per process, however many calls arrive.
  static const bool done = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)done;
}

// Takes `surface` over: it is freed whatever happens.
bool SurfaceToBitmap(SDL_Surface* surface, Bitmap& out, std::string* error) {
  const SurfacePtr owned(surface);
  if (ToBitmap(owned.get(), out)) return true;
  if (error) *error = SDL_GetError();
  return false;
}

}  // namespace

bool DecodeImage(const void* data, size_t size, Bitmap& out, std::string* error) {
  InitCodecs();
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  // The 1 makes SDL_image close the stream, whether or not decoding succeeds.
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!surface) {
    if (error) *error = std::string("not a picture: ") + IMG_GetError();
    return false;
  }
  return SurfaceToBitmap(surface, out, error);
}

bool LoadImageFile(const std::string& path, Bitmap& out, std::string* error) {
  InitCodecs();
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) {
    if (error) *error = path + ": " + IMG_GetError();
    return false;
  }
  return SurfaceToBitmap(surface, out, error);
}

bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error) {
  InitCodecs();
  // The surface below trusts the given size, so a short buffer would be read past its end: 2 x 2
  // pixels need 16 bytes.
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.rgba.size() < static_cast<size_t>(bitmap.width) * bitmap.height * 4) {
    if (error) *error = "empty or short bitmap";
    return false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.rgba.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  const int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);  // made over the bitmap's own pixels
  if (rc != 0) {
    if (error) *error = path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace hemline
