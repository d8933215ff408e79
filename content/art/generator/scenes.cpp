/*
 * Paints place backgrounds and small item pictures from vector shapes, using palette colours and
 * the place data read from places.json. For a background, drawPlace wraps the canvas, palette and
 * chosen place in a Scene, and the helpers paint through that shared object from back to front.
 * They tone colours for the time of day and queue glows in the scene's list, which drawPlace
 * paints after the dimming. Scattered details come from number sequences with fixed or id-based
 * seeds, so a repeated drawing keeps its layout. Item pictures need no Scene: drawThing picks a
 * drawing by words found in the key and places it on a 512 by 512 square.
 */
#include "scenes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <fstream>
#include <stdexcept>

namespace artgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

// A linear congruential generator whose whole state is s, so equal seeds give equal sequences.
// Drawing one more or one fewer number shifts everything that follows, which matters when a loop
// that shares the generator is edited.
struct Rng {
  unsigned s;
  // The multiplication wraps modulo 2^32 by the rules of unsigned arithmetic. Dropping the low 8
  // bits, the weakest ones in this kind of generator, leaves 24 bits, and dividing by 2^24 gives a
  // value from 0 up to but not including 1. Callers rely on that open end: int(next() * 6) stays
  // within 0..5.
  double next() {
    s = s * 1664525u + 1013904223u;
    return double(s >> 8) / double(1u << 24);
  }
  double range(double a, double b) { return a + (b - a) * next(); }
};

// Mixes the colour halfway to a dark blue. The target carries the input's own alpha, so that the
// mix has no other alpha to pull towards.
Color night(Color c) { return c.mix(Color{0.17f, 0.19f, 0.38f, c.a}, 0.5f); }

// Shared state for painting one background. It holds references to the canvas, palette and place
// data, so those must outlive it. W and H are the place's size as doubles, and lights collects a
// centre and a radius for each glow.
struct Scene {
  Canvas& c;
  const ArtSources& art;
  const PlaceSet& set;
  const Place& place;
  int variant;
  double W, H;
  std::vector<std::pair<Vec, double>> lights;  // glows drawn after the night dimming
  // Day colours pass through unchanged, evening ones move 15% towards a warm orange and night ones
  // go through night(). Code that wants a translucent result sets withAlpha after toning, because
  // the evening target is itself opaque.
  Color tone(Color col) const { return variant == kNight ? night(col) : variant == kEvening ? col.mix(hex("#ffb08a"), 0.15f) : col; }
  // The result is already toned, so passing it through tone() again would shift it twice. Helpers
  // that tone their own arguments, such as house, table and garmentIcon, are given
  // art.palette.get() colours instead.
  Color pal(const char* n) const { return tone(art.palette.get(n)); }
};

// Paints a sky into any rectangle, so it serves both whole exteriors and the view through a
// window. Sizes of stars, moon and clouds are in pixels and do not shrink with the rectangle; only
// their positions scale with w and h.
void sky(Scene& s, double x, double y, double w, double h, bool rain) {
  // The rain flag wins over the time of day when the gradient is chosen. at() throws if the set
  // has no sky of that name, and the next statement reads entries 0 (top) and 1 (bottom), so the
  // list needs at least two colours.
  const auto& colours = s.set.skies.at(rain ? "rain" : s.variant == kNight ? "night" : s.variant == kEvening ? "evening" : "day");
  s.c.fill(Path::rect(x, y, w, h), Paint::linear({0, y}, colours[0], {0, y + h}, colours[1]));
  // Seeding with both id and variant gives each time of day its own scatter: place 3 with variant
  // 1 starts from 3 * 977 + 1 = 2932.
  Rng r{unsigned(s.place.id * 977 + s.variant)};
  if (s.variant == kNight) {
    for (int i = 0; i < 40; ++i) s.c.fill(Path::circle(x + r.range(0, w), y + r.range(0, h * 0.6), r.range(1.2, 3)), Color{1, 1, 0.9f, 0.85f});
    s.c.shadow(Path::circle(x + w * 0.78, y + h * 0.22, 34), Color{1, 0.97f, 0.8f, 0.6f}, 24, {0, 0});
    s.c.fill(Path::circle(x + w * 0.78, y + h * 0.22, 30), hex("#fff6d5"));
    // Turns the full moon into a crescent by covering part of it with sky colour. The covering
    // disc has radius 26 and sits about 14 pixels off centre, so it reaches 40 and cuts through
    // the moon's edge at 30. The 0.2 mix approximates the gradient at the moon's height, 22% of
    // the way down.
    s.c.fill(Path::circle(x + w * 0.78 + 12, y + h * 0.22 - 8, 26), colours[0].mix(colours[1], 0.2f));
  } else if (!rain) {
    for (int i = 0; i < 4; ++i) {
      double cx = x + r.range(0.05, 0.9) * w, cy = y + r.range(0.1, 0.45) * h, k = r.range(0.7, 1.3);
      // The three puffs are gathered into one path and filled once. Filling them one by one would
      // apply the translucent white again wherever they overlap and show the seams.
      Path cloud;
      cloud.add(Path::ellipse(cx, cy, 70 * k, 26 * k)).add(Path::circle(cx - 26 * k, cy - 14 * k, 28 * k)).add(Path::circle(cx + 20 * k, cy - 20 * k, 34 * k));
      s.c.fill(cloud, Color{1, 1, 1, s.variant == kEvening ? 0.6f : 0.85f});
    }
  } else {
    for (int i = 0; i < 3; ++i) {
      double cx = x + r.range(0, 1) * w, cy = y + r.range(0.05, 0.3) * h;
      s.c.fill(Path::ellipse(cx, cy, 180, 50), Color{0.75f, 0.78f, 0.85f, 0.7f});
    }
  }
}

// x is the left wall and base the bottom edge; the walls rise h and the roof a further 0.4 * w.
// Body and roof colours must come in untoned. A lit window shows at night alone, and its yellow
// skips tone() so that it stays bright among the darkened walls.
void house(Scene& s, double x, double base, double w, double h, Color body, Color roof, bool lit) {
  s.c.fill(Path::roundRect(x, base - h, w, h, 6), s.tone(body));
  // The eaves stick out 8 pixels on both sides and sit 2 pixels below the top of the wall, so no
  // gap opens between wall and roof.
  s.c.fill(Path::polygon({{x - 8, base - h + 2}, {x + w / 2, base - h - w * 0.4}, {x + w + 8, base - h + 2}}), s.tone(roof));
  Color win = lit && s.variant == kNight ? hex("#ffe9a8") : s.tone(hex("#cfe7f7"));
  s.c.fill(Path::roundRect(x + w * 0.3, base - h * 0.7, w * 0.4, h * 0.3, 4), win);
}

// Paints three overlapping ridges, the farthest first, 90 pixels apart: with a horizon of 640 they
// start at 420, 510 and 600. The two farther ridges can carry houses, while the nearest stays
// bare.
void hills(Scene& s, double horizon, bool withHouses) {
  // The seed leaves out the variant, so the hills and houses keep their shapes from day to night
  // and only the colours change.
  Rng r{unsigned(s.place.id * 131)};
  Color greens[] = {hex("#cfe6c6"), hex("#b9dbb4"), hex("#a7d0a8")};
  for (int layer = 0; layer < 3; ++layer) {
    double y = horizon - 220 + layer * 90;
    Path hill;
    hill.moveTo(0, s.H);
    hill.lineTo(0, y + 40);
    // The ridge runs on past the right edge, so its last point lies more than 200 pixels outside.
    // The line back to (W, H) then touches the picture just at the bottom corner; stopping short
    // of W would leave a slanted gap there.
    for (double x = 0; x <= s.W + 200; x += 240) hill.quadTo(x + 120, y - 60 * r.range(0.4, 1.2), x + 240, y + 30 * r.next());
    hill.lineTo(s.W, s.H).close();
    s.c.fill(hill, s.tone(greens[layer]));
    if (withHouses && layer < 2) {
      static const char* bodies[] = {"peach", "cream", "lilac", "sky", "rose", "lemon"};
      // Houses are added straight after their own ridge, before the next one is painted, so a
      // nearer hill covers them instead of passing behind.
      for (double x = 40 + layer * 60; x < s.W; x += r.range(110, 190)) {
        double w = r.range(44, 70);
        house(s, x, y + 36 + r.range(0, 20), w, w * r.range(0.7, 1.0), s.art.palette.get(bodies[int(r.next() * 6)]),
              s.art.palette.get(layer ? "wine" : "coral").lighter(0.3f), r.next() < 0.6);
      }
    }
  }
}

// x is the middle of the post and ground its foot. The glass is bright at night alone, but the
// glow is queued in the evening as well; it sits at ground - 428, about the middle of the glass.
void lamppost(Scene& s, double x, double ground) {
  Color metal = s.tone(hex("#6a6478"));
  s.c.fill(Path::roundRect(x - 6, ground - 420, 12, 420, 6), metal);
  s.c.fill(Path::roundRect(x - 26, ground - 450, 52, 40, 14), metal);
  s.c.fill(Path::roundRect(x - 18, ground - 440, 36, 26, 10), s.variant == kNight ? hex("#fff0b8") : s.tone(hex("#fdf6e0")));
  if (s.variant != kDay) s.lights.push_back({{x, ground - 428}, 90});
}

