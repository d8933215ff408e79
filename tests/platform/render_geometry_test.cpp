#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/geometry.h"

namespace hemline {
namespace {

const Rect kFullUv{0, 0, 1, 1};

TEST(RenderGeometry, NineSliceKeepsCornersAndStretchesTheMiddle) {
  Mesh m;
  // A 30 x 30 sprite with 10 px borders drawn into 200 x 100.
  AppendNineSlice(m, {10, 20, 200, 100}, kFullUv, {30, 30}, {10, 10, 10, 10}, {1, 1, 1, 1});
  ASSERT_EQ(m.vertices.size(), 16u);
  EXPECT_EQ(m.indices.size(), 54u);
  // Column and row lines: corners keep 10 units, uv lines sit at the border pixels.
  const float xs[] = {10, 20, 200, 210}, ys[] = {20, 30, 110, 120}, uvs[] = {0, 1.f / 3, 2.f / 3, 1};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      const auto& v = m.vertices[row * 4 + col];
      EXPECT_FLOAT_EQ(v.position.x, xs[col]);
      EXPECT_FLOAT_EQ(v.position.y, ys[row]);
      EXPECT_NEAR(v.uv.x, uvs[col], 1e-6);
      EXPECT_NEAR(v.uv.y, uvs[row], 1e-6);
    }
  EXPECT_NEAR(MeshArea(m), 200 * 100, 1e-2);
}

TEST(RenderGeometry, NineSliceBordersShrinkWhenThePanelIsSmallerThanThem) {
  Mesh m;
  AppendNineSlice(m, {0, 0, 10, 40}, kFullUv, {40, 40}, {15, 10, 5, 10}, {1, 1, 1, 1});
  // Horizontal borders 15 + 5 = 20 > 10: they shrink to 7.5 and 2.5 and meet.
  EXPECT_FLOAT_EQ(m.vertices[1].position.x, 7.5f);
  EXPECT_FLOAT_EQ(m.vertices[2].position.x, 7.5f);
  EXPECT_NEAR(MeshArea(m), 10 * 40, 1e-3);
  // The uv still samples the sprite's border pixels.
  EXPECT_NEAR(m.vertices[1].uv.x, 15.f / 40, 1e-6);
}

TEST(RenderGeometry, NineSliceRespectsASubRectangleOfAnAtlas) {
  Mesh m;
  Rect uv{0.5f, 0.25f, 0.25f, 0.5f};
  AppendNineSlice(m, {0, 0, 100, 100}, uv, {20, 20}, {5, 5, 5, 5}, {1, 1, 1, 1}, 0.5f);
  // Pixels per unit 0.5: a 5 px border covers 10 units.
  EXPECT_FLOAT_EQ(m.vertices[1].position.x, 10);
  EXPECT_FLOAT_EQ(m.vertices[0].uv.x, 0.5f);
  EXPECT_FLOAT_EQ(m.vertices[15].uv.x, 0.75f);
  EXPECT_FLOAT_EQ(m.vertices[15].uv.y, 0.75f);
  EXPECT_NEAR(m.vertices[5].uv.x, 0.5f + 0.25f * 0.25f, 1e-6);
}

TEST(RenderGeometry, LinearFillsCoverTheAmountFromTheirOrigin) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    float amount;
    Rect expected;  // covered part of {0, 0, 200, 100}
  };
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, 0.25f, {0, 0, 50, 100}},
      {FillMethod::Horizontal, FillOrigin::Right, 0.25f, {150, 0, 50, 100}},
      {FillMethod::Vertical, FillOrigin::Bottom, 0.3f, {0, 70, 200, 30}},
      {FillMethod::Vertical, FillOrigin::Top, 0.3f, {0, 0, 200, 30}},
      {FillMethod::Horizontal, FillOrigin::Left, 1.7f, {0, 0, 200, 100}},  // clamped
  };
  for (const auto& c : cases) {
    Mesh m;
    AppendFilled(m, {0, 0, 200, 100}, kFullUv, {1, 1, 1, 1}, c.method, c.origin, c.amount);
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_NEAR(m.vertices[0].position.x, c.expected.x, 1e-3);
    EXPECT_NEAR(m.vertices[0].position.y, c.expected.y, 1e-3);
    EXPECT_NEAR(m.vertices[2].position.x, c.expected.x + c.expected.w, 1e-3);
    EXPECT_NEAR(m.vertices[2].position.y, c.expected.y + c.expected.h, 1e-3);
    // The uv follows the covered part, so the picture is cut, not squeezed.
    EXPECT_NEAR(m.vertices[0].uv.x, c.expected.x / 200, 1e-5);
    EXPECT_NEAR(m.vertices[2].uv.y, (c.expected.y + c.expected.h) / 100, 1e-5);
  }
  Mesh none;
  AppendFilled(none, {0, 0, 10, 10}, kFullUv, {}, FillMethod::Horizontal, FillOrigin::Left, 0);
  EXPECT_TRUE(none.vertices.empty());
}

