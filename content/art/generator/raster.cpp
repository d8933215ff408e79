/*
 * Turns vector paths into antialiased pixels and moves pictures to and from PNG files. Path
 * records commands in user space; flatten maps them through the canvas transform into polylines in
 * pixels, rasterise turns those into a coverage Mask, and composite blends a paint through the
 * mask. Filling, stroking and shadows all take this route, while draw and crop work on pixels
 * directly and ignore the transform. Canvas pixels are floats with colour premultiplied by alpha,
 * so code that touches px_ must keep that form; pixel, setPixel and rgba8 convert at the border.
 */
#include "raster.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace artgen {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Kappa for quarter-circle cubics.
constexpr double kKappa = 0.5522847498307936;

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
}  // namespace

// Mixes alpha along with the colour. t is not limited here, so a caller that may leave 0..1 clamps
// first, as composite does.
Color Color::mix(const Color& o, float t) const {
  return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Color Color::hueShift(float degrees) const {
  // RGB -> HSL -> rotate -> RGB
  float mx = std::max({r, g, b}), mn = std::min({r, g, b});
  float l = (mx + mn) / 2, h = 0, s = 0;
  if (mx > mn) {
    float d = mx - mn;
    s = l > 0.5f ? d / (2 - mx - mn) : d / (mx + mn);
    if (mx == r) h = (g - b) / d + (g < b ? 6 : 0);
    else if (mx == g) h = (b - r) / d + 2;
    else h = (r - g) / d + 4;
    h *= 60;
  }
  // Adding 720 keeps the fmod argument positive for shifts down to -720 degrees, so h lands in
  // 0..1 as the hue lambda expects. Red shifted by 120 has h = 1/3, p = 0 and q = 1, which gives
  // green.
  h = std::fmod(h + degrees + 720.f, 360.f) / 360.f;
  auto hue = [](float p, float q, float t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.f / 6) return p + (q - p) * 6 * t;
    if (t < 0.5f) return q;
    if (t < 2.f / 3) return p + (q - p) * (2.f / 3 - t) * 6;
    return p;
  };
  // A grey has no hue to turn, so it is returned untouched.
  if (s == 0) return *this;
  float q = l < 0.5f ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
  return {hue(p, q, h + 1.f / 3), hue(p, q, h), hue(p, q, h - 1.f / 3), a};
}

// Accepts the text with or without '#', and sets alpha to 1 when only six digits are given.
// "#ff8000" becomes 1, 128 / 255, 0, 1. A wrong length or a bad digit throws instead of yielding
// some default colour.
Color hex(std::string_view t) {
  if (!t.empty() && t[0] == '#') t.remove_prefix(1);
  if (t.size() != 6 && t.size() != 8) throw std::invalid_argument("colour must be #rrggbb or #rrggbbaa: " + std::string(t));
  auto byte = [&](size_t i) {
    int v = 0;
    for (size_t k = i; k < i + 2; ++k) {
      char ch = t[k];
      int d = (ch >= '0' && ch <= '9') ? ch - '0' : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10 : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : -1;
      if (d < 0) throw std::invalid_argument("bad hex digit in colour: " + std::string(t));
      v = v * 16 + d;
    }
    return v / 255.f;
  };
  return {byte(0), byte(2), byte(4), t.size() == 8 ? byte(6) : 1.f};
}

// Square root of the determinant's size: one average factor for things that have no direction,
// such as stroke widths, blur and radii. Scaling by 2 and 8 gives 4; a rotation or a mirror gives
// 1.
double Affine::scale() const { return std::sqrt(std::abs(a * d - b * c)); }
Affine Affine::rotation(double rad) {
  double cs = std::cos(rad), sn = std::sin(rad);
  return {cs, sn, -sn, cs, 0, 0};
}
// The product applies `o` first and this transform second, so the order of the factors matters.
Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.e + c * o.f + e,
          b * o.e + d * o.f + f};
}

// ---- Path ----
Path& Path::moveTo(double x, double y) { cmds_.push_back({Op::Move, {{x, y}}}); return *this; }
Path& Path::lineTo(double x, double y) { cmds_.push_back({Op::Line, {{x, y}}}); return *this; }
Path& Path::quadTo(double cx, double cy, double x, double y) { cmds_.push_back({Op::Quad, {{cx, cy}, {x, y}}}); return *this; }
Path& Path::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  cmds_.push_back({Op::Cubic, {{c1x, c1y}, {c2x, c2y}, {x, y}}});
  return *this;
}
Path& Path::close() { cmds_.push_back({Op::Close, {}}); return *this; }
Path& Path::add(const Path& o) { cmds_.insert(cmds_.end(), o.cmds_.begin(), o.cmds_.end()); return *this; }