// Fills the width with shops that stand wall to wall, starting at -20 so that the first is cut by
// the left edge. Widths of 260 to 360 are drawn until x reaches W, so the last shop may run out of
// the picture. With laundrette set, one shop gets drums and a sign in place of garments.
void shops(Scene& s, double ground, bool laundrette) {
  static const char* fronts[] = {"peach", "mint", "lilac", "lemon", "sky", "rose"};
  double x = -20;
  int i = 0;
  // The variant is left out of the seed, so the street has the same buildings at all times of day.
  Rng r{unsigned(s.place.id * 71 + 5)};
  while (x < s.W) {
    double w = r.range(260, 360), h = r.range(420, 520);
    // The second shop is used because it starts between 240 and 340, wherever the first one ends,
    // and so does not suffer the cut at the left edge.
    bool isLaundrette = laundrette && i == 1;
    Color body = s.art.palette.get(fronts[(i + s.place.id) % 6]);
    s.c.shadow(Path::rect(x, ground - h, w, h), s.art.palette.get("shadow"), 10, {6, 0});
    s.c.fill(Path::rect(x, ground - h, w, h), Paint::linear({0, ground - h}, s.tone(body.lighter(0.2f)), {0, ground}, s.tone(body)));
    // upper floor windows
    for (int k = 0; k < 2; ++k) {
      Path win = Path::roundRect(x + 30 + k * (w / 2 - 10), ground - h + 40, w / 2 - 60, 110, 10);
      // The parity of i + k lights one of the two upper windows at night and swaps sides from shop
      // to shop: the right one in shop 0, the left one in shop 1.
      s.c.fill(win, s.variant == kNight && (i + k) % 2 ? hex("#ffe4a0") : s.tone(hex("#d8ecf8")));
      s.c.stroke(win, 6, s.tone(hex("#ffffff")));
    }
    // awning
    double ay = ground - h + 200;
    Color stripe = s.tone(s.art.palette.get(fronts[(i + 3) % 6]).darker(0.1f));
    for (int k = 0; k < 6; ++k) {
      Path band = Path::rect(x + k * w / 6, ay, w / 6, 46);
      s.c.fill(band, k % 2 ? s.tone(hex("#ffffff")) : stripe);
    }
    // Six ellipses hang from the lower edge of the awning. Their half-width w / 12 is half a
    // stripe, so neighbours just touch, and the lower 14 pixels show as the scalloped rim.
    Path scallop;
    for (int k = 0; k < 6; ++k) scallop.add(Path::ellipse(x + (k + 0.5) * w / 6, ay + 46, w / 12, 14));
    s.c.fill(scallop, stripe);
    // shop window and door
    Path shopWin = Path::roundRect(x + 24, ay + 90, w * 0.55, ground - ay - 130, 12);
    s.c.fill(shopWin, s.variant == kNight ? hex("#ffe9b8") : s.tone(hex("#e4f2fb")));
    // The glow is centred across the shop window: the window starts at x + 24 and is 0.55 * w
    // wide, so its middle lies about 0.27 * w further on.
    if (s.variant == kNight) s.lights.push_back({{x + 24 + w * 0.27, ay + 200}, 120});
    if (isLaundrette) {
      for (int k = 0; k < 2; ++k) {
        Path drum = Path::circle(x + 70 + k * 80, ground - 120, 30);
        s.c.fill(drum, s.tone(hex("#ffffff")));
        s.c.fill(Path::circle(x + 70 + k * 80, ground - 120, 20), s.tone(hex("#a9d8f0")));
      }
      // the sign of the laundrette: a blue board with bubbles
      Path sign = Path::roundRect(x + 30, ay - 70, w - 60, 50, 16);
      s.c.fill(sign, s.tone(hex("#7fbde0")));
      for (int k = 0; k < 5; ++k) s.c.fill(Path::circle(x + 60 + k * 44, ay - 45, 9), s.tone(hex("#ffffff")));
    } else {
      // goods in the window: little garments on a line
      for (int k = 0; k < 3; ++k) {
        Color g = s.art.palette.get(fronts[(i + k + 1) % 6]);
        double gx = x + 50 + k * w * 0.16;
        s.c.fill(Path::roundRect(gx, ay + 130, w * 0.11, 90, 12), s.tone(g.darker(0.1f)));
      }
    }
    Path door = Path::roundRect(x + w * 0.66, ay + 90, w * 0.26, ground - ay - 90, 10);
    s.c.fill(door, s.tone(body.darker(0.3f)));
    s.c.fill(Path::circle(x + w * 0.7, ground - 120, 5), s.pal("gold"));
    x += w;
    ++i;
  }
}

// Covers everything from y down to the bottom edge, so it has to come after the sky and hills and
// before whatever stands on the ground. The seams lean left by 60 pixels on their way down, which
// makes the flat band read as paving.
void groundBand(Scene& s, double y, Color col) {
  s.c.fill(Path::rect(0, y, s.W, s.H - y), Paint::linear({0, y}, s.tone(col.lighter(0.1f)), {0, s.H}, s.tone(col.darker(0.08f))));
  for (double x = 0; x < s.W; x += 160) {
    Path seam;
    seam.moveTo(x, y + 10).lineTo(x - 60, s.H);
    s.c.stroke(seam, 2, s.tone(col.darker(0.12f)).withAlpha(0.6f));
  }
}

// ---- interior props ----
void windowProp(Scene& s, double x, double y, double w, double h) {
  // The layers depend on their order: sky, then roofs, then frame and bars, then curtains. The
  // roofs are not clipped to the glass, and a later layer is what covers those that reach past its
  // edge.
  s.c.shadow(Path::roundRect(x, y, w, h, 18), s.art.palette.get("shadow"), 14, {0, 8});
  // Rain is passed as false, so a window shows the ordinary sky for the time of day.
  sky(s, x, y, w, h, false);
  // roofs beyond the glass
  for (double rx = x; rx < x + w; rx += 90) house(s, rx + 4, y + h, 70, 60 + std::fmod(rx, 50), s.art.palette.get("peach"), s.art.palette.get("coral"), true);
  Color frame = s.tone(hex("#ffffff"));
  // The sky below is a plain rectangle while the frame has corners of radius 18. A square corner
  // sticks out 18 * 0.414, about 7.5 pixels, beyond the arc, and the 16-pixel stroke covers 8
  // outside it, which hides the corner. A thinner stroke or a larger radius would let it show.
  s.c.stroke(Path::roundRect(x, y, w, h, 18), 16, frame);
  Path bars;
  bars.moveTo(x + w / 2, y).lineTo(x + w / 2, y + h).moveTo(x, y + h / 2).lineTo(x + w, y + h / 2);
  s.c.stroke(bars, 10, frame);
  // curtains
  for (double side : {0.0, 1.0}) {
    // The left curtain starts 40 pixels outside the window and the right one 30 pixels inside it,
    // so both hang across their edge of the frame.
    double cx = side == 0 ? x - 40 : x + w - 30;
    Path curtain = Path::smooth({{cx, y - 30}, {cx + 70, y - 30}, {cx + 60, y + h * 0.6}, {cx + 80, y + h + 20}, {cx, y + h + 20}}, 0.5);
    s.c.fill(curtain, s.pal("rose").lighter(0.25f));
  }
}

// Draws a garment into the box from (x, y) to (x + w, y + h). Callers can pass a running index as
// shape, since it is reduced modulo 3, and should pass an untoned colour.
void garmentIcon(Scene& s, double x, double y, double w, double h, Color col, int shape) {
  Path p;
  if (shape % 3 == 0) {  // dress
    p.moveTo(x + w * 0.35, y).lineTo(x + w * 0.65, y).lineTo(x + w * 0.7, y + h * 0.35).lineTo(x + w, y + h).lineTo(x, y + h).lineTo(x + w * 0.3, y + h * 0.35).close();
  } else if (shape % 3 == 1) {  // shirt
    p.moveTo(x + w * 0.3, y).lineTo(x + w * 0.7, y).lineTo(x + w, y + h * 0.25).lineTo(x + w * 0.85, y + h * 0.4).lineTo(x + w * 0.8, y + h)
        .lineTo(x + w * 0.2, y + h).lineTo(x + w * 0.15, y + h * 0.4).lineTo(x, y + h * 0.25).close();
  } else {  // coat
    p = Path::roundRect(x + w * 0.1, y, w * 0.8, h, w * 0.2);
  }
  s.c.shadow(p, s.art.palette.get("shadow"), 6, {3, 5});
  s.c.fill(p, Paint::linear({0, y}, s.tone(col.lighter(0.1f)), {0, y + h}, s.tone(col.darker(0.05f))));
  s.c.stroke(p, 3, s.tone(col.darker(0.3f)));
}

