/*
 * Paints a character in vector shapes on a Canvas: body, face, hair and worn items. drawBodyPiece
 * picks a painter from a piece name and drawWearPiece picks one from the item's type and part
 * suffix, while drawDressedFigure walks slotOrder from back to front and calls both. Body shapes
 * use figure units with x = 0 on the centre line and y growing downwards to the shoe soles at 800;
 * head parts use their own frame centred on the head. The painters share no state but the canvas,
 * so the order of calls alone decides what covers what.
 */
#include "figure.h"

#include <cmath>
#include <functional>
#include <stdexcept>

namespace artgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Landmarks of the body in figure space.
struct Body {
  double b;        // build: shoulder and hip width factor
  // Hands, cuffs, straps and bags are placed from this, so they follow the build. At build 1 it is
  // 74, with a waist of 52 and a hip of 66, all measured from the centre line.
  double sw;       // half shoulder width
  double hcy;      // head centre
  double hs;       // head scale
  // Like hip(), a half width: a belt across the body has to span twice this.
  double waist() const { return 52 * b; }
  double hip() const { return 66 * b; }
};

// Fills Body in field order, so a reordered field would silently swap values. The head centre
// stays at y = 122 for each character; only the widths and the head scale vary.
Body bodyOf(const CharacterDesign& d) { return {d.build, 74 * d.build, 122, d.headScale}; }

// Runs `draw` with an extra local transform on top of the caller's.
void local(Canvas& c, const Affine& m, const std::function<void()>& draw) {
  // The caller's transform is put back afterwards, so calls can nest and whatever is drawn next is
  // unaffected. The head painters pass a translation times a scaling, which scales about the head
  // centre and then moves that centre into place.
  Affine keep = c.transform;
  c.transform = keep * m;
  draw();
  c.transform = keep;
}

// Multiplies the two coverages, so soft edges stay soft: 0.5 over 0.5 gives 0.25. The result keeps
// the bounds of `a`. Each mask has its own origin, so `b` is looked up by canvas position and not
// by array index.
Mask intersect(const Mask& a, const Mask& b) {
  Mask m = a;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) m.cov[size_t(y) * m.w + x] *= b.at(x + m.x0, y + m.y0);
  return m;
}

// Fills `shape` only where `clip` covers: patterns and shading inside a garment.
void fillWithin(Canvas& c, const Path& clip, const Path& shape, const Paint& p) {
  // Both paths go through the same transform, so clip and shape stay aligned inside local() as
  // well.
  Mask a = rasterise(shape.flatten(c.transform), c.width(), c.height());
  Mask b = rasterise(clip.flatten(c.transform), c.width(), c.height());
  c.composite(intersect(a, b), p);
}

// Flips about x = 0, so it only gives the matching half for shapes laid out around the centre
// line.
Path mirrorX(const Path& p) { return p.transformed(Affine::scaling(-1, 1)); }

// A garment face: gradient fill, pattern, lower shading and a soft outline.
void garment(Canvas& c, const Path& shape, const WearLook& w, Color base, double top, double bottom,
             const ArtSources& art, bool withPattern = true) {
  // The steps build upwards: shadow, gradient, pattern, fold shading and last the outline, which
  // has to cover the cut edges of the pattern. `top` and `bottom` set the gradient and the pattern
  // rows; they need not be the exact bounds of the shape.
  c.shadow(shape, art.palette.get("shadow").withAlpha(0.18f), 6, {0, 4});
  Color hi = base.lighter(0.12f), lo = base.darker(0.08f);
  // Grade 4 and up swaps the plain darker foot of the gradient for a shifted hue.
  if (w.grade >= 4) lo = base.hueShift(25).darker(0.05f);
  c.fill(shape, Paint::linear({0, top}, hi, {0, bottom}, lo));
  if (withPattern && w.pattern != "plain") {
    Color pc = w.second.a > 0 ? w.second : base.lighter(0.4f);
    // Keeps the pattern visible when its colour is nearly the base colour. With a base of 0.5 in
    // each channel and a second colour of 0.55, the differences add up to 0.15, below 0.25, so a
    // lighter tint of the base is used instead.
    if (std::abs(pc.r - base.r) + std::abs(pc.g - base.g) + std::abs(pc.b - base.b) < 0.25f) pc = base.lighter(0.45f);
    pc = pc.withAlpha(0.75f);
    Path pat;
    if (w.pattern == "stripes") {
      // Rows start at `top` and columns at x = -200, so two garments drawn with the same `top`
      // have patterns that meet without a step. A shape reaching beyond 200 on either side would
      // be left bare there.
      for (double y = top; y < bottom; y += 22) pat.add(Path::rect(-200, y, 400, 8));
    } else if (w.pattern == "dots") {
      int row = 0;
      // Odd rows shift by 10, half the spacing of 20, which staggers the dots.
      for (double y = top + 8; y < bottom; y += 20, ++row)
        for (double x = -200 + (row % 2) * 10; x < 200; x += 20) pat.add(Path::circle(x, y, 4));
    } else if (w.pattern == "check") {
      for (double y = top; y < bottom; y += 28) pat.add(Path::rect(-200, y, 400, 9));
      for (double x = -200; x < 200; x += 28) pat.add(Path::rect(x, top, 9, bottom - top));
    } else if (w.pattern == "floral") {
      // Each flower is five overlapping circles of radius 4.2 set on a ring of radius 6. Odd rows
      // shift by 17, half the spacing of 34.
      int row = 0;
      for (double y = top + 12; y < bottom; y += 34, ++row)
        for (double x = -200 + (row % 2) * 17; x < 200; x += 34)
          for (int k = 0; k < 5; ++k)
            pat.add(Path::circle(x + 6 * std::cos(k * 2 * kPi / 5), y + 6 * std::sin(k * 2 * kPi / 5), 4.2));
    }
    fillWithin(c, shape, pat, Paint::solid(pc));
  }
  // Soft fold shading along the lower edge and the sides.
  fillWithin(c, shape, Path::rect(-300, bottom - (bottom - top) * 0.18, 600, (bottom - top) * 0.2),
             Paint::solid(base.darker(0.25f).withAlpha(0.16f)));
  c.stroke(shape, 2.4, base.darker(0.32f).withAlpha(0.85f));
}

// A four-pointed star. Each side is a curve whose control point is the centre, which pulls the
// edge inwards between the tips; `r` is the distance from the centre to a tip.
void sparkle(Canvas& c, double x, double y, double r, Color col) {
  Path p;
  p.moveTo(x, y - r).quadTo(x, y, x + r, y).quadTo(x, y, x, y + r).quadTo(x, y, x - r, y).quadTo(x, y, x, y - r).close();
  c.fill(p, col);
}

// Adds the marks of a higher grade, so it has to run after the garment is painted. Grade 2 gets an
// accent line from 9 to 3 units above `hemY`, clipped to `shape`; grade 4 also gets five sparkles,
// which are not clipped.
void gradeTrim(Canvas& c, const WearLook& w, const Path& shape, double hemY, const ArtSources& art) {
  if (w.grade >= 2) fillWithin(c, shape, Path::rect(-300, hemY - 9, 600, 6), Paint::solid(w.accent.withAlpha(0.9f)));
  if (w.grade >= 4) {
    unsigned s = w.seed;
    for (int i = 0; i < 5; ++i) {
      // A small generator that relies on unsigned wrap-around. It starts from the item's seed, so
      // the same item gets the same sparkles on each run. Changing the constants would move the
      // sparkles on finished art.
      s = s * 1664525u + 1013904223u;
      // The top byte gives x and the next byte gives y. A byte of 0 lands at x = -60 and 255 at x
      // = 60; y runs from 20 to 140 units above the hem.
      double x = -60 + double(s >> 24) / 255.0 * 120;
      double y = hemY - 20 - double((s >> 16) & 0xff) / 255.0 * 120;
      sparkle(c, x, y, 7, art.palette.get("paper").withAlpha(0.95f));
    }
  }
}

