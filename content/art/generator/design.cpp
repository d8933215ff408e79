/*
 * Loads the character, face and palette descriptions and decides from them how each wear item
 * looks. loadArtSources has to run first: it checks that the heroine, faces 1 to 12 and four
 * palette colours per character exist, and the lookups and deriveWearLooks index them without
 * further checks. deriveWearLooks then takes the wear rows in order and gives each a shape, a
 * pattern and colours, remembering what the same character and type already have. No random source
 * is used, so equal input gives equal looks.
 */
#include "design.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <tuple>
#include <stdexcept>

namespace artgen {

// Wear seeds and the face picked for a non-numeric id come from this value, so changing it changes
// the art. The unsigned char loop variable keeps bytes from 0x80 up from being sign-extended, and
// the multiplication is meant to wrap.
unsigned hashName(const std::string& s) {
  unsigned h = 2166136261u;  // FNV-1a: stable across runs and machines
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// A name present in both groups resolves to the top-level colour here, and to the "ui" one in
// uiColor.
Color Palette::get(const std::string& name) const {
  auto it = named.find(name);
  if (it != named.end()) return it->second;
  auto u = ui.find(name);
  if (u != ui.end()) return u->second;
  throw std::runtime_error("palette has no colour " + name);
}
Color Palette::uiColor(const std::string& name) const {
  auto it = ui.find(name);
  if (it == ui.end()) throw std::runtime_error("palette has no UI colour " + name);
  return it->second;
}

const CharacterDesign& ArtSources::character(int id) const {
  auto it = characters.find(id);
  if (it != characters.end()) return it->second;
  // Unknown ids get the heroine's design instead of an error; loadArtSources has made sure that id
  // 5 exists.
  return characters.at(5);
}

FaceDesign ArtSources::face(const std::string& id) const {
  auto it = faces.find(id);
  if (it != faces.end()) return it->second;
  int n = 0;
  try {
    n = std::stoi(id);
  } catch (...) {
    // The modulo is taken while the hash is still unsigned, so the result stays within 1 to 12 and
    // cannot turn negative.
    n = int(hashName(id) % 12) + 1;
  }
  if (n < 1) n = 1;
  // Wraps any number onto the twelve required faces: 13 gives 1, and 99, if it has no entry of its
  // own, gives 98 % 12 + 1 = 3. Values below 1 were raised to 1 first, because the modulo of a
  // negative number would give a missing key.
  return faces.at(std::to_string((n - 1) % 12 + 1));
}

namespace {
nlohmann::json readJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  try {
    return nlohmann::json::parse(in);
  } catch (const std::exception& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}
}  // namespace

ArtSources loadArtSources(const std::string& artDir) {
  ArtSources a;
  nlohmann::json pal = readJson(artDir + "/palette.json");
  // Only string members become named colours, which passes over the "grades" list and the "ui"
  // object; those are read separately below and must exist, since at() throws otherwise.
  for (auto it = pal.begin(); it != pal.end(); ++it)
    if (it.value().is_string() && it.key() != "note") a.palette.named[it.key()] = hex(it.value().get<std::string>());
  for (const auto& g : pal.at("grades")) a.palette.grades.push_back(hex(g.get<std::string>()));
  for (auto it = pal.at("ui").begin(); it != pal.at("ui").end(); ++it) a.palette.ui[it.key()] = hex(it.value().get<std::string>());

  nlohmann::json chars = readJson(artDir + "/characters.json");
  for (auto it = chars.at("characters").begin(); it != chars.at("characters").end(); ++it) {
    const auto& j = it.value();
    CharacterDesign d;
    d.id = std::stoi(it.key());
    d.nameKo = j.at("names").at("ko");
    d.nameEn = j.at("names").at("en");
    d.height = j.at("height");
    d.build = j.at("build");
    d.headScale = j.at("headScale");
    d.skin = hex(j.at("skin").get<std::string>());
    d.skinShade = hex(j.at("skinShade").get<std::string>());
    d.hair = {j.at("hair").at("style"), hex(j.at("hair").at("color").get<std::string>()),
              hex(j.at("hair").at("shade").get<std::string>()), hex(j.at("hair").at("shine").get<std::string>())};
    d.eyeStyle = j.at("eyes").at("style");
    d.eyeColor = hex(j.at("eyes").at("color").get<std::string>());
    d.brows = hex(j.at("brows").get<std::string>());
    for (const auto& c : j.at("palette")) d.palette.push_back(hex(c.get<std::string>()));
    // deriveWearLooks indexes the palette with 0 to 3, so a shorter one has to be refused here.
    if (d.palette.size() < 4) throw std::runtime_error("character " + it.key() + " needs four palette colours");
    // The wardrobe is optional. A slot left out or given an empty list falls back to the general
    // shapes in kindsOf.
    if (auto wr = j.find("wardrobe"); wr != j.end()) {
      static const std::map<std::string, WearType> slots = {{"top", WearType::Top},      {"bottom", WearType::Bottom},
                                                            {"all", WearType::All},      {"hair", WearType::AccHair},
                                                            {"body", WearType::AccBody}, {"face", WearType::AccFace}};
      for (auto slot = wr->begin(); slot != wr->end(); ++slot) {
        if (slot.key() == "note") continue;
        auto type = slots.find(slot.key());
        // A misspelled slot stops the load; ignoring it would silently bring back the general
        // shapes.
        if (type == slots.end()) throw std::runtime_error("character " + it.key() + ": unknown wardrobe slot " + slot.key());
        d.wardrobe[type->second] = slot.value().get<std::vector<std::string>>();
      }
    }
    d.signatureTop = j.at("signature").at("top");
    d.signatureBottom = j.at("signature").at("bottom");
    d.shoes = hex(j.at("signature").at("shoes").get<std::string>());
    d.glasses = j.at("glasses");
    d.voiceKo = j.at("voice").at("ko");
    d.voiceEn = j.at("voice").at("en");
    d.pitch = j.at("voice").at("pitch");
    d.speed = j.at("voice").at("speed");
    a.characters[d.id] = d;
  }
  if (!a.characters.count(5)) throw std::runtime_error("characters.json must describe the heroine (id 5)");
  for (auto it = chars.at("faces").begin(); it != chars.at("faces").end(); ++it) {
    if (it.key() == "note") continue;
    a.faces[it.key()] = {it.value().at("eyes"), it.value().at("brows"), it.value().at("mouth")};
  }
  // ArtSources::face wraps unknown ids onto 1 to 12 and fetches the result with at(), so all
  // twelve have to be present.
  for (int f = 1; f <= 12; ++f)
    if (!a.faces.count(std::to_string(f))) throw std::runtime_error("characters.json lacks face " + std::to_string(f));
  return a;
}

// Lists the name suffixes of the pieces a look is made of, chosen by type and then by kind. The
// strings must match those in kindsOf: a new kind that is not added here gets its type's
// single-piece default, which is "_a" for AccBody and "" for the rest.
std::vector<std::string> WearLook::parts() const {
  switch (type) {
    case WearType::Top:
      if (kind == "longcoat") return {"", "_etc", "_etc2"};
      if (kind == "jacket" || kind == "suit" || kind == "cardigan") return {"", "_etc"};
      return {""};
    case WearType::All:
      if (kind == "coatdress" || kind == "gown" || kind == "tailcoat") return {"", "_etc", "_etc2"};
      if (kind == "suitset") return {"", "_etc"};
      return {""};
    case WearType::AccBody:
      if (kind == "scarf" || kind == "backpack") return {"_a", "_b"};
      return {"_a"};
    case WearType::AccHair:
      if (kind == "beret" || kind == "cap") return {"_h"};
      if (kind == "headband" || kind == "earmuffs") return {"_e"};
      return {""};
    default:
      return {""};
  }
}

namespace {
// The order matters: deriveWearLooks steps through these lists by index, and base wear other than
// tops and bottoms takes the first entry. Reordering or inserting a shape changes existing looks.
const std::vector<std::string>& kindsOf(WearType t) {
  static const std::map<WearType, std::vector<std::string>> kinds = {
      {WearType::Top, {"tee", "blouse", "knit", "hoodie", "shirt", "jacket", "cardigan", "longcoat", "suit"}},
      {WearType::Bottom, {"trousers", "jeans", "skirt", "pleated", "shorts", "longskirt", "chinos"}},
      {WearType::All, {"dress", "pinafore", "jumpsuit", "gown", "coatdress", "overalls", "suitset", "tailcoat"}},
      {WearType::AccHair, {"ribbon", "pin", "headband", "beret", "cap", "flower", "earmuffs"}},
      {WearType::AccBody, {"bag", "scarf", "necklace", "backpack", "tote"}},
      {WearType::AccFace, {"glasses", "sunglasses", "earrings", "sticker", "squareglasses", "starsticker"}},
  };
  return kinds.at(t);
}

const std::vector<std::string>& kindsOf(const CharacterDesign& d, WearType t) {
  auto it = d.wardrobe.find(t);
  return it != d.wardrobe.end() && !it->second.empty() ? it->second : kindsOf(t);
}

// Words of wear names and the shape each asks for, per slot type; the first match wins.
const std::vector<std::pair<std::string, std::string>>& nameWords(WearType t) {
  // Where two words can occur in one name, the one listed first decides: "Knit Cardigan" is a
  // cardigan and "Star Sticker" a starsticker. Matching is case-sensitive, so "Glasses" does not
  // match inside "Sunglasses".
  static const std::map<WearType, std::vector<std::pair<std::string, std::string>>> words = {
      {WearType::Top, {{"Long Coat", "longcoat"}, {"Trench", "longcoat"}, {"Coat", "longcoat"}, {"Blazer", "suit"},
                       {"Waistcoat", "suit"}, {"Jacket", "jacket"}, {"Shacket", "jacket"}, {"Cardigan", "cardigan"},
                       {"Hoodie", "hoodie"}, {"Sweatshirt", "hoodie"}, {"Knit", "knit"}, {"Turtleneck", "knit"},
                       {"Blouse", "blouse"}, {"Shirt", "shirt"}, {"Tee", "tee"}}},
      {WearType::Bottom, {{"Jeans", "jeans"}, {"Denim", "jeans"}, {"Shorts", "shorts"}, {"Chinos", "chinos"},
                          {"Corduroy", "chinos"}, {"Skirt", "skirt"}, {"Trousers", "trousers"}, {"Joggers", "trousers"},
                          {"Slacks", "trousers"}, {"Dungarees", "trousers"}, {"Culottes", "trousers"}}},
      {WearType::All, {{"Tailcoat", "tailcoat"}, {"Tuxedo", "suitset"}, {"Suit", "suitset"}, {"Set-Up", "suitset"},
                       {"Two-Piece", "suitset"}, {"Set", "suitset"}, {"Overalls", "overalls"}, {"Coverall", "overalls"},
                       {"Smock", "overalls"}, {"Jumpsuit", "jumpsuit"}, {"Dress", "dress"}, {"Gown", "gown"}}},
      {WearType::AccHair, {{"Beanie", "beret"}, {"Beret", "beret"}, {"Fedora", "cap"}, {"Cap", "cap"},
                           {"Hairband", "headband"}, {"Headband", "headband"}, {"Bandana", "headband"},
                           {"Earmuff", "earmuffs"}, {"Ribbon", "ribbon"}, {"Flower", "flower"}, {"Pin", "pin"},
                           {"Styling", "pin"}}},
      {WearType::AccBody, {{"Backpack", "backpack"}, {"Tote", "tote"}, {"Scarf", "scarf"}, {"Strap", "scarf"},
                           {"Bag", "bag"}, {"Case", "bag"}, {"Necklace", "necklace"}, {"Pendant", "necklace"}}},
      {WearType::AccFace, {{"Sunglasses", "sunglasses"}, {"Monocle", "squareglasses"}, {"Glasses", "glasses"},
                           {"Earring", "earrings"}, {"Star", "starsticker"}, {"Sticker", "sticker"},
                           {"Plaster", "sticker"}, {"Badge", "sticker"}}},
  };
  return words.at(t);
}
}  // namespace

std::string kindFromName(const std::string& englishName, WearType type, const std::vector<std::string>& kinds) {
  // The first word found settles the answer. If its shape is not among the character's kinds the
  // result is "" and later words are not tried, which leaves the choice to the caller's stepping.
  for (const auto& [word, kind] : nameWords(type))
    if (englishName.find(word) != std::string::npos)
      return std::find(kinds.begin(), kinds.end(), kind) != kinds.end() ? kind : "";
  return "";
}

// Shapes that read alike from a distance share a family: two of them need another colour or print.
std::string family(const std::string& kind) {
  if (kind == "trousers" || kind == "jeans" || kind == "chinos") return "pants";
  if (kind == "skirt" || kind == "pleated") return "skirt";
  if (kind == "jacket" || kind == "suit") return "jacket";
  if (kind == "glasses" || kind == "squareglasses") return "glasses";
  // A kind not listed above is a family of its own and so counts as distinct from the others.
  return kind;
}

// Returns one look per row, in row order. Earlier rows limit later ones of the same character and
// type, so inserting or moving a row can change the looks after it.
std::vector<WearLook> deriveWearLooks(const Table& rows, const ArtSources& art, const ContentTables* content) {
  static const char* patterns[] = {"plain", "stripes", "dots", "check", "floral"};
  // Palette indexes in the order they are tried, so the second colour tried is palette entry 2,
  // not 1.
  static const int colourOrder[] = {0, 2, 1, 3};
  constexpr int kPatterns = 5;
  // Per (character, type): the steps taken so far and the looks already given.
  std::map<std::pair<int, int>, int> rank;
  std::map<std::pair<int, int>, std::set<std::tuple<std::string, std::string, int>>> used;
  std::vector<WearLook> looks;
  for (const Row& row : rows) {
    WearLook w;
    w.id = cellInt(row, "id");
    int t = cellInt(row, "type");
    w.type = (t >= 1 && t <= 6) ? WearType(t) : WearType::Top;
    w.image = cell(row, "wearImageFileName");
    w.grade = cellInt(row, "grade");
    w.charId = cellInt(row, "characterId");
    // The id is mixed in so that rows sharing an image still get seeds of their own.
    w.seed = hashName(w.image + "#" + std::to_string(w.id));
    const CharacterDesign& d = art.character(w.charId);
    const auto& kinds = kindsOf(d, w.type);
    const int k = int(kinds.size());
    // Uses the raw ids, not the fallbacks: a row with an unknown type is shaped as a top but does
    // not compete with the real tops.
    auto group = std::make_pair(w.charId, t);
    // Base wear keeps the signature shape: the skeletons' base attachments depend on it.
    if (cellInt(row, "isBaseWear") == 1) {
      w.kind = w.type == WearType::Top ? d.signatureTop : w.type == WearType::Bottom ? d.signatureBottom : kinds[0];
      w.pattern = "plain";
      int pi = w.type == WearType::Bottom ? (w.charId == 2 ? 1 : w.charId == 4 ? 3 : 2) : 0;
      w.main = d.palette[pi];
      if (w.type == WearType::Bottom) w.main = w.main.darker(w.charId == 4 ? 0.18f : w.charId == 2 ? 0.f : 0.1f);
      w.second = d.palette[1];
      w.accent = d.palette[2];
      // Base looks are recorded so that later rows avoid them, but they use up no step. The insert
      // result is ignored, so two base rows may look the same.
      used[group].insert({family(w.kind), w.pattern, pi});
      looks.push_back(w);
      continue;
    }
    // The shape the name asks for, in the first pattern and colour not given yet;
    // otherwise step through shapes first, then patterns, then colours.
    const std::string named = content ? kindFromName(content->text(cell(row, "textNameId"), true), w.type, kinds) : "";
    // Starts where the group's last row left off, so successive rows move on to other shapes and
    // colours.
    int step = rank[group]++;
    int pi = 0;
    // Accessories read by their shape: one of a shape per character while others
    // remain. Clothes may repeat a shape in another print and another colour.
    const bool accessory = w.type == WearType::AccHair || w.type == WearType::AccBody || w.type == WearType::AccFace;
    auto& given = used[group];
    // An accessory is fresh only if its family is unused. Clothes are compared on pattern and
    // colour as well: after plain trousers in colour 2, plain jeans in colour 0 are refused (same
    // family, same pattern), striped jeans in colour 0 pass, and a plain skirt passes in any
    // colour but 2.
    auto fresh = [&](const std::string& fam, const std::string& pattern, int colour) {
      for (const auto& [f, p, c] : given) {
        if (f == fam && (accessory || p == pattern || c == colour)) return false;
        if (!accessory && p == pattern && c == colour) return false;  // a knit and a shirt alike in one plain colour
      }
      return true;
    };
    std::set<std::string> familiesGiven;
    for (const auto& look : given) familiesGiven.insert(std::get<0>(look));
    // Once every family in the character's list has been given, the stepping loop stops asking for
    // freshness and refuses only exact repeats. Without this, accessories would run out of
    // choices.
    const bool allShapesGiven = [&] {
      for (const auto& kind : kinds)
        if (!familiesGiven.count(family(kind))) return false;
      return true;
    }();
    bool placed = false;
    // Keeps the named shape and tries four colours per pattern, plain first. With step 1 the first
    // try is colourOrder[1] = 2. An accessory whose family is already given fails all twenty tries
    // and goes on to the stepping loop.
    for (int v = 0; !named.empty() && v < kPatterns * 4 && !placed; ++v) {
      w.kind = named;
      w.pattern = patterns[v / 4];
      pi = colourOrder[(v + step) % 4];
      placed = fresh(family(w.kind), w.pattern, pi) && given.insert({family(w.kind), w.pattern, pi}).second;
    }
    // The shape changes at every step and the pattern after k steps. For a bottom with k = 7,
    // charId 1 and step 9: shape (9 + 1) % 7 = 3, pattern 9 / 7 = 1 (stripes), colour
    // colourOrder[(9 + 1 + 1) % 4] = 3. The guard ends the search; if nothing was accepted, the
    // last combination tried stays and may repeat a look.
    for (int guard = 0; !placed && guard < k * kPatterns * 4; ++guard, ++step) {
      w.kind = kinds[(step + w.charId) % k];
      w.pattern = patterns[(step / k) % kPatterns];
      pi = colourOrder[(step + step / k + (w.type == WearType::Bottom ? 1 : 0)) % 4];
      const bool ok = allShapesGiven || fresh(family(w.kind), w.pattern, pi);
      placed = ok && given.insert({family(w.kind), w.pattern, pi}).second;
    }
    // Moves the group past the steps this row tried, so the next row does not start on them again.
    rank[group] = std::max(rank[group], step + 1);
    // Varies the hue so that repeated palette entries still differ: -12, 0 or 12 by step % 3, plus
    // 0, 20 or 40 by completed rounds of k * 5 steps. With k = 7 and step 36 that is -12 + 20 = 8.
    w.main = d.palette[pi].hueShift(float(step % 3 - 1) * 12.f + float((step / (k * kPatterns)) % 3) * 20.f);
    // The offset is 1 to 3 modulo 4, so the index never equals pi: pi 3 with step 4 gives (3 + 1 +
    // 1) % 4 = 1.
    w.second = d.palette[(pi + 1 + step % 3) % 4];
    // Different entries can still hold nearly equal colours, and the hue shift can bring them
    // closer. If the channel differences add up to less than 0.2, a darker main colour is used to
    // keep the two apart.
    if (std::abs(w.second.r - w.main.r) + std::abs(w.second.g - w.main.g) + std::abs(w.second.b - w.main.b) < 0.2f)
      w.second = w.main.darker(0.25f);
    w.accent = w.grade >= 3 ? art.palette.get("gold") : w.second.darker(0.15f);
    // Comes after second and accent are set, so those still follow the palette colour that ink
    // replaces here.
    if (w.kind == "sunglasses") w.main = art.palette.get("ink");
    looks.push_back(w);
  }
  return looks;
}

}  // namespace artgen
