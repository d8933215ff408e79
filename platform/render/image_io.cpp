#include "platform/render/image_io.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace hemline {
namespace {

void InitCodecs() {
  static const bool done = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)done;
}

bool SurfaceToBitmap(SDL_Surface* surface, Bitmap& out, std::string* error) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return false;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.rgba.data() + static_cast<size_t>(y) * out.width * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, out.width * 4);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace

bool DecodeImage(const void* data, size_t size, Bitmap& out, std::string* error) {
  InitCodecs();
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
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
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    if (error) *error = path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace hemline