// ---- body ----
Path torsoPath(const Body& B, double hem, double flare = 0) {
  double sw = B.sw;
  // Runs from the left side of the neck down to the hem, across, and up the right side. `hem` has
  // to be greater than the waist line at 372, or the outline folds over itself. `flare` widens the
  // hem only.
  std::vector<Vec> pts = {{-20, 214}, {-sw + 10, 222}, {-sw, 236}, {-sw + 12, 300}, {-B.waist(), 372},
                          {-B.hip() - flare, hem},  {B.hip() + flare, hem}, {B.waist(), 372},
                          {sw - 12, 300}, {sw, 236}, {sw - 10, 222}, {20, 214}};
  Path p;
  p.moveTo(pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) p.lineTo(pts[i].x, pts[i].y);
  // Closes the top with a shallow neckline: with the control point at 228 the curve dips to 221 in
  // the middle.
  p.quadTo(0, 228, -20, 214).close();
  return p;
}

// Outline of an arm, or of a sleeve when `extra` pushes both edges outwards. `side` is -1 or 1 and
// mirrors the result. `toY` has to be greater than `fromY`: if they were equal, the step of both
// loops would be zero and they would not end.
Path armPath(const Body& B, double side, double fromY, double toY, double extra) {
  double sw = B.sw;
  auto ax = [&](double y, bool outer) {
    // outer edge bows out at the elbow, inner edge runs along the body
    double t = (y - 226) / (450 - 226);
    double out = sw + 4 + 10 * std::sin(t * kPi) + extra;
    double in = sw - 26 + 10 * t - extra;
    return side * (outer ? out : in);
  };
  Path p;
  p.moveTo(ax(fromY, false), fromY);
  for (double y = fromY; y <= toY; y += (toY - fromY) / 6) p.lineTo(ax(y, true), y);
  // The loop adds fractions and may stop just short of `toY`, so both corners at the end are set
  // exactly here.
  p.lineTo(ax(toY, true), toY).lineTo(ax(toY, false), toY);
  for (double y = toY; y >= fromY; y -= (toY - fromY) / 6) p.lineTo(ax(y, false), y);
  p.close();
  return p;
}

Path legPath(const Body& B, double side, double toY, double extra) {
  double hx = B.hip() - 4;
  Path p;
  p.moveTo(side * 2, 420).lineTo(side * (hx + extra), 420).lineTo(side * (hx - 10 + extra), 600);
  p.lineTo(side * (42 + extra * 0.6), toY).lineTo(side * (12 - extra * 0.4), toY).lineTo(side * (4 - extra * 0.2), 600).close();
  return p;
}

void drawBody(Canvas& c, const ArtSources& art, const CharacterDesign& d) {
  Body B = bodyOf(d);
  Color skin = d.skin, shade = d.skinShade, line = d.skinShade.darker(0.18f);
  // Limbs come first so that the camisole and shorts, painted at the end, cover the points where
  // they join the trunk.
  for (double side : {-1.0, 1.0}) {
    Path leg = legPath(B, side, 776, 0);
    c.fill(leg, Paint::linear({0, 420}, skin, {0, 776}, shade));
    c.stroke(leg, 2, line);
    Path arm = armPath(B, side, 226, 452, 0);
    c.fill(arm, Paint::linear({0, 226}, skin, {0, 452}, shade));
    c.stroke(arm, 2, line);
    Path hand = Path::ellipse(side * (B.sw - 8), 464, 14, 19);
    c.fill(hand, skin);
    c.stroke(hand, 2, line);
    // roundRect takes the left edge, so each side needs its own x: 8 to 54 on the right and -54 to
    // -8 on the left. The chinos cuffs use the same span.
    Path shoe = Path::roundRect(side > 0 ? 8 : -54, 766, 46, 34, 14);
    c.shadow(shoe, art.palette.get("shadow"), 4, {0, 3});
    c.fill(shoe, Paint::linear({0, 766}, d.shoes.lighter(0.15f), {0, 800}, d.shoes.darker(0.1f)));
    c.stroke(shoe, 2, d.shoes.darker(0.35f));
  }
  Path neck = Path::roundRect(-16, 176, 32, 58, 10);
  // Starts in shade under the chin and turns to skin at the base. The head is a later slot and its
  // chin covers the upper end, while the camisole covers the lower end.
  c.fill(neck, Paint::linear({0, 176}, shade, {0, 234}, skin));
  // A plain camisole and shorts underneath, so taking wear off stays decent.
  Path cami = torsoPath(B, 430);
  Color inner = art.palette.get("paper");
  c.fill(cami, Paint::linear({0, 214}, inner, {0, 430}, inner.darker(0.06f)));
  c.stroke(cami, 2, inner.darker(0.25f));
  // Begins at 418, above the camisole hem at 430, so no gap opens between the two.
  Path shorts = Path::roundRect(-B.hip(), 418, B.hip() * 2, 78, 16);
  Color sh = art.palette.get("silver");
  c.fill(shorts, sh);
  c.stroke(shorts, 2, sh.darker(0.25f));
}

// ---- head and face ----
Path facePath() {
  // The face outline around the head centre, with the chin at 80. At head scale 1 that is y = 202
  // on the figure, well below the top of the neck at 176, so head and neck overlap.
  return Path::smooth({{0, -78}, {46, -70}, {64, -30}, {62, 20}, {44, 58}, {0, 80}, {-44, 58}, {-62, 20}, {-64, -30}, {-46, -70}}, 1.0);
}

void drawHead(Canvas& c, const CharacterDesign& d) {
  Body B = bodyOf(d);
  local(c, Affine::translation(0, B.hcy) * Affine::scaling(B.hs, B.hs), [&] {
    Color line = d.skinShade.darker(0.18f);
    // The ears go in before the face so that its outline hides their inner halves.
    for (double side : {-1.0, 1.0}) {
      Path ear = Path::ellipse(side * 62, 10, 11, 17);
      c.fill(ear, d.skinShade);
      c.stroke(ear, 2, line);
    }
    Path face = facePath();
    c.fill(face, Paint::radial({-10, -20}, 110, d.skin.lighter(0.1f), d.skin));
    c.stroke(face, 2.2, line);
    Path nose;
    nose.moveTo(2, 22).quadTo(6, 32, 0, 36);
    c.stroke(nose, 2.2, d.skinShade.darker(0.12f));
  });
}

// Half width and half height of the open eye, before openEye applies its scale.
struct EyeShape {
  double rx, ry;
};
EyeShape eyeShape(const CharacterDesign& d) {
  if (d.eyeStyle == "narrow") return {12, 8.5};
  if (d.eyeStyle == "sharp") return {12.5, 9.5};
  if (d.eyeStyle == "big") return {13.5, 15};
  // Also the fallback for an eye style not listed above.
  return {12.5, 13};  // round
}

// Paints one open eye from back to front: white, iris, pupil, two highlights, lid and lash.
// `scale` enlarges the whole eye, `lidDrop` is the share of `ry` that the upper lid covers, and
// `lookX` moves the iris and leaves the white where it is.
void openEye(Canvas& c, const CharacterDesign& d, double x, double y, double scale, double lookX, double lidDrop, bool sad) {
  EyeShape e = eyeShape(d);
  double rx = e.rx * scale, ry = e.ry * scale;
  Path white = Path::ellipse(x, y, rx + 3, ry + 2);
  c.fill(white, Color{1, 1, 1, 1});
  // Narrower than the white so that it can move. At rx 12.5 the iris is 9.75 wide on each side; a
  // look of 5 takes it to 14.75, still within the white's 15.5.
  Path iris = Path::ellipse(x + lookX, y + 1, rx * 0.78, ry);
  c.fill(iris, Paint::linear({0, y - ry}, d.eyeColor.darker(0.35f), {0, y + ry}, d.eyeColor.lighter(0.25f)));
  c.fill(Path::ellipse(x + lookX, y + 2, rx * 0.36, ry * 0.5), d.eyeColor.darker(0.55f));
  c.fill(Path::circle(x + lookX - rx * 0.3, y - ry * 0.35, std::max(2.0, rx * 0.22)), Color{1, 1, 1, 0.95f});
  c.fill(Path::circle(x + lookX + rx * 0.3, y + ry * 0.35, std::max(1.2, rx * 0.1)), Color{1, 1, 1, 0.8f});
  // Has to come after the iris and before the lash, because the lid is just skin colour painted
  // over the eye. Its lower edge lies at the same height as `top` below: with ry 13, y 10 and a
  // drop of 0.45 both are at 2.85.
  if (lidDrop > 0) {
    // the upper lid comes down: skin over the top of the eye
    c.fill(Path::rect(x - rx - 5, y - ry - 6, 2 * rx + 10, ry * lidDrop + 6), d.skin);
  }
  Path lash;
  double top = y - ry + ry * lidDrop;
  // For sad eyes the sign of x turns the tilt round for the other eye, so on both sides the outer
  // corner drops by 4 and the inner corner rises by 4.
  double tilt = sad ? 4 : 0;
  lash.moveTo(x - rx - 4, y + (d.eyeStyle == "sharp" ? -1 : 2) - tilt * (x < 0 ? -1 : 1))
      .quadTo(x, top - 5, x + rx + 4, y - (d.eyeStyle == "sharp" ? 5 : 0) + tilt * (x < 0 ? -1 : 1));
  c.stroke(lash, 3.4, d.hair.shade.darker(0.3f));
}