Path Path::rect(double x, double y, double w, double h) {
  return Path().moveTo(x, y).lineTo(x + w, y).lineTo(x + w, y + h).lineTo(x, y + h).close();
}

Path Path::roundRect(double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side, so opposite corners cannot overlap: 100 x 40 with
  // r = 30 is drawn with r = 20.
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  if (r <= 0) return rect(x, y, w, h);
  double k = r * kKappa;
  Path p;
  p.moveTo(x + r, y).lineTo(x + w - r, y).cubicTo(x + w - r + k, y, x + w, y + r - k, x + w, y + r);
  p.lineTo(x + w, y + h - r).cubicTo(x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h);
  p.lineTo(x + r, y + h).cubicTo(x + r - k, y + h, x, y + h - r + k, x, y + h - r);
  p.lineTo(x, y + r).cubicTo(x, y + r - k, x + r - k, y, x + r, y).close();
  return p;
}

Path Path::ellipse(double cx, double cy, double rx, double ry) {
  // Each quarter is one cubic whose handles are kKappa times the radius long. The contour runs in
  // the same direction as rect and roundRect, which matters when contours are accumulated together
  // and opposite directions cancel.
  double kx = rx * kKappa, ky = ry * kKappa;
  Path p;
  p.moveTo(cx, cy - ry).cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  p.cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  p.cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  p.cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry).close();
  return p;
}

Path Path::polygon(const std::vector<Vec>& pts) {
  Path p;
  for (size_t i = 0; i < pts.size(); ++i) i == 0 ? p.moveTo(pts[i].x, pts[i].y) : p.lineTo(pts[i].x, pts[i].y);
  if (!pts.empty()) p.close();
  return p;
}

// A closed Catmull-Rom curve through the points, written as cubics. Each handle follows the line
// between a point's two neighbours: with tension 1, neighbours (0, 0) and (12, 6) and the point
// (6, 0), the outgoing handle is (8, 1). Tension 0 gives straight edges; fewer than three points
// fall back to polygon.
Path Path::smooth(const std::vector<Vec>& pts, double tension) {
  Path p;
  size_t n = pts.size();
  if (n < 3) return polygon(pts);
  p.moveTo(pts[0].x, pts[0].y);
  for (size_t i = 0; i < n; ++i) {
    const Vec& p0 = pts[(i + n - 1) % n];
    const Vec& p1 = pts[i];
    const Vec& p2 = pts[(i + 1) % n];
    const Vec& p3 = pts[(i + 2) % n];
    double t = tension / 6.0;
    p.cubicTo(p1.x + (p2.x - p0.x) * t, p1.y + (p2.y - p0.y) * t, p2.x - (p3.x - p1.x) * t, p2.y - (p3.y - p1.y) * t, p2.x,
              p2.y);
  }
  p.close();
  return p;
}

// Flattens first, because turning a list of curve commands around would also mean reordering their
// control points. The result holds only straight, closed contours, with chords chosen at the
// path's own scale. Accumulated with an outer contour of the original direction, a reversed inner
// one cuts a hole.
Path Path::reversed() const {
  auto contours = flatten(Affine{}, true);
  Path out;
  for (auto& c : contours) {
    std::reverse(c.begin(), c.end());
    out.add(polygon(c));
  }
  return out;
}

// Moving the control points is enough, as an affine map of a Bezier curve is the curve of the
// mapped points. No precision is lost to chords here.
Path Path::transformed(const Affine& m) const {
  Path out = *this;
  for (auto& c : out.cmds_)
    for (auto& v : c.p) v = m.apply(v);
  return out;
}

