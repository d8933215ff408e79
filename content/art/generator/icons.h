// Icons, badges and the UI kit: buttons, panels, frames and small glyphs.
#pragma once

#include "design.h"
#include "raster.h"

#include <string>
#include <vector>

namespace artgen {

// A glyph ("story", "heart", "phone", "lock", ...) filling the box (x, y, size) in user space.
void drawGlyph(Canvas& c, const ArtSources& art, const std::string& glyph, double x, double y, double size, Color col);

// The icon of a countable resource (101 gold, 102 tickets, 103 draw mileage, 104 store points) in 256 x 256.
void drawResourceIcon(Canvas& c, const ArtSources& art, int resourceId);
// The icon of a reward kind (wear, pieces, sets, resources, texts, stories, calls, posts) in 256 x 256.
void drawRewardIcon(Canvas& c, const ArtSources& art, int rewardType);
// A store good from its contents: the first reward's kind and amount decide the picture, in 256 x 256.
void drawShopGood(Canvas& c, const ArtSources& art, int rewardType, int refId, int count, bool package);
// A grade badge in 128 x 128: colour and star count from the grade; sets get a double ring.
void drawGradeBadge(Canvas& c, const ArtSources& art, int grade, bool set);

struct UiPicture {
  std::string path, kind, color, icon, shape, state;
  int w = 0, h = 0;
  bool night = false, open = false, rare = false;
  std::vector<int> slice;
};
std::vector<UiPicture> loadUiPictures(const std::string& artDir);
// Draws a UI picture over its full size; false for an unknown kind.
bool drawUiPicture(Canvas& c, const ArtSources& art, const UiPicture& p);

}  // namespace artgen
