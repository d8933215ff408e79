/*
 * Turns the content tables and the art sources into PNG pictures, character skeletons, particle
 * settings and the text lists the sound script reads. generateAll loads the inputs, gathers them
 * in one World, then queues a job per skeleton and per picture; drawRequest draws what the tables
 * ask for and drawUi what the UI list names, and each job saves the canvas it gets back. runJobs
 * spreads the jobs over threads and returns after the last one. Jobs hold references to World and
 * to locals of generateAll, so World must be filled before runJobs starts and those locals must
 * outlive it.
 */
#include "generate.h"

#include "content.h"
#include "design.h"
#include "figure.h"
#include "icons.h"
#include "raster.h"
#include "scenes.h"
#include "skeleton.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace artgen {

namespace {

// What the drawing helpers share. They take it as const, so lookups in its maps go through find(),
// which cannot add an entry while a picture is drawn.
struct World {
  // These three are references to locals of generateAll, so a World must not outlive that call.
  const ContentTables& content;
  const ArtSources& art;
  const PlaceSet& places;
  std::map<int, std::vector<WearLook>> wear;      // every wear look per character
  std::map<int, std::vector<WearLook>> baseWear;  // what each character wears by default
  // Looks by wear id; when two rows share an id, the later one stays.
  std::map<int, WearLook> byId;
  // The "illustrations" object of places.json, by picture key. It stays null if the file has none;
  // contains() is then false and illustration() works from the digits in the key.
  nlohmann::json illustrations;
};

// The dressed character, scaled so that figure units [x0, x0 + w] map onto `box` pixels wide at (bx, by).
void figureInBox(Canvas& c, const World& w, int charId, const std::string& face, double fx0, double fy0, double fw, double bx,
                 double by, double bw) {
  const CharacterDesign& d = w.art.character(charId);
  auto it = w.baseWear.find(charId);
  // A character with no entry is drawn with an empty wear list instead of failing.
  std::vector<WearLook> wear = it == w.baseWear.end() ? std::vector<WearLook>{} : it->second;
  // One scale serves both axes, so the box fixes the width only and the height follows: 240 units
  // onto 256 pixels gives 1.067.
  double s = bw / fw;
  Affine keep = c.transform;
  // Read from the right: (fx0, fy0) moves to the origin, is scaled, then lands on (bx, by), all
  // inside whatever transform the caller had set.
  c.transform = keep * Affine::translation(bx, by) * Affine::scaling(s, s) * Affine::translation(-fx0, -fy0);
  drawDressedFigure(c, w.art, d, wear, face);
  c.transform = keep;
}

// The first palette entry stands for the character on cards, name tags, portraits and gift boxes.
Color charColour(const World& w, int charId) { return w.art.character(charId).palette[0]; }

// Characters 1 to 5 are the cast; other profile numbers are the side people of the chats.
CharacterDesign sidePerson(const ArtSources& art, int k) {
  // Starting from a full design leaves no field unset; only what tells the side people apart is
  // replaced below.
  CharacterDesign d = art.character(5);
  d.id = k;
  d.hair.style = k == 6 ? "bob" : "shoulder";
  d.hair.color = k == 6 ? hex("#c9c2c8") : hex("#7a5a4a");
  // Shade and shine derive from the hair colour, so they must be set after it.
  d.hair.shade = d.hair.color.darker(0.2f);
  d.hair.shine = d.hair.color.lighter(0.3f);
  d.palette = {k == 6 ? hex("#a9d8f0") : hex("#d7c4f0"), hex("#ffffff"), hex("#c5dcb5"), hex("#f6e6e0")};
  d.eyeStyle = "round";
  d.glasses = k == 6;
  return d;
}

// The figure goes onto a canvas of its own so that it can be cut to the disc without touching the
// background already on c; the white rim comes last and covers the cut edge.
void portrait(Canvas& c, const World& w, int charId, double size, bool round) {
  Color bg = charId >= 1 && charId <= 5 ? charColour(w, charId) : hex("#d7c4f0");
  Path disc = round ? Path::circle(size / 2, size / 2, size / 2 - 2) : Path::roundRect(2, 2, size - 4, size - 4, size * 0.18);
  c.fill(disc, Paint::radial({size / 2, size * 0.3}, size * 0.8, bg.lighter(0.55f), bg.lighter(0.2f)));
  Canvas fig{int(size), int(size)};
  if (charId >= 1 && charId <= 5) {
    // The window is 240 of the figure's 800 units wide and starts at y = 10, so a square portrait
    // shows just the top part of the figure.
    figureInBox(fig, w, charId, "2", -120, 10, 240, 0, size * 0.02, size);
  } else {
    CharacterDesign d = sidePerson(w.art, charId);
    // The same 240-unit window as above, set by hand: figureInBox looks designs up by id, and a
    // side person's design exists only in this local.
    fig.transform = Affine::scaling(size / 240, size / 240) * Affine::translation(120, -10);
    drawDressedFigure(fig, w.art, d, {}, "2");
    // Back to pixels, the units in which disc is given, before the clip.
    fig.transform = Affine{};
  }
  fig.clipTo(disc);
  c.draw(fig, 0, 0);
  c.stroke(disc, size * 0.03, Color{1, 1, 1, 1});
}

// A plain coloured tag with a glyph and no lettering. Ids outside 1 to 5 get a neutral grey, and
// character 5 has a star where the others have a heart.
void nameTag(Canvas& c, const World& w, int charId) {
  Color col = charId >= 1 && charId <= 5 ? charColour(w, charId) : hex("#b7b2bd");
  if (charId == 1) col = col.lighter(0.15f);
  Path tag = Path::roundRect(4, 6, 232, 52, 26);
  c.shadow(tag, w.art.palette.get("shadow"), 4, {0, 3});
  c.fill(tag, Paint::linear({0, 6}, col.lighter(0.25f), {0, 58}, col));
  c.stroke(tag, 3, Color{1, 1, 1, 0.9f});
  drawGlyph(c, w.art, charId == 5 ? "star" : "heart", 14, 14, 36, Color{1, 1, 1, 0.95f});
}

void wearThumb(Canvas& c, const World& w, const std::vector<WearLook>& pieces, double size) {
  // Also protects pieces[0] below; the thumbnail then stays blank.
  if (pieces.empty()) return;
  // All pieces are drawn with the design of the first one's character, so a set is expected to
  // belong to one character.
  const CharacterDesign& d = w.art.character(pieces[0].charId);
  // Draw once to find the bounds, then again fitted into the thumbnail.
  Canvas probe(700, 900);
  // Puts the figure origin at (350, 50): the probe then covers x from -350 to 350 and y from -50
  // to 850, which leaves 50 units above and below the 800-unit figure.
  probe.transform = Affine::translation(350, 50);
  for (const WearLook& p : pieces)
    for (const std::string& suffix : p.parts()) drawWearPiece(probe, w.art, d, p, suffix);
  Canvas::Rect r = probe.opaqueBounds(0.05f);
  // Nothing visible was drawn, and the scale below would divide by zero.
  if (r.w == 0) return;
  double margin = size * 0.1;
  // The tighter side decides, so the whole item fits. At size 256 the margin is 25.6 and 204.8
  // pixels remain; bounds of 400 by 600 give min(0.512, 0.341) = 0.341.
  double s = std::min((size - 2 * margin) / r.w, (size - 2 * margin) / r.h);
  double ox = (size - r.w * s) / 2, oy = (size - r.h * s) / 2;
  // The bounds are in probe pixels, so the probe's offset of (350, 50) is taken off again to get
  // figure units before scaling.
  c.transform = Affine::translation(ox, oy) * Affine::scaling(s, s) * Affine::translation(-(r.x - 350.0), -(r.y - 50.0));
  for (const WearLook& p : pieces)
    for (const std::string& suffix : p.parts()) drawWearPiece(c, w.art, d, p, suffix);
  c.transform = Affine{};
}

// Finds the first background cell of the script that is not an illustration and cuts it at the
// underscore, so "bg20_2" gives "bg20"; a name without one is kept whole. An unknown script, or
// one with no such cell, gives "bg10".
std::string firstBackground(const World& w, const std::string& script) {
  auto it = w.content.scripts.find(script);
  if (it == w.content.scripts.end()) return "bg10";
  for (const Row& r : it->second)
    if (!cell(r, "background").empty() && cell(r, "background").find("illust") == std::string::npos)
      return cell(r, "background").substr(0, cell(r, "background").find('_'));
  return "bg10";
}

// Picks whichever of characters 1 to 4 stands on stage most often in the script. Character 5 is
// not counted, so it can only be returned as the fallback.
int leadOf(const World& w, const std::string& script, int fallback) {
  auto it = w.content.scripts.find(script);
  if (it == w.content.scripts.end()) return fallback;
  std::map<int, int> count;
  for (const Row& r : it->second)
    for (const char* col : {"left", "center", "right"}) {
      std::string s = cell(r, col);
      for (char ch : s)
        if (ch >= '1' && ch <= '4') {
          ++count[ch - '0'];
          // Only the first matching digit of a cell counts, so a name with several digits is one
          // appearance.
          break;
        }
    }
  int best = fallback, n = -1;
  // The map runs in rising id order and the test is strict, so a tie goes to the lower id: with
  // {2: 7, 3: 7} the result is 2. With no counts the fallback stands.
  for (auto [id, k] : count)
    if (k > n) best = id, n = k;
  return best;
}

void placeMiniature(Canvas& c, const World& w, const std::string& bgName, double width, double height) {
  auto [place, variant] = w.places.resolve(bgName);
  // The larger ratio makes the place cover the whole picture, and the surplus is cropped equally
  // on both sides. A 1000 by 2000 place in 600 by 340 gives s = 0.6, a drawn height of 1200 and a
  // y offset of -430.
  double s = std::max(width / w.places.width, height / w.places.height);
  Affine keep = c.transform;
  c.transform = keep * Affine::translation((width - w.places.width * s) / 2, (height - w.places.height * s) / 2) * Affine::scaling(s, s);
  drawPlace(c, w.art, w.places, *place, variant);
  c.transform = keep;
}

void illustration(Canvas& c, const World& w, const std::string& key, double W, double H) {
  std::string placeName = "runway";
  int variant = 1;
  std::vector<int> chars;
  std::string face = "2";
  if (w.illustrations.contains(key)) {
    const auto& j = w.illustrations.at(key);
    // Place, variant and characters are required once a key is listed: at() throws if one is
    // absent, and runJobs reports it. Only the face has a default.
    placeName = j.at("place");
    variant = j.at("variant");
    for (const auto& ch : j.at("characters")) chars.push_back(ch);
    face = j.value("face", "2");
  } else {
    // The first digit from 1 to 5 in the key names the character; a key without one gets character
    // 5.
    for (char ch : key)
      if (ch >= '1' && ch <= '5') {
        chars = {ch - '0'};
        break;
      }
    if (chars.empty()) chars = {5};
  }
  const Place& p = w.places.byName(placeName);
  // Covers the frame as placeMiniature does, but with a y offset of 0, so surplus height is lost
  // at the bottom and the top of the place stays in view.
  double s = std::max(W / w.places.width, H / w.places.height);
  c.transform = Affine::translation((W - w.places.width * s) / 2, 0) * Affine::scaling(s, s);
  drawPlace(c, w.art, w.places, p, variant);
  c.transform = Affine{};
  // Clear in the middle and over half white towards the rim, which draws the eye to the
  // characters. It must come before them or it would pale them too.
  c.fill(Path::rect(0, 0, W, H), Paint::radial({W / 2, H * 0.45}, std::max(W, H) * 0.75, Color{1, 1, 1, 0}, Color{1, 0.95f, 0.97f, 0.55f}));
  // One lead fills the frame from the waist up; groups stand side by side.
  double n = double(chars.size());
  for (size_t i = 0; i < chars.size(); ++i) {
    double span = n == 1 ? 520 : n == 2 ? 560 : 820;
    double bw = W * (n == 1 ? 0.62 : n == 2 ? 0.44 : 0.26);
    // Spaces the boxes evenly about the centre, overlapping by a tenth. Two characters have boxes
    // 0.44 W wide, centred at 0.302 W and 0.698 W; three have 0.26 W, centred at 0.266 W, 0.5 W
    // and 0.734 W.
    double cx = n == 1 ? W / 2 : W / 2 + (double(i) - (n - 1) / 2) * bw * 0.9;
    figureInBox(c, w, chars[i], face, -span / 2, n >= 3 ? 0 : 20, span, cx - bw / 2, H * (n >= 3 ? 0.28 : 0.12), bw);
  }
  for (int i = 0; i < 9; ++i) {
    // Fixed steps with a remainder scatter the sparkles without random numbers, so every run draws
    // the same picture. For i = 2, x is 0.85 W and y is 1.13 mod 0.6 = 0.53 H; y stays in the
    // upper 60 percent.
    double x = std::fmod(i * 0.37 + 0.11, 1.0) * W, y = std::fmod(i * 0.53 + 0.07, 0.6) * H;
    Path sp;
    double r = 10 + (i % 3) * 8;
    // Using the centre as control point of each curve pulls the sides inwards and makes a
    // four-pointed star.
    sp.moveTo(x, y - r).quadTo(x, y, x + r, y).quadTo(x, y, x, y + r).quadTo(x, y, x - r, y).quadTo(x, y, x, y - r).close();
    c.fill(sp, Color{1, 1, 1, 0.85f});
  }
}

void cardFrame(Canvas& c, const World& w, double W, double H, Color tint) {
  // The inset of 6 leaves room for the outer half of the 8-pixel rim and part of the shadow.
  Path card = Path::roundRect(6, 6, W - 12, H - 12, 28);
  c.shadow(card, w.art.palette.get("shadow"), 8, {0, 5});
  c.fill(card, Paint::radial({W / 2, H * 0.4}, std::max(W, H) * 0.7, tint.lighter(0.6f), tint.lighter(0.25f)));
  c.stroke(card, 8, Color{1, 1, 1, 1});
}

// Draws one requested picture; returns its canvas.
Canvas drawRequest(const World& w, const PictureRequest& r) {
  // The kinds below are tried in turn and each branch returns its own canvas, so the code after
  // the last one sees only kinds that matched nothing.
  const ArtSources& art = w.art;
  const std::string& k = r.kind;
  // Draws the requested object in a square of the given size; the division by 512 reflects the
  // square in which objects are drawn.
  auto thing = [&](Canvas& c, double x, double y, double size) {
    Affine keep = c.transform;
    c.transform = keep * Affine::translation(x, y) * Affine::scaling(size / 512, size / 512);
    drawThing(c, art, r.key);
    c.transform = keep;
  };
  if (k == "background") {
    Canvas c(w.places.width, w.places.height);
    auto [place, variant] = w.places.resolve(r.key);
    drawPlace(c, art, w.places, *place, variant);
    return c;
  }
  if (k == "illust") {
    Canvas c(w.places.width, w.places.height);
    illustration(c, w, r.key, c.width(), c.height());
    return c;
  }
  if (k == "portrait") {
    Canvas c(256, 256);
    portrait(c, w, r.charId, 256, true);
    return c;
  }
  if (k == "portrait_card") {
    Canvas c(300, 400);
    cardFrame(c, w, 300, 400, charColour(w, r.charId));
    Canvas fig(300, 400);
    figureInBox(fig, w, r.charId, "2", -170, 0, 340, 0, 10, 300);
    // Cuts the figure just inside the card's white rim, whose inner edge lies at 10, so a strip of
    // the card's tint shows around it.
    fig.clipTo(Path::roundRect(14, 14, 272, 372, 22));
    c.draw(fig, 0, 0);
    return c;
  }
  if (k == "factor_badge") {
    Canvas c(96, 96);
    portrait(c, w, r.charId, 84, true);
    // 56 + 40 = 96, so the heart sits in the lower right corner and overlaps the 84-pixel
    // portrait.
    drawGlyph(c, art, "heart", 56, 56, 40, art.palette.uiColor("primary"));
    return c;
  }
  if (k == "name_tag") {
    Canvas c(240, 64);
    nameTag(c, w, r.charId);
    return c;
  }
  if (k == "resource_icon" || k == "reward_icon") {
    Canvas c(256, 256);
    k == "resource_icon" ? drawResourceIcon(c, art, r.refId) : drawRewardIcon(c, art, r.refId);
    return c;
  }
  if (k == "shop_good") {
    Canvas c(256, 256);
    for (const Row& row : w.content.table("shopContentsList"))
      if (cellInt(row, "id") == r.refId) {
        std::string types = cell(row, "rewardTypeList"), refs = cell(row, "rewardRefIdList"), counts = cell(row, "rewardCountList");
        // Reads the first number of a list cell: "[12,3]" gives 12. Without a digit, substr gets
        // npos and throws, and the result is 0.
        auto first = [](const std::string& s) {
          try {
            return std::stoi(s.substr(s.find_first_of("0123456789")));
          } catch (...) {
            return 0;
          }
        };
        // Store packages (tab 1) are gift boxes; a package holding a set takes that character's colour.
        bool package = cellInt(row, "tab") == 1;
        // Reward type 12 is handled as a wear set, so its first reference is looked up in
        // wearSetList.
        if (package && first(types) == 12) {
          auto set = std::find_if(w.content.table("wearSetList").begin(), w.content.table("wearSetList").end(),
                                  [&](const Row& s) { return cellInt(s, "id") == first(refs); });
          // A set that is not in the table falls through to the ordinary shop drawing below.
          if (set != w.content.table("wearSetList").end()) {
            drawGlyph(c, art, "gift", 20, 24, 216, charColour(w, cellInt(*set, "characterId")));
            return c;
          }
        }
        drawShopGood(c, art, first(types), first(refs), first(counts), package);
        return c;
      }
    // No row has this id: a general package picture is drawn so that the file still exists.
    drawShopGood(c, art, 0, 0, 0, true);
    return c;
  }
  if (k == "grade_badge") {
    Canvas c(128, 128);
    // Here charId is a flag and not a character: only the value 1 matters.
    drawGradeBadge(c, art, r.refId, r.charId == 1);
    return c;
  }
  if (k == "wear_thumb" || k == "set_thumb") {
    Canvas c(256, 256);
    // Both kinds only collect looks here and share the fitting in wearThumb. Unknown ids add
    // nothing, so the picture may end up blank.
    std::vector<WearLook> pieces;
    if (k == "wear_thumb") {
      auto it = w.byId.find(r.refId);
      if (it != w.byId.end()) pieces.push_back(it->second);
    } else {
      for (const Row& row : w.content.table("wearSetList"))
        if (cellInt(row, "id") == r.refId) {
          std::string ids = cell(row, "wearIdList");
          size_t pos = 0;
          // Splits the cell at commas and reads each part from its first digit, so brackets and
          // spaces do no harm: "[101, 102]" gives 101 and 102.
          while (pos < ids.size()) {
            size_t next = ids.find(',', pos);
            std::string one = ids.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
            try {
              // A part without a number throws and is skipped by the catch, while the other pieces
              // of the set are kept.
              auto it = w.byId.find(std::stoi(one.substr(one.find_first_of("0123456789"))));
              if (it != w.byId.end()) pieces.push_back(it->second);
            } catch (...) {
            }
            // Needed to end the loop: npos + 1 wraps to 0 and would start the list again.
            if (next == std::string::npos) break;
            pos = next + 1;
          }
        }
    }
    wearThumb(c, w, pieces, 256);
    return c;
  }
  if (k == "episode") {
    Canvas c(600, 340);
    // Stays empty if no stage has this id; the helpers below then use their fallbacks unless a
    // script has an empty name.
    std::string script;
    for (const Row& row : w.content.table("stageList"))
      if (cellInt(row, "id") == r.refId) script = cell(row, "scriptFileName");
    placeMiniature(c, w, firstBackground(w, script), 600, 340);
    // The fallback spreads the episodes over characters 1 to 4: refId 7 gives 7 % 4 + 1 = 4.
    int lead = leadOf(w, script, (r.refId % 4) + 1);
    figureInBox(c, w, lead, r.refId % 3 == 0 ? "3" : "2", -130, 30, 260, 330, 24, 250);
    // The clip comes last so that it rounds the corners of the background and the figure together.
    c.clipTo(Path::roundRect(0, 0, 600, 340, 26));
    return c;
  }
  if (k == "branch_icon") {
    Canvas c(128, 128);
    Path disc = Path::circle(64, 64, 58);
    c.shadow(disc, art.palette.get("shadow"), 5, {0, 3});
    c.fill(disc, art.palette.get("paper"));
    c.stroke(disc, 6, art.palette.uiColor("primary"));
    drawGlyph(c, art, "heart", 24, 26, 80, art.palette.uiColor("primary"));
    return c;
  }
  if (k == "sns_post") {
    bool thumb = r.key.find("thumb") != std::string::npos;
    double size = thumb ? 240 : 600;
    Canvas c{int(size), int(size)};
    static const char* homes[] = {"bg10", "bg60", "bg20", "bg50", "bg70", "bg10"};
    static const char* things[] = {"gift", "chair_light", "latte_cat", "view_floor", "paper_label", "box"};
    // Keeps ch a valid index into the six-entry arrays, whatever the table holds.
    int ch = std::clamp(r.charId, 0, 5);
    placeMiniature(c, w, homes[(ch + (r.refId % 2) * 3) % 6 == 0 ? ch : ch], size, size);
    // A light veil over the place so that the object in front stands out.
    c.fill(Path::rect(0, 0, size, size), Color{1, 1, 1, 0.25f});
    PictureRequest obj = r;
    // The character picks the object and an even refId adds the sparkle: ch 2 with refId 4 asks
    // for "latte_cat_sparkle".
    obj.key = std::string(things[ch]) + (r.refId % 2 ? "" : "_sparkle");
    Affine keep = c.transform;
    // The object takes 0.64 of the width with 0.18 left on either side; in a 600-pixel post it is
    // 384 wide and starts at 108.
    c.transform = Affine::translation(size * 0.18, size * 0.2) * Affine::scaling(size * 0.64 / 512, size * 0.64 / 512);
    drawThing(c, art, obj.key);
    c.transform = keep;
    return c;
  }
  if (k == "sns_empty") {
    Canvas c(240, 240);
    c.fill(Path::rect(0, 0, 240, 240), art.palette.get("paper"));
    drawGlyph(c, art, "camera", 80, 80, 80, art.palette.uiColor("panelEdge"));
    return c;
  }
  if (k == "minicut") {
    Canvas c(640, 420);
    cardFrame(c, w, 640, 420, art.palette.get(r.key.find("copycat") != std::string::npos ? "silver" : "peach"));
    thing(c, 120, 10, 400);
    return c;
  }
  if (k == "story_item") {
    Canvas c(360, 360);
    thing(c, 10, 10, 340);
    return c;
  }
  if (k == "talk_image") {
    Canvas c(480, 360);
    c.fill(Path::rect(0, 0, 480, 360), Paint::linear({0, 0}, art.palette.get("cream"), {0, 360}, art.palette.get("peach")));
    thing(c, 80, 20, 320);
    c.clipTo(Path::roundRect(0, 0, 480, 360, 24));
    return c;
  }
  if (k == "tutorial") {
    Canvas c(600, 1000);
    c.fill(Path::roundRect(0, 0, 600, 1000, 40), Paint::linear({0, 0}, art.palette.get("cream"), {0, 1000}, art.palette.get("peach")));
    for (int i = 0; i < 4; ++i) c.fill(Path::roundRect(60, 140 + i * 190, 480, 150, 26), Color{1, 1, 1, 0.9f});
    // Which of the four cards is highlighted. The frame is 12 pixels larger than the card on every
    // side: refId 6 gives focus 2, with the card's top at 520 and the frame's at 508.
    int focus = r.refId % 4;
    c.stroke(Path::roundRect(48, 128 + focus * 190, 504, 174, 32), 10, art.palette.uiColor("primary"));
    drawGlyph(c, art, "heart", 440, 180 + focus * 190, 80, art.palette.uiColor("primary"));
    return c;
  }
  if (k == "event_icon") {
    Canvas c(160, 160);
    Path disc = Path::roundRect(8, 8, 144, 144, 40);
    c.shadow(disc, art.palette.get("shadow"), 6, {0, 4});
    c.fill(disc, Paint::linear({0, 0}, art.palette.get("lemon"), {0, 160}, art.palette.get("peach")));
    // The parity of the name's hash chooses the glyph, so the tables need not name one.
    drawGlyph(c, art, hashName(r.key) % 2 ? "gift" : "star", 30, 30, 100, art.palette.uiColor("primaryDeep"));
    return c;
  }
  if (k == "banner") {
    Canvas c(640, 240);
    Color a = art.palette.get(r.refId % 2 ? "lilac" : "peach"), b = art.palette.get(r.refId % 2 ? "sky" : "rose");
    c.fill(Path::roundRect(0, 0, 640, 240, 30), Paint::linear({0, 0}, a, {640, 240}, b));
    for (int i = 0; i < 6; ++i) c.fill(Path::circle(60 + i * 110, 40 + (i % 2) * 150, 16 + i * 3), Color{1, 1, 1, 0.3f});
    Affine keep = c.transform;
    c.transform = Affine::translation(400, 10) * Affine::scaling(220.0 / 256, 220.0 / 256);
    drawShopGood(c, art, 0, 0, 0, true);
    c.transform = keep;
    return c;
  }
  if (k == "gacha_bg") {
    Canvas c(720, 1280);
    c.fill(Path::rect(0, 0, 720, 1280), Paint::linear({0, 0}, art.palette.get("lilac"), {0, 1280}, art.palette.get("rose")));
    // Remainders scatter the dots in a fixed pattern: i = 5 lands at 865 mod 720 = 145 and 1555
    // mod 1280 = 275.
    for (int i = 0; i < 30; ++i) c.fill(Path::circle(std::fmod(i * 173.0, 720), std::fmod(i * 311.0, 1280), 6 + i % 5 * 3), Color{1, 1, 1, 0.35f});
    UiPicture m{"", "gacha_machine", "", "", "", "", 520, 640, false, false, false, {}};
    c.transform = Affine::translation(100, 360);
    drawUiPicture(c, art, m);
    return c;
  }
  // Pictures that layouts name: drawn from the words in their names.
  std::string n = r.key;
  // The fallback is a square panel; the tests below change its kind and size together.
  UiPicture p{r.path, "panel", "", "star", "", "", 160, 160, false, false, false, {}};
  // The first match wins, so the order matters: a name with both "btn" and "icon" becomes a 240 by
  // 96 button.
  if (n.find("btn") != std::string::npos) p.kind = "button", p.w = 240, p.h = 96;
  else if (n.find("icon") != std::string::npos) p.kind = "round_icon", p.w = p.h = 96;
  else if (n.find("gauge") != std::string::npos || n.find("bar") != std::string::npos) p.kind = "gauge_fill", p.w = 120, p.h = 32;
  else if (n.find("dot") != std::string::npos) p.kind = "dot", p.w = p.h = 32;
  Canvas c(p.w, p.h);
  drawUiPicture(c, art, p);
  return c;
}

// Draws one entry of the UI list. The kinds handled here need a place, a figure, an object or
// another UI picture; the rest are passed on to drawUiPicture.
Canvas drawUi(const World& w, const UiPicture& p) {
  Canvas c(p.w, p.h);
  const ArtSources& art = w.art;
  if (p.kind == "room") {
    // Scales the studio to the full height and centres it, so surplus width is cropped equally on
    // the left and right.
    c.transform = Affine::translation(-(w.places.width * (double(p.h) / w.places.height) - p.w) / 2, 0) *
                  Affine::scaling(double(p.h) / w.places.height, double(p.h) / w.places.height);
    drawPlace(c, art, w.places, w.places.byName("studio"), kDay);
    c.transform = Affine{};
    c.fill(Path::rect(0, 0, p.w, p.h), Color{1, 0.97f, 0.96f, 0.45f});
  } else if (p.kind == "lobby") {
    double s = double(p.h) / w.places.height;
    // Repeats the studio side by side until the width is covered: copies 720 pixels wide on a
    // 1600-pixel picture start at 0, 720 and 1440, the last one cut off.
    for (int i = 0; i * w.places.width * s < p.w; ++i) {
      c.transform = Affine::translation(i * w.places.width * s, 0) * Affine::scaling(s, s);
      drawPlace(c, art, w.places, w.places.byName("studio"), p.night ? kNight : kDay);
    }
    c.transform = Affine{};
  } else if (p.kind == "desk") {
    Path top = Path::roundRect(0, 60, p.w, 50, 20);
    c.shadow(top, art.palette.get("shadow"), 16, {0, 10});
    c.fill(top, hex("#f3d9c4"));
    c.fill(Path::rect(0, 100, p.w, p.h - 100), Paint::linear({0, 100}, hex("#e8c8ae"), {0, double(p.h)}, hex("#d4ab8e")));
    for (double x = 200; x < p.w; x += 520) {
      Affine keep = c.transform;
      c.transform = Affine::translation(x, -60) * Affine::scaling(0.28, 0.28);
      // The x position picks the object: 200 gets the latte, 720 the sketchbook, and 1240 and
      // beyond the box.
      drawThing(c, art, x < 600 ? "latte" : x < 1200 ? "sketchbook" : "box");
      c.transform = keep;
    }
  } else if (p.kind == "title") {
    c.transform = Affine::translation(-(w.places.width * (1280.0 / w.places.height) - p.w) / 2, 0);
    drawPlace(c, art, w.places, w.places.byName("street"), kEvening);
    c.transform = Affine{};
    c.fill(Path::rect(0, 0, p.w, p.h), Paint::linear({0, 0}, Color{1, 1, 1, 0}, {0, double(p.h)}, Color{1, 0.9f, 0.93f, 0.6f}));
    figureInBox(c, w, 5, "2", -200, 0, 400, p.w * 0.2, p.h * 0.3, p.w * 0.6);
  } else if (p.kind == "logo") {
    // A needle threading a ribbon heart: the shop's mark, with no lettering.
    Path heart;
    double cx = p.w / 2.0, cy = p.h / 2.0, r = p.h * 0.36;
    // Two mirrored curves, from the bottom tip up the left side to the notch and back down the
    // right.
    heart.moveTo(cx, cy + r).cubicTo(cx - r * 1.6, cy - r * 0.1, cx - r, cy - r * 1.4, cx, cy - r * 0.5).cubicTo(cx + r, cy - r * 1.4, cx + r * 1.6, cy - r * 0.1, cx, cy + r).close();
    c.shadow(heart, art.palette.get("shadow"), 10, {0, 6});
    c.fill(heart, Paint::linear({0, cy - r}, art.palette.uiColor("primary").lighter(0.2f), {0, cy + r}, art.palette.uiColor("primaryDeep")));
    Path thread;
    thread.moveTo(cx - p.w * 0.4, cy + r * 0.6).cubicTo(cx - r, cy - r * 1.2, cx + r, cy + r * 1.2, cx + p.w * 0.4, cy - r * 0.6);
    c.stroke(thread, 8, art.palette.get("paper"));
  } else if (p.kind == "cover") {
    c.fill(Path::rect(0, 0, p.w, p.h), Paint::linear({0, 0}, art.palette.get("peach"), {0, double(p.h)}, art.palette.get("lilac")));
    UiPicture logo = p;
    // The kind must change before the recursive call; as a logo it takes the branch above and the
    // recursion ends there.
    logo.kind = "logo", logo.w = 512, logo.h = 256;
    Canvas l = drawUi(w, logo);
    c.draw(l, (p.w - 512) / 2.0, p.h * 0.38);
  } else if (!drawUiPicture(c, art, p)) {
    // runJobs catches this and raises it again once the other jobs are done.
    throw std::runtime_error("ui.json: unknown kind " + p.kind + " for " + p.path);
  }
  return c;
}

// Runs every job, even after one has failed, and then throws the first recorded message. The
// calling thread works too and does not return until all the others have finished.
void runJobs(std::vector<std::function<void()>>& jobs, int threads) {
  std::atomic<size_t> next{0};
  std::mutex errorLock;
  std::string firstError;
  auto worker = [&]() {
    for (;;) {
      // The atomic increment gives each index to exactly one worker, so the job list itself needs
      // no lock.
      size_t i = next++;
      if (i >= jobs.size()) return;
      try {
        jobs[i]();
      } catch (const std::exception& e) {
        // Several jobs may fail at once; the lock guards the string, and only the first message is
        // kept.
        std::lock_guard<std::mutex> g(errorLock);
        if (firstError.empty()) firstError = e.what();
      }
    }
  };
  std::vector<std::thread> pool;
  // Counts from 1 because the caller is the first worker; with one thread or fewer, no thread is
  // started and the caller does it all.
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  // The workers use locals of this function by reference, so they must end before it does; joining
  // also makes firstError readable without the lock.
  for (auto& t : pool) t.join();
  if (!firstError.empty()) throw std::runtime_error(firstError);
}

// Emitter settings of a particle effect, chosen by the words of its name.
nlohmann::ordered_json particleEffect(const std::string& name) {
  // The tests run from top to bottom and the first hit wins, so a name with both "heart" and
  // "touch" gets the hearts; a name with no known word gets sparkles. The ordered JSON type keeps
  // the keys as written here.
  auto has = [&](const char* w) { return name.find(w) != std::string::npos; };
  using J = nlohmann::ordered_json;
  if (has("heart"))
    return J{{"duration", 1}, {"loop", false}, {"rate", 0}, {"burst", 10}, {"lifetime", {0.8, 1.4}}, {"speed", {80, 170}},
             {"angle", 90}, {"spread", 80}, {"gravity", {0, 60}}, {"startSize", {28, 44}}, {"sizeOverLife", {1, 0.6}},
             {"colorOverLife", {"#ffb3c7ff", "#ff8fab00"}}, {"rotationSpeed", {-40, 40}}, {"sprite", "Images/FX/particle_heart"}};
  // Looping effects such as this one have a steady rate; the ones that play once have a rate of 0
  // and consist of the burst alone.
  if (has("confetti"))
    return J{{"duration", 1}, {"loop", true}, {"rate", 30}, {"burst", 20}, {"lifetime", {3, 4.5}}, {"speed", {60, 160}},
             {"angle", 270}, {"spread", 70}, {"gravity", {0, -90}}, {"startSize", {14, 22}}, {"sizeOverLife", {1, 1}},
             {"colorOverLife", {"#ffd98aff", "#b9d7f7cc"}}, {"rotationSpeed", {-360, 360}}, {"sprite", "Images/FX/particle_confetti"}};
  if (has("rain"))
    return J{{"duration", 1}, {"loop", true}, {"rate", 90}, {"burst", 0}, {"lifetime", {1.1, 1.4}}, {"speed", {900, 1200}},
             {"angle", 255}, {"spread", 8}, {"gravity", {0, 0}}, {"startSize", {20, 32}}, {"sizeOverLife", {1, 1}},
             {"colorOverLife", {"#e4efffcc", "#e4efff66"}}, {"rotationSpeed", {0, 0}}, {"sprite", "Images/FX/particle_rain"}};
  if (has("petal"))
    return J{{"duration", 1}, {"loop", true}, {"rate", 12}, {"burst", 6}, {"lifetime", {4, 6}}, {"speed", {50, 120}},
             {"angle", 250}, {"spread", 60}, {"gravity", {0, -25}}, {"startSize", {24, 36}}, {"sizeOverLife", {1, 0.8}},
             {"colorOverLife", {"#ffd3dcff", "#ffd3dc00"}}, {"rotationSpeed", {-120, 120}}, {"sprite", "Images/FX/particle_petal"}};
  // The search is case-sensitive, and generateAll adds an effect named "Touch", so both spellings
  // are tested.
  if (has("touch") || has("Touch"))
    return J{{"duration", 0.4}, {"loop", false}, {"rate", 0}, {"burst", 8}, {"lifetime", {0.3, 0.5}}, {"speed", {80, 160}},
             {"angle", 90}, {"spread", 360}, {"gravity", {0, 0}}, {"startSize", {14, 22}}, {"sizeOverLife", {1, 0.2}},
             {"colorOverLife", {"#ff9fb2ff", "#ff9fb200"}}, {"rotationSpeed", {0, 0}}, {"sprite", "Images/FX/particle_dot"}};
  return J{{"duration", 1}, {"loop", false}, {"rate", 0}, {"burst", 14}, {"lifetime", {0.6, 1.2}}, {"speed", {60, 180}},
           {"angle", 90}, {"spread", 360}, {"gravity", {0, 0}}, {"startSize", {24, 48}}, {"sizeOverLife", {1, 0.2}},
           {"colorOverLife", {"#fff6c8ff", "#ffffff00"}}, {"rotationSpeed", {-90, 90}}, {"sprite", "Images/FX/particle_sparkle"}};
}

// Voice texts go into a tab-separated file with one record per line; a tab or line break inside a
// text would split its record.
std::string oneLine(std::string s) {
  for (char& ch : s)
    if (ch == '\t' || ch == '\n' || ch == '\r') ch = ' ';
  return s;
}

}  // namespace