// Points are mapped through `m` before the curves are split, so the number of chords follows the
// size on the canvas and not the size in user space. Contours with fewer than two points are
// dropped. Strokes pass keepOpen = true, so the repeated end point of a closed contour survives as
// its last segment.
std::vector<Polyline> Path::flatten(const Affine& m, bool keepOpen) const {
  std::vector<Polyline> out;
  Polyline cur;
  Vec last{}, start{};
  bool closed = false;
  auto finish = [&]() {
    if (cur.size() >= 2) {
      if (!keepOpen) {
        // filling closes every contour itself: drop a duplicate end point (strokes keep it to draw the closing edge)
        double dx = cur.front().x - cur.back().x, dy = cur.front().y - cur.back().y;
        if (cur.size() > 2 && dx * dx + dy * dy < 1e-12) cur.pop_back();
      }
      out.push_back(cur);
    }
    cur.clear();
    closed = false;
  };
  // Enough chords that they sag less than about a twentieth of a pixel from the curve.
  auto steps = [&](double len) { return std::clamp(int(std::ceil(std::sqrt(len * 4))), 2, 128); };
  for (const Cmd& c : cmds_) {
    switch (c.op) {
      case Op::Move:
        finish();
        last = start = m.apply(c.p[0]);
        cur.push_back(last);
        break;
      case Op::Line:
        last = m.apply(c.p[0]);
        cur.push_back(last);
        break;
      case Op::Quad: {
        Vec p1 = m.apply(c.p[0]), p2 = m.apply(c.p[1]);
        double len = std::hypot(p1.x - last.x, p1.y - last.y) + std::hypot(p2.x - p1.x, p2.y - p1.y);
        // The control polygon is at least as long as the curve, so its length is a cautious
        // measure: 100 pixels give sqrt(400) = 20 chords. The cap of 128 is reached at 4096
        // pixels.
        int n = steps(len);
        for (int i = 1; i <= n; ++i) {
          double t = double(i) / n, u = 1 - t;
          cur.push_back({u * u * last.x + 2 * u * t * p1.x + t * t * p2.x, u * u * last.y + 2 * u * t * p1.y + t * t * p2.y});
        }
        last = p2;
        break;
      }
      case Op::Cubic: {
        Vec p1 = m.apply(c.p[0]), p2 = m.apply(c.p[1]), p3 = m.apply(c.p[2]);
        double len = std::hypot(p1.x - last.x, p1.y - last.y) + std::hypot(p2.x - p1.x, p2.y - p1.y) +
                     std::hypot(p3.x - p2.x, p3.y - p2.y);
        int n = steps(len);
        for (int i = 1; i <= n; ++i) {
          double t = double(i) / n, u = 1 - t;
          // Bernstein weights of the cubic; they sum to 1 for each t. `last` must stay the curve's
          // start until the loop ends, so it is updated only afterwards.
          double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
          cur.push_back({b0 * last.x + b1 * p1.x + b2 * p2.x + b3 * p3.x, b0 * last.y + b1 * p1.y + b2 * p2.y + b3 * p3.y});
        }
        last = p3;
        break;
      }
      case Op::Close:
        if (!cur.empty()) cur.push_back(start);
        closed = true;
        finish();
        last = start;
        break;
    }
  }
  finish();
  return out;
}

