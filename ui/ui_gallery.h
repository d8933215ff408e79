#pragma once
// The UI gallery: every popup form, both top-bar modes, the toasts, the
// spinner and the loading cover drawn headless, one PNG each, in Korean and
// in English, with an index file. People look at the UI through it without
// playing; tests check that every picture is drawn.
#include <string>

namespace hemline {

class Renderer;

struct GalleryResult {
  bool ok = false;
  std::string error;
  int pictures = 0;
};

// Draws into `renderer` (a 720 x 1280 headless surface) with its own engine
// over the built content folder and writes "<outDir>/<name>.png" and
// "<outDir>/index.txt".
GalleryResult RunUiGallery(const std::string& contentDir, const std::string& outDir, Renderer* renderer);

}  // namespace hemline
