#pragma once
// SDL surfaces owned the one way: SurfacePtr frees its surface when it goes.
// ToBitmap copies any surface's pixels into an RGBA Bitmap (text, glyphs,
// decoded pictures, captured frames all pass through it).
#include <SDL.h>

#include <memory>

#include "platform/render/renderer.h"

namespace hemline {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// `surface` converted to 32-bit RGBA (a new surface); null when SDL cannot.
inline SurfacePtr ToRgba(SDL_Surface* surface) {
  return SurfacePtr(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

// The pixels of `surface` as a tightly packed RGBA bitmap; false when it cannot be converted.
bool ToBitmap(SDL_Surface* surface, Bitmap& out);

}  // namespace hemline
