/*
 * Paints the small pictures of the game's interface as vector shapes on a Canvas, with colours
 * from the palette in ArtSources, from the caller, or fixed in place. The helpers in the unnamed
 * namespace build paths or paint small motifs; drawGlyph paints one named symbol in a square, and
 * the resource, reward, shop and interface functions reuse both. loadUiPictures turns JSON entries
 * into UiPicture records, and drawUiPicture paints one such record according to its kind. Later
 * calls paint over earlier ones, so the order of fills and strokes decides what stays visible.
 * Code that changes c.transform puts the old value back before it goes on.
 */
#include "icons.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace artgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Walks the outline in half-steps, with even vertices at r and odd ones at r * inner, starting
// straight up at -90 degrees. Five points give ten vertices 36 degrees apart. An inner value near
// 1 makes shallow teeth, which is how the settings gear is made.
Path star(double cx, double cy, double r, double inner = 0.45, int points = 5) {
  std::vector<Vec> pts;
  for (int i = 0; i < points * 2; ++i) {
    double a = -kPi / 2 + i * kPi / points, rr = i % 2 ? r * inner : r;
    pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  return Path::polygon(pts);
}
// Starts at the bottom tip, climbs the left side to the notch at cy - 0.55r, and comes back down
// the mirrored right side. The shape is not centred on cy: the tip lies 0.9r below it, the notch
// only 0.55r above.
Path heartPath(double cx, double cy, double r) {
  Path h;
  h.moveTo(cx, cy + r * 0.9).cubicTo(cx - r * 1.5, cy - r * 0.1, cx - r * 0.9, cy - r * 1.3, cx, cy - r * 0.55)
      .cubicTo(cx + r * 0.9, cy - r * 1.3, cx + r * 1.5, cy - r * 0.1, cx, cy + r * 0.9).close();
  return h;
}
// All four curves use the centre as their control point, which pulls the sides inwards and leaves
// four thin spikes.
Path sparklePath(double x, double y, double r) {
  Path p;
  p.moveTo(x, y - r).quadTo(x, y, x + r, y).quadTo(x, y, x, y + r).quadTo(x, y, x - r, y).quadTo(x, y, x, y - r).close();
  return p;
}
// A raised, rounded body with a lighter top and a deeper rim: the shared look of buttons and tokens.
void raised(Canvas& c, const ArtSources& art, const Path& shape, Color col, double depth) {
  c.shadow(shape, art.palette.get("shadow"), depth * 1.5, {0, depth});
  c.fill(shape, Paint::linear({0, 0}, col.lighter(0.18f), {0, 0}, col));
}
// The face has radius 0.92r and sits 0.06r higher than the rim, so 0.14r of the dark rim shows at
// the bottom but only 0.02r at the top. That uneven edge gives the coin its thickness. The ring
// and star share the raised centre, and the white glint goes on last.
void coin(Canvas& c, const ArtSources& art, double x, double y, double r) {
  Color gold = art.palette.get("gold"), deep = art.palette.get("goldDeep");
  Path rim = Path::circle(x, y, r);
  c.shadow(rim, art.palette.get("shadow"), r * 0.12, {0, r * 0.08});
  c.fill(rim, deep);
  c.fill(Path::circle(x, y - r * 0.06, r * 0.92), Paint::linear({0, y - r}, gold.lighter(0.25f), {0, y + r}, gold));
  c.stroke(Path::circle(x, y - r * 0.06, r * 0.68), r * 0.08, deep.withAlpha(0.7f));
  c.fill(star(x, y - r * 0.06, r * 0.42), deep.withAlpha(0.85f));
  c.fill(Path::ellipse(x - r * 0.35, y - r * 0.45, r * 0.22, r * 0.12), Color{1, 1, 1, 0.6f});
}
void ticket(Canvas& c, const ArtSources& art, double x, double y, double w, double h, double angle) {
  // From here on, coordinates are relative to the ticket's centre, so the angle turns it around
  // its own middle. The old transform has to come back at the end, or whatever the caller draws
  // next would be moved and turned too.
  Affine keep = c.transform;
  c.transform = keep * Affine::translation(x, y) * Affine::rotation(angle);
  Path t = Path::roundRect(-w / 2, -h / 2, w, h, h * 0.18);
  Color pink = art.palette.uiColor("primary");
  c.shadow(t, art.palette.get("shadow"), h * 0.1, {0, h * 0.06});
  c.fill(t, Paint::linear({-w / 2, 0}, pink.lighter(0.15f), {w / 2, 0}, art.palette.get("lilac")));
  // The side notches are discs painted in the paper colour, not holes cut in the ticket, so they
  // keep that colour over any background.
  for (double side : {-1.0, 1.0}) c.fill(Path::circle(side * w / 2, 0, h * 0.16), art.palette.get("paper"));
  Path perf;
  perf.moveTo(w * 0.22, -h * 0.38).lineTo(w * 0.22, h * 0.38);
  c.stroke(perf, h * 0.05, Color{1, 1, 1, 0.9f});
  c.fill(heartPath(-w * 0.1, 0, h * 0.24), Color{1, 1, 1, 0.95f});
  c.transform = keep;
}
// y is the height of the bottom bar; the rest rises above it, with the hook reaching y - 0.48s.
// Hook and triangle are two subpaths of one path, so a single stroke draws both at the same width.
void hanger(Canvas& c, double x, double y, double s, Color col) {
  Path h;
  h.moveTo(x, y - s * 0.32).quadTo(x + s * 0.12, y - s * 0.42, x, y - s * 0.48).quadTo(x - s * 0.1, y - s * 0.46, x - s * 0.08, y - s * 0.38);
  h.moveTo(x, y - s * 0.32).lineTo(x + s * 0.44, y).lineTo(x - s * 0.44, y).close();
  c.stroke(h, s * 0.06, col);
}
// The outline runs from the neckline at y - 0.4s to the curved hem, whose lowest point is about y
// + 0.46s. The belt is filled after the outline is stroked and is slightly wider than the waist,
// so it covers the side lines there.
void dressShape(Canvas& c, double x, double y, double s, Color col) {
  Path d;
  d.moveTo(x - s * 0.14, y - s * 0.4).lineTo(x + s * 0.14, y - s * 0.4).lineTo(x + s * 0.18, y - s * 0.1).lineTo(x + s * 0.4, y + s * 0.42)
      .quadTo(x, y + s * 0.5, x - s * 0.4, y + s * 0.42).lineTo(x - s * 0.18, y - s * 0.1).close();
  c.fill(d, Paint::linear({0, y - s * 0.4}, col.lighter(0.2f), {0, y + s * 0.5}, col));
  c.stroke(d, s * 0.03, col.darker(0.3f));
  c.fill(Path::roundRect(x - s * 0.2, y - s * 0.12, s * 0.4, s * 0.07, s * 0.03), col.darker(0.2f));
}
void puzzle(Canvas& c, double x, double y, double s, Color col) {
  Path p = Path::roundRect(x - s * 0.32, y - s * 0.3, s * 0.64, s * 0.64, s * 0.08);
  // The knobs, one on top and one on the right, join the body's path before the fill, so one
  // gradient runs through the whole piece without a seam.
  p.add(Path::circle(x, y - s * 0.32, s * 0.13)).add(Path::circle(x + s * 0.33, y + s * 0.02, s * 0.13));
  c.fill(p, Paint::linear({0, y - s * 0.45}, col.lighter(0.2f), {0, y + s * 0.35}, col));
}
}  // namespace

