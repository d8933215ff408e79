/*
 * Turns rectangles into indexed triangles appended to a Mesh. Each builder takes the current
 * vertex count as its base index, so several shapes can be gathered in one mesh and drawn
 * together. Straight fills and full radial fills end in AppendQuad; a partial radial fill builds a
 * fan of its own. Wherever a shape is cut, the texture coordinates are cut in the same proportion,
 * so the picture is revealed and not squeezed.
 */
#include "platform/render/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hemline {
namespace {

// Maps a point of `dst` to its texture coordinate. With dst.x 100 and width 200, x = 150 is a
// quarter of the way, so uv.x 0.5 and uv.w 0.5 give 0.625. A flat rectangle yields the near edge
// and avoids a division by zero.
Vec2 UvAt(const Rect& dst, const Rect& uv, Vec2 p) {
  float tx = dst.w != 0 ? (p.x - dst.x) / dst.w : 0;
  float ty = dst.h != 0 ? (p.y - dst.y) / dst.h : 0;
  return {uv.x + tx * uv.w, uv.y + ty * uv.h};
}

}  // namespace

void AppendQuad(Mesh& mesh, const Rect& dst, const Rect& uv, Color color) {
  int base = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back({{dst.x, dst.y}, color, {uv.x, uv.y}});
  mesh.vertices.push_back({{dst.x + dst.w, dst.y}, color, {uv.x + uv.w, uv.y}});
  mesh.vertices.push_back({{dst.x + dst.w, dst.y + dst.h}, color, {uv.x + uv.w, uv.y + uv.h}});
  mesh.vertices.push_back({{dst.x, dst.y + dst.h}, color, {uv.x, uv.y + uv.h}});
  // Corners run top left, top right, bottom right, bottom left; the two triangles share the
  // diagonal from 0 to 2.
  for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
}

void AppendNineSlice(Mesh& mesh, const Rect& dst, const Rect& uv, Vec2 spriteSize, SliceBorder b, Color color,
                     float pixelsPerUnit) {
  if (spriteSize.x <= 0 || spriteSize.y <= 0) return;
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
  float left = b.left / ppu, right = b.right / ppu, top = b.top / ppu, bottom = b.bottom / ppu;
  // Borders wider than the panel shrink together so the corners meet and never overlap.
  if (left + right > dst.w && left + right > 0) {
    // Borders of 30 and 30 in a panel 40 wide get k = 2/3 and become 20 each, which leaves the
    // middle column empty.
    float k = dst.w / (left + right);
    left *= k;
    right *= k;
  }
  if (top + bottom > dst.h && top + bottom > 0) {
    float k = dst.h / (top + bottom);
    top *= k;
    bottom *= k;
  }
  const float xs[4] = {dst.x, dst.x + left, dst.x + dst.w - right, dst.x + dst.w};
  const float ys[4] = {dst.y, dst.y + top, dst.y + dst.h - bottom, dst.y + dst.h};
  // Texture cuts use the original borders in sprite pixels, not the scaled or shrunken ones: a
  // smaller corner on screen still shows the whole corner of the picture.
  const float us[4] = {uv.x, uv.x + uv.w * (b.left / spriteSize.x), uv.x + uv.w * (1 - b.right / spriteSize.x),
                       uv.x + uv.w};
  const float vs[4] = {uv.y, uv.y + uv.h * (b.top / spriteSize.y), uv.y + uv.h * (1 - b.bottom / spriteSize.y),
                       uv.y + uv.h};
  int base = static_cast<int>(mesh.vertices.size());
  // The 16 grid points are shared by neighbouring cells and are all added, even if some cells are
  // skipped below, so that the index arithmetic stays fixed.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) mesh.vertices.push_back({{xs[col], ys[row]}, color, {us[col], vs[row]}});
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;  // a zero border adds no cell
      int i0 = base + row * 4 + col;
      // Rows are four vertices apart: +1 is the next column, +4 the next row and +5 both.
      int i1 = i0 + 1, i2 = i0 + 5, i3 = i0 + 4;
      for (int i : {i0, i1, i2, i0, i2, i3}) mesh.indices.push_back(i);
    }
}