TEST(RenderGeometry, RadialFillSweepsTheShareOfTheRectangle) {
  // A quarter turn from an edge middle ends at an edge middle (on a square an
  // eighth ends at a corner), so the swept area is exactly that share.
  struct Case {
    Rect r;
    std::vector<float> amounts;
  };
  const Case cases[] = {{{0, 0, 100, 100}, {0.125f, 0.25f, 0.5f, 0.625f, 0.75f, 1.f}},
                        {{10, 20, 300, 80}, {0.25f, 0.5f, 0.75f}}};
  for (const auto& [r, amounts] : cases)
    for (float amount : amounts)
      for (bool clockwise : {true, false}) {
        Mesh m;
        AppendFilled(m, r, kFullUv, {1, 1, 1, 1}, FillMethod::Radial360, FillOrigin::Top, amount, clockwise);
        EXPECT_NEAR(MeshArea(m), r.w * r.h * amount, r.w * r.h * 1e-4)
            << "amount " << amount << " clockwise " << clockwise << " w " << r.w;
      }
}

TEST(RenderGeometry, RadialFillStartsAtItsOriginAndTurnsTheRightWay) {
  const Rect r{0, 0, 100, 100};
  struct Case {
    FillOrigin origin;
    bool clockwise;
    float minX, maxX, minY, maxY;  // quadrant a quarter turn must stay in
  };
  const Case cases[] = {
      {FillOrigin::Top, true, 50, 100, 0, 50},      // top-right
      {FillOrigin::Top, false, 0, 50, 0, 50},       // top-left
      {FillOrigin::Right, true, 50, 100, 50, 100},  // bottom-right
      {FillOrigin::Bottom, true, 0, 50, 50, 100},   // bottom-left
      {FillOrigin::Left, false, 0, 50, 50, 100},    // bottom-left
  };
  for (const auto& c : cases) {
    Mesh m;
    AppendFilled(m, r, kFullUv, {1, 1, 1, 1}, FillMethod::Radial360, c.origin, 0.25f, c.clockwise);
    ASSERT_FALSE(m.vertices.empty());
    for (const auto& v : m.vertices) {
      EXPECT_GE(v.position.x, c.minX - 1e-3);
      EXPECT_LE(v.position.x, c.maxX + 1e-3);
      EXPECT_GE(v.position.y, c.minY - 1e-3);
      EXPECT_LE(v.position.y, c.maxY + 1e-3);
      EXPECT_NEAR(v.uv.x, v.position.x / 100, 1e-5);
    }
  }
}

TEST(RenderGeometry, RectIntersection) {
  Rect a{0, 0, 100, 50};
  Rect i = a.Intersect({50, 25, 100, 100});
  EXPECT_FLOAT_EQ(i.x, 50);
  EXPECT_FLOAT_EQ(i.w, 50);
  EXPECT_FLOAT_EQ(i.h, 25);
  Rect none = a.Intersect({200, 0, 10, 10});
  EXPECT_EQ(none.w, 0);
  EXPECT_EQ(none.h, 0);
}

}  // namespace
}  // namespace hemline
