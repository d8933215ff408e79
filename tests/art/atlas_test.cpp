// Atlas packing: every item placed once, inside its page, apart from every other.
#include "atlas.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace artgen {
namespace {

// Checks one packing result against the items it came from. Placements are matched by index, so
// r.at[i] must belong to items[i]. A failed ASSERT leaves only this helper, and the calling loop
// goes on to its next case.
void expectValidPacking(const std::vector<PackItem>& items, const PackResult& r, int maxSide, int pad,
                        const char* name) {
  ASSERT_EQ(r.at.size(), items.size()) << name;
  for (size_t i = 0; i < items.size(); ++i) {
    const Placement& a = r.at[i];
    // The cast turns a negative page into a huge number, so it fails here before it can index
    // r.pages.
    ASSERT_LT(size_t(a.page), r.pages.size()) << name;
    auto [pw, ph] = r.pages[a.page];
    EXPECT_LE(pw, maxSide) << name;
    // A power of two shares no bit with the number below it: 512 & 511 is 0, while 500 & 499 is
    // 496.
    EXPECT_EQ(ph & (ph - 1), 0) << name << ": page height is a power of two";
    EXPECT_GE(a.x, pad) << name;
    EXPECT_GE(a.y, pad) << name;
    // The right side must keep pad free as well. With pad 2 and a page 512 wide, the widest item
    // is 508, since 2 + 508 + 2 = 512.
    EXPECT_LE(a.x + items[i].w + pad, pw) << name << " item " << i;
    EXPECT_LE(a.y + items[i].h, ph) << name << " item " << i;
    for (size_t j = i + 1; j < items.size(); ++j) {
      const Placement& b = r.at[j];
      if (a.page != b.page) continue;
      // Two items on a page are apart when a gap of at least pad separates them along one axis;
      // the other axis may overlap freely.
      bool apart = a.x + items[i].w + pad <= b.x || b.x + items[j].w + pad <= a.x || a.y + items[i].h + pad <= b.y ||
                   b.y + items[j].h + pad <= a.y;
      EXPECT_TRUE(apart) << name << ": items " << i << " and " << j << " overlap";
    }
  }
}

TEST(Atlas, PacksWithoutOverlapAcrossPages) {
  struct Case {
    const char* name;
    std::vector<PackItem> items;
    int maxSide;
  };
  std::vector<PackItem> mixed;
  unsigned s = 7;
  for (int i = 0; i < 300; ++i) {
    // A fixed seed and wrapping unsigned arithmetic give the same sizes on each run, from 4 to 183
    // wide and 4 to 143 high.
    s = s * 1103515245u + 12345u;
    mixed.push_back({int(4 + (s >> 16) % 180), int(4 + (s >> 8) % 140)});
  }
  std::vector<PackItem> same(64, PackItem{60, 60});
  const Case cases[] = {
      {"mixed sizes over several pages", mixed, 512},
      {"equal squares", same, 256},
      {"one item exactly filling a page", {{508, 508}}, 512},
      {"tall and wide", {{500, 20}, {20, 500}, {250, 250}, {10, 10}}, 512},
  };
  for (const Case& c : cases) {
    PackResult r = packRects(c.items, c.maxSide, 2);
    expectValidPacking(c.items, r, c.maxSide, 2, c.name);
  }
  // Makes sure the mixed case really spills over, so that the page checks above have more than one
  // page to work on.
  EXPECT_GT(packRects(mixed, 512, 2).pages.size(), 1u);
}

TEST(Atlas, RefusesItemsThatCannotFit) {
  EXPECT_THROW(packRects({{600, 10}}, 512, 2), std::invalid_argument);
  // Either side alone is under 512, but 2 + 510 + 2 = 514 is not.
  EXPECT_THROW(packRects({{510, 510}}, 512, 2), std::invalid_argument);  // padding counts
  EXPECT_THROW(packRects({{0, 10}}, 512, 2), std::invalid_argument);
}

TEST(Atlas, TextFormatListsPagesAndRegionBounds) {
  std::string t = atlasText({{"ch1.png", 1024, 512, {{"body", 2, 4, 100, 200}, {"eyes_smile", 104, 4, 30, 12}}},
                             {"ch1_2.png", 1024, 256, {{"wear_1", 2, 2, 50, 60}}}});
  // The whole text is compared, which pins the page order, the header lines and the blank line
  // that closes each page, the last one included.
  EXPECT_EQ(t,
            "ch1.png\nsize:1024,512\nformat:RGBA8888\nfilter:Linear,Linear\nrepeat:none\n"
            "body\nbounds:2,4,100,200\neyes_smile\nbounds:104,4,30,12\n\n"
            "ch1_2.png\nsize:1024,256\nformat:RGBA8888\nfilter:Linear,Linear\nrepeat:none\n"
            "wear_1\nbounds:2,2,50,60\n\n");
}

}  // namespace
}  // namespace artgen
