#pragma once
// The UI gallery: every popup form, both top-bar modes, the toasts, the
// spinner and the loading cover drawn headless, one PNG each, in Korean and
// in English, with an index file. People look at the UI through it without
// playing; tests check that every picture is drawn.
#include <string>

namespace hemline {

class Engine;

struct GalleryResult {
  bool ok = false;
  std::string error;
  int pictures = 0;
};

// Draws with `engine` (over the built content folder `contentDir`, on a
// 720 x 1280 headless surface) whose DataManager, ResourceManager and
// UIManager the composition root made, and writes "<outDir>/<name>.png" and
// "<outDir>/index.txt".
GalleryResult RunUiGallery(Engine& engine, const std::string& contentDir, const std::string& outDir);

}  // namespace hemline