// ---- coverage ----
namespace {
// Shoelace formula, closing the polygon through the modulo. The sign gives the direction: the
// square (0,0), (2,0), (2,2), (0,2) yields +4, and the same points in reverse yield -4.
double signedArea(const Polyline& p) {
  double a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Vec &u = p[i], &v = p[(i + 1) % n];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

// Exact signed-area accumulation of one edge into a row-major buffer of
// width `w` (plus two guard columns); the prefix sum along a row gives the
// winding-weighted coverage of each pixel.
void accumulateEdge(std::vector<float>& acc, int w, int h, Vec p0, Vec p1, float sign) {
  // A horizontal edge spans no height and so adds nothing; returning here also avoids dividing by
  // zero in the slope.
  if (p0.y == p1.y) return;
  float dir = sign;
  // Edges are walked downwards, and a swap flips the sign. The left and right sides of a shape
  // thus add opposite amounts, and the running sum returns to zero past the right side.
  if (p0.y > p1.y) {
    std::swap(p0, p1);
    dir = -dir;
  }
  const int stride = w + 2;
  double dxdy = (p1.x - p0.x) / (p1.y - p0.y);
  double x = p0.x;
  double ystart = p0.y;
  // Cuts off the part above the buffer and slides x along the slope to where the edge enters row
  // 0.
  if (ystart < 0) {
    x -= ystart * dxdy;
    ystart = 0;
  }
  double yend = std::min<double>(p1.y, h);
  if (ystart >= yend) return;
  // Clamps x instead of dropping the edge. An edge left of the buffer must still count for the
  // pixels to its right, so it lands in column 0; one at the right border writes to columns w and
  // w + 1, which is why the two guard columns exist.
  auto cx = [&](double v) { return std::clamp(v, 0.0, double(w)); };
  for (int y = int(ystart); y < int(std::ceil(yend)); ++y) {
    double ya = std::max<double>(y, ystart), yb = std::min<double>(y + 1, yend);
    double dy = yb - ya;
    if (dy <= 0) continue;
    double xnext = x + dxdy * dy;
    double d = dy * dir;
    double xa = cx(std::min(x, xnext)), xb = cx(std::max(x, xnext));
    float* row = acc.data() + size_t(y) * stride;
    double xaf = std::floor(xa);
    int xai = int(xaf);
    int xbi = int(std::ceil(xb));
    // The edge stays within one pixel column in this row. From x = 2.25 to 2.75 over a full row,
    // xmf is 0.5, so columns 2 and 3 each get 0.5: pixel 2 is half covered and those after it
    // fully.
    if (xbi <= xai + 1) {
      double xmf = 0.5 * (xa + xb) - xaf;
      row[xai] += float(d - d * xmf);
      row[xai + 1] += float(d * xmf);
    } else {
      // The edge crosses several columns, and s is the share of its height spent in each. From x =
      // 0.5 to 2.5 over a full row, the columns get 0.0625, 0.4375, 0.4375 and 0.0625, so the
      // running sum reads 0.0625, 0.5, 0.9375, 1. The parts must sum to d, or the error would
      // streak along the rest of the row.
      double s = 1.0 / (xb - xa);
      double x0f = xa - xaf;
      double a0 = 0.5 * s * (1 - x0f) * (1 - x0f);
      double x1f = xb - xbi + 1;
      double am = 0.5 * s * x1f * x1f;
      row[xai] += float(d * a0);
      if (xbi == xai + 2) {
        row[xai + 1] += float(d * (1 - a0 - am));
      } else {
        double a1 = s * (1.5 - x0f);
        row[xai + 1] += float(d * (a1 - a0));
        for (int xi = xai + 2; xi < xbi - 1; ++xi) row[xi] += float(d * s);
        double a2 = a1 + (xbi - xai - 3) * s;
        row[xbi - 1] += float(d * (1 - a2 - am));
      }
      row[xbi] += float(d * am);
    }
    // Carries on from the unclamped x, so clamping one row does not bend the edge in the next.
    x = xnext;
  }
}
}  // namespace

namespace {
// Coverage of polygons accumulated together (non-zero-like winding, clamped).
Mask rasteriseTogether(const std::vector<const Polyline*>& polys, int width, int height, bool positive) {
  Mask m;
  double minx = 1e18, miny = 1e18, maxx = -1e18, maxy = -1e18;
  for (const Polyline* p : polys)
    for (const Vec& v : *p) {
      minx = std::min(minx, v.x), miny = std::min(miny, v.y);
      maxx = std::max(maxx, v.x), maxy = std::max(maxy, v.y);
    }
  // Without a single point the bounds never move from their start values, and the mask stays
  // empty.
  if (minx > maxx) return m;
  int x0 = std::max(0, int(std::floor(minx))), y0 = std::max(0, int(std::floor(miny)));
  int x1 = std::min(width, int(std::ceil(maxx)) + 1), y1 = std::min(height, int(std::ceil(maxy)) + 1);
  if (x1 <= x0 || y1 <= y0) return m;
  // The mask covers only the shape's box within the canvas, which keeps memory and work small for
  // little shapes. Edges are shifted by x0 and y0 below to match.
  m.x0 = x0, m.y0 = y0, m.w = x1 - x0, m.h = y1 - y0;
  std::vector<float> acc(size_t(m.w + 2) * m.h, 0.f);
  for (const Polyline* pp : polys) {
    const Polyline& p = *pp;
    if (p.size() < 3) continue;
    // With `positive`, polygons of negative area are flipped so that all wind the same way.
    // Without it directions are kept, so opposite contours can cancel into holes.
    float sign = positive && signedArea(p) < 0 ? -1.f : 1.f;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
      Vec a{p[i].x - x0, p[i].y - y0}, b{p[(i + 1) % n].x - x0, p[(i + 1) % n].y - y0};
      accumulateEdge(acc, m.w, m.h, a, b, sign);
    }
  }
  m.cov.resize(size_t(m.w) * m.h);
  for (int y = 0; y < m.h; ++y) {
    float s = 0;
    const float* row = acc.data() + size_t(y) * (m.w + 2);
    float* out = m.cov.data() + size_t(y) * m.w;
    for (int x = 0; x < m.w; ++x) {
      s += row[x];
      // The sum is a winding number weighted by coverage. Taking its size makes the overall
      // direction irrelevant, and the cap turns a doubly covered pixel (2) into plain full
      // coverage (1).
      out[x] = std::min(1.f, std::abs(s));
    }
  }
  return m;
}
}  // namespace