// x and y are the top left corner of a square with side s, and all measures are fractions of s, so
// a glyph scales freely. The main colour is col; small details are fixed white or shades of col. A
// name that matches no branch gives a sparkle instead of an error, so a mistyped name shows up
// only in the picture.
void drawGlyph(Canvas& c, const ArtSources& art, const std::string& g, double x, double y, double s, Color col) {
  double cx = x + s / 2, cy = y + s / 2;
  (void)art;  // glyphs take their colour from the caller
  double lw = s * 0.09;
  if (g == "story") {
    Path book = Path::roundRect(cx - s * 0.36, cy - s * 0.3, s * 0.72, s * 0.6, s * 0.06);
    c.fill(book, col);
    Path spine;
    spine.moveTo(cx, cy - s * 0.28).lineTo(cx, cy + s * 0.28);
    c.stroke(spine, lw * 0.7, Color{1, 1, 1, 0.9f});
    // Two text lines on each page: side mirrors them around the spine, and k moves the second one
    // down by 0.14s.
    for (double side : {-1.0, 1.0})
      for (int k = 0; k < 2; ++k) {
        Path line;
        line.moveTo(cx + side * s * 0.08, cy - s * 0.12 + k * s * 0.14).lineTo(cx + side * s * 0.28, cy - s * 0.12 + k * s * 0.14);
        c.stroke(line, lw * 0.5, Color{1, 1, 1, 0.9f});
      }
  } else if (g == "heart") c.fill(heartPath(cx, cy, s * 0.32), col);
  else if (g == "star") c.fill(star(cx, cy, s * 0.4), col);
  else if (g == "hanger") hanger(c, cx, cy + s * 0.15, s, col);
  else if (g == "capsule") {
    // The capsule is two half shells that meet at cy, the lower one much lighter. The outline
    // circle is stroked last.
    Path top;
    top.moveTo(cx - s * 0.3, cy).quadTo(cx - s * 0.3, cy - s * 0.36, cx, cy - s * 0.36).quadTo(cx + s * 0.3, cy - s * 0.36, cx + s * 0.3, cy).close();
    c.fill(top, col);
    Path bottom;
    bottom.moveTo(cx - s * 0.3, cy).quadTo(cx - s * 0.3, cy + s * 0.36, cx, cy + s * 0.36).quadTo(cx + s * 0.3, cy + s * 0.36, cx + s * 0.3, cy).close();
    c.fill(bottom, col.lighter(0.45f));
    c.stroke(Path::circle(cx, cy, s * 0.3), lw * 0.6, col.darker(0.2f));
  } else if (g == "camera") {
    c.fill(Path::roundRect(cx - s * 0.38, cy - s * 0.22, s * 0.76, s * 0.52, s * 0.1), col);
    c.fill(Path::roundRect(cx - s * 0.14, cy - s * 0.32, s * 0.28, s * 0.14, s * 0.04), col);
    c.fill(Path::circle(cx, cy + s * 0.04, s * 0.17), Color{1, 1, 1, 0.95f});
    c.fill(Path::circle(cx, cy + s * 0.04, s * 0.1), col.darker(0.2f));
  } else if (g == "phone" || g == "phone_down") {
    Path handset;
    handset.moveTo(cx - s * 0.3, cy - s * 0.2).quadTo(cx, cy - s * 0.34, cx + s * 0.3, cy - s * 0.2).lineTo(cx + s * 0.3, cy - s * 0.04)
        .lineTo(cx + s * 0.14, cy - s * 0.02).lineTo(cx + s * 0.1, cy - s * 0.14).quadTo(cx, cy - s * 0.18, cx - s * 0.1, cy - s * 0.14)
        .lineTo(cx - s * 0.14, cy - s * 0.02).lineTo(cx - s * 0.3, cy - s * 0.04).close();
    double a = g == "phone" ? -0.75 : 0.0;
    Affine keep = c.transform;
    // Read from right to left: the handset is moved to the origin and lowered a little, then
    // rotated, then put back at the glyph's centre. It needs lowering because its path lies wholly
    // above cy. "phone" is tilted by -0.75 radians, while "phone_down" stays level.
    c.transform = keep * Affine::translation(cx, cy) * Affine::rotation(a) * Affine::translation(-cx, -cy + (g == "phone" ? s * 0.12 : s * 0.1));
    c.fill(handset, col);
    c.transform = keep;
  } else if (g == "video") {
    c.fill(Path::roundRect(cx - s * 0.38, cy - s * 0.2, s * 0.5, s * 0.4, s * 0.08), col);
    c.fill(Path::polygon({{cx + s * 0.14, cy}, {cx + s * 0.38, cy - s * 0.18}, {cx + s * 0.38, cy + s * 0.18}}), col);
  } else if (g == "box") {
    Path box = Path::roundRect(cx - s * 0.34, cy - s * 0.22, s * 0.68, s * 0.52, s * 0.06);
    c.fill(box, col);
    // The white tape goes on before the lid, so the lid covers its upper end.
    c.fill(Path::rect(cx - s * 0.06, cy - s * 0.22, s * 0.12, s * 0.52), Color{1, 1, 1, 0.85f});
    c.fill(Path::roundRect(cx - s * 0.38, cy - s * 0.32, s * 0.76, s * 0.14, s * 0.04), col.darker(0.12f));
  } else if (g == "bag") {
    Path handle;
    handle.moveTo(cx - s * 0.14, cy - s * 0.12).quadTo(cx - s * 0.14, cy - s * 0.4, cx, cy - s * 0.4).quadTo(cx + s * 0.14, cy - s * 0.4, cx + s * 0.14, cy - s * 0.12);
    c.stroke(handle, lw * 0.8, col.darker(0.15f));
    c.fill(Path::roundRect(cx - s * 0.32, cy - s * 0.16, s * 0.64, s * 0.52, s * 0.1), col);
    c.fill(heartPath(cx, cy + s * 0.1, s * 0.12), Color{1, 1, 1, 0.9f});
  } else if (g == "mail") {
    c.fill(Path::roundRect(cx - s * 0.38, cy - s * 0.26, s * 0.76, s * 0.52, s * 0.08), col);
    Path flap;
    flap.moveTo(cx - s * 0.34, cy - s * 0.2).lineTo(cx, cy + s * 0.06).lineTo(cx + s * 0.34, cy - s * 0.2);
    c.stroke(flap, lw * 0.6, Color{1, 1, 1, 0.9f});
  } else if (g == "settings") {
    // A star with eight points and an inner ratio of 0.78 has teeth shallow enough to read as a
    // gear; the white disc makes the hub.
    Path gear = star(cx, cy, s * 0.4, 0.78, 8);
    c.fill(gear, col);
    c.fill(Path::circle(cx, cy, s * 0.14), Color{1, 1, 1, 0.95f});
  } else if (g == "gift") {
    c.fill(Path::roundRect(cx - s * 0.32, cy - s * 0.08, s * 0.64, s * 0.42, s * 0.06), col);
    c.fill(Path::roundRect(cx - s * 0.36, cy - s * 0.22, s * 0.72, s * 0.16, s * 0.04), col.darker(0.1f));
    c.fill(Path::rect(cx - s * 0.05, cy - s * 0.22, s * 0.1, s * 0.56), Color{1, 1, 1, 0.9f});
    c.fill(Path::ellipse(cx - s * 0.12, cy - s * 0.3, s * 0.12, s * 0.08), col.darker(0.1f));
    c.fill(Path::ellipse(cx + s * 0.12, cy - s * 0.3, s * 0.12, s * 0.08), col.darker(0.1f));
  } else if (g == "play") c.fill(Path::polygon({{cx - s * 0.18, cy - s * 0.26}, {cx + s * 0.26, cy}, {cx - s * 0.18, cy + s * 0.26}}), col);
  else if (g == "skip" || g == "fast") {
    for (int k = 0; k < 2; ++k) {
      // Gives offsets of -0.13s and +0.13s, so the two triangles overlap slightly. The second
      // one's tip ends at cx + 0.25s, and the bar of "skip" starts just beyond it at cx + 0.26s.
      double ox = (k - 0.5) * s * 0.26;
      c.fill(Path::polygon({{cx + ox - s * 0.16, cy - s * 0.22}, {cx + ox + s * 0.12, cy}, {cx + ox - s * 0.16, cy + s * 0.22}}), col);
    }
    if (g == "skip") c.fill(Path::rect(cx + s * 0.26, cy - s * 0.22, s * 0.07, s * 0.44), col);
  } else if (g == "log") {
    for (int k = 0; k < 3; ++k) c.fill(Path::roundRect(cx - s * 0.3, cy - s * 0.24 + k * s * 0.2, s * 0.6, s * 0.09, s * 0.04), col);
  } else if (g == "lock") {
    Path shackle;
    shackle.moveTo(cx - s * 0.16, cy - s * 0.04).lineTo(cx - s * 0.16, cy - s * 0.16).quadTo(cx - s * 0.16, cy - s * 0.36, cx, cy - s * 0.36)
        .quadTo(cx + s * 0.16, cy - s * 0.36, cx + s * 0.16, cy - s * 0.16).lineTo(cx + s * 0.16, cy - s * 0.04);
    c.stroke(shackle, lw, col);
    // Painted after the shackle, so the body hides the lower ends of its legs.
    c.fill(Path::roundRect(cx - s * 0.28, cy - s * 0.06, s * 0.56, s * 0.42, s * 0.08), col);
    c.fill(Path::circle(cx, cy + s * 0.12, s * 0.06), Color{1, 1, 1, 0.9f});
  } else if (g == "voice") {
    c.fill(Path::roundRect(cx - s * 0.12, cy - s * 0.36, s * 0.24, s * 0.44, s * 0.12), col);
    Path cup;
    cup.moveTo(cx - s * 0.24, cy - s * 0.04).quadTo(cx - s * 0.24, cy + s * 0.22, cx, cy + s * 0.22).quadTo(cx + s * 0.24, cy + s * 0.22, cx + s * 0.24, cy - s * 0.04);
    cup.moveTo(cx, cy + s * 0.22).lineTo(cx, cy + s * 0.36);
    c.stroke(cup, lw * 0.7, col);
  } else if (g == "check") {
    Path ck;
    ck.moveTo(cx - s * 0.26, cy).lineTo(cx - s * 0.06, cy + s * 0.2).lineTo(cx + s * 0.28, cy - s * 0.2);
    c.stroke(ck, lw * 1.3, col);
  } else if (g == "plus" || g == "close") {
    Path p;
    p.moveTo(cx - s * 0.24, cy).lineTo(cx + s * 0.24, cy).moveTo(cx, cy - s * 0.24).lineTo(cx, cy + s * 0.24);
    Affine keep = c.transform;
    // The cross is the plus sign turned by 45 degrees around the glyph's centre. For "plus" the
    // transform stays as it was, and restoring it below changes nothing.
    if (g == "close") c.transform = keep * Affine::translation(cx, cy) * Affine::rotation(kPi / 4) * Affine::translation(-cx, -cy);
    c.stroke(p, lw * 1.2, col);
    c.transform = keep;
  } else if (g == "back" || g == "arrow_left" || g == "arrow_right" || g == "next") {
    // dir mirrors the chevron: 1 points right, -1 left. "next" starts as the right chevron and is
    // then given a quarter turn around the centre.
    double dir = g == "arrow_right" || g == "next" ? 1 : -1;
    Path p;
    p.moveTo(cx - dir * s * 0.08, cy - s * 0.24).lineTo(cx + dir * s * 0.16, cy).lineTo(cx - dir * s * 0.08, cy + s * 0.24);
    if (g == "next") {
      Affine keep = c.transform;
      c.transform = keep * Affine::translation(cx, cy) * Affine::rotation(kPi / 2) * Affine::translation(-cx, -cy);
      c.stroke(p, lw * 1.2, col);
      c.transform = keep;
    } else {
      c.stroke(p, lw * 1.2, col);
    }
  } else {
    // Reached for all names not handled above.
    c.fill(sparklePath(cx, cy, s * 0.4), col);
  }
}

