/*
 * Copies an SDL surface, whatever its convertible pixel format, into a tightly packed RGBA Bitmap.
 */
#include "platform/render/sdl_surface.h"

#include <cstring>

namespace hemline {

bool ToBitmap(SDL_Surface* surface, Bitmap& out) {
  SurfacePtr rgba = ToRgba(surface);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  // Copied row by row because SDL may pad rows, making pitch larger than width * 4.
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.rgba.data() + static_cast<size_t>(y) * out.width * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(out.width) * 4);
  return true;
}

}  // namespace hemline