// Draws a rail at height top between two posts that stand on floorY, then fills it with clothes.
// The frame stays an open path, so no line joins the feet of the posts.
void rack(Scene& s, double x0, double x1, double top, double floorY) {
  Color metal = s.tone(hex("#b7a9b8"));
  Path frame;
  frame.moveTo(x0, floorY).lineTo(x0, top).lineTo(x1, top).lineTo(x1, floorY);
  s.c.stroke(frame, 10, metal);
  static const char* cols[] = {"coral", "mint", "lilac", "sky", "lemon", "rose", "sage", "peach"};
  int i = 0;
  // Garments are 52 wide and 58 apart, and stop before x1 - 50 so that the last stays at the post.
  // For a rail from 90 to 470 they start at 110, 168, 226, 284, 342 and 400, and the last ends at
  // 452.
  for (double x = x0 + 20; x < x1 - 50; x += 58, ++i) {
    Path hook;
    hook.moveTo(x + 25, top).quadTo(x + 36, top + 14, x + 25, top + 24);
    s.c.stroke(hook, 3, metal);
    // The garment begins 2 pixels above the end of its hook, so the two meet. The same index sets
    // length and shape, hence dresses are 200 long, shirts 240 and coats 280. Adding the place id
    // starts the colour cycle elsewhere for other places.
    garmentIcon(s, x, top + 22, 52, 200 + (i % 3) * 40, s.art.palette.get(cols[(i + s.place.id) % 8]), i);
  }
}

// y is the upper surface, on which other props can stand; the feet end 154 pixels lower. The
// second leg starts at x + w - 36 because it is 16 wide, which leaves the same inset of 20 as on
// the left.
void table(Scene& s, double x, double y, double w, Color top) {
  s.c.shadow(Path::roundRect(x, y, w, 28, 10), s.art.palette.get("shadow"), 12, {0, 10});
  s.c.fill(Path::roundRect(x, y, w, 28, 10), s.tone(top));
  for (double lx : {x + 20, x + w - 36}) s.c.fill(Path::roundRect(lx, y + 24, 16, 130, 6), s.tone(top.darker(0.2f)));
}

// Stacks n boxes upwards from base in columns of three, 140 pixels apart; five boxes give a full
// column and one of two. Odd boxes start 20 further right and are 20 narrower, so the right edges
// of a column line up.
void boxes(Scene& s, double x, double base, int n) {
  Color kraft = hex("#e3b98a");
  for (int i = 0; i < n; ++i) {
    double w = 120 - (i % 2) * 20, h = 80;
    double bx = x + (i % 2) * 20 + (i / 3) * 140, by = base - h * (i % 3 + 1);
    Path box = Path::roundRect(bx, by, w, h, 8);
    s.c.shadow(box, s.art.palette.get("shadow"), 8, {2, 5});
    s.c.fill(box, Paint::linear({0, by}, s.tone(kraft.lighter(0.1f)), {0, by + h}, s.tone(kraft.darker(0.05f))));
    s.c.fill(Path::rect(bx + w / 2 - 8, by, 16, h), s.tone(hex("#f4dcb8")));
    s.c.stroke(box, 2.5, s.tone(kraft.darker(0.3f)));
  }
}

void plant(Scene& s, double x, double base, double k) {
  Path pot = Path::polygon({{x - 40 * k, base - 80 * k}, {x + 40 * k, base - 80 * k}, {x + 30 * k, base}, {x - 30 * k, base}});
  for (int i = 0; i < 7; ++i) {
    double a = -kPi / 2 + (i - 3) * 0.35;
    // The leaf is built around the origin with its lower tip 4 * k below it, rotated there, and
    // then moved to the rim of the pot. The right-hand transform acts first; swapping the two
    // would swing the leaves around the canvas origin.
    Path leaf = Path::ellipse(0, -60 * k, 22 * k, 64 * k).transformed(Affine::translation(x, base - 80 * k) * Affine::rotation(a + kPi / 2));
    s.c.fill(leaf, s.tone(i % 2 ? hex("#8cc79a") : hex("#a6d7a8")));
  }
  s.c.fill(pot, s.pal("coral"));
}

// Lays down wall, lower wall band, skirting and floor as opaque fills over the entire picture, so
// it has to run before the props.
void interiorBase(Scene& s, double floorY) {
  Color wall = s.place.wall;
  s.c.fill(Path::rect(0, 0, s.W, floorY), Paint::linear({0, 0}, s.tone(wall.lighter(0.15f)), {0, floorY}, s.tone(wall)));
  s.c.fill(Path::rect(0, floorY - 120, s.W, 120), s.tone(wall.darker(0.05f)));
  s.c.fill(Path::rect(0, floorY - 14, s.W, 14), s.tone(wall.darker(0.18f)));
  s.c.fill(Path::rect(0, floorY, s.W, s.H - floorY), Paint::linear({0, floorY}, s.tone(s.place.floor.lighter(0.1f)), {0, s.H}, s.tone(s.place.floor.darker(0.1f))));
  // The gap between floor lines grows with distance from the wall, which suggests depth. For a
  // floor at 900 the lines fall at 940, 1012 and 1105.6, as the step goes from 72 to 93.6.
  for (double y = floorY + 40; y < s.H; y += 60 + (y - floorY) * 0.3) {
    Path plank;
    plank.moveTo(0, y).lineTo(s.W, y);
    s.c.stroke(plank, 2, s.tone(s.place.floor.darker(0.15f)).withAlpha(0.5f));
  }
}