// Positions are absolute and laid out around (128, 128), so the caller has to supply a canvas or
// transform that fits them. An id without a case of its own gets the mint star token.
void drawResourceIcon(Canvas& c, const ArtSources& art, int id) {
  switch (id) {
    case 101: coin(c, art, 128, 132, 96); break;
    case 102: ticket(c, art, 128, 128, 210, 124, -0.2); break;
    case 103: {  // draw mileage: a capsule medal
      Path medal = Path::circle(128, 128, 94);
      raised(c, art, medal, art.palette.get("lilac"), 8);
      c.stroke(Path::circle(128, 128, 74), 8, Color{1, 1, 1, 0.8f});
      // The square starts at 68 and is 120 wide, so the glyph's centre falls on 68 + 60 = 128, the
      // middle of the medal. Keep the two in step when changing the size.
      drawGlyph(c, art, "capsule", 68, 68, 120, art.palette.uiColor("primary"));
      break;
    }
    case 104: {  // store points: a faceted heart gem
      Path gem = heartPath(128, 124, 84);
      c.shadow(gem, art.palette.get("shadow"), 12, {0, 8});
      c.fill(gem, Paint::linear({0, 40}, art.palette.get("rose").lighter(0.3f), {0, 210}, art.palette.uiColor("primaryDeep")));
      c.fill(Path::ellipse(98, 92, 22, 14), Color{1, 1, 1, 0.6f});
      break;
    }
    default: {
      Path token = Path::circle(128, 128, 94);
      raised(c, art, token, art.palette.get("mint"), 8);
      drawGlyph(c, art, "star", 64, 64, 128, Color{1, 1, 1, 0.95f});
    }
  }
}

