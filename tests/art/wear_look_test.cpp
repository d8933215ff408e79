// Every wear item of the sample game must be told apart at a glance: within one
// character and one slot type, any two items differ in a visible share of pixels.
#include "content.h"
#include "design.h"
#include "figure.h"
#include "raster.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace artgen {
namespace {

// Draws only the pieces of one item, without the body. The fixed transform puts items of a
// character at the same place and scale, so two results can be compared pixel by pixel.
Canvas render(const ArtSources& art, const WearLook& w) {
  Canvas c(160, 200);
  c.transform = Affine::translation(80, 5) * Affine::scaling(0.23, 0.23);
  for (const std::string& suffix : w.parts()) drawWearPiece(c, art, art.character(w.charId), w, suffix);
  return c;
}

// Share of the pixels either picture covers that differ noticeably between them.
double differingShare(const Canvas& a, const Canvas& b) {
  std::vector<uint8_t> x = a.rgba8(), y = b.rgba8();
  size_t differ = 0, covered = 0, n = x.size() / 4;
  for (size_t i = 0; i < n; ++i) {
    // Pixels empty in both pictures are left out, or the large blank background would push the
    // share towards 0.
    if (x[i * 4 + 3] == 0 && y[i * 4 + 3] == 0) continue;
    ++covered;
    // One channel, alpha included, that differs by more than 24 of 255 is enough. The break keeps
    // a pixel from being counted twice.
    for (int k = 0; k < 4; ++k)
      if (std::abs(int(x[i * 4 + k]) - int(y[i * 4 + k])) > 24) {
        ++differ;
        break;
      }
  }
  // Two blank pictures give 0 instead of a division by zero, and so fail the checks for a minimum
  // difference.
  return covered ? double(differ) / double(covered) : 0.0;
}

TEST(WearLooks, ItemsOfOneCharacterAndSlotAreVisiblyDifferent) {
  ContentTables content = loadContent(std::string(HEMLINE_SOURCE_DIR) + "/content");
  ArtSources art = loadArtSources(std::string(HEMLINE_SOURCE_DIR) + "/content/art");
  const Table& rows = content.table("wearList");
  std::vector<WearLook> looks = deriveWearLooks(rows, art, &content);
  ASSERT_EQ(looks.size(), rows.size());
  std::map<std::pair<int, int>, std::vector<std::pair<const WearLook*, Canvas>>> groups;
  // The groups keep pointers into looks, so that vector must not grow or be moved while they are
  // in use.
  for (const WearLook& w : looks) groups[{w.charId, int(w.type)}].push_back({&w, render(art, w)});
  for (const auto& [key, items] : groups)
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_GT(items[i].second.opaqueBounds().w, 0) << "wear " << items[i].first->id << " draws nothing";
      // Starting at i + 1 compares each pair once and never an item with itself.
      for (size_t j = i + 1; j < items.size(); ++j)
        EXPECT_GT(differingShare(items[i].second, items[j].second), 0.1)
            << "wear " << items[i].first->id << " and " << items[j].first->id << " look alike";
    }
}

TEST(WearLooks, TheFiveCharactersAreToldApart) {
  ArtSources art = loadArtSources(std::string(HEMLINE_SOURCE_DIR) + "/content/art");
  std::vector<Canvas> heads;
  for (int id = 1; id <= 5; ++id) {
    Canvas c(120, 120);
    c.transform = Affine::translation(60, 0) * Affine::scaling(0.45, 0.45);
    // Later pieces paint over earlier ones, so the order runs from the back hair to the front
    // hair.
    for (const char* piece : {"hair_back", "head", "eyes_normal", "hair_front"})
      drawBodyPiece(c, art, art.character(id), piece);
    heads.push_back(c);
  }
  // Heads were added in id order, so index i is character i + 1. The bar is 0.2, twice that for
  // wear items.
  for (size_t i = 0; i < heads.size(); ++i)
    for (size_t j = i + 1; j < heads.size(); ++j)
      EXPECT_GT(differingShare(heads[i], heads[j]), 0.2) << "characters " << i + 1 << " and " << j + 1;
}

}  // namespace
}  // namespace artgen
