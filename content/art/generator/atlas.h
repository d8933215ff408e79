// Packing of attachment pictures into atlas pages, and the text atlas format.
#pragma once

#include <string>
#include <vector>

namespace artgen {

struct PackItem {
  int w = 0, h = 0;
};
struct Placement {
  int page = 0, x = 0, y = 0;
};
struct PackResult {
  std::vector<Placement> at;            // one per item, in item order
  std::vector<std::pair<int, int>> pages;  // width, height of each page
};

// Shelf packing, tallest first, into pages of at most maxSide x maxSide with
// `padding` pixels between items and around the border. Page heights shrink to
// the next power of two that holds their shelves. Throws when an item cannot fit.
PackResult packRects(const std::vector<PackItem>& items, int maxSide, int padding);

struct AtlasRegion {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;
};
struct AtlasPage {
  std::string file;
  int w = 0, h = 0;
  std::vector<AtlasRegion> regions;
};
// The text atlas: per page its file name, size, format, filter and repeat,
// then one entry per region with its bounds.
std::string atlasText(const std::vector<AtlasPage>& pages);

}  // namespace artgen