Mask rasterise(const std::vector<Polyline>& polys, int width, int height, bool unionAll) {
  std::vector<const Polyline*> all;
  for (const Polyline& p : polys) all.push_back(&p);
  if (!unionAll) return rasteriseTogether(all, width, height, false);
  // Each piece on its own, so overlapping pieces add up (clamped) instead of cancelling.
  Mask total;
  std::vector<Mask> pieces;
  int minx = width, miny = height, maxx = 0, maxy = 0;
  for (const Polyline* p : all) {
    Mask m = rasteriseTogether({p}, width, height, true);
    if (m.w == 0) continue;
    minx = std::min(minx, m.x0), miny = std::min(miny, m.y0);
    maxx = std::max(maxx, m.x0 + m.w), maxy = std::max(maxy, m.y0 + m.h);
    pieces.push_back(std::move(m));
  }
  if (pieces.empty()) return total;
  // The total spans the union of the pieces' boxes, so each offset computed below falls inside it.
  total.x0 = minx, total.y0 = miny, total.w = maxx - minx, total.h = maxy - miny;
  total.cov.assign(size_t(total.w) * total.h, 0.f);
  for (const Mask& m : pieces)
    for (int y = 0; y < m.h; ++y) {
      float* out = total.cov.data() + size_t(y + m.y0 - total.y0) * total.w + (m.x0 - total.x0);
      const float* in = m.cov.data() + size_t(y) * m.w;
      // Adding suits pieces that share an edge: two halves of a pixel give 0.5 + 0.5 = 1, with no
      // seam between them.
      for (int x = 0; x < m.w; ++x) out[x] = std::min(1.f, out[x] + in[x]);
    }
  return total;
}

void blurMask(Mask& m, double radius) {
  // A radius of 8.5 gives r = 5. Each pass spreads coverage by r, so three passes need 3 * r = 15
  // extra pixels on each side. The grown mask may start at negative coordinates, which composite
  // skips.
  int r = std::max(1, int(std::lround(radius / 1.7)));  // three box passes approximate a gaussian of ~radius
  int grow = r * 3;
  Mask g;
  g.x0 = m.x0 - grow, g.y0 = m.y0 - grow, g.w = m.w + 2 * grow, g.h = m.h + 2 * grow;
  g.cov.assign(size_t(g.w) * g.h, 0.f);
  for (int y = 0; y < m.h; ++y)
    std::copy_n(m.cov.begin() + size_t(y) * m.w, m.w, g.cov.begin() + size_t(y + grow) * g.w + grow);
  // The pass writes its result in place, so it reads from this copy; sized for the longer side, it
  // serves rows and columns alike.
  std::vector<float> tmp(std::max(g.w, g.h));
  auto pass = [&](float* data, int n, int step) {
    float win = 0, inv = 1.f / float(2 * r + 1);
    for (int i = 0; i < n; ++i) tmp[i] = data[size_t(i) * step];
    for (int i = -r; i <= r; ++i) win += (i >= 0 && i < n) ? tmp[i] : 0.f;
    for (int i = 0; i < n; ++i) {
      // Slides the window by one sample, adding the entering value and subtracting the leaving
      // one, so the cost per pixel does not grow with r. Samples outside the line count as zero,
      // which makes the edges fade out.
      data[size_t(i) * step] = win * inv;
      int add = i + r + 1, sub = i - r;
      win += (add < n ? tmp[add] : 0.f) - (sub >= 0 ? tmp[sub] : 0.f);
    }
  };
  // Rows use step 1 and columns use the row width as step; blurring the two directions one after
  // the other gives the two-dimensional blur.
  for (int k = 0; k < 3; ++k) {
    for (int y = 0; y < g.h; ++y) pass(g.cov.data() + size_t(y) * g.w, g.w, 1);
    for (int x = 0; x < g.w; ++x) pass(g.cov.data() + x, g.h, g.w);
  }
  m = std::move(g);
}