// Draws one named prop; a name without a branch draws nothing. Most positions are literal pixels
// arranged around x = 720, the middle of a 1440-wide place, while a few shapes stretch to s.W, so
// a different place size would leave many props where they are. Since nothing is sorted, a prop
// covers those named before it.
void drawInteriorProp(Scene& s, const std::string& prop, double floorY) {
  auto& c = s.c;
  if (prop == "window") windowProp(s, 520, 150, 420, 470);
  else if (prop == "rack") rack(s, 90, 470, 360, floorY + 40);
  else if (prop == "sewing") {
    table(s, 1000, 760, 360, hex("#f3d9c4"));
    Path machine;
    machine.moveTo(1060, 760).lineTo(1060, 660).quadTo(1060, 640, 1080, 640).lineTo(1250, 640).quadTo(1270, 640, 1270, 660).lineTo(1270, 700)
        .lineTo(1120, 700).lineTo(1120, 760).close();
    c.shadow(machine, s.art.palette.get("shadow"), 8, {0, 6});
    c.fill(machine, s.pal("mint"));
    c.stroke(machine, 3, s.pal("mint").darker(0.3f));
    c.fill(Path::roundRect(1230, 700, 14, 40, 4), s.tone(hex("#9aa0aa")));
    for (int k = 0; k < 3; ++k) c.fill(Path::roundRect(1290 + k * 22, 730, 16, 30, 4), s.pal(k == 0 ? "rose" : k == 1 ? "sky" : "lemon"));
  } else if (prop == "shelf") {
    for (double y : {300.0, 460.0}) {
      c.fill(Path::roundRect(1000, y, 380, 16, 6), s.tone(hex("#e2c4a8")));
      static const char* cols[] = {"lilac", "peach", "mint", "sky", "rose"};
      for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 3; ++j) c.fill(Path::roundRect(1015 + k * 72, y - 22 * (j + 1), 60, 20, 6), s.pal(cols[(k + j) % 5]));
    }
  } else if (prop == "parcels") boxes(s, 560, floorY + 180, 5);
  else if (prop == "counter") {
    Path front = Path::rect(0, 640, 700, floorY + 100 - 640);
    c.fill(front, Paint::linear({0, 640}, s.tone(hex("#c8916a")), {0, floorY + 100}, s.tone(hex("#a7704f"))));
    c.fill(Path::roundRect(-10, 620, 730, 30, 10), s.tone(hex("#f4e6d6")));
    Path machine = Path::roundRect(120, 480, 220, 140, 20);
    c.fill(machine, s.tone(hex("#d0d6de")));
    c.stroke(machine, 4, s.tone(hex("#9aa3ad")));
    for (int k = 0; k < 3; ++k) c.fill(Path::roundRect(420 + k * 70, 570, 48, 50, 12), s.tone(hex("#ffffff")));
  } else if (prop == "menu") {
    Path board = Path::roundRect(820, 180, 320, 300, 16);
    c.fill(board, s.tone(hex("#4e5a55")));
    c.stroke(board, 14, s.tone(hex("#c8916a")));
    for (int k = 0; k < 5; ++k) {
      Path line;
      line.moveTo(860, 240 + k * 48).lineTo(1000 + (k % 2) * 60, 240 + k * 48);
      c.stroke(line, 5, Color{1, 1, 1, 0.7f});
    }
  } else if (prop == "lamps") {
    for (double x : {300.0, 760.0, 1240.0}) {
      Path cord;
      cord.moveTo(x, 0).lineTo(x, 130);
      c.stroke(cord, 3, s.tone(hex("#6a5a60")));
      Path shade;
      shade.moveTo(x - 50, 190).quadTo(x, 100, x + 50, 190).close();
      c.fill(shade, s.pal("mustard"));
      // Queued whatever the time of day, unlike the street lamps. The glow sits 5 pixels below the
      // shade.
      s.lights.push_back({{x, 195}, 110});
    }
  } else if (prop == "tables") {
    table(s, 900, 800, 220, hex("#f4e6d6"));
    table(s, 1180, 800, 220, hex("#f4e6d6"));
  } else if (prop == "plant") plant(s, 1380, floorY + 60, 1.3);
  else if (prop == "skyline") {
    sky(s, 80, 100, 1280, 640, false);
    // A constant seed gives the same buildings in all places that share a variant.
    Rng r{7};
    for (double x = 80; x < 1360; x += r.range(70, 130)) {
      double h = r.range(160, 420), w = r.range(60, 110);
      c.fill(Path::rect(x, 740 - h, w, h), s.tone(hex("#a9b4cf")).mix(hex("#6f7ea8"), float(r.next() * 0.4)));
      // Rows of windows start 20 pixels below the roof, which lies at 740 - h, and repeat every 34
      // pixels until they near the sill.
      for (double wy = 760 - h; wy < 720; wy += 34)
        c.fill(Path::rect(x + 10, wy, w - 20, 10), s.variant == kNight && r.next() < 0.5 ? hex("#ffe9a8") : s.tone(hex("#d7e0f0")));
    }
    for (double x = 80; x <= 1360; x += 320) c.fill(Path::rect(x - 8, 100, 16, 640), s.tone(hex("#ffffff")));
    c.fill(Path::rect(60, 730, 1320, 22), s.tone(hex("#ffffff")));
  } else if (prop == "frames") {
    for (int k = 0; k < 2; ++k) {
      Path f = Path::roundRect(k == 0 ? 20 : 1380, 200, 40, 200, 6);
      c.fill(f, s.pal("wine"));
    }
  } else if (prop == "desk") {
    Path desk = Path::roundRect(420, 800, 600, 40, 12);
    c.shadow(desk, s.art.palette.get("shadow"), 16, {0, 14});
    c.fill(desk, s.tone(hex("#3f4660")));
    c.fill(Path::roundRect(460, 840, 520, 160, 12), s.tone(hex("#4a5270")));
    Path laptop = Path::polygon({{600, 800}, {820, 800}, {800, 700}, {620, 700}});
    c.fill(laptop, s.tone(hex("#c9cfdb")));
  } else if (prop == "cyclorama") {
    Path paper;
    // The sides drop straight down and then curve outwards onto the floor, so wall and floor of
    // the backdrop form one sheet without an edge.
    paper.moveTo(260, 60).lineTo(1180, 60).lineTo(1180, floorY - 60).quadTo(1180, floorY + 60, 1300, floorY + 120).lineTo(140, floorY + 120)
        .quadTo(260, floorY + 60, 260, floorY - 60).close();
    c.shadow(paper, s.art.palette.get("shadow"), 20, {0, 10});
    c.fill(paper, Paint::radial({720, 500}, 800, s.tone(hex("#ffffff")), s.tone(hex("#e6e6ee"))));
    c.fill(Path::roundRect(240, 40, 960, 40, 20), s.tone(hex("#8a8f9e")));
  } else if (prop == "softbox") {
    for (double x : {110.0, 1330.0}) {
      Path legs;
      // The moveTo calls start new contours, so one stroke draws three separate legs. The box is
      // painted afterwards and covers their upper part.
      legs.moveTo(x, 500).lineTo(x - 60, floorY + 80).moveTo(x, 500).lineTo(x + 60, floorY + 80).moveTo(x, 300).lineTo(x, floorY + 60);
      c.stroke(legs, 6, s.tone(hex("#5f6170")));
      Path box = Path::roundRect(x - 80, 200, 160, 200, 16);
      c.fill(box, s.tone(hex("#fffdf4")));
      c.stroke(box, 8, s.tone(hex("#5f6170")));
      s.lights.push_back({{x, 300}, 160});
    }
  } else if (prop == "tripod") {
    Path legs;
    legs.moveTo(720, 760).lineTo(660, floorY + 200).moveTo(720, 760).lineTo(780, floorY + 200).moveTo(720, 760).lineTo(720, floorY + 210);
    c.stroke(legs, 7, s.tone(hex("#4a4a56")));
    Path body = Path::roundRect(660, 690, 120, 76, 14);
    c.fill(body, s.tone(hex("#3d3d48")));
    c.fill(Path::circle(720, 728, 26), s.tone(hex("#8fb0d6")));
  } else if (prop == "door") {
    Path door = Path::roundRect(1220, 380, 180, floorY - 380, 8);
    c.fill(door, s.tone(hex("#bfb2c4")));
    // Neither the red lamp nor its glow depends on the variant: the colour skips tone() and the
    // light is queued by day too.
    c.fill(Path::circle(1310, 350, 16), hex("#ff6f6f"));
    s.lights.push_back({{1310, 350}, 60});
  } else if (prop == "board") {
    Path board = Path::roundRect(80, 160, 380, 300, 10);
    c.fill(board, s.tone(hex("#f7efd9")));
    c.stroke(board, 10, s.tone(hex("#c8b08a")));
    Path pattern;
    pattern.moveTo(140, 220).lineTo(240, 210).lineTo(260, 400).lineTo(120, 410).close();
    c.stroke(pattern, 3, s.pal("wine"));
    Path pattern2;
    pattern2.moveTo(300, 220).quadTo(400, 260, 380, 400).lineTo(290, 400).close();
    c.stroke(pattern2, 3, s.pal("navy"));
  } else if (prop == "forms") {
    for (double x : {260.0, 1180.0}) {
      Path torso = Path::smooth({{x - 60, 520}, {x + 60, 520}, {x + 46, 620}, {x + 66, 720}, {x - 66, 720}, {x - 46, 620}}, 0.7);
      c.shadow(torso, s.art.palette.get("shadow"), 10, {4, 8});
      // The comparison with 700 just tells the left form (260) from the right one (1180).
      c.fill(torso, s.pal(x < 700 ? "sage" : "cream"));
      c.stroke(torso, 3, s.pal("ink").withAlpha(0.5f));
      c.fill(Path::roundRect(x - 6, 720, 12, 180, 4), s.tone(hex("#8a7a70")));
      c.fill(Path::roundRect(x - 50, 890, 100, 14, 6), s.tone(hex("#8a7a70")));
    }
  } else if (prop == "beams") {
    for (double x = 0; x < s.W; x += 360) {
      Path truss;
      truss.moveTo(x, 120).lineTo(x + 180, 40).lineTo(x + 360, 120);
      c.stroke(truss, 14, s.tone(hex("#c9a789")));
    }
    c.fill(Path::rect(0, 110, s.W, 20), s.tone(hex("#c9a789")));
  } else if (prop == "bolts") {
    static const char* cols[] = {"rose", "sky", "lemon", "mint", "lilac", "peach", "sage", "coral", "denim", "wine"};
    for (int row = 0; row < 2; ++row)
      for (int k = 0; k < 14; ++k) {
        double x = 40 + k * 100 + row * 50, y = 420 + row * 200;
        Path bolt = Path::roundRect(x, y, 70, 180, 14);
        c.shadow(bolt, s.art.palette.get("shadow"), 6, {3, 4});
        // Stepping by 3 through ten colours visits all of them before one repeats: 0, 3, 6, 9, 2
        // and so on. Adding row shifts the second row by one, so it does not repeat the first.
        Color col = s.art.palette.get(cols[(k * 3 + row) % 10]);
        // The gradient runs across the bolt, light to dark from left to right, which makes the
        // flat shape look rolled.
        c.fill(bolt, Paint::linear({x, 0}, s.tone(col.lighter(0.15f)), {x + 70, 0}, s.tone(col.darker(0.1f))));
        for (double yy = y + 30; yy < y + 170; yy += 40) {
          Path fold;
          fold.moveTo(x + 6, yy).lineTo(x + 64, yy);
          c.stroke(fold, 2, s.tone(col.darker(0.2f)));
        }
      }
  } else if (prop == "samples") {
    static const char* cols[] = {"lilac", "mint", "peach", "sky", "rose"};
    Path line;
    line.moveTo(0, 200).quadTo(720, 260, s.W, 200);
    c.stroke(line, 3, s.tone(hex("#8a7a70")));
    for (int k = 0; k < 12; ++k) {
      // The string is a quadratic curve whose middle sags half as far as its control point, 30 of
      // 60 pixels. The sine uses the same 30, so the swatches follow the string about 14 pixels
      // below it. If the sag changes, both must change.
      double x = 40 + k * 118, y = 214 + 30 * std::sin(k * kPi / 11);
      Path sw = Path::polygon({{x, y}, {x + 70, y}, {x + 70, y + 100}, {x + 35, y + 120}, {x, y + 100}});
      c.fill(sw, s.pal(cols[k % 5]));
    }
  } else if (prop == "stalls") {
    for (double x : {0.0, 980.0}) {
      Path awning = Path::rect(x, 820, 460, 60);
      c.fill(awning, s.pal("coral"));
      for (int k = 0; k < 6; k += 2) c.fill(Path::rect(x + k * 77, 820, 77, 60), s.tone(hex("#ffffff")));
      table(s, x + 20, 900, 420, hex("#e2c4a8"));
    }
  }
}

