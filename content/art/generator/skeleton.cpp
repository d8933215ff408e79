/*
 * Turns a character design and its wear into a skeletal export. Body parts and wear pictures
 * become pieces, each drawn alone on a figure canvas of one common size and then cropped, so the
 * crop's position tells where the piece belongs on the figure. The crops are packed into pages,
 * and the same list of pieces gives both the atlas regions and the skin's attachments. Setup pose
 * and animations refer to pieces by name, so a renamed piece has to be renamed there too.
 */
#include "skeleton.h"

#include "atlas.h"
#include "figure.h"
#include "raster.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>

namespace artgen {

namespace {
using ojson = nlohmann::ordered_json;

// One picture of the export. Several pieces may share a slot as alternatives, such as the eyes of
// different faces. The image and centre stay empty until the drawing loop fills them.
struct Piece {
  std::string slot, name;
  std::function<void(Canvas&)> draw;
  Canvas image;
  double cx = 0, cy = 0;  // centre in skeleton units (y up, origin between the feet)
};

// Bones in figure units above the feet; the skeleton scales them with the character.
struct BoneDef {
  const char* name;
  const char* parent;
  double x, y;  // world position in figure units, y up from the feet
  double length;
};
// A parent has to stand before its children, because writeSkeleton looks up the parent's world
// position while it walks this list once.
const std::vector<BoneDef>& boneDefs() {
  static const std::vector<BoneDef> bones = {
      {"root", nullptr, 0, 0, 0},        {"hip", "root", 0, 370, 60},        {"torso", "hip", 0, 430, 150},
      {"neck", "torso", 0, 585, 30},     {"head", "neck", 0, 610, 120},      {"arm_l", "torso", -70, 575, 220},
      {"arm_r", "torso", 70, 575, 220},
  };
  return bones;
}

std::string slotBone(const std::string& slot) {
  // These names are tested first because the "body_" prefix below would otherwise put them on the
  // torso, where the idle breathing would move them.
  if (slot == "body" || slot == "body_bottom" || slot == "body_top_etc2" || slot == "body_all_etc2") return "hip";
  if (slot.rfind("body_", 0) == 0 || slot.rfind("acc_body", 0) == 0) return "torso";
  return "head";
}

// Red, green, blue, alpha: white leaves the picture's own colours alone, and only the alpha pair
// switches it on or off.
std::string colourHex(bool visible) { return visible ? "ffffffff" : "ffffff00"; }
}  // namespace

SkeletonFiles writeSkeleton(const ArtSources& art, const CharacterDesign& d, const std::vector<WearLook>& wear,
                            const std::set<std::string>& faceIds, const std::string& dir) {
  const double s = d.height / kFigureBase;
  const int canvasW = int(std::ceil(680 * s)), canvasH = int(std::ceil(860 * s));
  const double feetY = 830 * s;  // pixel row of the feet on the drawing canvas
  std::vector<Piece> pieces;
  auto body = [&](const std::string& slot, const std::string& name) {
    // The name is captured by value since the drawing runs after this call has returned; art and
    // the design outlive the whole list.
    pieces.push_back({slot, name, [&art, &d, name](Canvas& c) { drawBodyPiece(c, art, d, name); }, {}, 0, 0});
  };
  body("hair_back", "hair_back");
  body("hair_back", "hair_back_e");
  body("hair_back", "hair_back_h");
  body("body", "body");
  body("head", "head");
  // Seeded with what is needed whatever the faces use: the setup pose names eyes_normal,
  // brows_normal and mouth_smile, and the talking mouth needs mouth_open.
  std::set<std::string> eyes = {"normal", "closed"}, brows = {"normal"}, mouths = {"smile", "open"};
  for (const std::string& id : faceIds) {
    FaceDesign f = art.face(id);
    eyes.insert(f.eyes), brows.insert(f.brows), mouths.insert(f.mouth);
  }
  for (const auto& e : eyes) body("eyes", "eyes_" + e);
  for (const auto& b : brows) body("brows", "brows_" + b);
  for (const auto& m : mouths) body("mouth", "mouth_" + m);
  body("eyes_off", "eyes_off");
  body("cheek", "cheek");
  body("hair_front", "hair_front");
  if (d.glasses) body("glasses", "glasses");
  // Holds the body names as well, so a wear picture named like a body piece is skipped too and
  // names stay unique across the atlas.
  std::set<std::string> names;
  for (const auto& p : pieces) names.insert(p.name);
  for (const WearLook& w : wear) {
    if (w.image.empty()) continue;
    for (const std::string& suffix : w.parts()) {
      std::string name = w.image + suffix;
      if (!names.insert(name).second) continue;  // two rows sharing one picture
      pieces.push_back({wearSlot(w, suffix), name,
                        [&art, &d, w, suffix](Canvas& c) { drawWearPiece(c, art, d, w, suffix); }, {}, 0, 0});
    }
  }

  // Draw each piece on the figure canvas and keep only its opaque bounds.
  for (Piece& p : pieces) {
    Canvas c(canvasW, canvasH);
    // The offset of 30 leaves room above the figure and puts figure y 800 on the feet row: 30 +
    // 800 = 830, the factor in feetY.
    c.transform = Affine::translation(canvasW / 2.0, 30 * s) * Affine::scaling(s, s);
    p.draw(c);
    Canvas::Rect r = c.opaqueBounds();
    // A piece that drew nothing keeps one transparent pixel, so its name still exists for the
    // atlas, the skin and the animations.
    if (r.w == 0) r = {canvasW / 2, canvasH / 2, 1, 1};
    p.image = c.crop(r);
    // Pixels run down from the top left, skeleton units up from the feet. At s = 1 the canvas is
    // 680 wide, so a crop at (300, 100) of 80 x 60 has its centre at x = 340 - 340 = 0 and y = 830
    // - 130 = 700.
    p.cx = r.x + r.w / 2.0 - canvasW / 2.0;
    p.cy = feetY - (r.y + r.h / 2.0);
  }

  std::vector<PackItem> items;
  for (const Piece& p : pieces) items.push_back({p.image.width(), p.image.height()});
  // Placements are matched to pieces by index, so the list must not be reordered from here on.
  PackResult packed = packRects(items, 2048, 2);
  std::filesystem::create_directories(dir);
  std::string stem = "ch" + std::to_string(d.id);
  std::vector<AtlasPage> pages;
  std::vector<Canvas> pageImages;
  for (size_t i = 0; i < packed.pages.size(); ++i) {
    // Character 3 gets ch3.png, then ch3_2.png; the first page has no number.
    std::string file = stem + (i == 0 ? "" : "_" + std::to_string(i + 1)) + ".png";
    pages.push_back({file, packed.pages[i].first, packed.pages[i].second, {}});
    pageImages.emplace_back(packed.pages[i].first, packed.pages[i].second);
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Placement& at = packed.at[i];
    pageImages[at.page].draw(pieces[i].image, at.x, at.y);
    pages[at.page].regions.push_back({pieces[i].name, at.x, at.y, pieces[i].image.width(), pieces[i].image.height()});
  }
  SkeletonFiles files;
  for (size_t i = 0; i < pages.size(); ++i) {
    files.pagePaths.push_back(dir + "/" + pages[i].file);
    savePng(pageImages[i], files.pagePaths.back());
  }
  files.atlasPath = dir + "/" + stem + "_SkeletonData.atlas";
  std::ofstream(files.atlasPath) << atlasText(pages);

  // ---- skeleton JSON ----
  ojson j;
  j["skeleton"] = {{"hash", std::to_string(hashName(stem + std::to_string(pieces.size())))},
                   {"x", -canvasW / 2.0}, {"y", -(canvasH - feetY)}, {"width", canvasW}, {"height", canvasH},
                   {"images", "./"}, {"audio", ""}};
  std::map<std::string, std::pair<double, double>> boneWorld;
  ojson bones = ojson::array();
  for (const BoneDef& b : boneDefs()) {
    double wx = b.x * s, wy = b.y * s;
    boneWorld[b.name] = {wx, wy};
    ojson bj = {{"name", b.name}};
    if (b.parent) {
      auto [px, py] = boneWorld[b.parent];
      bj["parent"] = b.parent;
      // World positions become offsets from the parent: at s = 1 the head at 610 sits 25 above the
      // neck at 585.
      bj["x"] = std::round((wx - px) * 100) / 100;
      bj["y"] = std::round((wy - py) * 100) / 100;
    }
    if (b.length > 0) bj["length"] = std::round(b.length * s * 100) / 100;
    // Turned to point down from the shoulder. No slot hangs on an arm bone, so this turns no
    // picture.
    if (std::string(b.name).rfind("arm", 0) == 0) bj["rotation"] = -90;
    bones.push_back(bj);
  }
  j["bones"] = bones;

  // Slots missing here, the wear slots among them, start without an attachment; the figure wears
  // nothing until a reader sets them.
  std::map<std::string, std::string> setup = {{"hair_back", "hair_back"}, {"body", "body"},          {"head", "head"},
                                              {"eyes", "eyes_normal"},     {"brows", "brows_normal"}, {"mouth", "mouth_smile"},
                                              {"eyes_off", "eyes_off"},    {"cheek", "cheek"},       {"hair_front", "hair_front"}};
  if (d.glasses) setup["glasses"] = "glasses";
  ojson slots = ojson::array();
  for (const std::string& slot : slotOrder()) {
    if (slot == "glasses" && !d.glasses) continue;
    ojson sj = {{"name", slot}, {"bone", slotBone(slot)}};
    if (slot == "eyes_off" || slot == "cheek") sj["color"] = colourHex(false);  // shown by the blink and blush
    if (setup.count(slot)) sj["attachment"] = setup[slot];
    slots.push_back(sj);
  }
  j["slots"] = slots;

  ojson attachments = ojson::object();
  for (const Piece& p : pieces) {
    auto [bx, by] = boneWorld[slotBone(p.slot)];
    // Subtracting the bone's position is enough only because the bones that carry slots have no
    // rotation of their own. A rotated one would need the offset turned into its axes.
    attachments[p.slot][p.name] = {{"x", std::round((p.cx - bx) * 100) / 100},
                                   {"y", std::round((p.cy - by) * 100) / 100},
                                   {"width", p.image.width()},
                                   {"height", p.image.height()}};
  }
  j["skins"] = ojson::array({{{"name", "default"}, {"attachments", attachments}}});

  // ---- animations ----
  ojson anims = ojson::object();
  auto key = [](double t, const char* field, const ojson& v) {
    ojson k = ojson::object();
    // Time 0 is the format's default and is left out.
    if (t > 0) k["time"] = std::round(t * 1000) / 1000;
    k[field] = v;
    return k;
  };
  auto flaps = [&](const std::string& restMouth, double length) {
    ojson keys = ojson::array();
    // A length of 1.44 gives 12 steps that alternate open and rest, then a rest key at 1.44, so
    // the mouth ends closed to its resting shape and the loop lasts the full length.
    int n = int(length / 0.12);
    for (int i = 0; i < n; ++i) keys.push_back(key(i * 0.12, "name", i % 2 == 0 ? "mouth_open" : "mouth_" + restMouth));
    keys.push_back(key(n * 0.12, "name", "mouth_" + restMouth));
    return keys;
  };
  double breath = std::round(2.5 * s * 100) / 100;
  // First and last keys are equal, so the three-second loop has no jump. Neck and head are
  // children of the torso and rise with it.
  anims["idle"]["bones"]["torso"]["translate"] =
      ojson::array({ojson::object({{"x", 0}, {"y", 0}}), ojson::object({{"time", 1.5}, {"x", 0}, {"y", breath}}),
                    ojson::object({{"time", 3}, {"x", 0}, {"y", 0}})});
  anims["idle"]["bones"]["head"]["rotate"] =
      ojson::array({ojson::object({{"value", 0}}), key(1.5, "value", 1.2), key(3, "value", 0)});
  // The attachment is already in place from the setup pose; only its alpha moves, in by 0.04, held
  // to 0.12 and gone by 0.16.
  anims["blink"]["slots"]["eyes_off"]["rgba"] = ojson::array(
      {key(0, "color", colourHex(false)), key(0.04, "color", colourHex(true)), key(0.12, "color", colourHex(true)),
       key(0.16, "color", colourHex(false))});
  anims["talk"]["slots"]["mouth"]["attachment"] = flaps("smile", 1.44);
  // There is no key back to hidden, so the cheeks are still showing when the animation ends.
  anims["blush"]["slots"]["cheek"]["rgba"] = ojson::array({key(0, "color", colourHex(false)), key(0.2, "color", colourHex(true))});
  for (const std::string& id : faceIds) {
    FaceDesign f = art.face(id);
    ojson face = ojson::object();
    face["slots"]["eyes"]["attachment"] = ojson::array({key(0, "name", "eyes_" + f.eyes)});
    face["slots"]["brows"]["attachment"] = ojson::array({key(0, "name", "brows_" + f.brows)});
    face["slots"]["mouth"]["attachment"] = ojson::array({key(0, "name", "mouth_" + f.mouth)});
    // Stored as a copy, which lets the same object be changed into the talking variant: eyes and
    // brows stay, and the single mouth key gives way to flaps that return to this face's own
    // mouth.
    anims["face_" + id] = face;
    face["slots"]["mouth"]["attachment"] = flaps(f.mouth, 1.44);
    anims["face_" + id + "_m"] = face;
  }
  j["animations"] = anims;
  files.jsonPath = dir + "/" + stem + "_SkeletonData.json";
  std::ofstream(files.jsonPath) << j.dump(1) << "\n";
  files.attachments = pieces.size();
  return files;
}

}  // namespace artgen
