/*
 * Places rectangles on square-limited pages in rows, called shelves here, and prints finished
 * pages as atlas text. packRects returns positions in input order along with page sizes, while
 * atlasText writes just the names and bounds it is handed, so the two share no state.
 */
#include "atlas.h"

#include <algorithm>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace artgen {

PackResult packRects(const std::vector<PackItem>& items, int maxSide, int padding) {
  PackResult r;
  r.at.resize(items.size());
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  // Tallest first means a later item always fits the height of an open shelf; the stable sort
  // keeps equal heights in input order, so the output is repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return items[a].h > items[b].h; });
  struct Page {
    int shelfY, shelfH, cursorX, usedH;
  };
  std::vector<Page> pages;
  for (size_t idx : order) {
    const PackItem& it = items[idx];
    if (it.w <= 0 || it.h <= 0) throw std::invalid_argument("atlas item without size");
    if (it.w + 2 * padding > maxSide || it.h + 2 * padding > maxSide)
      throw std::invalid_argument("atlas item larger than a page: " + std::to_string(it.w) + "x" + std::to_string(it.h));
    bool placed = false;
    for (size_t p = 0; p < pages.size() && !placed; ++p) {
      Page& pg = pages[p];
      // With maxSide 64, padding 2 and two 30x20 items, the first lands at 2,2 and moves the
      // cursor to 34. The second would need 34 + 30 + 2 = 66, so it opens a shelf at y 24.
      if (pg.cursorX + it.w + padding <= maxSide && pg.shelfY + it.h + padding <= maxSide && it.h <= pg.shelfH) {
        r.at[idx] = {int(p), pg.cursorX, pg.shelfY};
        pg.cursorX += it.w + padding;
        placed = true;
      } else if (pg.shelfY + pg.shelfH + padding + it.h + padding <= maxSide) {
        // open a new shelf under the current one
        pg.shelfY += pg.shelfH + padding;
        pg.shelfH = it.h;
        pg.cursorX = padding;
        r.at[idx] = {int(p), pg.cursorX, pg.shelfY};
        pg.cursorX += it.w + padding;
        placed = true;
      }
      if (placed) pg.usedH = std::max(pg.usedH, r.at[idx].y + it.h + padding);
    }
    if (!placed) {
      pages.push_back({padding, it.h, padding, 0});
      Page& pg = pages.back();
      r.at[idx] = {int(pages.size() - 1), padding, padding};
      pg.cursorX += it.w + padding;
      pg.usedH = padding + it.h + padding;
    }
  }
  for (const Page& pg : pages) {
    // Height grows to the next power of two, capped at maxSide: a used height of 46 gives 64.
    int h = 1;
    while (h < pg.usedH) h *= 2;
    r.pages.push_back({maxSide, std::min(h, maxSide)});
  }
  return r;
}

std::string atlasText(const std::vector<AtlasPage>& pages) {
  std::ostringstream o;
  for (const AtlasPage& p : pages) {
    o << p.file << "\n";
    o << "size:" << p.w << "," << p.h << "\n";
    o << "format:RGBA8888\n";
    o << "filter:Linear,Linear\n";
    o << "repeat:none\n";
    for (const AtlasRegion& r : p.regions) {
      o << r.name << "\n";
      o << "bounds:" << r.x << "," << r.y << "," << r.w << "," << r.h << "\n";
    }
    o << "\n";
  }
  return o.str();
}

}  // namespace artgen