// ---- exterior props ----
void drawExteriorProp(Scene& s, const std::string& prop, double ground) {
  auto& c = s.c;
  if (prop == "shops") shops(s, ground, false);
  else if (prop == "laundrette") { /* drawn with the shops */ }
  else if (prop == "steps") {
    // The lowest step lies at the ground line, and each further one is 30 pixels to the right and
    // 40 higher, so the sixth starts at 1330 and ground - 200. The steps darken a little as they
    // rise.
    for (int k = 0; k < 6; ++k) c.fill(Path::rect(1180 + k * 30, ground - 40 * (k + 1) + 40, 300, 40), s.tone(hex("#e8dfd6").darker(0.03f * k)));
  } else if (prop == "lamppost") {
    lamppost(s, 160, ground + 40);
    lamppost(s, 1260, ground + 40);
  } else if (prop == "trees") {
    Rng r{9};
    for (double x : {120.0, 420.0, 1060.0, 1340.0}) {
      double k = r.range(0.8, 1.2);
      c.fill(Path::roundRect(x - 14, ground - 260 * k, 28, 260 * k, 10), s.tone(hex("#b08a70")));
      // One path for the whole crown gives it a single shadow and lets the gradient run across all
      // three circles.
      Path crown;
      crown.add(Path::circle(x, ground - 320 * k, 110 * k)).add(Path::circle(x - 80 * k, ground - 250 * k, 80 * k)).add(Path::circle(x + 80 * k, ground - 260 * k, 86 * k));
      c.shadow(crown, s.art.palette.get("shadow"), 16, {0, 12});
      c.fill(crown, Paint::radial({x - 40, ground - 360 * k}, 220 * k, s.tone(hex("#bfe6b4")), s.tone(hex("#8ccb93"))));
    }
  } else if (prop == "bench") {
    Path seat = Path::roundRect(560, ground - 40, 320, 24, 10);
    c.fill(seat, s.tone(hex("#d9a27a")));
    c.fill(Path::roundRect(560, ground - 110, 320, 22, 10), s.tone(hex("#d9a27a")));
    for (double x : {580.0, 840.0}) c.fill(Path::roundRect(x, ground - 40, 16, 80, 6), s.tone(hex("#6a6478")));
  } else if (prop == "roofs") {
    Rng r{11};
    for (double x = -20; x < s.W; x += r.range(100, 160))
      house(s, x, ground - 100, r.range(80, 130), r.range(60, 110), s.art.palette.get(r.next() < 0.5 ? "peach" : "cream"),
            s.art.palette.get(r.next() < 0.5 ? "coral" : "wine").lighter(0.2f), r.next() < 0.5);
  } else if (prop == "washing") {
    Path line;
    line.moveTo(0, 300).quadTo(720, 380, s.W, 300);
    c.stroke(line, 3, s.tone(hex("#8a8f9e")));
    static const char* cols[] = {"sky", "rose", "lemon", "mint", "lilac", "peach"};
    for (int k = 0; k < 8; ++k) {
      // The line's control point hangs 80 below its ends, so the curve itself drops 40 in the
      // middle. That is the 80 * 0.5 here, and the extra 14 puts the garments just under the line.
      double x = 80 + k * 170, y = 300 + 80 * std::sin(k * kPi / 8) * 0.5 + 14;
      garmentIcon(s, x, y, 90, 120, s.art.palette.get(cols[k % 6]), k);
    }
  } else if (prop == "fairylights") {
    Path wire;
    wire.moveTo(0, 160).quadTo(360, 260, 720, 170).quadTo(1080, 260, s.W, 160);
    c.stroke(wire, 2, s.tone(hex("#6a6478")));
    for (int k = 0; k < 24; ++k) {
      // Dividing by 23 puts the first of the 24 bulbs at the left edge and the last at the right.
      // fmod(t * 2, 1) runs from 0 to 1 twice, once for each sagging half of the wire.
      double t = k / 23.0, x = t * s.W;
      double y = 160 + 70 * std::sin(std::fmod(t * 2, 1.0) * kPi);
      Color bulb = k % 3 == 0 ? hex("#ffe08a") : k % 3 == 1 ? hex("#ffb3c7") : hex("#bfe3ff");
      c.fill(Path::circle(x, y + 10, 9), s.variant == kNight ? bulb : s.tone(bulb.darker(0.1f)));
      if (s.variant == kNight) s.lights.push_back({{x, y + 10}, 40});
    }
  } else if (prop == "railing") {
    c.fill(Path::rect(0, ground - 140, s.W, 22), s.tone(hex("#ffffff")));
    for (double x = 10; x < s.W; x += 60) c.fill(Path::rect(x, ground - 130, 10, 130), s.tone(hex("#f2eef4")));
  } else if (prop == "plant") plant(s, 1300, ground + 120, 1.4);
  else if (prop == "platform") {
    c.fill(Path::rect(0, ground - 30, s.W, 40), s.tone(hex("#f3d35c")));
    for (double x = 60; x < s.W; x += 420) {
      c.fill(Path::rect(x, 180, 36, ground - 200), s.tone(hex("#8a8f9e")));
      // Roof pieces are 440 wide and 420 apart, so neighbours overlap by 20 pixels and read as one
      // continuous roof.
      c.fill(Path::rect(x - 200, 160, 440, 30), s.tone(hex("#6f7385")));
    }
  } else if (prop == "train") {
    Path train = Path::roundRect(120, ground - 330, 1200, 280, 60);
    c.shadow(train, s.art.palette.get("shadow"), 18, {0, 12});
    c.fill(train, Paint::linear({0, ground - 330}, s.pal("mint").lighter(0.1f), {0, ground - 50}, s.pal("mint").darker(0.1f)));
    for (int k = 0; k < 6; ++k)
      c.fill(Path::roundRect(180 + k * 185, ground - 290, 140, 100, 16), s.variant == kNight ? hex("#ffe9a8") : s.tone(hex("#e4f2fb")));
    c.fill(Path::rect(120, ground - 150, 1200, 26), s.pal("coral"));
  } else if (prop == "clock") {
    Path face = Path::circle(720, 260, 70);
    c.fill(face, s.tone(hex("#ffffff")));
    c.stroke(face, 10, s.tone(hex("#5f6170")));
    Path hands;
    hands.moveTo(720, 260).lineTo(720, 210).moveTo(720, 260).lineTo(760, 280);
    c.stroke(hands, 7, s.tone(hex("#5f6170")));
  } else if (prop == "rain") {
    Rng r{21};
    for (int k = 0; k < 260; ++k) {
      double x = r.range(-100, s.W), y = r.range(-50, s.H);
      Path drop;
      drop.moveTo(x, y).lineTo(x + 16, y + 60);
      c.stroke(drop, 2.2, Color{0.9f, 0.94f, 1.f, 0.55f});
    }
  } else if (prop == "puddles") {
    for (double x : {300.0, 900.0, 1260.0}) c.fill(Path::ellipse(x, ground + 160, 160, 26), Color{0.8f, 0.86f, 0.96f, 0.6f});
  }
}