// ---- Canvas ----
Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * h * 4, 0.f) {}

void Canvas::clear(Color c) {
  // Overwrites the pixels instead of blending, storing the colour premultiplied.
  for (size_t i = 0; i < px_.size(); i += 4) {
    px_[i] = c.r * c.a, px_[i + 1] = c.g * c.a, px_[i + 2] = c.b * c.a, px_[i + 3] = c.a;
  }
}

void Canvas::composite(const Mask& m, const Paint& paint) {
  if (m.w == 0) return;
  // Paint geometry is given in user space.
  Vec p0 = transform.apply(paint.p0), p1 = transform.apply(paint.p1);
  double r = paint.r * transform.scale();
  double lx = p1.x - p0.x, ly = p1.y - p0.y, ll = lx * lx + ly * ly;
  for (int y = 0; y < m.h; ++y) {
    int py = y + m.y0;
    if (py < 0 || py >= h_) continue;
    for (int x = 0; x < m.w; ++x) {
      float cov = m.cov[size_t(y) * m.w + x];
      if (cov <= 0.f) continue;
      int pxx = x + m.x0;
      if (pxx < 0 || pxx >= w_) continue;
      Color c = paint.c0;
      // A gradient whose ends coincide has no direction, so it is painted in plain c0 and the
      // division by ll is avoided.
      if (paint.kind == Paint::Kind::Linear && ll > 0) {
        // Projects the pixel's centre onto the line from p0 to p1: from (0, 0) to (10, 0), pixel 4
        // gives t = 0.45.
        double t = ((pxx + 0.5 - p0.x) * lx + (py + 0.5 - p0.y) * ly) / ll;
        c = paint.c0.mix(paint.c1, clamp01(float(t)));
      } else if (paint.kind == Paint::Kind::Radial && r > 0) {
        double t = std::hypot(pxx + 0.5 - p0.x, py + 0.5 - p0.y) / r;
        c = paint.c0.mix(paint.c1, clamp01(float(t)));
      }
      // Source-over blending, with coverage acting as extra transparency. Opaque red at coverage
      // 0.5 over opaque white gives (1, 0.5, 0.5) and alpha 1.
      float a = c.a * std::min(cov, 1.f);
      float* d = &px_[(size_t(py) * w_ + pxx) * 4];
      float k = 1 - a;
      d[0] = c.r * a + d[0] * k;
      d[1] = c.g * a + d[1] * k;
      d[2] = c.b * a + d[2] * k;
      d[3] = a + d[3] * k;
    }
  }
}

// Trims what is already on the canvas; drawing done afterwards is not limited. The loop visits the
// whole canvas, since pixels outside the path must be scaled too, and all four channels are
// multiplied to keep them premultiplied.
void Canvas::clipTo(const Path& p) {
  Mask m = rasterise(p.flatten(transform), w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      float k = m.at(x, y);
      float* d = &px_[(size_t(y) * w_ + x) * 4];
      for (int i = 0; i < 4; ++i) d[i] *= k;
    }
}

void Canvas::fill(const Path& p, const Paint& paint) { composite(rasterise(p.flatten(transform), w_, h_), paint); }