// A shut eye as a single line: bent upwards for a smile, downwards for a closed lid. The stroke
// matches the lash in openEye, so open and shut eyes look alike in weight.
void arcEye(Canvas& c, const CharacterDesign& d, double x, double y, bool up) {
  EyeShape e = eyeShape(d);
  Path a;
  if (up) a.moveTo(x - e.rx - 2, y + 3).quadTo(x, y - e.ry - 4, x + e.rx + 2, y + 3);
  else a.moveTo(x - e.rx - 2, y - 2).quadTo(x, y + e.ry * 0.8, x + e.rx + 2, y - 2);
  c.stroke(a, 3.6, d.hair.shade.darker(0.3f));
}

// Turns a style name into calls of openEye or arcEye. A name not listed gives the plain open eye,
// and so does the left eye of a wink, since only the side above zero matches that branch.
void drawEyes(Canvas& c, const CharacterDesign& d, const std::string& style) {
  Body B = bodyOf(d);
  local(c, Affine::translation(0, B.hcy) * Affine::scaling(B.hs, B.hs), [&] {
    for (double side : {-1.0, 1.0}) {
      double x = side * 27, y = 10;
      if (style == "smile") arcEye(c, d, x, y, true);
      else if (style == "closed") arcEye(c, d, x, y, false);
      else if (style == "wink" && side > 0) arcEye(c, d, x, y, true);
      else if (style == "wide") openEye(c, d, x, y, 1.18, 0, 0, false);
      else if (style == "half") openEye(c, d, x, y, 1.0, 0, 0.45, false);
      else if (style == "aside") openEye(c, d, x, y, 1.0, -5, 0.15, false);
      else if (style == "sad" || style == "tears") openEye(c, d, x, y, 1.0, 0, 0.2, true);
      else openEye(c, d, x, y, 1.0, 0, 0, false);
      // Drawn over the sad eye chosen above. The `side` factor puts the tears towards the outer
      // cheeks.
      if (style == "tears") {
        Path tear = Path::smooth({{x + side * 4, y + 14}, {x + side * 9, y + 26}, {x + side * 4, y + 32}, {x - side * 1, y + 26}});
        c.fill(tear, Color{0.72f, 0.87f, 1.f, 0.9f});
      }
    }
  });
}

// The shut-eye layer meant to lie over eyes already painted: a patch of skin hides them and a
// closed arc goes on top.
void drawEyesOff(Canvas& c, const CharacterDesign& d) {
  Body B = bodyOf(d);
  local(c, Affine::translation(0, B.hcy) * Affine::scaling(B.hs, B.hs), [&] {
    for (double side : {-1.0, 1.0}) {
      EyeShape e = eyeShape(d);
      // The factor 1.18 is the scale of the "wide" style, the largest eye, whose white reaches 3
      // units beyond that. The margin of 6 also takes in the ends of the lash. If "wide" grows,
      // this patch has to grow with it.
      c.fill(Path::ellipse(side * 27, 9, e.rx * 1.18 + 6, e.ry * 1.18 + 6), d.skin);
      arcEye(c, d, side * 27, 10, false);
    }
  });
}

void drawBrows(Canvas& c, const CharacterDesign& d, const std::string& style) {
  Body B = bodyOf(d);
  local(c, Affine::translation(0, B.hcy) * Affine::scaling(B.hs, B.hs), [&] {
    for (double side : {-1.0, 1.0}) {
      // Heights relative to the head centre, where a smaller number is higher. "angry" puts the
      // inner end at -7 and the outer at -19, so the brow falls towards the nose; "sad" tilts it
      // the other way. An unlisted style keeps both at -14.
      double inner = -14, outer = -14, lift = 0;
      // `lift` moves the whole brow, so "up" ends at -22 on the inside and -21 on the outside.
      if (style == "up") lift = -6, inner = -16, outer = -15;
      if (style == "angry") inner = -7, outer = -19;
      if (style == "sad") inner = -19, outer = -9;
      if (style == "flat") inner = -12, outer = -12;
      Path p;
      p.moveTo(side * 14, inner + lift).quadTo(side * 28, (inner + outer) / 2 + lift - 4, side * 42, outer + lift);
      c.stroke(p, 4.4, d.brows);
    }
  });
}

// Draws one mouth at 52 units below the head centre. The open shapes are filled first and outlined
// last, so the ink line stays on top of the tongue. A style not listed falls through to a faint
// smile.
void drawMouth(Canvas& c, const CharacterDesign& d, const std::string& style) {
  Body B = bodyOf(d);
  Color ink = d.skinShade.darker(0.45f), inside = Color{0.82f, 0.38f, 0.45f, 1};
  local(c, Affine::translation(0, B.hcy) * Affine::scaling(B.hs, B.hs), [&] {
    double y = 52;
    Path p;
    if (style == "smile") {
      p.moveTo(-11, y - 2).quadTo(0, y + 7, 11, y - 2);
      c.stroke(p, 3, ink);
    } else if (style == "grin" || style == "laugh" || style == "open" || style == "sob") {
      double h = style == "laugh" ? 16 : style == "open" ? 10 : style == "sob" ? 11 : 10;
      double w = style == "laugh" ? 15 : 12;
      // The sob shape is turned over: the corners sit low at y + 4 and the upper lip arches up
      // between them.
      if (style == "sob") p.moveTo(-w, y + 4).quadTo(0, y - h, w, y + 4).quadTo(0, y + 2, -w, y + 4).close();
      else p.moveTo(-w, y - 3).quadTo(0, y - 5, w, y - 3).quadTo(w * 0.8, y + h, 0, y + h).quadTo(-w * 0.8, y + h, -w, y - 3).close();
      c.fill(p, inside);
      // The tongue has to stay inside the mouth. For "laugh" its centre is at 52 + 11.2 = 63.2 and
      // its half height is 4, so it ends at 67.2, just above the lower lip at 68.
      if (style != "sob") c.fill(Path::ellipse(0, y + h * 0.7, w * 0.5, h * 0.25), Color{1.f, 0.6f, 0.65f, 1});
      c.stroke(p, 2.4, ink);
    } else if (style == "frown") {
      p.moveTo(-10, y + 4).quadTo(0, y - 4, 10, y + 4);
      c.stroke(p, 3, ink);
    } else if (style == "o") {
      p = Path::ellipse(0, y + 2, 6, 8);
      c.fill(p, inside);
      c.stroke(p, 2.4, ink);
    } else if (style == "wavy") {
      p.moveTo(-12, y).quadTo(-6, y - 5, 0, y).quadTo(6, y + 5, 12, y);
      c.stroke(p, 2.8, ink);
    } else if (style == "flat") {
      p.moveTo(-9, y + 1).lineTo(9, y + 1);
      c.stroke(p, 3, ink);
    } else if (style == "smirk") {
      p.moveTo(-9, y + 1).quadTo(4, y + 4, 12, y - 4);
      c.stroke(p, 3, ink);
    } else if (style == "pout") {
      p.moveTo(-6, y).quadTo(0, y - 5, 6, y).quadTo(0, y + 5, -6, y);
      c.fill(p, inside.lighter(0.3f));
      c.stroke(p, 2.4, ink);
    } else {
      p.moveTo(-9, y).quadTo(0, y + 5, 9, y);
      c.stroke(p, 3, ink);
    }
  });
}