// For a stage the variant picks a scene, not a time of day: night is the running show with lights
// and audience, evening is the view backstage, and anything else the empty hall. Colours are
// therefore mostly used without tone().
void drawStage(Scene& s) {
  auto& c = s.c;
  bool backstage = s.variant == kEvening;
  bool lit = s.variant == kNight;
  Color wall = lit ? s.place.wall : s.place.wall.lighter(backstage ? 0.55f : 0.45f);
  c.fill(Path::rect(0, 0, s.W, s.H), Paint::linear({0, 0}, wall.darker(0.1f), {0, s.H}, wall.lighter(0.1f)));
  if (backstage) {
    for (int k = 0; k < 3; ++k) {
      double x = 140 + k * 420;
      Path mirror = Path::roundRect(x, 200, 300, 380, 20);
      c.fill(mirror, Paint::linear({x, 200}, hex("#e8f2fb"), {x + 300, 580}, hex("#c9d6ea")));
      c.stroke(mirror, 14, hex("#f7e7c6"));
      for (int b = 0; b < 6; ++b) {
        // Six bulbs, 66 pixels apart, run from 14 pixels left of the mirror to 16 right of it, and
        // each queues a small glow of its own.
        c.fill(Path::circle(x - 14 + b * 66, 186, 12), hex("#fff3c4"));
        s.lights.push_back({{x - 14 + b * 66, 186}, 30});
      }
    }
    c.fill(Path::rect(0, 700, s.W, 40), hex("#f0dfc8"));
    c.fill(Path::rect(0, 740, s.W, s.H - 740), hex("#d8c6b0"));
    Scene& sc = s;
    rack(sc, 860, 1400, 820, 1180);
    // Leaves before the hall is painted, as its fills would cover the mirrors and the rack. The
    // queued glows are not lost, because drawPlace paints them after this returns.
    return;
  }
  // catwalk in perspective and the hall around it
  c.fill(Path::rect(0, 760, s.W, s.H - 760), s.place.floor.mix(wall, lit ? 0.f : 0.5f));
  Path walk = Path::polygon({{620, 600}, {820, 600}, {1100, s.H}, {340, s.H}});
  c.fill(walk, Paint::linear({0, 600}, hex("#fff6fb"), {0, s.H}, hex("#f1d6e4")));
  c.stroke(walk, 6, hex("#ff9fb2"));
  // Painted after the catwalk, whose far end lies at 600, so that the lower 20 pixels of this
  // panel cover that edge.
  Path back = Path::roundRect(420, 160, 600, 460, 24);
  c.fill(back, lit ? hex("#ff9fb2") : hex("#f3dfe4"));
  c.fill(Path::roundRect(560, 250, 320, 120, 60), lit ? hex("#fff3f6") : hex("#ffffff"));
  if (lit) {
    for (double x : {200.0, 720.0, 1240.0}) {
      // Each beam is 40 wide at the top and 320 at y = 900. Its foot keeps 30% of the lamp's
      // distance from the centre: the lamp at 200 lands at 564, so the beams lean inwards. They
      // are separate translucent fills, which makes crossings brighter.
      Path beam = Path::polygon({{x - 20, 0}, {x + 20, 0}, {720 + (x - 720) * 0.3 + 160, 900}, {720 + (x - 720) * 0.3 - 160, 900}});
      c.fill(beam, Color{1, 0.97f, 0.85f, 0.16f});
      s.lights.push_back({{x, 10}, 80});
    }
  }
  // the audience (rows of heads) or empty chairs by day
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 7; ++k)
      for (double side : {-1.0, 1.0}) {
        // Seats mirror around x = 720. The first one stands 320 from the centre in the front row,
        // 460 in the next and 600 in the last, which keeps clear of the catwalk as it widens
        // downwards. Rows lower in the picture are painted later and overlap those above.
        double x = 720 + side * (320 + row * 110 + k * 70 + row * 30), y = 900 + row * 120;
        if (x < -40 || x > s.W + 40) continue;
        if (lit) {
          c.fill(Path::circle(x, y, 28), hex("#2a2438"));
          c.fill(Path::roundRect(x - 40, y + 20, 80, 90, 30), hex("#2a2438"));
        } else {
          c.fill(Path::roundRect(x - 30, y, 60, 70, 12), hex("#c9b6d6"));
        }
      }
}
}  // namespace

// Maps any picture name to a place and a variant, trying a numeric code first, then a place name
// inside the text, then a hash. The places must not be empty, which loadPlaces ensures. The
// returned pointer refers into this set, so it lasts no longer than that entry does.
std::pair<const Place*, int> PlaceSet::resolve(const std::string& name) const {
  std::string digits;
  for (char ch : name)
    if (std::isdigit(static_cast<unsigned char>(ch))) digits += ch;
  // Accepts "bg" followed by digits and nothing else: "bg12a" has two digits but three characters
  // after the prefix and is turned down. The prefix test comes first, so size() - 2 cannot wrap
  // around.
  if (name.rfind("bg", 0) == 0 && !digits.empty() && digits.size() == name.size() - 2) {
    int n = std::stoi(digits);
    auto it = places.find(n / 10);
    // The last digit is the variant and the rest the place id: "bg31" means place 3, variant 1,
    // and "bg127" means place 12 by day, since 7 is above 2. An unknown id falls through to the
    // searches below.
    if (it != places.end()) return {&it->second, n % 10 > 2 ? kDay : n % 10};
  }
  for (const auto& [id, p] : places)
    if (name.find(p.name) != std::string::npos) {
      // Night is tested before evening, so a name with both words counts as night, and one with
      // neither as day.
      int v = name.find("night") != std::string::npos ? kNight : name.find("evening") != std::string::npos ? kEvening : kDay;
      return {&p, v};
    }
  auto it = places.begin();
  std::advance(it, hashName(name) % places.size());
  // The added "v" gives the variant a hash separate from the one that chose the place. Modulo 2
  // limits it to variants 0 and 1.
  return {&it->second, int(hashName(name + "v") % 2)};
}

// Wants an exact match and otherwise returns the first place in the container, so a misspelt name
// gives a valid but different place and no error. The set must hold at least one place.
const Place& PlaceSet::byName(const std::string& name) const {
  for (const auto& [id, p] : places)
    if (p.name == name) return p;
  return places.begin()->second;
}

// Reads places.json from artDir. An unreadable file or an empty place list throws
// std::runtime_error; malformed JSON, missing required keys and bad colours throw from the calls
// that meet them. Nothing partly filled is returned.
PlaceSet loadPlaces(const std::string& artDir) {
  std::ifstream in(artDir + "/places.json");
  if (!in) throw std::runtime_error("cannot read " + artDir + "/places.json");
  nlohmann::json j = nlohmann::json::parse(in);
  PlaceSet s;
  s.width = j.at("size").at(0);
  s.height = j.at("size").at(1);
  for (auto it = j.at("places").begin(); it != j.at("places").end(); ++it) {
    const auto& v = it.value();
    Place p;
    // The JSON object's keys are the ids, so they have to begin with a number; std::stoi throws on
    // others.
    p.id = std::stoi(it.key());
    p.name = v.at("name");
    p.kind = v.at("kind");
    // The three surface colours are optional and fall back to a default, while name, kind and
    // props are required through at().
    auto colour = [&](const char* k, const char* fallback) { return hex(v.value(k, std::string(fallback))); };
    p.wall = colour("wall", "#f6efe8");
    p.floor = colour("floor", "#e0d0c0");
    p.ground = colour("ground", "#e6dcd2");
    for (const auto& prop : v.at("props")) p.props.push_back(prop);
    s.places[p.id] = p;
  }
  for (auto it = j.at("skies").begin(); it != j.at("skies").end(); ++it)
    for (const auto& col : it.value()) s.skies[it.key()].push_back(hex(col.get<std::string>()));
  if (s.places.empty()) throw std::runtime_error("places.json lists no places");
  return s;
}

// Paints a whole background, then the veils for rain, night and evening, and finally the glows.
// Any kind other than stage or interior is treated as an exterior. Props are painted in their
// listed order, apart from hills, rain's tint and laundrette, which are looked up beforehand.
void drawPlace(Canvas& c, const ArtSources& art, const PlaceSet& set, const Place& p, int variant) {
  Scene s{c, art, set, p, variant, double(set.width), double(set.height), {}};
  bool rain = std::find(p.props.begin(), p.props.end(), "rain") != p.props.end();
  if (p.kind == "stage") {
    drawStage(s);
  } else if (p.kind == "interior") {
    double floorY = 900;
    interiorBase(s, floorY);
    for (const std::string& prop : p.props) drawInteriorProp(s, prop, floorY);
  } else {
    double ground = 1000;
    sky(s, 0, 0, s.W, ground, rain);
    bool hasHills = std::find(p.props.begin(), p.props.end(), "hills") != p.props.end();
    // Hills go in before the ground wherever the list names them, because the ground band has to
    // cover their lower part. The loop below skips the name for that reason.
    if (hasHills) hills(s, 640, true);
    // Starts 20 pixels above the ground line, so it overlaps the end of the sky and leaves no gap
    // behind the props standing at 1000.
    groundBand(s, ground - 20, p.ground);
    bool laundrette = std::find(p.props.begin(), p.props.end(), "laundrette") != p.props.end();
    for (const std::string& prop : p.props) {
      if (prop == "hills") continue;
      if (prop == "shops") shops(s, ground, laundrette);
      else drawExteriorProp(s, prop, ground);
    }
    if (rain) c.fill(Path::rect(0, 0, s.W, s.H), Color{0.45f, 0.5f, 0.62f, 0.18f});
  }
  // A further dark veil on top of the night tones, which also dims the lit windows a little. The
  // stage is left out because its night variant is the lit show.
  if (variant == kNight && p.kind != "stage") c.fill(Path::rect(0, 0, s.W, s.H), Color{0.12f, 0.12f, 0.3f, 0.22f});
  if (variant == kEvening) c.fill(Path::rect(0, 0, s.W, s.H), Paint::linear({0, 0}, Color{1, 0.6f, 0.45f, 0.16f}, {0, s.H}, Color{0.6f, 0.4f, 0.6f, 0.12f}));
  // Glows come after the veils so that they are not dimmed by them. Each is a blurred disc without
  // offset: a radius of 90 gives a disc of 31.5 blurred by 54.
  for (const auto& [at, r] : s.lights) c.shadow(Path::circle(at.x, at.y, r * 0.35), Color{1, 0.93f, 0.7f, 0.55f}, r * 0.6, {0, 0});
}

