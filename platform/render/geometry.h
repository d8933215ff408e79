#pragma once
// Vertex builders for images: plain quads, nine-slice panels and partial fills.
// Pure functions: canvas rectangles in, triangles out (uv 0..1, v down), so
// they are tested without a renderer.
#include <vector>

#include "platform/render/renderer.h"

namespace hemline {

struct Mesh {
  std::vector<Renderer::Vertex> vertices;
  std::vector<int> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

// Borders of a nine-slice sprite in sprite pixels, measured from each edge.
struct SliceBorder {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool IsZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts. Horizontal: Left or Right; Vertical: Bottom or Top;
// Radial360: the edge whose middle the sweep starts from.
enum class FillOrigin { Left, Right, Bottom, Top };

void AppendQuad(Mesh& mesh, const Rect& dst, const Rect& uv, Color color);

// A panel whose corners keep their size (border pixels / `pixelsPerUnit` canvas
// units) and whose edges and centre stretch. When `dst` is smaller than the two
// borders together, both borders shrink in proportion so they meet.
void AppendNineSlice(Mesh& mesh, const Rect& dst, const Rect& uv, Vec2 spriteSize, SliceBorder border, Color color,
                     float pixelsPerUnit = 1);

// The part of a quad that a fill `amount` (0..1) shows. Radial fills sweep
// clockwise (or counter-clockwise) around the centre from the middle of `origin`'s edge.
void AppendFilled(Mesh& mesh, const Rect& dst, const Rect& uv, Color color, FillMethod method, FillOrigin origin,
                  float amount, bool clockwise = true);

// Area covered by the mesh's triangles (for checks).
float MeshArea(const Mesh& mesh);

}  // namespace hemline