// Uses the same layout around (128, 128) as drawResourceIcon. Types 30 and 50 share one picture,
// and a type without a case gets the gift glyph.
void drawRewardIcon(Canvas& c, const ArtSources& art, int type) {
  Color pink = art.palette.uiColor("primary");
  switch (type) {
    // The hanger goes first so that the dress covers its middle and seems to hang from it.
    case 10: hanger(c, 128, 96, 200, art.palette.get("ink")); dressShape(c, 128, 152, 190, pink); break;
    case 11: puzzle(c, 128, 136, 220, art.palette.get("sky").darker(0.1f)); break;
    case 12:
      dressShape(c, 96, 136, 170, art.palette.get("lilac"));
      dressShape(c, 160, 140, 170, pink);
      break;
    case 13:
      puzzle(c, 128, 136, 220, art.palette.get("lilac").darker(0.1f));
      c.fill(star(128, 140, 40), art.palette.get("gold"));
      break;
    case 20: coin(c, art, 100, 150, 70); coin(c, art, 160, 112, 70); break;
    case 30: case 50: {
      Path bubble = Path::roundRect(36, 44, 184, 140, 50);
      // The tail is added before the shadow, fill and stroke, so all three treat the bubble as one
      // shape.
      bubble.add(Path::polygon({{80, 170}, {70, 222}, {124, 176}}));
      c.shadow(bubble, art.palette.get("shadow"), 10, {0, 6});
      c.fill(bubble, art.palette.get("paper"));
      c.stroke(bubble, 8, pink);
      c.fill(heartPath(128, 112, 34), pink);
      break;
    }
    case 31: {
      Path card = Path::roundRect(36, 60, 184, 136, 20);
      raised(c, art, card, art.palette.get("sky"), 6);
      c.fill(Path::circle(88, 118, 30), art.palette.get("paper"));
      for (int k = 0; k < 2; ++k) c.fill(Path::roundRect(132, 100 + k * 30, 70, 12, 6), art.palette.get("paper"));
      break;
    }
    case 40: drawGlyph(c, art, "story", 28, 28, 200, art.palette.get("coral")); break;
    case 60: {
      Path tile = Path::roundRect(36, 36, 184, 184, 48);
      raised(c, art, tile, pink, 8);
      drawGlyph(c, art, "camera", 60, 56, 136, Color{1, 1, 1, 0.95f});
      break;
    }
    default: drawGlyph(c, art, "gift", 28, 28, 200, art.palette.get("mint").darker(0.1f));
  }
}

// A package has one fixed picture and ignores rewardType, refId and count. Otherwise coins (refId
// 101) and tickets (refId 102) of reward type 20 are piled up by count, other references of that
// type use their resource icon, and the remaining types use their reward icon.
void drawShopGood(Canvas& c, const ArtSources& art, int rewardType, int refId, int count, bool package) {
  if (package) {
    drawGlyph(c, art, "gift", 20, 24, 216, art.palette.uiColor("primary"));
    c.fill(sparklePath(206, 52, 22), art.palette.get("gold"));
    c.fill(sparklePath(46, 200, 14), art.palette.get("gold"));
    return;
  }
  // Turns the amount into a pile size: below 10 gives 1, from 10 to 299 gives 2, from 300 to 999
  // gives 3, and 1000 or more gives 4. Zero and negative amounts also give 1.
  int pile = count >= 1000 ? 4 : count >= 300 ? 3 : count >= 50 ? 2 : count >= 10 ? 2 : 1;
  if (rewardType == 20 && refId == 101) {
    // One position for each coin of the largest pile. A larger pile size above needs another entry
    // here, because the loop indexes by pile.
    static const double pos[][2] = {{128, 136}, {92, 160}, {166, 158}, {128, 100}};
    // Runs backwards so that the coin at index 0 is painted last and lies in front. A count of 500
    // gives a pile of 3, painted in the order 2, 1, 0. A lone coin is larger, 90 instead of 62.
    for (int i = pile - 1; i >= 0; --i) coin(c, art, pos[i][0], pos[i][1], pile > 1 ? 62 : 90);
  } else if (rewardType == 20 && refId == 102) {
    // Each further ticket moves 14 right and 22 up, turns by 0.12 radians and covers the one
    // before. With a pile of 3 the centres are (107, 150), (121, 128) and (135, 106).
    for (int i = 0; i < pile; ++i) ticket(c, art, 128 + (i - pile / 2.0) * 14, 150 - i * 22, 190, 110, -0.25 + i * 0.12);
  } else if (rewardType == 20) {
    drawResourceIcon(c, art, refId);
  } else {
    drawRewardIcon(c, art, rewardType);
  }
  // Applies to all reward types, so an amount of 300 or more gets a sparkle even when the icon
  // itself does not show a pile.
  if (pile >= 3) c.fill(sparklePath(210, 48, 20), art.palette.get("gold"));
}