// ---- things ----
namespace {
// Draws the body and the screen, then calls content, so whatever the callback paints lies on the
// screen. The callback runs before this returns, which lets callers capture local variables by
// reference.
void phone(Canvas& c, const ArtSources& art, Color screen, const std::function<void()>& content) {
  Path body = Path::roundRect(156, 40, 200, 420, 36);
  c.shadow(body, art.palette.get("shadow"), 14, {0, 10});
  c.fill(body, hex("#4a4458"));
  c.fill(Path::roundRect(170, 64, 172, 370, 22), screen);
  c.fill(Path::roundRect(226, 48, 60, 8, 4), hex("#2e2a38"));
  content();
}
void paper(Canvas& c, const ArtSources& art, double x, double y, double w, double h, Color tint, double angle) {
  Affine keep = c.transform;
  // Reading from the right: moves the sheet's centre to the origin, turns it there, moves it to
  // its place, then applies the caller's transform. The drawing below can thus use coordinates
  // from 0 to w and h. The saved transform must be put back at the end, or later shapes would be
  // tilted too.
  c.transform = keep * Affine::translation(x + w / 2, y + h / 2) * Affine::rotation(angle) * Affine::translation(-w / 2, -h / 2);
  Path sheet = Path::roundRect(0, 0, w, h, 10);
  c.shadow(sheet, art.palette.get("shadow"), 10, {0, 8});
  c.fill(sheet, tint);
  for (double ly = 50; ly < h - 50; ly += 30) {
    Path line;
    // The fmod term makes the right margin uneven like written text: ly = 50 gives 50, ly = 80
    // gives 20, and the two go on alternating because 30 * 7 leaves a remainder of 30.
    line.moveTo(30, ly).lineTo(w - 30 - std::fmod(ly * 7, 60), ly);
    c.stroke(line, 4, art.palette.get("ink").withAlpha(0.35f));
  }
  c.transform = keep;
}
void sparkleAt(Canvas& c, double x, double y, double r, Color col) {
  Path p;
  // All four curves use the centre as control point, which pulls the sides inwards and leaves four
  // sharp tips at distance r.
  p.moveTo(x, y - r).quadTo(x, y, x + r, y).quadTo(x, y, x, y + r).quadTo(x, y, x - r, y).quadTo(x, y, x, y - r).close();
  c.fill(p, col);
}
void heart(Canvas& c, double x, double y, double k, Color col) {
  Path h;
  h.moveTo(x, y + 30 * k).cubicTo(x - 50 * k, y - 5 * k, x - 30 * k, y - 45 * k, x, y - 20 * k).cubicTo(x + 30 * k, y - 45 * k, x + 50 * k, y - 5 * k, x, y + 30 * k).close();
  c.fill(h, col);
}
}  // namespace

