// A small anti-aliased vector rasteriser: exact-area coverage of flattened
// paths, solid and gradient paints, soft shadows and round strokes, composited
// in premultiplied float RGBA.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;  // straight alpha, 0..1
  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color mix(const Color& o, float t) const;
  Color lighter(float t) const { return mix({1, 1, 1, a}, t); }
  Color darker(float t) const { return mix({0, 0, 0, a}, t); }
  Color hueShift(float degrees) const;
};
// "#rrggbb" or "#rrggbbaa"; throws std::invalid_argument on anything else.
Color hex(std::string_view text);

struct Vec {
  double x = 0, y = 0;
};

struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;  // x' = a x + c y + e; y' = b x + d y + f
  Vec apply(Vec p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  double scale() const;  // mean linear scale, for stroke widths and blur radii
  static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine rotation(double radians);
  // this * o: apply o first, then this
  Affine operator*(const Affine& o) const;
};

using Polyline = std::vector<Vec>;

class Path {
 public:
  Path& moveTo(double x, double y);
  Path& lineTo(double x, double y);
  Path& quadTo(double cx, double cy, double x, double y);
  Path& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  Path& close();
  Path& add(const Path& other);

  static Path rect(double x, double y, double w, double h);
  static Path roundRect(double x, double y, double w, double h, double r);
  static Path ellipse(double cx, double cy, double rx, double ry);
  static Path circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }
  static Path polygon(const std::vector<Vec>& points);
  // A closed smooth blob through the points (Catmull-Rom turned into cubics).
  static Path smooth(const std::vector<Vec>& points, double tension = 1.0);

  Path reversed() const;  // opposite winding: a hole when added to a filled shape
  Path transformed(const Affine& m) const;
  // Contours as polylines in device space; `open` keeps unclosed contours open.
  std::vector<Polyline> flatten(const Affine& m, bool keepOpen = false) const;
  bool empty() const { return cmds_.empty(); }

 private:
  enum class Op : uint8_t { Move, Line, Quad, Cubic, Close };
  struct Cmd {
    Op op;
    Vec p[3];
  };
  std::vector<Cmd> cmds_;
};

struct Paint {
  enum class Kind { Solid, Linear, Radial } kind = Kind::Solid;
  Color c0, c1;
  Vec p0, p1;     // linear: from p0 (c0) to p1 (c1); radial: centre p0
  double r = 1;   // radial radius
  static Paint solid(Color c) { return {Kind::Solid, c, c, {}, {}, 1}; }
  static Paint linear(Vec p0, Color c0, Vec p1, Color c1) { return {Kind::Linear, c0, c1, p0, p1, 1}; }
  static Paint radial(Vec centre, double radius, Color inner, Color outer) {
    return {Kind::Radial, inner, outer, centre, {}, radius};
  }
};

// Coverage of a set of polylines over a pixel window, 0..1 per pixel.
struct Mask {
  int x0 = 0, y0 = 0, w = 0, h = 0;
  std::vector<float> cov;
  float at(int x, int y) const {
    x -= x0, y -= y0;
    return (x < 0 || y < 0 || x >= w || y >= h) ? 0.f : cov[size_t(y) * w + x];
  }
};
// Rasterises closed polygons into a mask clipped to [0,width)x[0,height).
// With `unionAll` every polygon counts with positive winding, so overlapping
// pieces (stroke segments and joins) merge instead of cancelling.
Mask rasterise(const std::vector<Polyline>& polys, int width, int height, bool unionAll = false);
void blurMask(Mask& m, double radius);  // three box passes, grows the window

class Canvas {
 public:
  Canvas() = default;
  Canvas(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }

  Affine transform;  // user space -> pixels, applied to every shape

  void clear(Color c);
  void fill(const Path& p, const Paint& paint);
  void fill(const Path& p, Color c) { fill(p, Paint::solid(c)); }
  // Round-capped, round-joined stroke of the path's contours (open or closed).
  void stroke(const Path& p, double width, Color c);
  // A blurred copy of the shape under what comes next.
  void shadow(const Path& p, Color c, double blur, Vec offset);
  void composite(const Mask& m, const Paint& paint);
  // Keeps only what lies inside the shape (soft edge): cut-outs such as round avatars.
  void clipTo(const Path& p);
  // Draws another canvas with its top-left at (x, y) pixels, scaled by s (area filtered when shrinking).
  void draw(const Canvas& src, double x, double y, double s = 1.0, float opacity = 1.f);

  // Tight bounds of pixels with alpha above a threshold; empty (w == 0) when clear.
  struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
  };
  Rect opaqueBounds(float threshold = 1.f / 255.f) const;
  Canvas crop(const Rect& r) const;

  // 8-bit straight RGBA, rows top to bottom.
  std::vector<uint8_t> rgba8() const;
  float alphaAt(int x, int y) const { return px_[(size_t(y) * w_ + x) * 4 + 3]; }
  Color pixel(int x, int y) const;  // straight alpha
  void setPixel(int x, int y, Color c);  // straight alpha in, stored premultiplied

 private:
  int w_ = 0, h_ = 0;
  std::vector<float> px_;  // premultiplied RGBA
};

// Writes the canvas as a PNG; creates parent folders. Throws std::runtime_error on failure.
void savePng(const Canvas& c, const std::string& path);
// Reads a PNG (or any picture SDL2_image knows) into a canvas. Throws on failure.
Canvas loadPng(const std::string& path);

}  // namespace artgen