void drawGradeBadge(Canvas& c, const ArtSources& art, int grade, bool set) {
  const auto& g = art.palette.grades;
  // A negative grade takes the first colour and a grade past the end takes the last. The palette
  // must hold at least one grade colour.
  Color col = g[std::min<size_t>(std::max(grade, 0), g.size() - 1)];
  Path ribbonL = Path::polygon({{40, 80}, {60, 80}, {52, 124}, {40, 112}, {28, 124}});
  c.fill(ribbonL, col.darker(0.15f));
  // Mirrors the left ribbon tail around x = 64, the centre of the disc: scaling flips x and the
  // shift adds 128, so 40 becomes 88 and 28 becomes 100. Both tails are painted before the disc,
  // which hides their upper parts.
  c.fill(ribbonL.transformed(Affine::translation(128, 0) * Affine::scaling(-1, 1)), col.darker(0.15f));
  Path disc = Path::circle(64, 56, 48);
  c.shadow(disc, art.palette.get("shadow"), 6, {0, 4});
  c.fill(disc, Paint::linear({0, 8}, col.lighter(0.25f), {0, 104}, col.darker(0.05f)));
  c.stroke(Path::circle(64, 56, 40), 4, Color{1, 1, 1, 0.85f});
  // A second, smaller ring tells a set's badge from that of a single item with the same grade.
  if (set) c.stroke(Path::circle(64, 56, 30), 3, Color{1, 1, 1, 0.85f});
  // The number of stars stays between 1 and 5 whatever the grade: grade 0 still shows one and
  // grade 9 shows five.
  int stars = std::clamp(grade, 1, 5);
  for (int i = 0; i < stars; ++i) {
    double a = -kPi / 2 + (i - (stars - 1) / 2.0) * 0.55;
    // One star sits large in the middle. Several stand 16 apart, centred on x = 64, with every
    // second one 6 lower: four stars land at x = 40, 56, 72, 88 and y = 56, 62, 56, 62.
    double x = stars == 1 ? 64 : 64 + 22 * std::cos(a) * 0 + (i - (stars - 1) / 2.0) * 16, y = stars == 1 ? 56 : 56 + (i % 2) * 6;
    c.fill(star(x, y, stars == 1 ? 22 : 11), i < 5 ? art.palette.get("gold").lighter(0.1f) : col);
    c.stroke(star(x, y, stars == 1 ? 22 : 11), 1.5, art.palette.get("goldDeep"));
  }
}

// ui.json holds the shared kit; each screen may add its own pictures in ui_<screen>.json.
std::vector<UiPicture> loadUiPictures(const std::string& artDir) {
  std::vector<std::string> files{artDir + "/ui.json"};
  std::vector<std::string> extra;
  for (const auto& entry : std::filesystem::directory_iterator(artDir)) {
    const std::string name = entry.path().filename().string();
    // Both rfind tests in this function check for a prefix. "ui.json" does not start with "ui_",
    // so the shared kit is not picked up a second time.
    if (name.rfind("ui_", 0) == 0 && entry.path().extension() == ".json") extra.push_back(entry.path().string());
  }
  // The directory iterator gives no fixed order. Sorting makes the list the same on each run, with
  // the shared kit first and the screens after it by path.
  std::sort(extra.begin(), extra.end());
  files.insert(files.end(), extra.begin(), extra.end());
  std::vector<UiPicture> out;
  for (const auto& file : files) {
    std::ifstream in(file);
    // A file that cannot be opened stops the whole load, and ui.json is required. Bad JSON or a
    // missing path, kind or size throws as well, so no partial list is returned.
    if (!in) throw std::runtime_error("cannot read " + file);
    nlohmann::json j = nlohmann::json::parse(in);
    for (const auto& e : j.at("pictures")) {
      UiPicture p;
      p.path = e.at("path");
      // Short paths land in the interface folder: "a.png" becomes "Images/UI/a.png", while a path
      // that already starts with "Images/" is kept.
      if (p.path.rfind("Images/", 0) != 0) p.path = "Images/UI/" + p.path;
      p.kind = e.at("kind");
      p.w = e.at("size").at(0);
      p.h = e.at("size").at(1);
      // The fields from here on are optional. An empty string means not set; drawUiPicture then
      // falls back to a default look for that kind.
      p.color = e.value("color", "");
      p.icon = e.value("icon", "");
      p.shape = e.value("shape", "");
      p.state = e.value("state", "");
      p.night = e.value("night", false);
      p.open = e.value("open", false);
      p.rare = e.value("rare", false);
      if (e.contains("slice")) p.slice = e.at("slice").get<std::vector<int>>();
      // Entries are kept in reading order with no check for duplicates, so two files naming the
      // same path yield two records.
      out.push_back(p);
    }
  }
  return out;
}