// Picks the picture by searching the key for words, and the first matching branch wins, so their
// order matters: "copycat" also contains "cat" and has to be caught by the phone branch above it.
// Within a branch, further words add details that can combine.
void drawThing(Canvas& c, const ArtSources& art, const std::string& key) {
  auto has = [&](const char* w) { return key.find(w) != std::string::npos; };
  Color ink = art.palette.get("ink");
  Color shadow = art.palette.get("shadow");
  if (has("order") || has("copycat") || has("soldout") || has("cover")) {
    phone(c, art, hex("#fff8f2"), [&] {
      c.fill(Path::roundRect(182, 80, 148, 30, 10), art.palette.get("coral"));
      Color tile = has("copycat") ? hex("#d8d8d8") : art.palette.get("peach");
      // Lays four tiles out two by two: k % 2 picks the column at 186 or 260, and k / 2 the row at
      // 130 or 240.
      for (int k = 0; k < 4; ++k) c.fill(Path::roundRect(186 + (k % 2) * 74, 130 + (k / 2) * 110, 66, 96, 10), tile);
      if (has("order")) {
        c.fill(Path::roundRect(186, 360, 140, 50, 14), art.palette.get("accept"));
        sparkleAt(c, 330, 120, 22, art.palette.get("gold"));
      }
      if (has("soldout")) {
        // Turns the band around (256, 250), about its own middle, by moving that point to the
        // origin and back. Rotating without the two moves would swing it around the canvas corner.
        Path band = Path::rect(120, 220, 270, 60).transformed(Affine::translation(256, 250) * Affine::rotation(-0.3) * Affine::translation(-256, -250));
        c.fill(band, hex("#ff6f8b"));
      }
      if (has("copycat")) {
        Path x;
        x.moveTo(200, 150).lineTo(310, 330).moveTo(310, 150).lineTo(200, 330);
        c.stroke(x, 12, hex("#ff6f8b"));
      }
      if (has("cover")) heart(c, 256, 250, 1.4, art.palette.get("rose"));
    });
  } else if (has("photo") || has("proof") || has("selfie")) {
    Path frame = Path::roundRect(86, 96, 340, 320, 16);
    c.shadow(frame, shadow, 14, {0, 10});
    c.fill(frame, hex("#ffffff"));
    // "bad" swaps the bright colours for dull ones and adds a murky layer further down; it has an
    // effect just within this branch.
    Color a = has("bad") ? hex("#9a9186") : art.palette.get("sky"), b = has("bad") ? hex("#6e665e") : art.palette.get("peach");
    c.fill(Path::rect(106, 116, 300, 240), Paint::linear({0, 116}, a, {0, 356}, b));
    c.fill(Path::ellipse(256, 300, 60, 90), has("bad") ? hex("#5a524b") : art.palette.get("coral"));
    c.fill(Path::circle(256, 200, 34), has("bad") ? hex("#7a7068") : art.palette.get("skin"));
    if (has("bad")) c.fill(Path::rect(106, 116, 300, 240), Color{0.5f, 0.45f, 0.4f, 0.45f});
    if (has("proof")) c.fill(Path::roundRect(300, 326, 96, 22, 6), hex("#ffb36b"));
    if (has("selfie")) c.fill(Path::rect(106, 116, 300, 240), Color{1, 1, 1, 0.25f});
  } else if (has("contract") || has("letter") || has("invitation") || has("paper") || has("label")) {
    Color tint = has("invitation") ? art.palette.get("cream") : hex("#ffffff");
    paper(c, art, 120, 70, 272, 372, tint, has("letter") ? -0.08 : 0.05);
    if (has("contract")) {
      Path clause = Path::roundRect(150, 300, 210, 40, 8);
      c.stroke(clause, 6, hex("#ff5a6e"));
      c.fill(Path::circle(330, 390, 30), hex("#ff8a8a"));
    }
    if (has("letter")) heart(c, 256, 380, 0.8, art.palette.get("rose"));
    if (has("invitation")) {
      c.fill(Path::roundRect(140, 60, 232, 50, 12), art.palette.uiColor("primary"));
      sparkleAt(c, 256, 250, 40, art.palette.get("gold"));
    }
  } else if (has("van")) {
    Path body = Path::roundRect(60, 170, 390, 190, 40);
    c.shadow(body, shadow, 14, {0, 10});
    c.fill(body, art.palette.get("mustard"));
    c.fill(Path::roundRect(330, 200, 90, 70, 16), hex("#dff0fb"));
    for (int k = 0; k < 3; ++k) {
      Path box = Path::roundRect(90 + k * 76, 120 - (k % 2) * 30, 70, 60, 6);
      c.fill(box, hex("#e3b98a"));
      c.stroke(box, 3, hex("#b88a5e"));
    }
    for (double x : {140.0, 370.0}) {
      c.fill(Path::circle(x, 370, 38), hex("#4a4458"));
      c.fill(Path::circle(x, 370, 16), hex("#d8dde8"));
    }
    c.fill(Path::rect(80, 290, 240, 14), art.palette.get("denim"));
  } else if (has("sign")) {
    Path board = Path::roundRect(70, 170, 372, 170, 30);
    c.shadow(board, shadow, 12, {0, 10});
    c.fill(board, Paint::linear({0, 170}, hex("#e8bf8e"), {0, 340}, hex("#c8956a")));
    c.stroke(board, 8, hex("#9a6a45"));
    Path rope;
    rope.moveTo(130, 170).lineTo(256, 80).lineTo(382, 170);
    c.stroke(rope, 6, hex("#9a6a45"));
    // a needle-and-thread emblem instead of lettering, so the sign reads in any language
    Path thread;
    thread.moveTo(150, 270).cubicTo(210, 200, 280, 320, 350, 240);
    c.stroke(thread, 8, art.palette.get("coral"));
    c.fill(Path::ellipse(360, 236, 26, 8), hex("#d8dde8"));
  } else if (has("linen") || has("fabric")) {
    Color cloth = has("linen") ? hex("#e8dcc4") : art.palette.get("lilac");
    Path roll = Path::roundRect(90, 170, 332, 150, 75);
    c.shadow(roll, shadow, 14, {0, 10});
    c.fill(roll, Paint::linear({0, 170}, cloth.lighter(0.2f), {0, 320}, cloth.darker(0.1f)));
    c.fill(Path::ellipse(100, 245, 40, 75), cloth.darker(0.12f));
    c.fill(Path::ellipse(100, 245, 14, 26), cloth.darker(0.35f));
    Path drape = Path::smooth({{380, 300}, {430, 380}, {300, 420}, {250, 320}}, 0.8);
    c.fill(drape, cloth);
    if (has("linen")) {
      Path bow = Path::smooth({{256, 170}, {206, 130}, {206, 200}}, 0.9);
      c.fill(bow, art.palette.get("wine"));
      // Mirrors the loop around x = 256: scaling by -1 and adding 512 sends 206 to 306, while 256
      // stays put, so both halves meet in the middle.
      c.fill(bow.transformed(Affine::translation(512, 0) * Affine::scaling(-1, 1)), art.palette.get("wine"));
    }
  } else if (has("sketch")) {
    Path book = Path::roundRect(100, 70, 312, 380, 18);
    c.shadow(book, shadow, 14, {0, 10});
    c.fill(book, hex("#fffdf6"));
    c.stroke(book, 6, art.palette.get("sage").darker(0.2f));
    for (int k = 0; k < 8; ++k) c.fill(Path::circle(128, 100 + k * 44, 8), hex("#b7b2bd"));
    Path dress;
    dress.moveTo(236, 120).lineTo(276, 120).lineTo(286, 200).lineTo(340, 380).lineTo(172, 380).lineTo(226, 200).close();
    c.stroke(dress, 5, ink);
    Path pencil = Path::roundRect(330, 90, 26, 200, 8).transformed(Affine::translation(340, 190) * Affine::rotation(0.5) * Affine::translation(-340, -190));
    c.fill(pencil, art.palette.get("lemon"));
  } else if (has("umbrella")) {
    Path canopy;
    // Goes back along the lower edge from 436 to 76 in six scallops of 60 pixels, each bowed
    // upwards by its control point.
    canopy.moveTo(76, 250).quadTo(256, 30, 436, 250).quadTo(406, 226, 376, 250).quadTo(346, 226, 316, 250).quadTo(286, 226, 256, 250)
        .quadTo(226, 226, 196, 250).quadTo(166, 226, 136, 250).quadTo(106, 226, 76, 250).close();
    c.shadow(canopy, shadow, 14, {0, 10});
    c.fill(canopy, Paint::linear({0, 60}, art.palette.get("lemon"), {0, 250}, art.palette.get("mustard")));
    c.stroke(canopy, 4, art.palette.get("goldDeep"));
    Path shaft;
    shaft.moveTo(256, 80).lineTo(256, 420).quadTo(256, 460, 220, 450);
    c.stroke(shaft, 10, hex("#9a6a45"));
  } else if (has("usb") || has("film")) {
    Path strip = Path::roundRect(70, 150, 300, 110, 10).transformed(Affine::translation(220, 205) * Affine::rotation(-0.2) * Affine::translation(-220, -205));
    c.shadow(strip, shadow, 10, {0, 8});
    c.fill(strip, hex("#5a4a3e"));
    Path drive = Path::roundRect(250, 260, 190, 90, 18);
    c.fill(drive, art.palette.get("sky"));
    c.fill(Path::roundRect(430, 285, 40, 40, 6), hex("#d8dde8"));
    c.stroke(drive, 4, art.palette.get("sky").darker(0.3f));
  } else if (has("pin")) {
    Path cushion = Path::ellipse(256, 300, 170, 110);
    c.shadow(cushion, shadow, 14, {0, 10});
    c.fill(cushion, Paint::radial({220, 260}, 200, art.palette.get("rose").lighter(0.2f), art.palette.get("rose").darker(0.1f)));
    for (int k = 0; k < 6; ++k) {
      // Subtracting 2.5 centres the six pins around upright, from -0.875 to 0.875 radians, with
      // none exactly in the middle.
      double a = -kPi / 2 + (k - 2.5) * 0.35;
      Path pin;
      pin.moveTo(256 + 60 * std::cos(a), 270 + 40 * std::sin(a)).lineTo(256 + 150 * std::cos(a), 250 + 150 * std::sin(a));
      c.stroke(pin, 4, hex("#9aa0aa"));
      c.fill(Path::circle(256 + 150 * std::cos(a), 250 + 150 * std::sin(a), 12), k % 2 ? art.palette.get("sky") : art.palette.get("lemon"));
    }
  } else if (has("ticket")) {
    Path t = Path::roundRect(70, 170, 372, 170, 20);
    c.shadow(t, shadow, 12, {0, 10});
    c.fill(t, Paint::linear({70, 0}, art.palette.uiColor("primary"), {442, 0}, art.palette.get("lilac")));
    Path perf;
    perf.moveTo(330, 180).lineTo(330, 330);
    c.stroke(perf, 4, hex("#ffffff"));
    sparkleAt(c, 200, 255, 46, hex("#ffffff"));
  } else if (has("latte") || has("cup")) {
    Path cup;
    cup.moveTo(120, 200).lineTo(392, 200).quadTo(380, 380, 256, 390).quadTo(132, 380, 120, 200).close();
    c.fill(Path::ellipse(256, 400, 200, 36), hex("#ffffff"));
    c.shadow(cup, shadow, 12, {0, 10});
    c.fill(cup, hex("#ffffff"));
    c.stroke(cup, 4, hex("#d8cfc4"));
    c.fill(Path::ellipse(256, 204, 130, 34), hex("#c8916a"));
    heart(c, 256, 206, 0.8, hex("#fff3e6"));
    Path handle = Path::ellipse(400, 260, 40, 50);
    c.stroke(handle, 14, hex("#ffffff"));
  } else if (has("box") || has("parcel")) {
    for (int k = 0; k < 3; ++k) {
      Path box = Path::roundRect(110 + (k % 2) * 90, 300 - k * 110, 200, 120, 10);
      c.shadow(box, shadow, 10, {0, 8});
      // The literal is 110.0 because the values sit in braces: an int computed from k would be a
      // narrowing conversion to double there, which does not compile.
      c.fill(box, Paint::linear({0, 300 - k * 110.0}, hex("#ecc89c"), {0, 420 - k * 110.0}, hex("#d8a878")));
      c.fill(Path::rect(200 + (k % 2) * 90, 300 - k * 110, 20, 120), hex("#f7e2c2"));
      c.stroke(box, 3, hex("#b88a5e"));
    }
  } else if (has("cat")) {
    c.fill(Path::ellipse(256, 320, 150, 110), art.palette.get("peach"));
    c.fill(Path::circle(256, 200, 90), art.palette.get("peach"));
    for (double side : {-1.0, 1.0}) c.fill(Path::polygon({{256 + side * 30, 130}, {256 + side * 86, 90}, {256 + side * 80, 170}}), art.palette.get("peach"));
    for (double side : {-1.0, 1.0}) c.fill(Path::circle(256 + side * 30, 200, 10), ink);
  } else if (has("chair") || has("light") || has("empty")) {
    // Fills the full square, so this picture has an opaque background where most others leave the
    // area around the object untouched.
    c.fill(Path::rect(0, 0, 512, 512), hex("#efeef4"));
    c.fill(Path::polygon({{180, 0}, {332, 0}, {420, 512}, {92, 512}}), Color{1, 1, 0.9f, 0.6f});
    Path chair = Path::roundRect(206, 250, 100, 20, 6);
    c.fill(chair, hex("#9a6a45"));
    c.fill(Path::roundRect(206, 150, 20, 120, 6), hex("#9a6a45"));
    for (double x : {210.0, 290.0}) c.fill(Path::roundRect(x, 268, 14, 120, 6), hex("#9a6a45"));
  } else if (has("view") || has("floor")) {
    c.fill(Path::rect(0, 0, 512, 512), Paint::linear({0, 0}, hex("#bfe3ff"), {0, 512}, hex("#fff3e6")));
    for (int k = 0; k < 8; ++k) c.fill(Path::rect(k * 66, 300 - (k * 37 % 120), 54, 300), hex("#a9b4cf"));
  } else {
    // a wrapped gift: the fallback for names without a drawing of their own
    unsigned h = hashName(key);
    static const char* cols[] = {"rose", "sky", "mint", "lilac", "peach", "lemon"};
    // The hash of the key chooses the wrapping colour, so different unknown names can get
    // different gifts.
    Color col = art.palette.get(cols[h % 6]);
    Path box = Path::roundRect(116, 200, 280, 220, 20);
    c.shadow(box, shadow, 14, {0, 10});
    c.fill(box, Paint::linear({0, 200}, col.lighter(0.15f), {0, 420}, col.darker(0.08f)));
    c.fill(Path::roundRect(100, 170, 312, 70, 16), col.darker(0.05f));
    c.fill(Path::rect(236, 170, 40, 250), art.palette.get("paper"));
    Path bow = Path::smooth({{256, 170}, {190, 110}, {196, 180}}, 0.9);
    c.fill(bow, art.palette.get("paper"));
    c.fill(bow.transformed(Affine::translation(512, 0) * Affine::scaling(-1, 1)), art.palette.get("paper"));
  }
  // Runs after whichever branch was taken, so an invitation or ticket gets these on top of its own
  // drawing. A key that matches just "sparkle" has no branch above and shows them around the gift.
  if (has("sparkle") || has("invitation") || has("ticket")) {
    sparkleAt(c, 430, 90, 24, art.palette.get("gold"));
    sparkleAt(c, 80, 420, 16, art.palette.get("gold"));
  }
}

}  // namespace artgen