// Builds the line from one rectangle per segment plus discs at ends and bends, all in pixels, and
// paints their union. The width is in user space and follows the transform's average scale.
void Canvas::stroke(const Path& p, double width, Color c) {
  double hw = width * transform.scale() / 2;
  if (hw <= 0) return;
  std::vector<Polyline> pieces;
  auto disc = [&](Vec v) {
    Polyline d;
    int n = std::clamp(int(hw * 2.5), 10, 48);
    for (int i = 0; i < n; ++i) d.push_back({v.x + hw * std::cos(2 * kPi * i / n), v.y + hw * std::sin(2 * kPi * i / n)});
    pieces.push_back(d);
  };
  for (const Polyline& line : p.flatten(transform, true)) {
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      Vec a = line[i], b = line[i + 1];
      double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
      // A segment without length has no normal to compute. The end discs are still added, so a
      // line of coinciding points shows as a dot.
      if (len < 1e-9) continue;
      double nx = -dy / len * hw, ny = dx / len * hw;
      pieces.push_back({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
    }
    // Joins only where the direction turns noticeably; caps at both ends.
    for (size_t i = 0; i < line.size(); ++i) {
      bool end = i == 0 || i + 1 == line.size();
      bool turns = false;
      if (!end) {
        Vec a = line[i - 1], b = line[i], d = line[i + 1];
        double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - b.x, vy = d.y - b.y;
        double cross = ux * vy - uy * vx, dot = ux * vx + uy * vy;
        // Angle times half width is roughly the gap on the outer side of the bend. At hw = 4 a
        // turn of 0.05 gives 0.2 and needs no disc, while 0.1 gives 0.4 and gets one. This spares
        // finely split curves a disc at each chord.
        turns = std::abs(std::atan2(cross, dot)) * hw > 0.25;  // the wedge gap would show
      }
      if (end || turns) disc(line[i]);
    }
  }
  // The pieces overlap and wind in different directions, so they need unionAll. Compositing the
  // union once also keeps a translucent stroke from darkening where pieces meet.
  composite(rasterise(pieces, w_, h_, true), Paint::solid(c));
}

void Canvas::shadow(const Path& p, Color c, double blur, Vec offset) {
  Affine keep = transform;
  // The offset is multiplied in from the left, so it acts in canvas directions: a rotated shape
  // still drops its shadow the same way. At scale 2, an offset of (0, 3) moves it 6 pixels down.
  transform = Affine::translation(offset.x * keep.scale(), offset.y * keep.scale()) * keep;
  Mask m = rasterise(p.flatten(transform), w_, h_);
  transform = keep;
  if (m.w == 0) return;
  blurMask(m, blur * keep.scale());
  composite(m, Paint::solid(c));
}

void Canvas::draw(const Canvas& src, double x, double y, double s, float opacity) {
  if (src.w_ == 0 || s <= 0) return;
  // x, y and s are in canvas pixels, and the target area is cut to the canvas here, so the loops
  // need no bounds checks.
  int dx0 = std::max(0, int(std::floor(x))), dy0 = std::max(0, int(std::floor(y)));
  int dx1 = std::min(w_, int(std::ceil(x + src.w_ * s))), dy1 = std::min(h_, int(std::ceil(y + src.h_ * s)));
  double inv = 1.0 / s;
  for (int py = dy0; py < dy1; ++py) {
    for (int pxx = dx0; pxx < dx1; ++pxx) {
      // Average the source texels under this pixel (box filter); bilinear when enlarging.
      double sx0 = (pxx - x) * inv, sy0 = (py - y) * inv, sx1 = sx0 + inv, sy1 = sy0 + inv;
      float acc[4] = {0, 0, 0, 0};
      // When shrinking, each touched texel counts equally: at s = 0.5 and whole positions, a pixel
      // averages 2 x 2 texels. Averaging premultiplied values keeps transparent texels from
      // tinting the edges.
      if (inv > 1.0) {
        int ix0 = std::max(0, int(sx0)), iy0 = std::max(0, int(sy0));
        int ix1 = std::min(src.w_, int(std::ceil(sx1))), iy1 = std::min(src.h_, int(std::ceil(sy1)));
        int n = 0;
        for (int iy = iy0; iy < iy1; ++iy)
          for (int ix = ix0; ix < ix1; ++ix, ++n)
            for (int k = 0; k < 4; ++k) acc[k] += src.px_[(size_t(iy) * src.w_ + ix) * 4 + k];
        if (n == 0) continue;
        for (float& v : acc) v /= float(n);
      } else {
        // The 0.5 moves from pixel edges to texel centres. At s = 1 and a whole x and y the
        // fractions are 0, so the source is copied without softening.
        double fx = (sx0 + sx1) / 2 - 0.5, fy = (sy0 + sy1) / 2 - 0.5;
        int ix = int(std::floor(fx)), iy = int(std::floor(fy));
        float tx = float(fx - ix), ty = float(fy - iy);
        auto texel = [&](int X, int Y, int k) {
          X = std::clamp(X, 0, src.w_ - 1), Y = std::clamp(Y, 0, src.h_ - 1);
          return src.px_[(size_t(Y) * src.w_ + X) * 4 + k];
        };
        for (int k = 0; k < 4; ++k)
          acc[k] = (texel(ix, iy, k) * (1 - tx) + texel(ix + 1, iy, k) * tx) * (1 - ty) +
                   (texel(ix, iy + 1, k) * (1 - tx) + texel(ix + 1, iy + 1, k) * tx) * ty;
      }
      float* d = &px_[(size_t(py) * w_ + pxx) * 4];
      // The source is premultiplied, so opacity scales its four channels alike and the colour is
      // not multiplied by alpha again.
      float k = 1 - acc[3] * opacity;
      for (int i = 0; i < 4; ++i) d[i] = acc[i] * opacity + d[i] * k;
    }
  }
}

Canvas::Rect Canvas::opaqueBounds(float threshold) const {
  int minx = w_, miny = h_, maxx = -1, maxy = -1;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (px_[(size_t(y) * w_ + x) * 4 + 3] >= threshold) {
        minx = std::min(minx, x), maxx = std::max(maxx, x);
        miny = std::min(miny, y), maxy = std::max(maxy, y);
      }
  // With no pixel at or above the threshold, maxx is still -1 and an empty rectangle is returned.
  // Otherwise the maxima are inclusive, hence the + 1: columns 10 to 19 give width 10.
  if (maxx < 0) return {};
  return {minx, miny, maxx - minx + 1, maxy - miny + 1};
}

Canvas Canvas::crop(const Rect& r) const {
  Canvas out(r.w, r.h);
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      int sx = r.x + x, sy = r.y + y;
      // The rectangle may reach past the canvas; those pixels stay transparent and the result
      // keeps the requested size.
      if (sx < 0 || sy < 0 || sx >= w_ || sy >= h_) continue;
      std::copy_n(&px_[(size_t(sy) * w_ + sx) * 4], 4, &out.px_[(size_t(y) * r.w + x) * 4]);
    }
  return out;
}