GenerateReport generateAll(const GenerateOptions& o) {
  auto start = std::chrono::steady_clock::now();
  ContentTables content = loadContent(o.contentDir);
  ArtSources art = loadArtSources(o.artDir);
  PlaceSet places = loadPlaces(o.artDir);
  std::vector<UiPicture> ui = loadUiPictures(o.artDir);
  Needs needs = collectNeeds(content);

  World world{content, art, places, {}, {}, {}, {}};
  {
    // Read here just for the illustrations. A file that cannot be read makes parse throw, so the
    // run stops before anything is drawn.
    std::ifstream in(o.artDir + "/places.json");
    nlohmann::json pj = nlohmann::json::parse(in);
    if (pj.contains("illustrations")) world.illustrations = pj.at("illustrations");
  }
  const Table& wearRows = content.table("wearList");
  std::vector<WearLook> looks = deriveWearLooks(wearRows, art, &content);
  for (size_t i = 0; i < looks.size(); ++i) {
    // Pairs look i with table row i, so deriveWearLooks must return one look per row in the row
    // order.
    const WearLook& look = looks[i];
    world.wear[look.charId].push_back(look);
    world.byId[look.id] = look;
    if (cellInt(wearRows[i], "isBaseWear") == 1) world.baseWear[look.charId].push_back(look);
  }
  // A character without base wear in the tables still needs clothes for portraits.
  for (int id : needs.characters)
    if (world.baseWear[id].empty()) {
      const CharacterDesign& d = art.character(id);
      WearLook top, bottom;
      top.type = WearType::Top, top.kind = d.signatureTop, top.main = d.palette[0], top.second = d.palette[1], top.accent = d.palette[2];
      top.pattern = "plain", top.charId = id;
      // The bottom copies the top so that pattern, second colour, accent and character match; only
      // what differs is set afterwards.
      bottom = top;
      bottom.type = WearType::Bottom, bottom.kind = d.signatureBottom, bottom.main = d.palette[2].darker(0.1f);
      world.baseWear[id] = {top, bottom};
    }

  fs::path out(o.outDir);
  std::vector<std::function<void()>> jobs;
  // Atomic because skeleton jobs on different threads raise it.
  std::atomic<size_t> skeletons{0};
  // Skeletons are the longest jobs: queue them first.
  for (int id : needs.characters) {
    // The id is captured by value because the loop variable is gone when the job runs; the rest is
    // by reference and lives until runJobs returns.
    jobs.push_back([&, id] {
      std::string dir = (out / ("Images/CH/1_Character/ch" + std::to_string(id))).string();
      writeSkeleton(art, art.character(id), world.wear[id], needs.faceIds, dir);
      ++skeletons;
    });
  }
  std::vector<std::string> manifest;
  // A layout may name a picture of the UI list: draw it once, from the list.
  std::set<std::string> uiPaths;
  for (const UiPicture& p : ui) uiPaths.insert(p.path);
  for (const PictureRequest& r : needs.pictures) {
    // Without this, two jobs would write the same file and the path would be listed twice.
    if (uiPaths.count(r.path)) continue;
    manifest.push_back(r.path);
    jobs.push_back([&, r] { savePng(drawRequest(world, r), (out / (r.path + ".png")).string()); });
  }
  for (const UiPicture& p : ui) {
    manifest.push_back(p.path);
    jobs.push_back([&, p] { savePng(drawUi(world, p), (out / (p.path + ".png")).string()); });
  }
  std::set<std::string> particles = needs.particles;
  particles.insert("Touch");
  for (const std::string& name : particles) {
    fs::path file = out / "Particle" / (name + ".json");
    // The parent folder is taken from the full path, so an effect name that contains a slash works
    // too.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << particleEffect(name).dump(1) << "\n";
    manifest.push_back("Particle/" + name);
  }
  // hardware_concurrency() may return 0 when the number is unknown, hence the minimum of 1.
  int threads = o.jobs > 0 ? o.jobs : int(std::max(1u, std::thread::hardware_concurrency()));
  // If a job failed this throws, so the lists below are written only after a complete drawing run.
  runJobs(jobs, threads);

  // The lists the sound script reads, and the list of every picture drawn.
  fs::create_directories(o.listDir);
  // Tracks needed whatever the tables say. As a set, it merges them with the collected names
  // without duplicates and lists them in sorted order.
  std::set<std::string> music = {"0_intro", "1_lobby", "2_closet", "3_gatch1", "4_gatch2"};
  music.insert(needs.music.begin(), needs.music.end());
  std::set<std::string> effects = {"ui_cancel", "ui_click", "ui_sns", "ui_success", "ui_getgold", "ui_ticket1", "ui_ticket2", "ui_gold2"};
  effects.insert(needs.effects.begin(), needs.effects.end());
  {
    std::ofstream m(fs::path(o.listDir) / "music.txt");
    for (const auto& n : music) m << n << "\n";
    std::ofstream e(fs::path(o.listDir) / "effects.txt");
    for (const auto& n : effects) e << n << "\n";
    std::ofstream v(fs::path(o.listDir) / "voices.tsv");
    for (const VoiceLine& line : needs.voices) {
      // Speakers outside 1 to 5 borrow the voice of character 5, and its name when the line has no
      // text.
      int ch = line.charId >= 1 && line.charId <= 5 ? line.charId : 5;
      const CharacterDesign& d = art.character(ch);
      std::string ko = line.korean.empty() ? d.nameKo : line.korean;
      std::string en = line.english.empty() ? d.nameEn : line.english;
      // Replaces a text that consists of nothing but the word "Name"; the word inside a longer
      // sentence is left alone.
      if (ko == "Name") ko = "헴라인";
      if (en == "Name") en = "Hemline";
      // Two records per line, Korean and English: name, language, voice, pitch, speed, text. The
      // voices count in the report is of lines, so it is half the number of records.
      v << line.name << "\tko\t" << d.voiceKo << "\t" << d.pitch << "\t" << d.speed << "\t" << oneLine(ko) << "\n";
      v << line.name << "\ten\t" << d.voiceEn << "\t" << d.pitch << "\t" << d.speed << "\t" << oneLine(en) << "\n";
    }
    // Sorting makes the list independent of the order in which pictures were queued.
    std::sort(manifest.begin(), manifest.end());
    std::ofstream p(fs::path(o.listDir) / "pictures.txt");
    for (const auto& n : manifest) p << n << "\n";
  }
  GenerateReport rep;
  // The manifest also holds the particle files, so this count includes them.
  rep.pictures = manifest.size();
  rep.skeletons = skeletons;
  rep.music = music.size();
  rep.effects = effects.size();
  rep.voices = needs.voices.size();
  rep.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return rep;
}

}  // namespace artgen