void drawCheek(Canvas& c, const ArtSources& art, const CharacterDesign& d) {
  Body B = bodyOf(d);
  local(c, Affine::translation(0, B.hcy) * Affine::scaling(B.hs, B.hs), [&] {
    for (double side : {-1.0, 1.0}) {
      Path blush = Path::ellipse(side * 36, 34, 15, 8);
      // Only the shadow is painted and the ellipse itself is never filled, which leaves a soft
      // blush without an edge.
      c.shadow(blush, art.palette.get("blush").withAlpha(0.75f), 5, {0, 0});
      for (int k = 0; k < 3; ++k) {
        Path line;
        // Three short strokes, at 24, 30 and 36 on the right and at -36, -30 and -24 on the left.
        double x = side * 30 + k * 6 - 6;
        line.moveTo(x + 2, 30).lineTo(x - 2, 37);
        c.stroke(line, 1.8, art.palette.get("blush").darker(0.15f));
      }
    }
  });
}

// Serves both the character's own glasses and the worn ones. The lenses share the eye centres at
// 27 and 10, so moving the eyes means moving these too.
void drawGlasses(Canvas& c, const CharacterDesign& d, Color frame, bool dark, bool square = false) {
  Body B = bodyOf(d);
  local(c, Affine::translation(0, B.hcy) * Affine::scaling(B.hs, B.hs), [&] {
    for (double side : {-1.0, 1.0}) {
      Path lens = square ? Path::roundRect(side * 27 - 20, -5, 40, 30, 8) : Path::circle(side * 27, 10, 19);
      c.fill(lens, dark ? Color{0.25f, 0.22f, 0.3f, 0.85f} : Color{0.85f, 0.95f, 1.f, 0.22f});
      c.stroke(lens, 3.2, frame);
      Path arm;
      // Starts at the rim of the round lens, 27 + 19 = 46, and ends at the middle of the ear, 62.
      arm.moveTo(side * 46, 6).lineTo(side * 62, 2);
      c.stroke(arm, 3, frame);
    }
    Path bridge;
    bridge.moveTo(-9, 8).quadTo(0, 2, 9, 8);
    c.stroke(bridge, 3, frame);
  });
}

// ---- hair ----
void drawHairBack(Canvas& c, const CharacterDesign& d, const std::string& variant) {
  Body B = bodyOf(d);
  local(c, Affine::translation(0, B.hcy) * Affine::scaling(B.hs, B.hs), [&] {
    const std::string& s = d.hair.style;
    double narrow = variant == "_e" ? 0.9 : 1.0;
    double topCut = variant == "_h" ? 14 : 0;
    Path p;
    if (s == "shoulder") {
      p = Path::smooth({{0, -92 + topCut}, {70 * narrow, -70}, {84 * narrow, 0}, {88 * narrow, 90}, {96 * narrow, 150},
                        {60, 166}, {0, 150}, {-60, 166}, {-96 * narrow, 150}, {-88 * narrow, 90}, {-84 * narrow, 0}, {-70 * narrow, -70}});
    } else if (s == "bob") {
      p = Path::smooth({{0, -94 + topCut}, {74 * narrow, -72}, {88 * narrow, -6}, {86 * narrow, 56}, {72, 86}, {0, 70},
                        {-72, 86}, {-86 * narrow, 56}, {-88 * narrow, -6}, {-74 * narrow, -72}});
    } else {
      p = Path::smooth({{0, -90 + topCut}, {66 * narrow, -66}, {74 * narrow, -10}, {66 * narrow, 36}, {36, 50}, {0, 44},
                        {-36, 50}, {-66 * narrow, 36}, {-74 * narrow, -10}, {-66 * narrow, -66}});
    }
    c.fill(p, Paint::linear({0, -90}, d.hair.shade, {0, 150}, d.hair.shade.darker(0.12f)));
    c.stroke(p, 2.4, d.hair.shade.darker(0.3f));
  });
}

// The front hair goes on after the face and eyes, and its shadow, offset 5 downwards, falls on
// them. Each outline runs from the left edge over the crown to the right edge and comes back along
// the fringe. Unlisted styles get the shoulder cut.
void drawHairFront(Canvas& c, const CharacterDesign& d) {
  Body B = bodyOf(d);
  local(c, Affine::translation(0, B.hcy) * Affine::scaling(B.hs, B.hs), [&] {
    const std::string& s = d.hair.style;
    Path p;
    if (s == "swept") {
      // swept back from a high hairline, with a loose lock falling over the brow
      p = Path::smooth({{-66, -2}, {-72, -58}, {-48, -100}, {0, -118}, {52, -106}, {78, -62}, {70, -6}, {62, -34},
                        {44, -58}, {16, -68}, {-8, -66}, {-30, -40}, {-40, -56}, {-56, -40}}, 0.8);
    } else if (s == "messy") {
      p.moveTo(-70, 0).lineTo(-76, -56).lineTo(-50, -92).lineTo(-30, -104).lineTo(-6, -118).lineTo(14, -104).lineTo(40, -112)
          .lineTo(56, -90).lineTo(78, -80).lineTo(72, -40).lineTo(70, 4).lineTo(56, -22).lineTo(46, -12).lineTo(34, -34)
          .lineTo(18, -16).lineTo(6, -36).lineTo(-10, -14).lineTo(-22, -36).lineTo(-38, -16).lineTo(-48, -36).lineTo(-60, -20).close();
      p = Path::smooth({{-70, 0}, {-76, -56}, {-50, -92}, {-30, -104}, {-6, -118}, {14, -104}, {40, -112}, {56, -90}, {78, -80},
                        {72, -40}, {70, 4}, {56, -22}, {46, -12}, {34, -34}, {18, -16}, {6, -36}, {-10, -14}, {-22, -36},
                        {-38, -16}, {-48, -36}, {-60, -20}}, 0.6);
    } else if (s == "sidepart") {
      p = Path::smooth({{-68, 4}, {-74, -54}, {-44, -96}, {4, -106}, {52, -94}, {74, -54}, {70, 6}, {58, -26}, {40, -40},
                        {10, -40}, {-20, -30}, {-44, -22}, {-60, -12}});
    } else if (s == "bob") {
      p = Path::smooth({{-84, 60}, {-86, -30}, {-62, -86}, {0, -104}, {62, -86}, {86, -30}, {84, 60}, {66, 62}, {62, -10},
                        {48, -26}, {24, -22}, {0, -26}, {-24, -22}, {-48, -26}, {-62, -10}, {-66, 62}});
    } else {  // shoulder
      p = Path::smooth({{-80, 96}, {-82, -30}, {-60, -88}, {0, -104}, {60, -88}, {82, -30}, {80, 96}, {64, 90}, {62, 0},
                        {50, -28}, {20, -40}, {-14, -24}, {-40, -18}, {-58, -6}, {-64, 90}});
    }
    c.shadow(p, Color{0.3f, 0.2f, 0.25f, 0.22f}, 6, {0, 5});
    c.fill(p, Paint::linear({0, -110}, d.hair.color.lighter(0.08f), {0, 80}, d.hair.color.darker(0.06f)));
    Path shine;
    shine.moveTo(-40, -72).quadTo(-10, -90, 24, -82);
    c.stroke(shine, 7, d.hair.shine.withAlpha(0.7f));
    if (s == "swept")
      for (int k = 0; k < 4; ++k) {
        Path strand;
        // The strands start 18 apart at the hairline and end 12 apart at the crown, so they draw
        // together towards the back.
        strand.moveTo(-20 + k * 18, -64).quadTo(-10 + k * 18, -94, 12 + k * 12, -104);
        c.stroke(strand, 2.6, d.hair.shade.withAlpha(0.8f));
      }
    // Outlined last, so the line also covers the ends of the shine and strands.
    c.stroke(p, 2.4, d.hair.shade.darker(0.25f));
  });
}

