// The rasteriser's coverage is exact area: shapes, holes, clipping and stroke
// unions must add up to their geometric area, and edges must be anti-aliased.
#include "raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Each pixel holds the share of it that is covered, from 0 to 1, so the sum is the shape's area in
// square pixels.
double total(const Mask& m) {
  double s = 0;
  for (float v : m.cov) s += v;
  return s;
}

struct AreaCase {
  const char* name;
  std::function<Path()> shape;
  double area;
  double tolerance;  // relative; curves are flattened
};

TEST(Raster, CoverageSumsToTheShapeArea) {
  // Areas are worked out by hand. The triangle has edge vectors (60, 7) and (15, 53), giving half
  // of 3180 - 105, or 1537.5. The rounded rectangle loses (4 - pi) * 144 at its corners. The
  // clipped one keeps only 0 to 20 on both axes, which is 400.
  const AreaCase cases[] = {
      {"rect on pixel edges", [] { return Path::rect(10, 10, 40, 30); }, 1200, 1e-6},
      {"rect at fractions", [] { return Path::rect(10.25, 7.5, 20.5, 11.25); }, 20.5 * 11.25, 1e-6},
      {"triangle",
       [] {
         return Path::polygon({{5, 5}, {65, 12}, {20, 58}});
       },
       0.5 * std::abs(60 * 53 - 7 * 15), 1e-6},
      {"circle", [] { return Path::circle(50, 50, 30); }, kPi * 900, 3e-3},
      {"ellipse", [] { return Path::ellipse(50, 40, 35, 12.5); }, kPi * 35 * 12.5, 3e-3},
      {"rounded rect", [] { return Path::roundRect(5, 5, 80, 50, 12); }, 80 * 50 - (4 - kPi) * 144, 3e-3},
      {"ring (hole of opposite winding)",
       [] { return Path::circle(50, 50, 40).add(Path::circle(50, 50, 20).reversed()); }, kPi * (1600 - 400), 3e-3},
      {"clipped at the canvas edge", [] { return Path::rect(-20, -10, 40, 30); }, 20 * 20, 1e-6},
  };
  for (const AreaCase& c : cases) {
    Mask m = rasterise(c.shape().flatten(Affine{}), 100, 100);
    // The tolerance scales with the area: the circle of about 2827 may be off by about 8.5, the
    // plain rectangle of 1200 by about 0.001.
    EXPECT_NEAR(total(m), c.area, c.area * c.tolerance + 1e-6) << c.name;
    // A correct sum could still hide one pixel counted twice and another missed, so each pixel is
    // also held to full coverage, with a little room for float rounding.
    for (float v : m.cov) ASSERT_LE(v, 1.0001f) << c.name;
  }
}

TEST(Raster, EdgePixelsGetPartialCoverage) {
  // The rectangle runs from x = 10.5 to 20.5, so pixels 10 and 20 are half covered, those between
  // are full, and 9 and 21 stay exactly 0.
  Mask m = rasterise(Path::rect(10.5, 0, 10, 4).flatten(Affine{}), 32, 4);
  EXPECT_NEAR(m.at(10, 1), 0.5f, 1e-5);
  EXPECT_NEAR(m.at(15, 1), 1.0f, 1e-5);
  EXPECT_NEAR(m.at(20, 1), 0.5f, 1e-5);
  EXPECT_EQ(m.at(9, 1), 0.0f);
  EXPECT_EQ(m.at(21, 1), 0.0f);
  // A diagonal edge through a pixel's centre covers half of it.
  Mask d = rasterise(Path::polygon({{0, 0}, {8, 0}, {8, 8}}).flatten(Affine{}), 8, 8);
  // The edge y = x cuts pixel (3, 3) from corner to corner, while pixel (6, 1) lies wholly inside.
  EXPECT_NEAR(d.at(3, 3), 0.5f, 1e-5);
  EXPECT_NEAR(d.at(6, 1), 1.0f, 1e-5);
}

TEST(Raster, OverlappingStrokePiecesMergeInsteadOfCancelling) {
  // A zig-zag folds back over itself; every piece must count positively.
  Canvas c(120, 60);
  Path zig;
  zig.moveTo(10, 30).lineTo(100, 30).lineTo(20, 32).lineTo(110, 34);
  c.stroke(zig, 10, Color{0, 0, 0, 1});
  // Row 32 lies within all three passes of the 10 wide stroke. The middle pass runs the other way,
  // so signed coverage would cancel here instead of staying at 1.
  for (int x = 25; x <= 95; x += 10) EXPECT_NEAR(c.alphaAt(x, 32), 1.0f, 1e-4) << x;
  EXPECT_EQ(c.alphaAt(60, 5), 0.0f);
}