Color Canvas::pixel(int x, int y) const {
  const float* p = &px_[(size_t(y) * w_ + x) * 4];
  // Undoing the premultiplication divides by alpha, so a fully transparent pixel returns zeros. x
  // and y must lie on the canvas, here and in setPixel.
  if (p[3] <= 0) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

void Canvas::setPixel(int x, int y, Color c) {
  float* p = &px_[(size_t(y) * w_ + x) * 4];
  p[0] = c.r * c.a, p[1] = c.g * c.a, p[2] = c.b * c.a, p[3] = c.a;
}

std::vector<uint8_t> Canvas::rgba8() const {
  std::vector<uint8_t> out(size_t(w_) * h_ * 4);
  for (size_t i = 0; i < size_t(w_) * h_; ++i) {
    const float* p = &px_[i * 4];
    float a = clamp01(p[3]);
    uint8_t* o = &out[i * 4];
    o[3] = uint8_t(a * 255.f + 0.5f);
    float inv = a > 0 ? 1.f / a : 0.f;
    // PNG files store plain colour, so alpha is divided out before rounding: a stored red of 0.25
    // at alpha 0.5 becomes 128 with alpha 128.
    for (int k = 0; k < 3; ++k) o[k] = uint8_t(clamp01(p[k] * inv) * 255.f + 0.5f);
  }
  return out;
}

void savePng(const Canvas& c, const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::vector<uint8_t> bytes = c.rgba8();
  // The surface borrows the memory of `bytes` without copying it, so the vector must outlive the
  // surface.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), c.width(), c.height(), 32, c.width() * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
  int rc = IMG_SavePNG(s, path.c_str());
  // Freed before the result is checked, so the throw below does not leak the surface.
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

}  // namespace artgen

namespace artgen {
Canvas loadPng(const std::string& path) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
  // Brings each input format to four bytes in the order red, green, blue, alpha, which the
  // indexing below depends on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) throw std::runtime_error("cannot convert " + path);
  Canvas c(s->w, s->h);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // Rows are found through pitch, as a surface may pad them beyond w * 4 bytes. setPixel then
    // premultiplies the plain colours, the counterpart of what rgba8 does on saving.
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch;
    for (int x = 0; x < s->w; ++x)
      c.setPixel(x, y, {row[x * 4] / 255.f, row[x * 4 + 1] / 255.f, row[x * 4 + 2] / 255.f, row[x * 4 + 3] / 255.f});
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return c;
}
}  // namespace artgen