// Picks the drawing by p.kind and scales it to p.w by p.h. False means the kind is unknown and
// nothing was painted. True says less than it seems: an unknown icon name still becomes a sparkle,
// and an unknown particle shape a plain disc.
bool drawUiPicture(Canvas& c, const ArtSources& art, const UiPicture& p) {
  const double W = p.w, H = p.h;
  // Looks a colour up by name, first among the interface colours and then in the general palette,
  // so an interface colour wins when both have the name. An empty name takes the fallback.
  auto colour = [&](const std::string& name, const char* fallback) {
    std::string n = name.empty() ? fallback : name;
    if (art.palette.ui.count(n)) return art.palette.uiColor(n);
    return art.palette.get(n);
  };
  Color ink = art.palette.get("ink");
  const std::string& k = p.kind;
  // Margin that leaves room inside the picture for shadows and thick edges.
  double pad = 6;
  if (k == "button" || k == "button_pressed") {
    Color col = colour(p.color, "primary");
    bool pressed = k == "button_pressed";
    double r = std::min(W, H) / 2 - pad;
    Path base = Path::roundRect(pad, pad + 4, W - 2 * pad, H - 2 * pad - 4, r);
    c.shadow(base, art.palette.get("shadow"), 5, {0, 3});
    c.fill(base, col.darker(0.18f));
    double lift = pressed ? 4 : 0;
    // The face is 4 shorter than the darker base and starts 4 above it. At a height of 80 the base
    // spans 10 to 74 and the face 6 to 66, so 8 units of base show below. Pressed, the face moves
    // to 10 to 70 and only 4 remain, which makes the button look pushed in.
    Path face = Path::roundRect(pad, pad + lift, W - 2 * pad, H - 2 * pad - 8, r);
    c.fill(face, Paint::linear({0, pad}, col.lighter(0.2f), {0, H - pad}, col));
    Path gloss = Path::roundRect(pad + r * 0.6, pad + lift + 6, W - 2 * pad - r * 1.2, (H - 2 * pad) * 0.22, (H - 2 * pad) * 0.11);
    c.fill(gloss, Color{1, 1, 1, 0.35f});
  } else if (k.rfind("icon_", 0) == 0) {
    std::string g = k.substr(5);
    // These names get a round button behind the glyph, and "plus" uses the accept colours. Other
    // icons are painted bare in the ink colour, except heart and star, which have colours of their
    // own.
    if (g == "close" || g == "back" || g == "plus" || g == "arrow_left" || g == "arrow_right") {
      Path disc = Path::circle(W / 2, H / 2, W / 2 - pad);
      c.shadow(disc, art.palette.get("shadow"), 4, {0, 3});
      c.fill(disc, g == "plus" ? art.palette.uiColor("accept") : art.palette.get("paper"));
      c.stroke(disc, W * 0.05, g == "plus" ? art.palette.uiColor("acceptDeep") : art.palette.uiColor("primary"));
      drawGlyph(c, art, g, W * 0.2, H * 0.2, W * 0.6, g == "plus" ? Color{1, 1, 1, 1} : art.palette.uiColor("primaryDeep"));
    } else {
      drawGlyph(c, art, g, pad, pad, W - 2 * pad, g == "heart" ? art.palette.uiColor("primary") : g == "star" ? art.palette.get("gold") : ink);
    }
  } else if (k == "panel" || k == "card" || k == "input" || k == "panel_inner") {
    Color col = colour(p.color, "panel");
    double r = k == "input" ? 24 : k == "panel_inner" ? 20 : 30;
    // A card is 4 shorter, leaving more space for the shadow below. The inner panel has no shadow,
    // so it looks flat against the panel around it.
    Path face = Path::roundRect(pad, pad, W - 2 * pad, H - 2 * pad - (k == "card" ? 4 : 0), r);
    if (k != "panel_inner") c.shadow(face, art.palette.get("shadow"), 5, {0, 3});
    c.fill(face, col);
    c.stroke(face, 3, k == "input" ? art.palette.uiColor("secondaryDeep") : art.palette.uiColor("panelEdge"));
  } else if (k == "popup") {
    Path face = Path::roundRect(pad, pad, W - 2 * pad, H - 2 * pad, 44);
    c.shadow(face, art.palette.get("shadow"), 10, {0, 6});
    c.fill(face, art.palette.uiColor("panel"));
    Path header = Path::roundRect(pad, pad, W - 2 * pad, 92, 44);
    c.fill(header, Paint::linear({0, pad}, art.palette.uiColor("primary").lighter(0.15f), {0, 92}, art.palette.uiColor("primary")));
    // The header has four rounded corners, but only the upper two should show. This strip squares
    // off the lower ones in the colour where the gradient ends. The popup's edge is stroked
    // afterwards so that it stays on top.
    c.fill(Path::rect(pad, 60, W - 2 * pad, 40), art.palette.uiColor("primary"));
    c.stroke(face, 4, art.palette.uiColor("primaryDeep").withAlpha(0.6f));
    for (double x : {30.0, W - 30}) c.fill(Path::circle(x, 50, 6), Color{1, 1, 1, 0.8f});
  } else if (k == "ribbon") {
    Color col = colour(p.color, "primary");
    Path band;
    // Both ends are notched by 30, giving the band its swallowtails.
    band.moveTo(0, 16).lineTo(W, 16).lineTo(W - 30, H / 2 + 6).lineTo(W, H - 8).lineTo(0, H - 8).lineTo(30, H / 2 + 6).close();
    c.shadow(band, art.palette.get("shadow"), 4, {0, 3});
    c.fill(band, Paint::linear({0, 16}, col.lighter(0.15f), {0, H}, col.darker(0.05f)));
  } else if (k == "toast" || k == "narration" || k == "caption") {
    Path face = Path::roundRect(pad, pad, W - 2 * pad, H - 2 * pad, k == "toast" ? (H - 2 * pad) / 2 : 26);
    c.fill(face, Color{0.23f, 0.16f, 0.23f, k == "caption" ? 0.72f : 0.8f});
    if (k == "caption") c.stroke(face, 3, Color{1, 1, 1, 0.6f});
  } else if (k == "dim") {
    c.fill(Path::rect(0, 0, W, H), Color{0.23f, 0.16f, 0.23f, 0.6f});
  } else if (k == "topbar") {
    // The bar starts 40 outside the picture and is 80 wider than it. With a radius of 40, the
    // rounded corners all fall outside, so only a straight lower edge shows, at H - 6.
    Path bar = Path::roundRect(-40, -40, W + 80, H + 40 - pad, 40);
    c.shadow(bar, art.palette.get("shadow"), 6, {0, 4});
    c.fill(bar, Paint::linear({0, 0}, art.palette.uiColor("panel"), {0, H}, art.palette.uiColor("frame")));
  } else if (k == "pill") {
    Path face = Path::roundRect(pad, pad, W - 2 * pad, H - 2 * pad, (H - 2 * pad) / 2);
    c.fill(face, Color{1, 1, 1, 0.92f});
    c.stroke(face, 3, art.palette.uiColor("panelEdge"));
  } else if (k == "gauge_back" || k == "gauge_fill") {
    // Back and fill share this outline, so at equal sizes the fill lies exactly over the back.
    Path face = Path::roundRect(2, 2, W - 4, H - 4, (H - 4) / 2);
    if (k == "gauge_back") {
      c.fill(face, colour(p.color, "gaugeBack"));
      c.stroke(face, 2, colour(p.color, "gaugeBack").darker(0.12f));
    } else {
      Color col = colour(p.color, "gaugeFill");
      c.fill(face, Paint::linear({0, 0}, col.lighter(0.2f), {0, H}, col));
      c.fill(Path::roundRect(8, 5, W - 16, (H - 4) * 0.3, (H - 4) * 0.15), Color{1, 1, 1, 0.4f});
    }
  } else if (k == "dot") {
    Path d = Path::circle(W / 2, H / 2, W / 2 - 3);
    c.fill(d, colour(p.color, "badge"));
    c.stroke(d, 3, Color{1, 1, 1, 1});
  } else if (k == "badge") {
    Path face = Path::roundRect(pad, pad, W - 2 * pad, H - 2 * pad, (H - 2 * pad) / 2);
    c.fill(face, colour(p.color, "badge"));
    c.stroke(face, 3, Color{1, 1, 1, 1});
  } else if (k == "tab") {
    Color col = colour(p.color, "primary");
    // Runs past the lower edge on purpose: the bottom corners would begin to curve at H + 6, so
    // the picture cuts the tab off straight and only the top looks rounded.
    Path face = Path::roundRect(pad, pad, W - 2 * pad, H + 30, 30);
    c.fill(face, Paint::linear({0, 0}, col.lighter(0.2f), {0, H}, col));
  } else if (k == "toggle_on" || k == "toggle_off") {
    bool on = k == "toggle_on";
    Path track = Path::roundRect(4, 4, W - 8, H - 8, (H - 8) / 2);
    c.fill(track, on ? art.palette.uiColor("accept") : art.palette.uiColor("disabled"));
    // The knob's centre stays half a height from either end. For 120 by 60 it sits at x = 90 when
    // on and x = 30 when off, with radius 22.
    Path knob = Path::circle(on ? W - H / 2 : H / 2, H / 2, H / 2 - 8);
    c.shadow(knob, art.palette.get("shadow"), 3, {0, 2});
    c.fill(knob, Color{1, 1, 1, 1});
  } else if (k == "check_on" || k == "check_off") {
    Path box = Path::roundRect(4, 4, W - 8, H - 8, 12);
    c.fill(box, k == "check_on" ? art.palette.uiColor("primary") : Color{1, 1, 1, 1});
    c.stroke(box, 3, art.palette.uiColor("primaryDeep"));
    if (k == "check_on") drawGlyph(c, art, "check", 6, 6, W - 12, Color{1, 1, 1, 1});
  } else if (k == "knob") {
    Path knob = Path::circle(W / 2, H / 2, W / 2 - 6);
    c.shadow(knob, art.palette.get("shadow"), 4, {0, 3});
    c.fill(knob, Color{1, 1, 1, 1});
    c.stroke(knob, 4, art.palette.uiColor("primary"));
  } else if (k == "spinner") {
    // Eight dots, 45 degrees apart. Each is a little larger and more opaque than the last, from
    // 0.25 up to 0.95, so the ring has a head and a tail and its rotation can be seen.
    for (int i = 0; i < 8; ++i) {
      double a = i * kPi / 4;
      c.fill(Path::circle(W / 2 + W * 0.34 * std::cos(a), H / 2 + H * 0.34 * std::sin(a), W * 0.07 + i * 0.6),
             art.palette.uiColor("primary").withAlpha(0.25f + i * 0.1f));
    }
  } else if (k == "menu_button" || k == "round_icon") {
    // Without a colour the disc is paper with a dark glyph and a primary edge; with one, the disc
    // takes that colour and the glyph turns white.
    Color col = p.color.empty() ? art.palette.get("paper") : colour(p.color, "primary");
    Path disc = Path::circle(W / 2, H / 2, W / 2 - pad - 2);
    c.shadow(disc, art.palette.get("shadow"), 6, {0, 4});
    c.fill(disc, Paint::linear({0, 0}, col.lighter(0.2f), {0, H}, col));
    c.stroke(disc, W * 0.04, p.color.empty() ? art.palette.uiColor("primary") : col.darker(0.2f));
    Color gc = p.color.empty() ? art.palette.uiColor("primaryDeep") : Color{1, 1, 1, 1};
    drawGlyph(c, art, p.icon, W * 0.22, H * 0.22, W * 0.56, gc);
  } else if (k == "bubble" || k == "bubble_left" || k == "bubble_right" || k == "bubble_box") {
    // Only the plain "bubble" has a tail. Its body ends at H - 30 to make room, and the tail
    // starts at H - 34, so the two overlap and join into one outline. The left and right kinds
    // look alike here.
    Path face = Path::roundRect(pad, pad, W - 2 * pad, H - 2 * pad - (k == "bubble" ? 24 : 0), 44);
    if (k == "bubble") face.add(Path::polygon({{W * 0.3, H - 34}, {W * 0.34, H - 4}, {W * 0.46, H - 34}}));
    c.shadow(face, art.palette.get("shadow"), 6, {0, 4});
    c.fill(face, Color{1, 1, 1, 0.97f});
    c.stroke(face, 4, k == "bubble_box" ? art.palette.uiColor("secondaryDeep") : art.palette.uiColor("primary"));
  } else if (k == "shout") {
    std::vector<Vec> pts;
    // The 28 vertices alternate between full and 0.82 radius, which makes 14 spikes. Width and
    // height scale separately, so the burst stretches with the picture.
    for (int i = 0; i < 28; ++i) {
      double a = i * 2 * kPi / 28, r = i % 2 ? 0.82 : 1.0;
      pts.push_back({W / 2 + (W / 2 - 10) * r * std::cos(a), H / 2 + (H / 2 - 10) * r * std::sin(a)});
    }
    Path burst = Path::polygon(pts);
    c.fill(burst, Color{1, 1, 1, 0.97f});
    c.stroke(burst, 5, art.palette.uiColor("primaryDeep"));
  } else if (k == "phone_frame") {
    Path body = Path::roundRect(4, 4, W - 8, H - 8, 70);
    c.shadow(body, art.palette.get("shadow"), 10, {0, 6});
    c.fill(body, hex("#4a4458"));
    // The screen leaves a fixed band of 90 above and below for the speaker and the button, so the
    // picture has to be well over 180 high.
    c.fill(Path::roundRect(26, 90, W - 52, H - 180, 30), art.palette.get("paper"));
    c.fill(Path::roundRect(W / 2 - 60, 36, 120, 16, 8), hex("#2e2a38"));
    c.fill(Path::circle(W / 2, H - 46, 22), hex("#5f586e"));
  } else if (k == "chat_me" || k == "chat_other") {
    bool me = k == "chat_me";
    // The body leaves 14 free on the side of the tail and 4 on the other: "chat_me" spans 4 to W -
    // 14, "chat_other" 14 to W - 4. The two tails are mirror images.
    Path face = Path::roundRect(me ? 4 : 14, 4, W - 18, H - 8, 30);
    face.add(Path::polygon(me ? std::vector<Vec>{{W - 20, H - 30}, {W - 2, H - 6}, {W - 40, H - 12}}
                              : std::vector<Vec>{{20, H - 30}, {2, H - 6}, {40, H - 12}}));
    c.fill(face, me ? art.palette.get("lemon") : Color{1, 1, 1, 1});
    c.stroke(face, 2, art.palette.uiColor("panelEdge"));
  } else if (k == "call_bg") {
    c.fill(Path::rect(0, 0, W, H), Paint::linear({0, 0}, art.palette.get("lilac"), {0, H}, art.palette.get("sky")));
    // Three rings with radii 160, 230 and 300 that fade outwards, with opacity 0.35, 0.25 and
    // 0.15.
    for (int i = 0; i < 3; ++i) c.stroke(Path::circle(W / 2, H * 0.36, 160 + i * 70), 3, Color{1, 1, 1, 0.35f - i * 0.1f});
  } else if (k == "plate") {
    // "gold" is handled before the normal colour lookup and means a lemon face with a deep gold
    // edge, not a face in the palette's gold.
    bool gold = p.color == "gold";
    Path face = Path::roundRect(pad, pad, W - 2 * pad, H - 2 * pad, 28);
    c.shadow(face, art.palette.get("shadow"), 5, {0, 3});
    Color col = gold ? art.palette.get("lemon") : colour(p.color, "panel");
    c.fill(face, Paint::radial({W / 2, H * 0.4}, W * 0.8, col.lighter(0.5f), col));
    c.stroke(face, 5, gold ? art.palette.get("goldDeep") : art.palette.uiColor("panelEdge"));
  } else if (k == "gacha_box") {
    Color col = p.rare ? art.palette.get("gold") : art.palette.get("lilac");
    Path box = Path::roundRect(W * 0.16, H * 0.42, W * 0.68, H * 0.46, 24);
    c.shadow(box, art.palette.get("shadow"), 14, {0, 10});
    c.fill(box, Paint::linear({0, H * 0.42}, col.lighter(0.2f), {0, H * 0.88}, col.darker(0.05f)));
    c.fill(Path::rect(W * 0.46, H * 0.42, W * 0.08, H * 0.46), art.palette.uiColor("primary"));
    Affine keep = c.transform;
    // An open lid turns by -0.5 radians around a point near its lower left corner, as if hinged
    // there. The band on the lid is painted before the transform is restored, so it turns along.
    if (p.open) c.transform = keep * Affine::translation(W * 0.2, H * 0.42) * Affine::rotation(-0.5) * Affine::translation(-W * 0.2, -H * 0.42);
    Path lid = Path::roundRect(W * 0.12, H * 0.3, W * 0.76, H * 0.14, 18);
    c.fill(lid, col.darker(0.08f));
    c.fill(Path::rect(W * 0.46, H * 0.3, W * 0.08, H * 0.14), art.palette.uiColor("primaryDeep"));
    c.transform = keep;
    if (p.open) {
      // A shadow with a pale colour, a wide blur and no offset works as a glow from inside the
      // box.
      c.shadow(Path::circle(W / 2, H * 0.38, W * 0.2), Color{1, 0.95f, 0.7f, 0.8f}, 30, {0, 0});
      for (int i = 0; i < 5; ++i) c.fill(sparklePath(W * (0.25 + i * 0.12), H * (0.18 + (i % 2) * 0.1), 14 + i * 2), art.palette.get("gold"));
    }
  } else if (k == "gacha_machine") {
    Path dome = Path::circle(W / 2, H * 0.36, W * 0.38);
    c.fill(Path::roundRect(W * 0.14, H * 0.52, W * 0.72, H * 0.42, 40), art.palette.uiColor("primary"));
    c.fill(dome, Color{0.9f, 0.96f, 1.f, 0.9f});
    static const char* cols[] = {"rose", "sky", "lemon", "mint", "lilac", "peach"};
    for (int i = 0; i < 14; ++i) {
      // Scatters the balls without random numbers, so the picture is the same each time. The angle
      // steps by 2.4 radians, close to the golden angle, and the remainder keeps r between 40 and
      // 169: the first five radii are 40, 77, 114, 151 and 58.
      double a = i * 2.4, r = 40 + (i * 37) % 130;
      c.fill(Path::circle(W / 2 + r * std::cos(a), H * 0.4 + r * 0.7 * std::sin(a), 34), art.palette.get(cols[i % 6]));
    }
    // Stroked after the balls so that the glass edge runs over those that reach it.
    c.stroke(dome, 10, Color{1, 1, 1, 1});
    c.fill(Path::circle(W / 2, H * 0.74, 46), art.palette.get("gold"));
    c.fill(Path::roundRect(W * 0.3, H * 0.84, W * 0.4, 40, 16), hex("#4a4458"));
  } else if (k == "parcel") {
    // "ready" shows an empty slot with a plus sign. Any other state shows the box, and "arrived"
    // adds a sparkle to it.
    if (p.state == "ready") {
      Path slot = Path::roundRect(pad, pad, W - 2 * pad, H - 2 * pad, 26);
      c.fill(slot, art.palette.uiColor("frame"));
      c.stroke(slot, 4, art.palette.uiColor("panelEdge"));
      drawGlyph(c, art, "plus", W * 0.3, H * 0.3, W * 0.4, art.palette.uiColor("primary"));
    } else {
      drawGlyph(c, art, "box", 10, 14, W - 20, hex("#e3b98a"));
      if (p.state == "arrived") c.fill(sparklePath(W * 0.8, H * 0.2, 20), art.palette.get("gold"));
    }
  } else if (k == "window") {
    Path frame = Path::roundRect(8, 8, W - 16, H - 16, 30);
    c.fill(frame, p.night ? Paint::linear({0, 0}, hex("#28315e"), {0, H}, hex("#5b5a8e")) : Paint::linear({0, 0}, hex("#bfe3ff"), {0, H}, hex("#fff3e6")));
    if (p.night) {
      c.fill(Path::circle(W * 0.72, H * 0.3, 40), hex("#fff6d5"));
      // Fixed multipliers with remainders spread the stars over the upper part. At 400 by 600,
      // star 3 lands at x = 30 + 291 % 340 = 321 and y = 30 + 159 % 300 = 189. W must be above 60
      // by at least one whole unit, since the remainder needs a divisor other than zero.
      for (int i = 0; i < 18; ++i) c.fill(Path::circle(30 + (i * 97) % int(W - 60), 30 + (i * 53) % int(H * 0.5), 2.4), Color{1, 1, 0.9f, 0.9f});
    } else {
      c.fill(Path::ellipse(W * 0.3, H * 0.3, 80, 26), Color{1, 1, 1, 0.9f});
      c.fill(Path::circle(W * 0.26, H * 0.26, 34), Color{1, 1, 1, 0.9f});
    }
    for (double x = 20; x < W; x += 80) {
      // Varies the houses by a formula instead of chance: x = 20, 100 and 180 give heights of 80,
      // 100 and 60, and then the pattern repeats.
      double h = 60 + std::fmod(x * 7, 60);
      c.fill(Path::rect(x, H - 16 - h, 60, h), p.night ? hex("#3c3f6e") : hex("#f3c9b0"));
      c.fill(Path::rect(x + 20, H - 16 - h + 16, 20, 16), p.night ? hex("#ffe9a8") : hex("#dff0fb"));
    }
    c.stroke(frame, 16, Color{1, 1, 1, 1});
    Path bars;
    bars.moveTo(W / 2, 8).lineTo(W / 2, H - 8);
    c.stroke(bars, 10, Color{1, 1, 1, 1});
  } else if (k == "particle") {
    // Rain and heart have a tint of their own and the other shapes default to white, except the
    // petal, which ignores col and uses a light rose.
    Color col = p.shape == "rain" ? Color{0.85f, 0.92f, 1.f, 0.9f} : p.shape == "heart" ? art.palette.uiColor("primary") : Color{1, 1, 1, 1};
    if (p.shape == "sparkle") c.fill(sparklePath(W / 2, H / 2, W / 2 - 2), col);
    else if (p.shape == "heart") c.fill(heartPath(W / 2, H / 2, W * 0.34), col);
    else if (p.shape == "confetti") c.fill(Path::roundRect(4, 4, W - 8, H - 8, 4), col);
    else if (p.shape == "rain") c.fill(Path::roundRect(W / 2 - 3, 2, 6, H - 4, 3), col);
    else if (p.shape == "petal") c.fill(Path::ellipse(W / 2, H / 2, W * 0.42, W * 0.26).transformed(Affine::translation(W / 2, H / 2) * Affine::rotation(0.6) * Affine::translation(-W / 2, -H / 2)), art.palette.get("rose").lighter(0.3f));
    else if (p.shape == "ring") c.stroke(Path::circle(W / 2, H / 2, W / 2 - 6), 6, col);
    else c.fill(Path::circle(W / 2, H / 2, W / 2 - 2), col);
  } else {
    // No branch matched, so the canvas is unchanged and the caller can report the kind.
    return false;
  }
  return true;
}

}  // namespace artgen
