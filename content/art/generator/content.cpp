/*
 * Turns a content folder of JSON into string tables, then into one deduplicated list of things to
 * draw, play and voice. loadContent runs first and fills a ContentTables, which collectNeeds only
 * reads: tables first, then scripts, then layout pictures. Cells stay text until a number is
 * needed, and an unreadable number counts as 0, while malformed JSON throws with the file path in
 * the message. Inside collectNeeds two lambdas, pic and voice, merge repeats, so the order of its
 * blocks decides which request for a path survives.
 */
#include "content.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace artgen {

namespace {

// Flattens a JSON value to the text form the rows use: 3 becomes "3" and true becomes "true". Null
// becomes "", which cell() also gives for a missing column, so readers can't tell the two apart.
std::string cellText(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return "";
  return v.dump();
}

Table readTable(const fs::path& file) {
  std::ifstream in(file);
  nlohmann::json doc;
  try {
    // A file that could not be opened ends up here too: parsing its failed stream throws, and the
    // catch adds the path.
    doc = nlohmann::json::parse(in);
  } catch (const std::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
  if (!doc.is_array()) throw std::runtime_error(file.string() + ": expected a JSON array of rows");
  Table t;
  for (const auto& row : doc) {
    if (!row.is_object()) throw std::runtime_error(file.string() + ": every row must be an object");
    Row r;
    for (auto it = row.begin(); it != row.end(); ++it) r[it.key()] = cellText(it.value());
    t.push_back(std::move(r));
  }
  return t;
}

void readFolder(const fs::path& dir, std::map<std::string, Table>& into) {
  if (!fs::is_directory(dir)) return;
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  // Directory iteration has no fixed order. Sorting makes the result repeatable, because tables
  // are keyed by stem alone: for a/x.json and b/x.json the later path, b/x.json, replaces the
  // other.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) into[f.stem().string()] = readTable(f);
}

// Layouts are trees of objects; every string member that looks like a picture
// path ("Images/...") is a picture the layout draws.
void collectLayoutPictures(const nlohmann::json& node, std::set<std::string>& out) {
  // Recursion goes through array elements and object values; object keys are not looked at. A
  // trailing ".png" is cut so that the paths match the extensionless ones that pic compares, e.g.
  // "Images/a.png" is stored as "Images/a".
  if (node.is_string()) {
    const std::string& s = node.get_ref<const std::string&>();
    if (s.rfind("Images/", 0) == 0) out.insert(s.size() > 4 && s.ends_with(".png") ? s.substr(0, s.size() - 4) : s);
  } else if (node.is_array() || node.is_object()) {
    for (const auto& v : node) collectLayoutPictures(v, out);
  }
}

// Gives at least one element, even for "" (a single empty string), which is why callers index [0]
// without a check. Empty pieces are kept: "a||b" gives "a", "" and "b".
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char ch : s) {
    if (ch == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  out.push_back(cur);
  return out;
}

std::string trim(std::string s) {
  // Square brackets count as blanks so that list cells can be cut at commas first: "[101,102]"
  // splits into "[101" and "102]", which trim to "101" and "102".
  const char* ws = " \t\r\n[]";
  size_t a = s.find_first_not_of(ws), b = s.find_last_not_of(ws);
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Differs from cellInt in trimming first, so "[7]" reads as 7 here and as 0 there. Empty,
// non-numeric and out-of-range text gives 0, which the callers treat as no id.
int toInt(const std::string& s) {
  try {
    size_t used = 0;
    int v = std::stoi(trim(s), &used);
    return v;
  } catch (...) {
    return 0;
  }
}

// Keeps the characters the script slot cleaner keeps: ASCII letters and digits,
// Hangul syllables and "_"; action markers and spaces fall away.
std::string cleanSlotPart(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    if (c < 0x80) {
      if (std::isalnum(c) || c == '_') out += char(c);
      ++i;
    } else {
      // The lead byte gives the length of the UTF-8 sequence, so the loop steps over whole
      // characters. Sequences of two or four bytes are skipped, as is a three-byte one cut off by
      // the end of the string.
      size_t len = (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : 2;
      if (len == 3 && i + 2 < s.size()) {
        // Joins the 4, 6 and 6 payload bits and tests them against the Hangul syllable block. The
        // bytes EB 8F 84 ("도") give 0xB000 | 0x3C0 | 0x04 = 0xB3C4, which is inside, so they are
        // copied.
        unsigned cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
        if (cp >= 0xAC00 && cp <= 0xD7A3) out += s.substr(i, 3);
      }
      i += len;
    }
  }
  return out;
}

// File name cells use "0" as well as an empty cell for no file, so both must be ruled out before a
// path is built.
bool usable(const std::string& name) { return !name.empty() && name != "0"; }

}  // namespace

std::string cell(const Row& r, const std::string& col) {
  auto it = r.find(col);
  return it == r.end() ? "" : it->second;
}

int cellInt(const Row& r, const std::string& col) {
  auto it = r.find(col);
  if (it == r.end()) return 0;
  try {
    return std::stoi(it->second);
  } catch (...) {
    return 0;
  }
}

const Table& ContentTables::table(const std::string& name) const {
  // Static because the function returns a reference: a missing table must still refer to something
  // that outlives the call.
  static const Table empty;
  auto it = tables.find(name);
  return it == tables.end() ? empty : it->second;
}

std::string ContentTables::text(const std::string& key, bool english) const {
  // The description table is searched before the name table, and the first row with the key ends
  // the search even if its cell in the wanted language is empty. Both are scanned row by row.
  for (const char* t : {"textDescriptionList", "textNameList"}) {
    for (const Row& r : table(t)) {
      if (cell(r, "KEY") == key) return cell(r, english ? "English" : "Korean");
    }
  }
  return "";
}

ContentTables loadContent(const std::string& contentDir) {
  ContentTables c;
  fs::path root(contentDir);
  // Tables and texts go into the same map, so a text file with the stem of a table replaces that
  // table. Scripts have a map of their own and can share names with either.
  readFolder(root / "tables", c.tables);
  readFolder(root / "texts", c.tables);
  readFolder(root / "scripts", c.scripts);
  fs::path layouts = root / "layouts";
  if (fs::is_directory(layouts)) {
    for (const auto& e : fs::recursive_directory_iterator(layouts)) {
      if (!e.is_regular_file() || e.path().extension() != ".json") continue;
      std::ifstream in(e.path());
      try {
        // Layouts may have any JSON shape, so they bypass readTable and its array check. The
        // pictures land in a set, which makes the unsorted directory order harmless.
        collectLayoutPictures(nlohmann::json::parse(in), c.layoutPictures);
      } catch (const std::exception& ex) {
        throw std::runtime_error(e.path().string() + ": " + ex.what());
      }
    }
  }
  return c;
}

int characterIdFromSpeaker(const std::string& name, const ContentTables& c) {
  if (name.empty()) return 0;
  // Any speaker containing "Name" is the heroine, id 5. The test comes before the table lookup,
  // which handles only ids 1 to 4.
  if (name == "Name" || name == "FullName" || name.find("Name") != std::string::npos) return 5;
  for (const Row& r : c.table("characterList")) {
    int id = toInt(cell(r, "id"));
    if (id < 1 || id > 4) continue;
    std::string key = cell(r, "textNameId");
    for (bool en : {false, true}) {
      std::string shown = c.text(key, en);
      if (shown.empty()) continue;
      // Full name or the given name alone ("서도윤" / "도윤", "Doyun")
      if (shown == name) return id;
      // Drops the first three bytes, which is one Hangul syllable in UTF-8: the nine bytes of
      // "서도윤" become "도윤". English text is compared only as a whole, since cutting three bytes
      // there would remove three letters.
      if (!en && shown.size() > 3 && shown.substr(3) == name) return id;
    }
  }
  return 0;
}

Needs collectNeeds(const ContentTables& c) {
  Needs n;
  // Paths already requested; pic consults it to keep n.pictures unique.
  std::set<std::string> seen;
  // The first line a character says in a script: what a call's or a post's voice speaks.
  auto firstLine = [&](const std::string& script, int charId) -> std::pair<std::string, std::string> {
    auto it = c.scripts.find(script);
    if (it == c.scripts.end()) return {};
    for (const Row& r : it->second) {
      // A ment cell can hold several pieces separated by "|"; only the first is used. Rows whose
      // first piece is empty are passed over.
      std::string ko = split(cell(r, "ment"), '|')[0];
      if (ko.empty()) continue;
      // A characterId column takes precedence over the Korean name. If the chosen source gives 0,
      // the English name is the last resort. When no row matches, the caller gets two empty
      // strings, which voice treats as still to be filled.
      int who = r.count("characterId") ? toInt(cell(r, "characterId")) : characterIdFromSpeaker(cell(r, "name"), c);
      if (who == 0) who = characterIdFromSpeaker(cell(r, "name_en"), c);
      if (who == charId) return {ko, split(cell(r, "ment_en"), '|')[0]};
    }
    return {};
  };
  auto pic = [&](const std::string& path, const std::string& kind, const std::string& key, int charId = 0,
                 int refId = 0) {
    // The first request for a path wins, along with its kind, key and ids; later ones are dropped
    // whole. Specific requests therefore have to come before general ones, which is why the layout
    // pictures, all of kind "ui", are added last.
    if (path.empty() || !seen.insert(path).second) return;
    n.pictures.push_back({path, kind, key, charId, refId});
  };
  std::map<std::string, VoiceLine> voices;
  auto voice = [&](const std::string& name, int charId, const std::string& ko, const std::string& en) {
    // Calls with the same clip name build up one entry. Each field takes the first value that is
    // not empty or 0, so one table can supply the text and a later one the speaker. Swapping the
    // blocks below can change the result.
    if (!usable(name)) return;
    auto& v = voices[name];
    v.name = name;
    if (v.charId == 0) v.charId = charId;
    if (v.korean.empty()) v.korean = ko;
    if (v.english.empty()) v.english = en;
  };

  // Characters: the leading four and the heroine always exist; the table may add more.
  for (int id = 1; id <= 5; ++id) n.characters.insert(id);
  for (const Row& r : c.table("characterList")) {
    int id = toInt(cell(r, "id"));
    if (id >= 1 && id <= 5) n.characters.insert(id);
    for (const char* col : {"pushPortraitFileName", "snsPortraitFileName", "smallPortraitFileName", "gachaPortraitFileName"})
      if (usable(cell(r, col))) pic("Images/UI/1_Main/1_Public/" + cell(r, col), "portrait", cell(r, col), id);
    if (usable(cell(r, "storyBGImageFileName")))
      pic("Images/BG/2_Story/" + cell(r, "storyBGImageFileName"), "background", cell(r, "storyBGImageFileName"), id);
  }
  for (int id : n.characters) {
    std::string s = std::to_string(id);
    pic("Images/UI/1_Main/1_Public/Public_pop_item_select_c" + s, "portrait", "select", id);
    pic("Images/UI/1_Main/10_Fitting_room/Fitting_factor_c" + s, "factor_badge", "factor", id);
    pic("Images/UI/1_Main/9_Gacha/Gacha_thumbnail_c" + s, "portrait_card", "gacha", id);
    pic("Images/UI/2_Story/1_Story/Story_tag_name_" + s, "name_tag", "tag", id);
  }
  // Id 6 gets a name tag here and a profile picture below, but it is not put into n.characters, so
  // no skeleton is asked for.
  pic("Images/UI/2_Story/1_Story/Story_tag_name_6", "name_tag", "tag", 6);
  for (int k = 1; k <= 6; ++k)
    pic("Images/UI/1_Main/1_Public/Public_profile_c" + std::to_string(k), "portrait", "profile", k);

  // Icons of resources and reward kinds, shop goods and grade badges.
  for (const Row& r : c.table("resourceList"))
    if (usable(cell(r, "iconFileName"))) pic("Images/UI/3_item/" + cell(r, "iconFileName"), "resource_icon", cell(r, "iconFileName"), 0, toInt(cell(r, "id")));
  // Resources, reward kinds and shop goods share one folder. An icon named by both a resource and
  // a reward keeps kind "resource_icon" and the resource's id, because that table is read first.
  for (const Row& r : c.table("rewardTypeList"))
    if (usable(cell(r, "iconFileName"))) pic("Images/UI/3_item/" + cell(r, "iconFileName"), "reward_icon", cell(r, "iconFileName"), 0, toInt(cell(r, "id")));
  // These two are requested even if no reward row names them. If a row already did, its own
  // request stands and these calls do nothing.
  pic("Images/UI/3_item/item_puzzle_1", "reward_icon", "item_puzzle_1", 0, 11);
  pic("Images/UI/1_Main/1_Public/Public_pop_icon_comment", "reward_icon", "comment", 0, 50);
  for (const Row& r : c.table("shopContentsList"))
    if (usable(cell(r, "imageFileName"))) pic("Images/UI/3_item/" + cell(r, "imageFileName"), "shop_good", cell(r, "imageFileName"), 0, toInt(cell(r, "id")));
  // For grade badges the charId field carries the isSetWear flag, not a character, so code that
  // reads it must look at the kind first.
  for (const Row& r : c.table("wearGradeList"))
    if (usable(cell(r, "imageFileName")))
      pic("Images/UI/1_Main/1_Public/" + cell(r, "imageFileName"), "grade_badge", cell(r, "imageFileName"), toInt(cell(r, "isSetWear")), toInt(cell(r, "id")));

  // Wear thumbnails; the attachments themselves go into the skeletons.
  for (const char* t : {"wearList", "wearSetList"})
    for (const Row& r : c.table(t))
      if (usable(cell(r, "thumbnailFileName")))
        pic("Images/UI/4_Thumbnail/Fitting_room/" + cell(r, "thumbnailFileName"), std::string(t) == "wearList" ? "wear_thumb" : "set_thumb",
            cell(r, "thumbnailFileName"), toInt(cell(r, "characterId")), toInt(cell(r, "id")));

  // Stories: episode pictures, branch icons, posts.
  for (const Row& r : c.table("stageList")) {
    int id = toInt(cell(r, "id"));
    for (const char* col : {"imageFileName", "listImageFileName"})
      if (usable(cell(r, col))) pic("Images/UI/4_Thumbnail/Main_story/" + cell(r, col), "episode", cell(r, col), 0, id);
    if (usable(cell(r, "branchIconImageFileName")))
      pic("Images/UI/2_Story/1_Story/" + cell(r, "branchIconImageFileName"), "branch_icon", cell(r, "branchIconImageFileName"), 0, id);
  }
  for (const Row& r : c.table("characterSNSPostList")) {
    int ch = toInt(cell(r, "characterId")), id = toInt(cell(r, "id"));
    if (usable(cell(r, "thumbnailFileName"))) pic("Images/UI/4_Thumbnail/SNS/" + cell(r, "thumbnailFileName"), "sns_post", cell(r, "thumbnailFileName"), ch, id);
    // The same image is wanted under the plain and the Global folder. The paths differ, so both
    // requests are kept.
    if (usable(cell(r, "imageFileName"))) {
      pic("Images/UI/4_Thumbnail/SNS/" + cell(r, "imageFileName"), "sns_post", cell(r, "imageFileName"), ch, id);
      pic("Images/Global/UI/4_Thumbnail/SNS/" + cell(r, "imageFileName"), "sns_post", cell(r, "imageFileName"), ch, id);
    }
    if (usable(cell(r, "illustFileName"))) pic("Images/UI/" + cell(r, "illustFileName"), "illust", cell(r, "illustFileName"), ch, id);
    // The row names only the clip. Its words come from the first line the post's character speaks
    // in the linked script.
    auto [ko, en] = firstLine(cell(r, "scriptFileName"), ch);
    voice(cell(r, "voiceFileName"), ch, ko, en);
  }
  pic("Images/UI/4_Thumbnail/SNS/thumbnail_post_sns_white", "sns_empty", "white");
  pic("Images/Global/UI/4_Thumbnail/SNS/thumbnail_post_sns_4006", "sns_post", "thumbnail_post_sns_4006", 4, 4006);

  for (const Row& r : c.table("guideList"))
    if (usable(cell(r, "imageFileName"))) {
      // refId is the guide page here, not the row id.
      pic("Images/UI/1_Main/0_Tutorial/" + cell(r, "imageFileName"), "tutorial", cell(r, "imageFileName"), 0, toInt(cell(r, "page")));
      pic("Images/Global/UI/1_Main/0_Tutorial/" + cell(r, "imageFileName"), "tutorial", cell(r, "imageFileName"), 0, toInt(cell(r, "page")));
    }
  for (const Row& r : c.table("eventList"))
    if (usable(cell(r, "iconFileName"))) pic("Images/UI/1_Main/1_Public/" + cell(r, "iconFileName"), "event_icon", cell(r, "iconFileName"));
  for (const Row& r : c.table("shopGachaList"))
    if (usable(cell(r, "bgFileName"))) pic("Images/BG/1_Main/" + cell(r, "bgFileName"), "gacha_bg", cell(r, "bgFileName"));
  for (const Row& r : c.table("shopPackageDisplayList")) {
    for (const char* col : {"bannerFileName", "imageFileName"})
      if (usable(cell(r, col))) {
        pic("Images/UI/1_Main/3_Store/Banner/" + cell(r, col), "banner", cell(r, col), 0, toInt(cell(r, "id")));
        pic("Images/Global/UI/1_Main/3_Store/Banner/" + cell(r, col), "banner", cell(r, col), 0, toInt(cell(r, "id")));
      }
    for (const char* col : {"ImageButtonBuy", "ImageButtonBuyOff"})
      if (usable(cell(r, col))) pic("Images/UI/1_Main/3_Store/" + cell(r, col), "ui", cell(r, col));
  }
  for (const Row& r : c.table("shopLandingList"))
    if (usable(cell(r, "imageFileName"))) pic("Images/UI/1_Main/1_Public/" + cell(r, "imageFileName"), "event_icon", cell(r, "imageFileName"));

  // Speech tables carry voices with their text ids.
  for (const char* t : {"characterIdleSpeechList", "characterNotHaveWearEquipSpeechList", "characterWearEquipSpeechList",
                        "characterTouchSpeechList"}) {
    for (const Row& r : c.table(t)) {
      std::string key = cell(r, "textDescriptionId");
      // Rows without a single text id fall back to the first entry of their id list: "[101,102]"
      // gives the key "101".
      if (key.empty()) key = trim(split(cell(r, "textDescriptionIdList"), ',')[0]);
      int ch = toInt(cell(r, "characterId"));
      voice(cell(r, "voiceFileName"), ch, c.text(key, false), c.text(key, true));
    }
  }
  // Which character speaks an idle or equip line is only known from characterList.
  for (const Row& r : c.table("characterList")) {
    int id = toInt(cell(r, "id"));
    for (const auto& [col, t] : std::vector<std::pair<std::string, std::string>>{
             {"idleSpeechIdList", "characterIdleSpeechList"},
             {"wearEquipSpeechIdList", "characterWearEquipSpeechList"},
             {"notHaveWearEquipSpeechIdList", "characterNotHaveWearEquipSpeechList"}}) {
      for (const std::string& idText : split(cell(r, col), ',')) {
        // Must run after the speech tables have registered their clips. The count() test keeps
        // operator[] from creating an empty voice for a clip that was never registered, and only a
        // charId of 0 is filled, so the first character listing a line keeps it.
        for (const Row& s : c.table(t))
          if (trim(cell(s, "id")) == trim(idText) && voices.count(cell(s, "voiceFileName")) && voices[cell(s, "voiceFileName")].charId == 0)
            voices[cell(s, "voiceFileName")].charId = id;
      }
    }
  }
  for (const Row& r : c.table("wearSetList"))
    voice(cell(r, "voiceEquipFileName"), toInt(cell(r, "characterId")), c.text(cell(r, "textEquipDescriptionId"), false),
          c.text(cell(r, "textEquipDescriptionId"), true));
  for (const Row& r : c.table("characterPhoneCallList")) {
    int ch = toInt(cell(r, "characterId"));
    auto [ko, en] = firstLine(cell(r, "scriptFileName"), ch);
    voice(cell(r, "voiceFileName"), ch, ko, en);
  }

  // Scripts: backgrounds, faces, effects, sounds and voiced lines.
  for (int f = 1; f <= 12; ++f) n.faceIds.insert(std::to_string(f));
  n.faceIds.insert("99");
  for (const auto& [scriptName, rows] : c.scripts) {
    for (const Row& r : rows) {
      if (!cell(r, "bgm").empty()) n.music.insert(cell(r, "bgm"));
      if (!cell(r, "soundFx").empty()) n.effects.insert(cell(r, "soundFx"));
      std::string bg = cell(r, "background");
      if (!bg.empty()) {
        // Illustrations keep their full name. Other backgrounds are cut at the first "_", so
        // "room_night" and "room_day" both ask for the one picture "room".
        if (bg.find("illust") != std::string::npos) {
          pic("Images/CH/2_Illust/" + bg, "illust", bg);
        } else {
          std::string first = split(bg, '_')[0];
          pic("Images/BG/2_Story/" + first, "background", first);
        }
      }
      for (const char* col : {"left", "center", "right", "box"}) {
        std::string slot = cell(r, col);
        if (slot.empty()) continue;
        // A slot reads as character, "_", face: "2_7" gives id 2 and face "7", and further parts
        // are ignored. The face is recorded even if the id falls outside 1 to 5.
        auto parts = split(slot, '_');
        int id = toInt(cleanSlotPart(parts[0]));
        if (id >= 1 && id <= 5) n.characters.insert(id);
        if (parts.size() > 1 && !cleanSlotPart(parts[1]).empty()) n.faceIds.insert(cleanSlotPart(parts[1]));
      }
      // Effects are "type#argument" items joined by "|": "5#cut|6#letter" asks for a minicut "cut"
      // and a story item "letter". Items without "#" or with an empty argument are skipped, and
      // types not tested below add nothing.
      for (const std::string& item : split(cell(r, "effect"), '|')) {
        auto hash = item.find('#');
        if (hash == std::string::npos) continue;
        int type = toInt(item.substr(0, hash));
        std::string sub = trim(item.substr(hash + 1));
        if (sub.empty()) continue;
        if (type == 5) pic("Images/UI/2_Story/4_Minicut/" + sub, "minicut", sub);
        if (type == 6) pic("Images/UI/4_Thumbnail/Item_story/" + sub, "story_item", sub);
        if (type == 9) pic("Images/UI/4_Thumbnail/Talk/" + sub, "talk_image", sub);
        if ((type == 11 || type == 12) && sub != "0") n.particles.insert(sub);
      }
      // The Korean name is tried first, and the English one also when the Korean one is not
      // recognised. A result of 0 is still passed on, since another row with the same clip may
      // supply the speaker.
      std::string speaker = cell(r, "name").empty() ? cell(r, "name_en") : cell(r, "name");
      int ch = characterIdFromSpeaker(speaker, c);
      if (ch == 0) ch = characterIdFromSpeaker(cell(r, "name_en"), c);
      voice(cell(r, "voice"), ch, split(cell(r, "ment"), '|')[0], split(cell(r, "ment_en"), '|')[0]);
    }
  }
  // Comment scripts of posts name voices too, in the same columns.
  for (const std::string& p : c.layoutPictures) pic(p, "ui", p.substr(p.find_last_of('/') + 1));

  // The map hands the voices over sorted by clip name, so the list does not depend on the order in
  // which they were found.
  for (auto& [name, v] : voices) n.voices.push_back(v);
  return n;
}

}  // namespace artgen