void AppendFilled(Mesh& mesh, const Rect& dst, const Rect& uv, Color color, FillMethod method, FillOrigin origin,
                  float amount, bool clockwise) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount <= 0) return;
  if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
    Rect part = dst;
    if (method == FillMethod::Horizontal) {
      part.w = dst.w * amount;
      // A width of 200 at 0.25 from the right gives a part 50 wide that starts 150 in; other
      // origins start at the left.
      if (origin == FillOrigin::Right) part.x = dst.x + dst.w - part.w;
    } else {
      part.h = dst.h * amount;
      if (origin != FillOrigin::Top) part.y = dst.y + dst.h - part.h;  // bottom is the default start
    }
    Vec2 a = UvAt(dst, uv, {part.x, part.y}), c = UvAt(dst, uv, {part.x + part.w, part.y + part.h});
    AppendQuad(mesh, part, {a.x, a.y, c.x - a.x, c.y - a.y}, color);
    return;
  }
  // A full turn covers the whole rectangle, so a plain quad does and the fan only handles partial
  // sweeps.
  if (amount >= 1) {
    AppendQuad(mesh, dst, uv, color);
    return;
  }
  // Radial: a fan around the centre. Angles are on screen (y down), 0 = right,
  // growing clockwise. The sweep's edge points lie on the rectangle's boundary.
  const float pi = std::numbers::pi_v<float>;
  Vec2 c{dst.x + dst.w / 2, dst.y + dst.h / 2};
  float start = 0;
  switch (origin) {
    case FillOrigin::Right: start = 0; break;
    case FillOrigin::Bottom: start = pi / 2; break;
    case FillOrigin::Left: start = pi; break;
    case FillOrigin::Top: start = -pi / 2; break;
  }
  float sweep = amount * 2 * pi * (clockwise ? 1 : -1);
  auto boundary = [&](float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    float hx = dst.w / 2, hy = dst.h / 2;
    float tx = std::abs(dx) > 1e-6f ? hx / std::abs(dx) : 1e30f;
    float ty = std::abs(dy) > 1e-6f ? hy / std::abs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return Vec2{c.x + dx * t, c.y + dy * t};
  };
  // Corner angles inside the sweep keep the fan's outline on the rectangle.
  float cornerAngles[4];
  for (int i = 0; i < 4; ++i) {
    float cx = (i == 0 || i == 3) ? dst.x + dst.w : dst.x;
    float cy = (i < 2) ? dst.y + dst.h : dst.y;
    cornerAngles[i] = std::atan2(cy - c.y, cx - c.x);
  }
  std::vector<float> angles{start};
  std::vector<float> inner;
  for (float a : cornerAngles) {
    // Offset of the corner from the start along the sweep direction, in [0, 2pi).
    float d = clockwise ? a - start : start - a;
    d = std::fmod(d, 2 * pi);
    if (d < 0) d += 2 * pi;
    if (d > 0 && d < std::abs(sweep)) inner.push_back(d);
  }
  // The corners were visited in a fixed order; the fan needs them in sweep order or its triangles
  // would overlap.
  std::sort(inner.begin(), inner.end());
  for (float d : inner) angles.push_back(start + (clockwise ? d : -d));
  angles.push_back(start + sweep);
  int base = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back({c, color, UvAt(dst, uv, c)});
  for (float a : angles) {
    Vec2 p = boundary(a);
    mesh.vertices.push_back({p, color, UvAt(dst, uv, p)});
  }
  // Joins the centre to each pair of neighbouring rim points: four angles give three triangles.
  for (size_t i = 1; i + 1 < angles.size() + 1; ++i) {
    mesh.indices.push_back(base);
    mesh.indices.push_back(base + static_cast<int>(i));
    mesh.indices.push_back(base + static_cast<int>(i) + 1);
  }
}

float MeshArea(const Mesh& mesh) {
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
         c = mesh.vertices[mesh.indices[i + 2]].position;
    // Half the cross product, taken absolute so that winding does not matter; overlapping
    // triangles count twice.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

}  // namespace hemline