// ---- wear ----
double hemOf(const std::string& kind) {
  if (kind == "longcoat") return 470;
  if (kind == "jacket" || kind == "suit" || kind == "hoodie") return 462;
  if (kind == "cardigan") return 468;
  if (kind == "blouse") return 440;
  return 448;
}

// Draws one part of a top, chosen by `suffix`: the coat back, the front panels and collar, or the
// garment itself. The parts go into different slots, so each has to work without the others having
// been painted in the same call.
void drawTop(Canvas& c, const ArtSources& art, const CharacterDesign& d, const WearLook& w, const std::string& suffix) {
  Body B = bodyOf(d);
  const std::string& k = w.kind;
  bool open = k == "jacket" || k == "cardigan" || k == "longcoat" || k == "suit";
  double hem = hemOf(k);
  if (suffix == "_etc2") {  // the back of a long coat, behind the legs
    Path back = Path::polygon({{-B.hip() - 4, 430}, {B.hip() + 4, 430}, {B.hip() + 26, 650}, {-B.hip() - 26, 650}});
    // Darker and without a pattern, as it is seen only as the inside or back of the coat.
    garment(c, back, w, w.main.darker(0.15f), 430, 650, art, false);
    return;
  }
  if (suffix == "_etc") {
    if (k == "longcoat") {
      for (double side : {-1.0, 1.0}) {
        // The two panels leave a gap that widens from 16 units at the top to 44 at the bottom, so
        // the legs show between them. They begin at 440, above the coat's hem at 470, and so cover
        // that edge.
        Path panel = Path::polygon({{side * 8, 440}, {side * (B.hip() + 6), 440}, {side * (B.hip() + 26), 648}, {side * 22, 648}});
        garment(c, panel, w, w.main, 440, 648, art);
        c.fill(Path::circle(side * 18, 470, 5), w.accent);
      }
    }
    // lapels or a collar over the front opening
    for (double side : {-1.0, 1.0}) {
      Path lapel = Path::polygon({{side * 20, 216}, {side * 40, 222}, {side * 34, 280}, {side * 6, 330}});
      Color lc = k == "cardigan" ? w.main.darker(0.05f) : w.main.darker(0.12f);
      c.fill(lapel, lc);
      c.stroke(lapel, 2, lc.darker(0.3f));
    }
    if (k == "suit") {
      Path tie = Path::polygon({{-7, 226}, {7, 226}, {11, 330}, {0, 348}, {-11, 330}});
      c.fill(tie, w.second);
      c.stroke(tie, 2, w.second.darker(0.3f));
    }
    if (k == "cardigan" || k == "jacket" || k == "suit")
      for (int i = 0; i < 3; ++i) c.fill(Path::circle(-12, 350 + i * 34, 4.5), w.accent.a > 0 ? w.accent : w.main.darker(0.3f));
    return;
  }
  // Sleeves first, the body of the garment over them.
  bool longSleeve = k != "tee";
  // A long sleeve ends at 446, just where the top of the hand begins.
  double sleeveEnd = longSleeve ? 446 : 300;
  // Has to stay above zero, so that the sleeve covers the outline of the bare arm under it.
  double puff = k == "blouse" ? 6 : k == "hoodie" || k == "knit" ? 5 : 3;
  for (double side : {-1.0, 1.0}) {
    Path sleeve = armPath(B, side, 224, sleeveEnd, puff);
    garment(c, sleeve, w, w.main.darker(0.04f), 224, sleeveEnd, art);
    if (longSleeve) {
      // Mirrored by hand, as roundRect takes the left edge: sw - 30 to sw + 14 on the right and
      // the reverse on the left.
      Path cuff = Path::roundRect(side > 0 ? B.sw - 30 : -B.sw - 14, sleeveEnd - 14, 44, 14, 5);
      c.fill(cuff, k == "knit" || k == "hoodie" ? w.main.darker(0.15f) : w.second);
    }
  }
  Path body = torsoPath(B, hem, k == "blouse" ? 6 : 2);
  garment(c, body, w, w.main, 214, hem, art);
  if (open) {
    // the inner shirt shows in a V at the front
    Path inner = Path::polygon({{-20, 216}, {20, 216}, {4, 340}, {-4, 340}});
    Color ic = k == "suit" ? art.palette.get("paper") : w.second;
    c.fill(inner, ic);
    c.stroke(inner, 2, ic.darker(0.25f));
    Path seam;
    // Starts at 330, inside the V that ends at 340, so no gap is left between them.
    seam.moveTo(0, 330).lineTo(0, hem);
    c.stroke(seam, 2.2, w.main.darker(0.35f));
  } else if (k == "shirt" || k == "blouse") {
    for (double side : {-1.0, 1.0}) {
      Path collar = Path::polygon({{side * 2, 222}, {side * 24, 212}, {side * 30, 236}, {side * 6, 244}});
      c.fill(collar, k == "blouse" ? w.second : w.main.lighter(0.2f));
      c.stroke(collar, 2, w.main.darker(0.3f));
    }
    if (k == "shirt")
      for (int i = 0; i < 4; ++i) c.fill(Path::circle(0, 264 + i * 44, 3.5), w.accent);
  } else if (k == "hoodie") {
    Path hood = Path::smooth({{-44, 214}, {0, 236}, {44, 214}, {30, 246}, {0, 256}, {-30, 246}});
    c.fill(hood, w.main.darker(0.12f));
    c.stroke(hood, 2, w.main.darker(0.35f));
    for (double side : {-1.0, 1.0}) {
      Path cord;
      cord.moveTo(side * 10, 246).lineTo(side * 12, 300);
      c.stroke(cord, 3, w.second);
    }
    Path pocket = Path::roundRect(-40, 380, 80, 48, 12);
    c.stroke(pocket, 2.4, w.main.darker(0.3f));
  } else {
    Path neckline;
    neckline.moveTo(-22, 216).quadTo(0, 236, 22, 216);
    c.stroke(neckline, 5, w.main.darker(0.18f));
    if (k == "knit")
      for (double y = hem - 16; y < hem; y += 6) {
        Path rib;
        rib.moveTo(-B.hip(), y).lineTo(B.hip(), y);
        c.stroke(rib, 1.6, w.main.darker(0.2f));
      }
  }
  // Takes the body shape, so the accent line crosses the trunk and leaves the sleeves alone.
  gradeTrim(c, w, body, hem, art);
}

// Paints skirts as one flared shape and each other kind as two legs joined by a seat. There is no
// suffix here, because wearSlot puts bottoms into a single slot.
void drawBottom(Canvas& c, const ArtSources& art, const CharacterDesign& d, const WearLook& w) {
  Body B = bodyOf(d);
  const std::string& k = w.kind;
  if (k == "skirt" || k == "pleated" || k == "longskirt") {
    double hem = k == "longskirt" ? 730 : 590;
    // Half the width at the hem, fixed whatever the build; only the waist follows the hips.
    double flare = k == "longskirt" ? 110 : 104;
    Path skirt;
    skirt.moveTo(-B.hip() + 4, 416).lineTo(B.hip() - 4, 416).quadTo(flare * 0.9, 500, flare, hem)
        .quadTo(0, hem + 16, -flare, hem).quadTo(-flare * 0.9, 500, -B.hip() + 4, 416).close();
    garment(c, skirt, w, w.main, 416, hem, art);
    if (k == "pleated")
      for (int i = -3; i <= 3; ++i) {
        Path pleat;
        // Seven lines spread like a fan, 16 apart at the top and 30 at the hem. The outermost goes
        // from 48 to 90, within the half width of 104.
        pleat.moveTo(i * 16, 440).lineTo(i * 30, hem + 4);
        c.stroke(pleat, 2, w.main.darker(0.22f));
      }
    Path band = Path::roundRect(-B.hip() + 2, 412, 2 * B.hip() - 4, 16, 6);
    c.fill(band, w.main.darker(0.1f));
    gradeTrim(c, w, skirt, hem, art);
    return;
  }
  // Full-length legs end at 772 and so overlap the shoes, which start at 766. Chinos stop at 736
  // and leave the shoes clear.
  double toY = k == "shorts" ? 520 : k == "chinos" ? 736 : 772;
  Path both;
  for (double side : {-1.0, 1.0}) both.add(legPath(B, side, toY, 6));
  both.add(Path::roundRect(-B.hip() - 6, 414, 2 * B.hip() + 12, 60, 12));
  Mask unused;
  (void)unused;
  // Legs and seat as one garment, so the outline wraps them together.
  for (double side : {-1.0, 1.0}) garment(c, legPath(B, side, toY, 6), w, w.main, 414, toY, art);
  Path seat = Path::roundRect(-B.hip() - 6, 414, 2 * B.hip() + 12, 56, 14);
  // Covers the tops of both legs and the gap between them. It uses the same `top` of 414 as the
  // legs, so the pattern rows carry on across the join.
  garment(c, seat, w, w.main, 414, 470, art);
  Path band = Path::roundRect(-B.hip() - 4, 412, 2 * B.hip() + 8, 14, 6);
  c.fill(band, w.main.darker(0.12f));
  if (k == "jeans") {
    for (double side : {-1.0, 1.0}) {
      Path seam;
      seam.moveTo(side * (B.hip() - 22), 440).lineTo(side * 28, toY - 4);
      // Has to follow the seat, which would otherwise paint over the upper part of the stitching.
      c.stroke(seam, 2, art.palette.get("gold").withAlpha(0.8f));
    }
  }
  if (k == "chinos")
    for (double side : {-1.0, 1.0}) c.fill(Path::roundRect(side > 0 ? 8 : -54, toY - 14, 46, 14, 5), w.main.darker(0.1f));
  gradeTrim(c, w, seat, 470, art);
}