TEST(Raster, StrokesOfClosedShapesIncludeTheClosingEdge) {
  Canvas c(100, 100);
  c.stroke(Path::polygon({{10, 10}, {90, 10}, {90, 90}, {10, 90}}), 4, Color{0, 0, 0, 1});
  // These are the middles of the four sides. The last, (10, 50), lies on the closing side, which
  // the point list only implies.
  for (auto [x, y] : {std::pair{50, 10}, {90, 50}, {50, 90}, {10, 50}})
    EXPECT_NEAR(c.alphaAt(x, y), 1.0f, 1e-4) << x << "," << y;
  EXPECT_EQ(c.alphaAt(50, 50), 0.0f);
  // An open path is not closed by its stroke.
  Canvas o(100, 100);
  o.stroke(Path().moveTo(10, 10).lineTo(90, 10).lineTo(90, 90), 4, Color{0, 0, 0, 1});
  // A closing edge from (90, 90) back to (10, 10) would pass through this pixel.
  EXPECT_EQ(o.alphaAt(50, 50), 0.0f);
  EXPECT_EQ(o.alphaAt(10, 50), 0.0f);
}

TEST(Raster, TransformScalesShapesAndStrokes) {
  Canvas c(100, 100);
  // The right-hand factor applies first: -10 * 2 + 50 = 30. In the other order the left edge would
  // land at 80.
  c.transform = Affine::translation(50, 50) * Affine::scaling(2, 2);
  c.fill(Path::rect(-10, -10, 20, 20), Color{1, 0, 0, 1});
  EXPECT_EQ(c.opaqueBounds().w, 40);
  EXPECT_EQ(c.opaqueBounds().x, 30);
}

TEST(Raster, SourceOverCompositing) {
  Canvas c(4, 4);
  c.clear(Color{0, 0, 1, 1});
  // Half red over opaque blue leaves half of each colour, and alpha 0.5 + 0.5 * 1 = 1.
  c.fill(Path::rect(0, 0, 4, 4), Color{1, 0, 0, 0.5f});
  Color p = c.pixel(1, 1);
  EXPECT_NEAR(p.r, 0.5f, 1e-5);
  EXPECT_NEAR(p.b, 0.5f, 1e-5);
  EXPECT_NEAR(p.a, 1.0f, 1e-5);
  // Half-transparent over nothing keeps its colour and alpha.
  Canvas e(4, 4);
  e.fill(Path::rect(0, 0, 4, 4), Color{0.2f, 0.4f, 0.6f, 0.5f});
  // Reading 0.4 and not 0.2 shows that pixel() returns colour that is not multiplied by alpha.
  EXPECT_NEAR(e.pixel(2, 2).g, 0.4f, 1e-5);
  EXPECT_NEAR(e.pixel(2, 2).a, 0.5f, 1e-5);
}

TEST(Raster, GradientsRunBetweenTheirPoints) {
  Canvas c(101, 3);
  // Pixels are sampled at their centres: pixel 50 sits at 50.5 of 101, exactly halfway.
  c.fill(Path::rect(0, 0, 101, 3), Paint::linear({0, 0}, Color{0, 0, 0, 1}, {101, 0}, Color{1, 1, 1, 1}));
  EXPECT_LT(c.pixel(0, 1).r, 0.02f);
  EXPECT_NEAR(c.pixel(50, 1).r, 0.5f, 0.02f);
  EXPECT_GT(c.pixel(100, 1).r, 0.98f);
}

TEST(Raster, SoftShadowSpreadsBeyondTheShapeAndKeepsItsMass) {
  Canvas c(80, 80);
  Path p = Path::rect(30, 30, 20, 20);
  c.shadow(p, Color{0, 0, 0, 1}, 6, {0, 0});
  EXPECT_GT(c.alphaAt(27, 40), 0.05f);  // outside the shape, inside the blur
  EXPECT_LT(c.alphaAt(40, 40), 1.0f);
  double mass = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) mass += c.alphaAt(x, y);
  // The blur may move coverage but not lose it: 20 * 20 = 400, within 2 percent. The 30 pixel
  // margin around the square leaves room for the spread.
  EXPECT_NEAR(mass, 400, 8);
}

TEST(Raster, HexColours) {
  Color c = hex("#ff800040");
  EXPECT_NEAR(c.r, 1.0f, 1e-6);
  EXPECT_NEAR(c.g, 128 / 255.f, 1e-6);
  EXPECT_NEAR(c.a, 64 / 255.f, 1e-6);
  // Covers wrong digit counts (5 and 7), letters that are not hexadecimal, and an empty string.
  for (const char* bad : {"#12345", "#gg0000", "", "#1234567"}) EXPECT_THROW(hex(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace artgen
