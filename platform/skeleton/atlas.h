#pragma once
// The text atlas that goes with a skeletal export: pages (picture file, size,
// format, filter, repeat) and named regions on them (bounds, optional trim
// offsets and a 90-degree packing rotation). Both the current "bounds:" and
// the older "xy:"/"size:" region keys are read.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace hemline {

struct AtlasPage {
  std::string name;  // picture file name, relative to the atlas file's folder
  int width = 0, height = 0;
  std::string format = "RGBA8888";
  std::string minFilter = "Nearest", magFilter = "Nearest";
  bool repeatX = false, repeatY = false;
  bool premultipliedAlpha = false;
  std::shared_ptr<Texture> texture;  // null until loaded (or when the picture is missing)
};

struct AtlasRegion {
  std::string name;
  int page = 0;                  // index into Atlas::pages
  int x = 0, y = 0;              // top-left of the packed rectangle on the page, pixels
  int width = 0, height = 0;     // the region as shown (before any packing rotation)
  int offsetX = 0, offsetY = 0;  // trim: where the kept part sits in the original, from bottom-left
  int originalWidth = 0, originalHeight = 0;
  int degrees = 0;  // 0 or 90: packed rotated 90 degrees counter-clockwise
  int index = -1;
  // Texture coordinates of the packed rectangle (0..1, v down).
  float u = 0, v = 0, u2 = 0, v2 = 0;
};

class Atlas {
 public:
  std::vector<AtlasPage> pages;
  std::vector<AtlasRegion> regions;

  const AtlasRegion* FindRegion(const std::string& name) const;
  // Indexes regions by name; called once parsing is done.
  void BuildIndex();

 private:
  std::vector<std::pair<std::string, int>> index_;  // sorted by name
};

// Parses atlas text. On failure returns null and sets `error` to
// "<fileName>:<line>: <what>".
std::shared_ptr<Atlas> ParseAtlas(const std::string& text, const std::string& fileName, std::string& error);

// Loads a page picture; receives the page's path (atlas folder + page name).
using AtlasTextureLoader = std::function<std::shared_ptr<Texture>(const std::string& pagePath)>;

// Gives every page its texture through `loader`; pages whose picture is
// missing keep a null texture (their regions draw nothing). Returns the number
// of pages that loaded.
int LoadAtlasTextures(Atlas& atlas, const std::string& atlasFolder, const AtlasTextureLoader& loader);

// The toolkit's sprite hook as a page loader: "folder/ch1.png" is asked for as
// the sprite "folder/ch1", so the game's resource cache serves atlas pages too.
std::shared_ptr<Texture> LoadAtlasPageSprite(const std::string& pagePath);

}  // namespace hemline