// Paints a one-piece by part: the layer behind the legs, the overlay or collar, or the piece
// itself. The last of these builds up from the under-blouse through sleeves and trousers to the
// main shape, which is kept in `dress` for the grade trim.
void drawAll(Canvas& c, const ArtSources& art, const CharacterDesign& d, const WearLook& w, const std::string& suffix) {
  Body B = bodyOf(d);
  const std::string& k = w.kind;
  // One-pieces with trouser legs: a jumpsuit, overalls over a tee, a suit or a tailcoat in one.
  const bool legs = k == "jumpsuit" || k == "overalls" || k == "suitset" || k == "tailcoat";
  const bool tailored = k == "suitset" || k == "tailcoat";
  double hem = k == "gown" ? 776 : k == "coatdress" ? 630 : 610;
  if (suffix == "_etc2") {  // train, back panel or coat tails behind the legs
    if (k == "tailcoat") {
      for (double side : {-1.0, 1.0}) {
        Path tail = Path::polygon({{side * 6, 380}, {side * (B.hip() + 10), 380}, {side * (B.hip() + 4), 640}, {side * 26, 600}});
        garment(c, tail, w, w.main.darker(0.12f), 380, 640, art, false);
      }
      return;
    }
    Path back = Path::polygon({{-B.hip(), 430}, {B.hip(), 430}, {B.hip() + 60, hem + 4}, {-B.hip() - 60, hem + 4}});
    garment(c, back, w, w.main.darker(0.18f), 430, hem, art, false);
    return;
  }
  if (suffix == "_etc") {  // a sheer overlay, or a collar with lapels
    if (k == "gown") {
      Path veil;
      veil.moveTo(-B.hip(), 440).quadTo(-120, 600, -96, hem - 10).lineTo(96, hem - 10).quadTo(120, 600, B.hip(), 440).close();
      // Mostly transparent, so the gown painted in the earlier slot stays visible through it.
      c.fill(veil, w.second.withAlpha(0.35f));
      c.stroke(veil, 1.6, w.second.withAlpha(0.7f));
    } else {
      if (tailored) {  // a shirt front and a tie between the lapels
        // Shirt and tie go in before the lapels, whose inner edges then hide the cut sides of the
        // shirt.
        c.fill(Path::polygon({{-20, 216}, {20, 216}, {6, 330}, {-6, 330}}), art.palette.get("paper"));
        c.fill(Path::polygon({{-7, 226}, {7, 226}, {10, 300}, {0, 316}, {-10, 300}}), w.second.darker(0.1f));
      }
      for (double side : {-1.0, 1.0}) {
        Path lapel = Path::polygon({{side * 20, 216}, {side * 44, 224}, {side * 30, 300}, {side * 4, 326}});
        c.fill(lapel, w.main.darker(0.12f));
        c.stroke(lapel, 2, w.main.darker(0.35f));
      }
      if (!tailored) {
        Path belt = Path::roundRect(-B.waist() - 4, 366, 2 * B.waist() + 8, 16, 6);
        c.fill(belt, w.second);
      }
    }
    return;
  }
  // The seed settles the sleeves where the kind does not: a dress with seed 9 has none, since 9 %
  // 3 is 0, while seed 10 gives sleeves. Coat dresses and tailored pieces have them at any seed; a
  // pinafore or overalls show the sleeves of the blouse instead.
  bool sleeves = k != "pinafore" && k != "overalls" && (w.seed % 3 != 0 || k == "coatdress" || tailored);
  if (k == "pinafore" || k == "overalls") {
    // a light blouse or tee under the straps
    WearLook blouse = w;
    blouse.main = art.palette.get("paper");
    blouse.pattern = "plain";
    const double cuff = k == "overalls" ? 290 : 300;
    for (double side : {-1.0, 1.0}) garment(c, armPath(B, side, 224, cuff, 4), blouse, blouse.main, 224, cuff, art, false);
    // The blouse ends at 420, under the bib, which reaches 440, or under the longer dress.
    garment(c, torsoPath(B, 420), blouse, blouse.main, 214, 420, art, false);
  }
  if (sleeves)
    for (double side : {-1.0, 1.0}) {
      double end = k == "coatdress" || legs ? 440 : 296;
      garment(c, armPath(B, side, 224, end, 4), w, w.main.darker(0.04f), 224, end, art);
    }
  Path dress;
  if (legs) {
    // Tailored pieces wear darker trousers under the jacket.
    const Color trousers = tailored ? w.main.darker(k == "tailcoat" ? 0.3f : 0.12f) : w.main;
    // The legs begin at 420, and the bib or jacket painted next reaches down to 440 and hides
    // their upper edges.
    for (double side : {-1.0, 1.0}) garment(c, legPath(B, side, 770, 6), w, trousers, 420, 770, art);
    if (k == "overalls") {
      dress = Path::polygon({{-B.waist() + 6, 300}, {B.waist() - 6, 300}, {B.hip() - 2, 440}, {-B.hip() + 2, 440}});
      garment(c, dress, w, w.main, 300, 440, art);
      for (double side : {-1.0, 1.0}) {
        Path strap;
        // Ends at 304, four units below the bib's top edge, and the fastener covers the end.
        strap.moveTo(side * 34, 222).lineTo(side * (B.waist() - 14), 304);
        c.stroke(strap, 10, w.main);
        c.fill(Path::roundRect(side * (B.waist() - 14) - 6, 298, 12, 12, 6), w.second);
      }
    } else {
      dress = torsoPath(B, 440);
      garment(c, dress, w, w.main, 214, 440, art);
      if (k == "jumpsuit") c.fill(Path::roundRect(-B.waist() - 2, 364, 2 * B.waist() + 4, 14, 6), w.second);
      if (tailored)
        for (double y : {336.0, 380.0}) c.fill(Path::roundRect(-5, y, 10, 10, 5), w.second.darker(0.2f));
    }
  } else {
    double flare = k == "gown" ? 128 : k == "coatdress" ? 90 : 110;
    // A pinafore starts lower and 24 units narrower at each shoulder, which leaves the blouse
    // visible around it.
    double top = k == "pinafore" ? 250 : 214;
    double sw = k == "pinafore" ? B.sw - 24 : B.sw;
    // The shoulder points hang from `top`: with 214 they fall at 222 and 236, the same heights as
    // in torsoPath, so the dress covers the camisole.
    dress.moveTo(-20, top).lineTo(-sw + 10, top + 8).lineTo(-sw, top + 22).lineTo(-sw + 12, 300).lineTo(-B.waist(), 372)
        .quadTo(-flare * 0.8, 470, -flare, hem).quadTo(0, hem + 18, flare, hem).quadTo(flare * 0.8, 470, B.waist(), 372)
        .lineTo(sw - 12, 300).lineTo(sw, top + 22).lineTo(sw - 10, top + 8).lineTo(20, top).quadTo(0, top + 16, -20, top).close();
    garment(c, dress, w, w.main, top, hem, art);
    if (k == "pinafore")
      for (double side : {-1.0, 1.0}) {
        Path strap;
        strap.moveTo(side * 30, 216).lineTo(side * 34, 256);
        c.stroke(strap, 10, w.main);
      }
    Path sash = Path::roundRect(-B.waist() - 2, 364, 2 * B.waist() + 4, 14, 6);
    c.fill(sash, w.second.a > 0 ? w.second : w.main.darker(0.2f));
    if (k == "dress" || k == "gown") {
      Path bow = Path::smooth({{0, 371}, {-22, 358}, {-24, 384}}, 0.8);
      c.fill(bow, w.second.darker(0.1f));
      // The bow's knot lies at x = 0, so mirroring one loop gives the other with both meeting in
      // the middle.
      c.fill(mirrorX(bow), w.second.darker(0.1f));
    }
  }
  // The trim follows the lower edge of `dress`: 440 for a bib or jacket, and the skirt's own hem
  // otherwise.
  gradeTrim(c, w, dress, legs ? 440 : hem, art);
}

// Draws in the head frame, so accessories grow with the head. A kind not named in the branches is
// drawn as a cap.
void drawAccHair(Canvas& c, const ArtSources& art, const CharacterDesign& d, const WearLook& w) {
  Body B = bodyOf(d);
  const std::string& k = w.kind;
  local(c, Affine::translation(0, B.hcy) * Affine::scaling(B.hs, B.hs), [&] {
    Color m = w.main, line = w.main.darker(0.35f);
    if (k == "ribbon" || k == "pin" || k == "flower") {
      // Anchor of the small pieces: the pin sits on the left at -46, -56, the ribbon and flower
      // higher on the right at 48, -74.
      double x = k == "pin" ? -46 : 48, y = k == "pin" ? -56 : -74;
      if (k == "ribbon") {
        Path wing = Path::smooth({{x, y}, {x + 30, y - 20}, {x + 32, y + 16}}, 0.9);
        Path wing2 = Path::smooth({{x, y}, {x - 30, y - 20}, {x - 32, y + 16}}, 0.9);
        for (const Path& p : {wing, wing2}) {
          c.shadow(p, art.palette.get("shadow"), 4, {0, 3});
          c.fill(p, m);
          c.stroke(p, 2, line);
        }
        // The knot comes after both wings to hide the point where they meet.
        c.fill(Path::circle(x, y, 8), w.second);
      } else if (k == "pin") {
        Path bar = Path::roundRect(x - 22, y - 6, 44, 12, 6);
        c.fill(bar, m);
        c.stroke(bar, 2, line);
        sparkle(c, x + 14, y, 9, w.grade >= 3 ? art.palette.get("gold") : w.second);
      } else {
        // Five petals of radius 10 on a ring of radius 12; neighbours overlap, and the centre
        // added last covers their inner edges.
        for (int i = 0; i < 5; ++i) {
          Path petal = Path::circle(x + 12 * std::cos(i * 2 * kPi / 5), y + 12 * std::sin(i * 2 * kPi / 5), 10);
          c.fill(petal, m);
          c.stroke(petal, 1.6, line);
        }
        c.fill(Path::circle(x, y, 7), art.palette.get("lemon"));
      }
    } else if (k == "headband" || k == "earmuffs") {
      Path band;
      band.moveTo(-70, 0).quadTo(-74, -104, 0, -108).quadTo(74, -104, 70, 0);
      c.stroke(band, k == "headband" ? 12 : 8, m);
      if (k == "earmuffs")
        for (double side : {-1.0, 1.0}) {
          Path muff = Path::circle(side * 68, 8, 22);
          c.fill(muff, Paint::radial({side * 64, 2}, 26, m.lighter(0.3f), m));
          c.stroke(muff, 2, line);
        }
    } else if (k == "beret") {
      Path beret = Path::smooth({{-86, -56}, {-40, -124}, {40, -128}, {94, -80}, {60, -60}, {0, -66}});
      c.shadow(beret, art.palette.get("shadow"), 6, {0, 4});
      c.fill(beret, Paint::linear({0, -128}, m.lighter(0.15f), {0, -56}, m.darker(0.08f)));
      c.stroke(beret, 2.4, line);
      c.fill(Path::circle(4, -128, 7), m.darker(0.2f));
    } else {  // cap
      Path dome;
      // The top reaches -126, above the highest point of the front hair outlines at -118.
      dome.moveTo(-74, -54).quadTo(-70, -124, 0, -126).quadTo(70, -124, 74, -54).close();
      c.fill(dome, Paint::linear({0, -126}, m.lighter(0.15f), {0, -54}, m));
      c.stroke(dome, 2.4, line);
      // Painted over the dome to hide its lower edge. It reaches 96 on the right but 78 on the
      // left, so the cap points to the right.
      Path brim = Path::smooth({{-78, -58}, {0, -64}, {96, -48}, {70, -40}, {0, -48}});
      c.fill(brim, w.second);
      c.stroke(brim, 2.4, line);
    }
  });
}

// Face accessories other than the three kinds of glasses share one head frame below. A kind
// without a branch becomes the heart sticker.
void drawAccFace(Canvas& c, const ArtSources& art, const CharacterDesign& d, const WearLook& w) {
  if (w.kind == "glasses" || w.kind == "sunglasses" || w.kind == "squareglasses") {
    // Called before the local frame is opened, because drawGlasses sets up the head frame itself
    // and would scale and shift twice inside another one.
    drawGlasses(c, d, w.kind == "sunglasses" ? art.palette.get("ink") : w.main.darker(0.2f), w.kind == "sunglasses",
                w.kind == "squareglasses");
    return;
  }
  Body B = bodyOf(d);
  local(c, Affine::translation(0, B.hcy) * Affine::scaling(B.hs, B.hs), [&] {
    if (w.kind == "earrings") {
      for (double side : {-1.0, 1.0}) {
        c.fill(Path::circle(side * 64, 30, 4), art.palette.get("gold"));
        Path drop = Path::smooth({{side * 64, 34}, {side * 71, 48}, {side * 64, 56}, {side * 57, 48}});
        c.fill(drop, w.main);
        c.stroke(drop, 1.6, w.main.darker(0.35f));
      }
    } else if (w.kind == "starsticker") {  // a star by the eye
      std::vector<Vec> pts;
      for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, with the radius switching between 11 and 5. The first angle
        // points straight up, so the star stands on two tips.
        double a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 5.0 : 11.0;
        pts.push_back({44 + r * std::cos(a), 40 + r * std::sin(a)});
      }
      c.fill(Path::polygon(pts), w.main);
      c.stroke(Path::polygon(pts), 1.4, w.main.darker(0.3f));
    } else {  // a small heart sticker under one eye
      Path heart;
      heart.moveTo(40, 40).cubicTo(40, 34, 32, 32, 32, 38).cubicTo(32, 42, 40, 48, 40, 50).cubicTo(40, 48, 48, 42, 48, 38)
          .cubicTo(48, 32, 40, 34, 40, 40).close();
      c.fill(heart, w.main);
      sparkle(c, 52, 30, 5, art.palette.get("paper"));
    }
  });
}

// Works in figure space, not the head frame, and places things from the shoulder and hip widths.
// Only the scarf and backpack look at `suffix`: their "_b" part goes into the slot behind the
// body. Any kind without a branch is drawn as a backpack.
void drawAccBody(Canvas& c, const ArtSources& art, const CharacterDesign& d, const WearLook& w, const std::string& suffix) {
  Body B = bodyOf(d);
  const std::string& k = w.kind;
  Color m = w.main, line = w.main.darker(0.35f);
  if (k == "bag") {
    Path strap;
    // Runs from the left shoulder to the right hip and ends inside the bag's outline, so the bag,
    // painted next, hides the end.
    strap.moveTo(-B.sw + 20, 226).lineTo(B.hip() + 6, 430);
    c.stroke(strap, 7, m.darker(0.15f));
    Path bag = Path::roundRect(B.hip() - 16, 420, 56, 46, 12);
    garment(c, bag, w, m, 420, 466, art);
    c.fill(Path::circle(B.hip() + 12, 440, 4), w.accent);
  } else if (k == "tote") {
    Path handle;
    // Both ends lie at 470, below the tote's top edge at 466, so the tote covers them. The whole
    // piece is placed from the shoulder width, as the hand is.
    handle.moveTo(B.sw - 24, 470).quadTo(B.sw - 6, 440, B.sw + 12, 470);
    c.stroke(handle, 5, m.darker(0.2f));
    Path tote = Path::roundRect(B.sw - 34, 466, 60, 70, 8);
    garment(c, tote, w, m, 466, 536, art);
  } else if (k == "necklace") {
    Path chain;
    // With its control point at 282 the chain hangs down to 251, and the pendant begins right
    // under it at 252.
    chain.moveTo(-20, 220).quadTo(0, 282, 20, 220);
    c.stroke(chain, 2.4, art.palette.get("gold"));
    Path pendant = Path::smooth({{0, 252}, {9, 262}, {0, 274}, {-9, 262}});
    c.fill(pendant, m);
    c.stroke(pendant, 1.6, line);
  } else if (k == "scarf") {
    if (suffix == "_b") {
      Path tail = Path::roundRect(B.sw - 40, 220, 26, 120, 10);
      garment(c, tail, w, m.darker(0.12f), 220, 340, art);
    } else {
      Path wrap = Path::roundRect(-34, 204, 68, 34, 16);
      garment(c, wrap, w, m, 204, 238, art);
      Path tail = Path::roundRect(-30, 226, 28, 120, 10);
      garment(c, tail, w, m, 226, 346, art);
    }
  } else {  // backpack
    if (suffix == "_b") {
      // Six units wider than the shoulders on each side; the body painted later covers the middle.
      Path pack = Path::roundRect(-B.sw - 6, 240, 2 * B.sw + 12, 170, 30);
      garment(c, pack, w, m, 240, 410, art);
    } else {
      for (double side : {-1.0, 1.0}) {
        Path strap;
        strap.moveTo(side * (B.sw - 18), 224).quadTo(side * (B.sw - 4), 320, side * (B.sw - 8), 400);
        c.stroke(strap, 9, m.darker(0.15f));
      }
    }
  }
}
}  // namespace

// Returns false, with nothing painted, only for a piece name it does not know. An unknown style
// after a known prefix still returns true, because the painters fall back to a default look.
bool drawBodyPiece(Canvas& c, const ArtSources& art, const CharacterDesign& d, const std::string& piece) {
  if (piece == "body") drawBody(c, art, d);
  else if (piece == "head") drawHead(c, d);
  else if (piece == "hair_front") drawHairFront(c, d);
  else if (piece == "hair_back") drawHairBack(c, d, "");
  else if (piece == "hair_back_e") drawHairBack(c, d, "_e");
  else if (piece == "hair_back_h") drawHairBack(c, d, "_h");
  else if (piece.rfind("eyes_off", 0) == 0) drawEyesOff(c, d);
  else if (piece.rfind("eyes_", 0) == 0) drawEyes(c, d, piece.substr(5));
  else if (piece.rfind("brows_", 0) == 0) drawBrows(c, d, piece.substr(6));
  else if (piece.rfind("mouth_", 0) == 0) drawMouth(c, d, piece.substr(6));
  else if (piece == "cheek") drawCheek(c, art, d);
  else if (piece == "glasses") drawGlasses(c, d, d.hair.shade.darker(0.3f), false);
  else return false;
  return true;
}

// The suffix matters only to tops, one-pieces and body accessories. The other types paint the
// whole item whatever the suffix is.
void drawWearPiece(Canvas& c, const ArtSources& art, const CharacterDesign& d, const WearLook& w, const std::string& suffix) {
  switch (w.type) {
    case WearType::Top: drawTop(c, art, d, w, suffix); break;
    case WearType::Bottom: drawBottom(c, art, d, w); break;
    case WearType::All: drawAll(c, art, d, w, suffix); break;
    case WearType::AccHair: drawAccHair(c, art, d, w); break;
    case WearType::AccFace: drawAccFace(c, art, d, w); break;
    case WearType::AccBody: drawAccBody(c, art, d, w, suffix); break;
  }
}

// Layers from back to front. The names have to match what wearSlot builds: a part whose slot is
// not in this list is never painted by drawDressedFigure. The brows follow the front hair, so a
// fringe does not hide them.
const std::vector<std::string>& slotOrder() {
  static const std::vector<std::string> order = {
      "hair_back", "body_top_etc2", "body_all_etc2", "acc_body_b", "body", "body_bottom", "body_all", "body_top",
      "body_all_etc", "body_top_etc", "acc_body_a", "head", "eyes", "mouth", "eyes_off", "cheek", "hair_front",
      "brows", "glasses", "acc_face", "acc_hair"};
  return order;
}

// Joins type and suffix into a slot name, so a top with "_etc2" gives "body_top_etc2". A body
// accessory needs "_a" or "_b", since plain "acc_body" is not a slot.
std::string wearSlot(const WearLook& w, const std::string& suffix) {
  switch (w.type) {
    case WearType::Top: return "body_top" + suffix;
    case WearType::All: return "body_all" + suffix;
    case WearType::Bottom: return "body_bottom";
    case WearType::AccHair: return "acc_hair";
    case WearType::AccFace: return "acc_face";
    case WearType::AccBody: return "acc_body" + suffix;
  }
  // Reached only by a type value outside the enum; the empty name matches no slot, so such an item
  // is skipped.
  return "";
}

// Paints the full figure in one pass over the slots. Within a slot the character's own piece comes
// first, then the worn parts in the order of `wear`, so a later item covers an earlier one.
void drawDressedFigure(Canvas& c, const ArtSources& art, const CharacterDesign& d, const std::vector<WearLook>& wear,
                       const std::string& faceId) {
  FaceDesign f = art.face(faceId);
  bool hat = false, ears = false;
  for (const WearLook& w : wear)
    if (w.type == WearType::AccHair) {
      auto p = w.parts();
      // Reads the first part without a check, so a hair accessory has to provide at least one.
      hat = hat || p[0] == "_h";
      ears = ears || p[0] == "_e";
    }
  bool hasAll = false;
  // Found out before painting starts, because the result decides about tops and bottoms wherever
  // they stand in the list.
  for (const WearLook& w : wear) hasAll = hasAll || w.type == WearType::All;
  for (const std::string& slot : slotOrder()) {
    // A hat wins over "_e" when both are worn. Slots without a branch here, such as "eyes_off" and
    // "cheek", get no piece of the character's own, so the figure is painted with its eyes as the
    // face sets them.
    if (slot == "hair_back") drawBodyPiece(c, art, d, hat ? "hair_back_h" : ears ? "hair_back_e" : "hair_back");
    else if (slot == "body" || slot == "head" || slot == "hair_front") drawBodyPiece(c, art, d, slot);
    else if (slot == "eyes") drawBodyPiece(c, art, d, "eyes_" + f.eyes);
    else if (slot == "brows") drawBodyPiece(c, art, d, "brows_" + f.brows);
    else if (slot == "mouth") drawBodyPiece(c, art, d, "mouth_" + f.mouth);
    else if (slot == "glasses" && d.glasses) drawBodyPiece(c, art, d, "glasses");
    for (const WearLook& w : wear) {
      // A one-piece replaces both top and bottom, including their back and collar parts.
      if (hasAll && (w.type == WearType::Top || w.type == WearType::Bottom)) continue;
      // Each matching part is painted once. Types whose slot ignores the suffix would be painted
      // again for each further part they list.
      for (const std::string& suffix : w.parts())
        if (wearSlot(w, suffix) == slot) drawWearPiece(c, art, d, w, suffix);
    }
  }
}

}  // namespace artgen
