// hemline-tool lint DIR [--assets DIR]: the authors' safety net. Reads a content
// folder the way the game reads its downloaded table set and reports, with file
// and row, everything that would break or silently misbehave in the game.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tables/table_context.h"
#include "tables/table_storage.h"
#include "tools/content_files.h"
#include "tools/screen_text_keys.h"
#include "tools/tool_command.h"
#include "platform/core/text_files.h"

namespace hemline::tools {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// ------------------------------------------------------------------ findings

struct Finding {
  // An error makes the command end with exit code 1; a warning is only printed.
  bool error;
  std::string file;
  int row;  // 1-based; 0 for the whole file
  std::string message;
};

// The tables the game builds, with their key column and whether they group
// rows (group tables repeat their key on purpose).
struct TableInfo {
  const char* file;
  const char* key;
  bool group;
};
// A table name given to Rows, Has or Row must be listed here, since LoadTables fills only these. A
// file that is neither listed here, nor globalList or a text table, nor named as a script is
// reported as unused, so a new game table needs a row here first.
constexpr TableInfo kTables[] = {
    {"characterList", "id", false},
    {"characterStoryList", "id", false},
    {"characterPhoneCallList", "id", false},
    {"characterSNSPostList", "id", false},
    {"characterTouchSpeechList", "id", false},
    {"characterIdleSpeechList", "id", false},
    {"characterNotHaveWearEquipSpeechList", "id", false},
    {"characterWearEquipSpeechList", "id", false},
    {"characterFactorCommentList", "id", true},
    {"questList", "id", false},
    {"questMissionTypeList", "type", false},
    {"randomObjectList", "id", false},
    {"randomObjectGroupList", "randomObjectId", true},
    {"randomObjectRewardList", "id", false},
    {"resourceList", "id", false},
    {"rewardTypeList", "id", false},
    {"shopContentsList", "id", false},
    {"shopPayPerViewList", "id", false},
    {"shopPayPerViewMileageList", "id", false},
    {"shopPackageDisplayList", "id", false},
    {"shopCashMileageList", "id", true},
    {"shopLandingList", "id", false},
    {"iapList", "id", false},
    {"shopGachaList", "id", false},
    {"shopGachaLeverList", "id", false},
    {"shoppingMallList", "id", false},
    {"shoppingMallRewardSaleTimeList", "id", false},
    {"speechBubblePosList", "id", false},
    {"stageList", "id", false},
    {"wearList", "id", false},
    {"wearSetList", "id", false},
    {"wearGradeList", "id", true},
    {"wearSettings", "id", false},
    {"eventList", "id", false},
    {"eventEffectList", "id", false},
    {"guideList", "id", false},
};

// Settings the game reads from "globalList".
constexpr const char* kGlobalSettings[] = {
    "maxNameLength",
    "maxSurLength",
    "characterSpeechOffTime",
    "idleDescriptionWaitSecond",
    "tipMentOffTime",
    "maxAlarmOnCount",
    "noticeDelaySecond",
    "dailyBuyDataConservationDay",
    "landingRewardWaitSecond",
    "reviewPopupOnStageId",
    "nightBGNumberList",
    "snsPostCommentChangeResourceId",
    "snsPostCommentChangeResourceCount",
    "snsPostCommentDirectCheckResourceId",
    "snsPostCommentDirectCheckResourceCount",
    "snsPostCommentDirectCheckStandardSecond",
    "koreaServerFreeChargingOpenList",
    "globalServerFreeChargingOpenList",
};

// Where the game loads each kind of picture or sound a table column names.
struct AssetColumn {
  const char* table;
  const char* column;
  const char* folder;
};
// The folder and the cell's value are joined as they stand, so the folder ends in a slash and the
// cell carries no extension. shopContentsList is absent because its folder depends on the row's
// tab; CheckAssetColumns handles it by hand.
constexpr AssetColumn kAssetColumns[] = {
    {"resourceList", "iconFileName", "Images/UI/3_item/"},
    {"rewardTypeList", "iconFileName", "Images/UI/3_item/"},
    {"wearList", "thumbnailFileName", "Images/UI/4_Thumbnail/Fitting_room/"},
    {"wearSetList", "thumbnailFileName", "Images/UI/4_Thumbnail/Fitting_room/"},
    {"wearGradeList", "imageFileName", "Images/UI/1_Main/1_Public/"},
    {"characterList", "snsPortraitFileName", "Images/UI/1_Main/1_Public/"},
    {"stageList", "imageFileName", "Images/UI/4_Thumbnail/Main_story/"},
    {"stageList", "branchIconImageFileName", "Images/UI/2_Story/1_Story/"},
    {"characterSNSPostList", "thumbnailFileName", "Images/UI/4_Thumbnail/SNS/"},
    {"characterSNSPostList", "imageFileName", "Images/UI/4_Thumbnail/SNS/"},
    {"shopPackageDisplayList", "bannerFileName", "Images/UI/1_Main/3_Store/Banner/"},
    {"guideList", "imageFileName", "Images/UI/1_Main/0_Tutorial/"},
    {"characterIdleSpeechList", "voiceFileName", "Sounds/Voice/"},
    {"characterWearEquipSpeechList", "voiceFileName", "Sounds/Voice/"},
    {"characterNotHaveWearEquipSpeechList", "voiceFileName", "Sounds/Voice/"},
    {"characterTouchSpeechList", "voiceFileName", "Sounds/Voice/"},
    {"characterSNSPostList", "voiceFileName", "Sounds/Voice/"},
    {"wearSetList", "voiceEquipFileName", "Sounds/Voice/"},
};

// ------------------------------------------------------------------ cells

// Lenient integer: surrounding blanks allowed, anything else gives 0.
int Int(const std::string& text) {
  // Examples: " 12 " gives 12, "12a" gives 0 because stol stops before the "a", and "abc" gives 0
  // through the exception. Many callers read 0 as "none", so an unset cell needs no case of its
  // own.
  size_t b = text.find_first_not_of(" \t");
  if (b == std::string::npos) return 0;
  size_t e = text.find_last_not_of(" \t");
  std::string t = text.substr(b, e - b + 1);
  try {
    size_t used = 0;
    long v = std::stol(t, &used);
    return used == t.size() ? static_cast<int>(v) : 0;
  } catch (...) {
    return 0;
  }
}

// Used where lenient reading would hide a mistake: "-5" and "+5" pass, while "", "-", " 5" and
// "5a" fail.
bool IsStrictInt(const std::string& text) {
  if (text.empty()) return false;
  size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// A list cell: brackets removed, split at commas; "" and "[]" are empty.
std::vector<std::string> ListCell(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '[' || c == ']'; }), text.end());
  std::vector<std::string> items;
  if (text.empty()) return items;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) items.push_back(item);
  // getline yields no item after a final comma, so it is added here: "1,2," counts as three items,
  // and the comparison of parallel lists sees the empty one.
  if (!text.empty() && text.back() == ',') items.push_back("");
  return items;
}

std::vector<int> IntList(const std::string& text) {
  std::vector<int> out;
  // An item that is no number becomes 0 instead of being dropped, so the list keeps its length and
  // the other items their positions.
  for (const auto& item : ListCell(text)) out.push_back(Int(item));
  return out;
}

// A Korean particle written straight after the player's name: it cannot
// agree with every name, so it must be a token such as "(이)가". Returns the
// particle found, or "".
std::string BareParticleAfter(const std::string& text, const std::string& name) {
  // The first match is returned, so a longer particle has to stand before the one it begins with:
  // with "이" ahead of "이라", the text "이라" would be reported as "이".
  static const char* kParticles[] = {"으로", "이라", "이여", "이", "가", "을", "를", "은",
                                     "는",   "와",   "과",   "아", "야", "로", "라", "여"};
  // Goes on past an occurrence that is followed by something else, such as "(이)가", because a later
  // one may still have a bare particle.
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const std::string rest = text.substr(at + name.size());
    for (const char* p : kParticles)
      if (rest.rfind(p, 0) == 0) return p;
  }
  return "";
}

// ------------------------------------------------------------------ the linter

class Linter {
 public:
  // An empty `assets` folder skips the checks of pictures, sounds and templates.
  Linter(const ContentFiles& content, std::string assets) : c_(content), assets_(std::move(assets)) {}

  // The order matters. LoadTables and LoadTexts fill the indexes that the checks look into;
  // CheckStories collects the script names that CheckScripts reads and CheckUnusedFiles takes as
  // used. The findings are moved out at the end, so a Linter serves for one run.
  std::vector<Finding> Run() {
    LoadLikeTheGame();
    LoadTables();
    LoadTexts();
    CheckGlobals();
    CheckCharacters();
    CheckWear();
    CheckDraws();
    CheckStore();
    CheckMall();
    CheckStories();
    CheckTextColumns();
    CheckAssetColumns();
    CheckScripts();
    CheckUnusedFiles();
    // Comes after the checks because it adds to messages by their index in findings_; all repeats
    // must have been counted by then.
    CountRepeatedMissingAssets();
    return std::move(findings_);
  }

 private:
  // One loaded table: its file and rows, plus an index by key for dictionaries.
  struct Table {
    // Stays null when the file is missing or is not an array; the index is empty then too.
    const ContentFile* file = nullptr;
    std::map<std::string, int> index;  // key -> 0-based row
    bool present() const { return file != nullptr; }
  };

  void Error(const std::string& file, int row, const std::string& msg) { findings_.push_back({true, file, row, msg}); }
  void Warn(const std::string& file, int row, const std::string& msg) { findings_.push_back({false, file, row, msg}); }

  const std::vector<json>& Rows(const std::string& table) const {
    // An absent table gives an empty list, so a check loops over nothing: LoadTables has already
    // reported the table, and the checks need no test of their own. The list is static because a
    // reference to it is returned.
    static const std::vector<json> none;
    auto it = tables_.find(table);
    return it == tables_.end() || !it->second.present() ? none : it->second.file->rows;
  }
  std::string PathOf(const std::string& table) const {
    auto it = tables_.find(table);
    return it == tables_.end() || !it->second.present() ? table + ".json" : it->second.file->path;
  }
  bool Has(const std::string& table, const std::string& key) const {
    auto it = tables_.find(table);
    return it != tables_.end() && it->second.index.count(key) > 0;
  }
  // Keys are compared as text: a row whose id is written "007" is not found under the number 7.
  bool Has(const std::string& table, int key) const { return Has(table, std::to_string(key)); }
  const json* Row(const std::string& table, int key) const {
    auto it = tables_.find(table);
    if (it == tables_.end()) return nullptr;
    auto r = it->second.index.find(std::to_string(key));
    // Points into the rows of the content given to the Linter, so the pointer stays good for the
    // whole run.
    return r == it->second.index.end() ? nullptr : &it->second.file->rows[r->second];
  }

  // Reports a reference from (table, row) to `target` when no row has `key`.
  void Ref(const std::string& table, int row, const std::string& what, const std::string& target, int key) {
    // 0 gets no special treatment, so a caller whose reference is optional tests for 0 before the
    // call.
    if (!Has(target, key)) Error(PathOf(table), row, what + " " + std::to_string(key) + " names no " + target + " row");
  }

  // The game's own loader over the same files: whatever stops it (a duplicate
  // key, an id or effect that does not convert) stops the game's start-up.
  void LoadLikeTheGame() {
    tables::TableStorage storage;
    // Each file is passed as raw text, even one that did not parse, so that the loader meets the
    // same input as in the game.
    for (const auto& [name, file] : c_.files) storage.dicDownloadTableData[name] = file.text;
    tables::DefaultTableContext context(storage);
    tables::TableContext::SetCurrent(&context);
    // A failure here becomes a finding and not the end of the run, so the checks that follow can
    // still point to the row at fault.
    try {
      if (!storage.SetTextData())
        Error("textNameList.json", 0, "the game's loader fails on the texts: " + storage.lastError());
      if (!storage.Init()) Error("(tables)", 0, "the game's loader stops: " + storage.lastError());
    } catch (const std::exception& e) {
      Error("(tables)", 0, std::string("the game's loader stops: ") + e.what());
    }
    // storage and context are locals, so the current context must be cleared before they go out of
    // scope. It stands after the catch so that a failed load reaches it too.
    tables::TableContext::SetCurrent(nullptr);
  }

  // A file that the game parses as a table: a JSON array of objects with string values.
  bool CheckTableShape(const ContentFile& file) {
    // Gives false only when there is no array to walk. Problems inside rows are reported but still
    // give true, so the callers' loops can meet a row that is not an object; Cell reads such a row
    // as empty.
    if (!file.parseError.empty()) {
      Error(file.path, 0, "does not load: " + file.parseError);
      return false;
    }
    if (!file.isArray) {
      Error(file.path, 0, "does not load: the file is not a JSON array");
      return false;
    }
    for (size_t i = 0; i < file.rows.size(); ++i) {
      const json& row = file.rows[i];
      if (!row.is_object()) {
        Warn(file.path, int(i + 1), "element is not an object; the game skips it");
        continue;
      }
      for (auto it = row.begin(); it != row.end(); ++it)
        if (!it.value().is_string())
          Error(file.path, int(i + 1), "column \"" + it.key() + "\" is not a JSON string; the game drops its value");
    }
    return true;
  }

  void LoadTables() {
    for (const auto& info : kTables) {
      Table& t = tables_[info.file];
      const ContentFile* file = c_.Find(info.file);
      if (!file) {
        Error(std::string(info.file) + ".json", 0, "table is missing; the game registers no storage for it");
        continue;
      }
      if (!CheckTableShape(*file)) continue;
      t.file = file;
      for (size_t i = 0; i < file->rows.size(); ++i) {
        const json& row = file->rows[i];
        const std::string key = Cell(row, info.key);
        if (!row.is_object()) continue;
        if (!info.group) {
          // emplace leaves an existing entry alone, so pos is the first row with this key. For the
          // same id in rows 3 and 9 the error stands at row 9 and names row 3.
          auto [pos, inserted] = t.index.emplace(key, int(i));
          if (!inserted)
            Error(file->path, int(i + 1),
                  "duplicate key \"" + key + "\" (first at row " + std::to_string(pos->second + 1) +
                      "); the game stops loading");
        } else {
          // Repeats are expected here and only the first row is kept, which is enough for Has;
          // code that needs the whole group walks Rows.
          t.index.emplace(key, int(i));
        }
        // Rows looked up by number need a numeric id.
        const std::string id = Cell(row, "id");
        if (std::string(info.file) != "randomObjectGroupList" && !IsStrictInt(id))
          Error(file->path, int(i + 1), "id \"" + id + "\" is not a number");
      }
    }
    // Group tables keep an index by group key; the pools of the draw are
    // grouped by their pool column after post-processing.
  }

  void LoadTexts() {
    for (const char* name : {"textNameList", "textDescriptionList"}) {
      const ContentFile* file = c_.Find(name);
      if (!file) {
        Error(std::string(name) + ".json", 0, "text table is missing; without both text tables the game loads no text");
        continue;
      }
      if (!CheckTableShape(*file)) continue;
      for (size_t i = 0; i < file->rows.size(); ++i) {
        // Trimmed here and again in TextKey, so blanks around a key on either side do not break
        // the match.
        const std::string key(Trim(Cell(file->rows[i], "KEY")));
        if (key.empty()) {
          Error(file->path, int(i + 1), "text row has no KEY");
          continue;
        }
        for (const char* token : {"[Name]", "[FullName]", "[fullname]"})
          if (auto p = BareParticleAfter(Cell(file->rows[i], "Korean"), token); !p.empty())
            Warn(file->path, int(i + 1),
                 "\"" + key + "\": particle \"" + p + "\" after " + token +
                     " does not follow the name; write it as a token like (이)가");
        auto [pos, inserted] = texts_.emplace(
            key, TextRow{file->path, int(i + 1), Cell(file->rows[i], "Korean"), Cell(file->rows[i], "English")});
        if (!inserted) {
          Warn(file->path, int(i + 1),
               "text \"" + key + "\" is given again (first in " + pos->second.file + " row " +
                   std::to_string(pos->second.row) + "); this one wins");
          // The later row replaces the stored one, so that TextKey judges the text that counts.
          pos->second = TextRow{file->path, int(i + 1), Cell(file->rows[i], "Korean"), Cell(file->rows[i], "English")};
        }
      }
    }
  }

  // A text key named at (file, row): it must exist with a Korean and an English text.
  void TextKey(const std::string& file, int row, const std::string& key, const std::string& what) {
    // A blank key means that no text is named and is no finding. An existing text can give two
    // findings, one for each language that is blank.
    const std::string k(Trim(key));
    if (k.empty()) return;
    auto it = texts_.find(k);
    if (it == texts_.end()) {
      Error(file, row, what + " \"" + k + "\" has no text");
      return;
    }
    if (Trim(it->second.korean).empty()) Error(file, row, what + " \"" + k + "\" has no Korean text");
    if (Trim(it->second.english).empty()) Error(file, row, what + " \"" + k + "\" has no English text");
  }

  void CheckGlobals() {
    const ContentFile* file = c_.Find("globalList");
    if (!file) {
      Error("globalList.json", 0, "settings table is missing; every setting reads as 0");
      return;
    }
    // globalList is not among kTables, so its shape is checked here and not in LoadTables.
    if (!CheckTableShape(*file)) return;
    std::set<std::string> names;
    for (const auto& row : file->rows) names.insert(Cell(row, "id"));
    for (const char* name : kGlobalSettings)
      if (!names.count(name)) Error(file->path, 0, std::string("setting \"") + name + "\" is missing");
    for (size_t i = 0; i < file->rows.size(); ++i)
      if (Cell(file->rows[i], "id") == "reviewPopupOnStageId" && !Has("stageList", Int(Cell(file->rows[i], "value"))))
        Error(file->path, int(i + 1), "reviewPopupOnStageId names no stageList row");
    // These keys come from a list in the tools and not from a table row, so a finding has row 0.
    for (const char* key : kScreenTextKeys) TextKey("textNameList.json", 0, key, "screen text");
  }

  // ---------------------------------------------------------------- characters

  void CheckCharacters() {
    const auto& rows = Rows("characterList");
    const std::pair<const char*, const char*> lists[] = {
        {"idleSpeechIdList", "characterIdleSpeechList"},
        {"wearEquipSpeechIdList", "characterWearEquipSpeechList"},
        {"notHaveWearEquipSpeechIdList", "characterNotHaveWearEquipSpeechList"}};
    for (size_t i = 0; i < rows.size(); ++i)
      for (const auto& [column, target] : lists)
        for (int id : IntList(Cell(rows[i], column))) Ref("characterList", int(i + 1), column, target, id);
    for (const char* table : {"characterTouchSpeechList", "characterFactorCommentList"}) {
      const auto& r = Rows(table);
      for (size_t i = 0; i < r.size(); ++i)
        Ref(table, int(i + 1), "characterId", "characterList", Int(Cell(r[i], "characterId")));
    }
    const auto& comments = Rows("characterFactorCommentList");
    // The table is grouped by id, so an id that differs from characterId would put the comment
    // into another character's group. The two cells are compared as text.
    for (size_t i = 0; i < comments.size(); ++i)
      if (Cell(comments[i], "id") != Cell(comments[i], "characterId"))
        Error(PathOf("characterFactorCommentList"), int(i + 1), "group id differs from characterId");
  }

  // The most charm each character can reach: every wear item and set owned.
  std::map<int, int> MaxFactor() const {
    std::map<int, int> max;
    // A character with items of 10 and 20 and a set of 15 reaches 45. A negative factor counts as
    // 0, and items already in a set are counted besides the set itself.
    for (const char* t : {"wearList", "wearSetList"})
      for (const auto& row : Rows(t)) max[Int(Cell(row, "characterId"))] += std::max(0, Int(Cell(row, "factor")));
    return max;
  }

  void Reachable(const std::string& file, int row, int charId, int threshold, const std::string& what) {
    if (maxFactor_.empty()) maxFactor_ = MaxFactor();
    auto& max = maxFactor_;
    // Looking up a character without wear adds an entry of 0: a threshold of 0 passes and anything
    // above it is reported.
    if (threshold > max[charId])
      Error(file, row,
            what + " needs charm " + std::to_string(threshold) + " of character " + std::to_string(charId) +
                ", who can reach at most " + std::to_string(max[charId]));
  }

  // ---------------------------------------------------------------- rewards and wear

  bool IsWear(int id) const { return Has("wearList", id) || Has("wearSetList", id); }

  // A reward item (type, reference, amount) named at (table, row).
  void Reward(const std::string& table, int row, int type, int ref, int count, const std::string& what) {
    const std::string where = what + " (type " + std::to_string(type) + ", id " + std::to_string(ref) + ")";
    // The type decides which table the reference points into: a single item, a set, a resource, a
    // story, a call or a post. 0 stands for no reward and ends the check; 30 and 31 have no
    // reference to look up.
    switch (type) {
      case 0: return;
      case 10:
      case 11:
        if (!Has("wearList", ref)) Error(PathOf(table), row, where + ": no wearList row");
        break;
      case 12:
      case 13:
        if (!Has("wearSetList", ref)) Error(PathOf(table), row, where + ": no wearSetList row");
        break;
      case 20:
        if (!Has("resourceList", ref)) Error(PathOf(table), row, where + ": no resourceList row");
        break;
      case 30:
      case 31: break;
      case 40:
        if (!Has("characterStoryList", ref)) Error(PathOf(table), row, where + ": no characterStoryList row");
        break;
      case 50:
        if (!Has("characterPhoneCallList", ref)) Error(PathOf(table), row, where + ": no characterPhoneCallList row");
        break;
      case 60:
        if (!Has("characterSNSPostList", ref)) Error(PathOf(table), row, where + ": no characterSNSPostList row");
        break;
      // Returns instead of breaking, so an unknown type gives one finding and not also the one
      // about rewardTypeList.
      default: Error(PathOf(table), row, where + ": unknown reward type"); return;
    }
    // Only types 10 to 20 are held to an amount above 0; for the others the count is not looked
    // at.
    if (count <= 0 && type >= 10 && type <= 20) Warn(PathOf(table), row, where + ": amount " + std::to_string(count));
    // Type 20 is exempt because a resource has a row of its own in resourceList, with an icon
    // column.
    if (!Has("rewardTypeList", type) && type != 20)
      Warn(PathOf(table), row, where + ": rewardTypeList has no row for the type (no name or icon)");
  }

  // Parallel list cells (types, ids, counts) of one row.
  void RewardLists(const std::string& table, const char* types, const char* refs, const char* counts) {
    const auto& rows = Rows(table);
    for (size_t i = 0; i < rows.size(); ++i) {
      auto t = IntList(Cell(rows[i], types)), r = IntList(Cell(rows[i], refs)), n = IntList(Cell(rows[i], counts));
      if (t.size() != r.size() || t.size() != n.size()) {
        Error(PathOf(table), int(i + 1),
              std::string("unequal list cells: ") + types + " has " + std::to_string(t.size()) + ", " + refs + " " +
                  std::to_string(r.size()) + ", " + counts + " " + std::to_string(n.size()));
        // With unequal lengths there is no telling which id belongs to which type, so the row goes
        // no further. Types "10,20", ids "5,1" and counts "1" give one error naming 2, 2 and 1.
        continue;
      }
      for (size_t k = 0; k < t.size(); ++k)
        Reward(table, int(i + 1), t[k], r[k], n[k], std::string(types) + "[" + std::to_string(k) + "]");
    }
  }

  void SingleReward(const std::string& table, const char* type, const char* ref, const char* count) {
    // For tables with one reward per row. A blank type reads as 0, which Reward takes as no
    // reward.
    const auto& rows = Rows(table);
    for (size_t i = 0; i < rows.size(); ++i)
      Reward(table, int(i + 1), Int(Cell(rows[i], type)), Int(Cell(rows[i], ref)), Int(Cell(rows[i], count)), type);
  }

  void CheckWear() {
    const auto& wear = Rows("wearList");
    const auto& sets = Rows("wearSetList");
    std::set<std::pair<int, int>> gradeRows;  // (grade, isSet)
    // A grade has separate rows for single items and for sets, so both parts form the key: grade 3
    // with a row for items only still fails for a set.
    for (const auto& g : Rows("wearGradeList")) gradeRows.insert({Int(Cell(g, "id")), Int(Cell(g, "isSetWear")) == 1});
    auto checkItem = [&](const char* table, size_t i, const json& row, bool isSet) {
      Ref(table, int(i + 1), "characterId", "characterList", Int(Cell(row, "characterId")));
      int grade = Int(Cell(row, "grade"));
      if (grade != 0 && !gradeRows.count({grade, isSet}))
        Error(PathOf(table), int(i + 1),
              "grade " + std::to_string(grade) + " has no wearGradeList row for " + (isSet ? "sets" : "single items"));
      for (int t : IntList(Cell(row, "unequipWearTypeList")))
        if (t < 1 || t > 6) Error(PathOf(table), int(i + 1), "unequipWearTypeList names slot " + std::to_string(t));
    };
    for (size_t i = 0; i < wear.size(); ++i) {
      checkItem("wearList", i, wear[i], false);
      int type = Int(Cell(wear[i], "type"));
      if (type < 1 || type > 6)
        Error(PathOf("wearList"), int(i + 1), "type " + std::to_string(type) + " is not a wear slot");
      // An id present in both tables could not tell an item from a set in places that name one by
      // id alone, such as missionCount of quest type 20.
      if (Has("wearSetList", Cell(wear[i], "id")))
        Error(PathOf("wearList"), int(i + 1),
              "id " + Cell(wear[i], "id") + " is also a wearSetList id; wear and sets share one id space");
    }
    for (size_t i = 0; i < sets.size(); ++i) {
      checkItem("wearSetList", i, sets[i], true);
      int owner = Int(Cell(sets[i], "characterId"));
      for (int part : IntList(Cell(sets[i], "wearIdList"))) {
        const json* p = Row("wearList", part);
        if (!p) {
          Error(PathOf("wearSetList"), int(i + 1), "wearIdList names " + std::to_string(part) + ", no wearList row");
        } else if (Int(Cell(*p, "characterId")) != owner) {
          Error(PathOf("wearSetList"), int(i + 1), "part " + std::to_string(part) + " belongs to another character");
        }
      }
    }
    const auto& outfits = Rows("wearSettings");
    for (size_t i = 0; i < outfits.size(); ++i)
      for (int id : IntList(Cell(outfits[i], "wearList"))) Ref("wearSettings", int(i + 1), "wearList", "wearList", id);
    SingleReward("wearGradeList", "deliveryFinishRewardType", "deliveryFinishRewardRefId", "deliveryFinishRewardCount");
  }

  // ---------------------------------------------------------------- draws

  void CheckDraws() {
    // Filled from the group table first, because the prizes and the pools below are checked
    // against it.
    std::map<int, std::set<int>> groups;  // pool -> groups
    std::map<int, int> poolWeight;
    const auto& g = Rows("randomObjectGroupList");
    for (size_t i = 0; i < g.size(); ++i) {
      int pool = Int(Cell(g[i], "randomObjectId"));
      Ref("randomObjectGroupList", int(i + 1), "randomObjectId", "randomObjectList", pool);
      groups[pool].insert(Int(Cell(g[i], "group")));
      // Rates add up over the groups of a pool: 70 and 30 make a weight of 100. A pool without
      // group rows stays at 0 and is caught below.
      poolWeight[pool] += Int(Cell(g[i], "rate"));
    }
    const auto& prizes = Rows("randomObjectRewardList");
    std::map<int, int> prizeCount;
    for (size_t i = 0; i < prizes.size(); ++i) {
      int pool = Int(Cell(prizes[i], "randomObjectId")), group = Int(Cell(prizes[i], "group"));
      Ref("randomObjectRewardList", int(i + 1), "randomObjectId", "randomObjectList", pool);
      // A group number means something only within its pool, so group 2 of pool 1 does not serve a
      // prize in pool 5.
      if (!groups[pool].count(group))
        Error(PathOf("randomObjectRewardList"), int(i + 1),
              "group " + std::to_string(group) + " has no randomObjectGroupList row in pool " + std::to_string(pool));
      int type = Int(Cell(prizes[i], "rewardType"));
      // Narrower than Reward, which would accept a resource or a story: a prize of type 20 with a
      // valid id is reported here alone.
      if (type < 10 || type > 13)
        Error(PathOf("randomObjectRewardList"), int(i + 1), "a draw prize must be wear, a set or their pieces");
      Reward("randomObjectRewardList", int(i + 1), type, Int(Cell(prizes[i], "rewardRefId")),
             Int(Cell(prizes[i], "rewardCount")), "prize");
      ++prizeCount[pool];
    }
    const auto& pools = Rows("randomObjectList");
    for (size_t i = 0; i < pools.size(); ++i) {
      int pool = Int(Cell(pools[i], "id"));
      if (poolWeight[pool] <= 0)
        Error(PathOf("randomObjectList"), int(i + 1), "pool has no positive group weight; nothing can be drawn");
      if (!prizeCount[pool]) Error(PathOf("randomObjectList"), int(i + 1), "pool has no prizes");
    }
    const auto& machines = Rows("shopGachaList");
    for (size_t i = 0; i < machines.size(); ++i)
      for (int lever : IntList(Cell(machines[i], "leverIdList")))
        Ref("shopGachaList", int(i + 1), "leverIdList", "shopGachaLeverList", lever);
    const auto& levers = Rows("shopGachaLeverList");
    for (size_t i = 0; i < levers.size(); ++i) {
      for (int pool : IntList(Cell(levers[i], "randomObjectIdList")))
        Ref("shopGachaLeverList", int(i + 1), "randomObjectIdList", "randomObjectList", pool);
      Ref("shopGachaLeverList", int(i + 1), "buyResourceRefId", "resourceList",
          Int(Cell(levers[i], "buyResourceRefId")));
      int ppv = Int(Cell(levers[i], "shopPayPerViewId"));
      if (ppv) Ref("shopGachaLeverList", int(i + 1), "shopPayPerViewId", "shopPayPerViewList", ppv);
    }
    SingleReward("shopGachaLeverList", "rewardType", "rewardRefId", "rewardCount");
    for (int lever : {1, 2})
      if (!Has("shopGachaLeverList", lever))
        Error(PathOf("shopGachaLeverList"), 0,
              "lever " + std::to_string(lever) + " is missing; the draw screens address it by id");
  }

  // ---------------------------------------------------------------- store

  void CheckStore() {
    const auto& goods = Rows("shopContentsList");
    for (size_t i = 0; i < goods.size(); ++i) {
      const json& g = goods[i];
      int row = int(i + 1), tab = Int(Cell(g, "tab"));
      if (tab < 1 || tab > 4)
        Error(PathOf("shopContentsList"), row,
              "tab " + std::to_string(tab) + " is neither a store tab (1-3) nor the fitting room (4)");
      // Blank or 0 means that the good has no such link. The same form is used for the two cells
      // after it.
      if (int iap = Int(Cell(g, "iapId"))) Ref("shopContentsList", row, "iapId", "iapList", iap);
      if (int look = Int(Cell(g, "shopPackageDisplayId")))
        Ref("shopContentsList", row, "shopPackageDisplayId", "shopPackageDisplayList", look);
      if (int level = Int(Cell(g, "demandCashMileageId")))
        Ref("shopContentsList", row, "demandCashMileageId", "shopCashMileageList", level);
      int price = Int(Cell(g, "buyResourceRefId"));
      if (price && !Has("resourceList", price)) Ref("shopContentsList", row, "buyResourceRefId", "resourceList", price);
      // For uiType 3 uiSubType holds the id of another good of this same table; 0 is let through.
      if (Int(Cell(g, "uiType")) == 3 && Int(Cell(g, "uiSubType")))
        Ref("shopContentsList", row, "uiSubType", "shopContentsList", Int(Cell(g, "uiSubType")));
      auto types = IntList(Cell(g, "rewardTypeList")), refs = IntList(Cell(g, "rewardRefIdList"));
      if (tab == 4) {
        // Only the first reward is tested. The store-only test hangs on the else, so it runs once
        // the first reward is in order and a row gets one of the two errors at most.
        if (types.empty() || (types[0] != 10 && types[0] != 12))
          Error(PathOf("shopContentsList"), row, "a fitting-room good's first reward must be a wear item or a set");
        else if (Int(Cell(g, "isCashWear")) == 1 && Int(Cell(g, "uiSubType")) == 0)
          Error(PathOf("shopContentsList"), row, "a store-only good needs uiSubType naming the package that holds it");
      }
      // Levels 0 and 1 ask for nothing that has to be looked up; from 2 on the level needs a row.
      int level = Int(Cell(g, "demandShoppingMallLevel"));
      if (level > 1 && !Has("shoppingMallList", level))
        Ref("shopContentsList", row, "demandShoppingMallLevel", "shoppingMallList", level);
    }
    RewardLists("shopContentsList", "rewardTypeList", "rewardRefIdList", "rewardCountList");
    if (!Has("shopContentsList", 2001))
      Error(PathOf("shopContentsList"), 0, "good 2001 is missing; the draw machine offers it when tickets run short");
    SingleReward("iapList", "rewardType", "rewardRefId", "rewardCount");
    SingleReward("shopPayPerViewList", "rewardType", "rewardRefId", "rewardCount");
    SingleReward("shopLandingList", "rewardType", "rewardRefId", "rewardCount");
    const auto& ppv = Rows("shopPayPerViewList");
    for (size_t i = 0; i < ppv.size(); ++i)
      if (int m = Int(Cell(ppv[i], "ppvMileageId")))
        Ref("shopPayPerViewList", int(i + 1), "ppvMileageId", "shopPayPerViewMileageList", m);
    if (!Has("shopPayPerViewList", 1201))
      Error(PathOf("shopPayPerViewList"), 0, "offer 1201 is missing; the ad mission sheet shows it");
    const auto& steps = Rows("shopPayPerViewMileageList");
    for (size_t i = 0; i < steps.size(); ++i) {
      // One view count goes with one reward type. The ids and amounts are compared with the types
      // by RewardLists below, so together the four lists must have equal lengths.
      size_t views = IntList(Cell(steps[i], "viewCountList")).size();
      if (views != IntList(Cell(steps[i], "rewardTypeList")).size())
        Error(PathOf("shopPayPerViewMileageList"), int(i + 1), "unequal list cells: viewCountList and rewardTypeList");
    }
    RewardLists("shopPayPerViewMileageList", "rewardTypeList", "rewardRefIdList", "rewardCountList");
    RewardLists("shopCashMileageList", "rewardTypeList", "rewardRefIdList", "rewardCountList");
    const auto& mileage = Rows("shopCashMileageList");
    // Below any valid value, so that a first step of 0 points passes.
    int last = -1;
    for (size_t i = 0; i < mileage.size(); ++i) {
      if (int next = Int(Cell(mileage[i], "nextId")))
        Ref("shopCashMileageList", int(i + 1), "nextId", "shopCashMileageList", next);
      int point = Int(Cell(mileage[i], "demandMileagePoint"));
      // Equal counts as an error too: points 0, 100, 100 fail at the third row.
      if (point <= last)
        Error(PathOf("shopCashMileageList"), int(i + 1),
              "demandMileagePoint must rise across the table; steps are claimed in table order");
      // Set after a failure as well, so the next row is compared with its direct neighbour, and
      // last ends as the final row's points for the check against resource 104.
      last = point;
    }
    if (!mileage.empty() && !Has("shopCashMileageList", 1001))
      Error(PathOf("shopCashMileageList"), 0, "level 1001 is missing; every player starts there");
    // Skipped when row 104 or the whole gift table is absent. With a final step of 5000 and a
    // maxCount of 3000, the player could never hold enough points for it.
    if (const json* points = Row("resourceList", 104);
        points && !mileage.empty() && Int(Cell(*points, "maxCount")) < last)
      Error(PathOf("resourceList"), 0,
            "store points are capped below the last gift step (" + std::to_string(last) + ")");
  }

  void CheckMall() {
    const auto& levels = Rows("shoppingMallList");
    for (size_t i = 0; i < levels.size(); ++i) {
      // Compared as text, so "01" in the first row fails as well as a gap or a swapped row.
      if (Cell(levels[i], "id") != std::to_string(i + 1))
        Error(PathOf("shoppingMallList"), int(i + 1), "levels must be numbered 1, 2, 3, ... in table order");
      bool lastRow = i + 1 == levels.size();
      // Two rules in one test: maxExp is 0 in the last row and in no other. A last level with 500
      // gets the first message, a middle one with 0 the second.
      if ((Int(Cell(levels[i], "maxExp")) == 0) != lastRow)
        Error(PathOf("shoppingMallList"), int(i + 1),
              lastRow ? "the last level must have maxExp 0" : "maxExp 0 ends the levels early");
      int guests = Int(Cell(levels[i], "guestCount"));
      if (guests < 1 || guests > 4)
        Error(PathOf("shoppingMallList"), int(i + 1), "guestCount must be 1 to 4 (the record has four parcel slots)");
    }
    SingleReward("shoppingMallList", "rewardType", "rewardRefId", "rewardNormalCount");
    const auto& windows = Rows("shoppingMallRewardSaleTimeList");
    for (size_t i = 0; i < windows.size(); ++i) {
      // Only the first two entries are looked at. 86400, the end of the day, is allowed as a
      // bound.
      auto s = IntList(Cell(windows[i], "secondList"));
      if (s.size() < 2)
        Error(PathOf("shoppingMallRewardSaleTimeList"), int(i + 1), "secondList needs a start and an end");
      else if (s[0] < 0 || s[0] > 86400 || s[1] < 0 || s[1] > 86400)
        Error(PathOf("shoppingMallRewardSaleTimeList"), int(i + 1), "times must lie within one day (0-86400 s)");
    }
  }

  // ---------------------------------------------------------------- stories

  void Script(const std::string& table, int row, const std::string& name, bool comments) {
    // An empty name is no finding here; CheckStories reports it itself where a script is required,
    // as for a stage.
    if (name.empty()) return;
    // Only names that Find knows go into the two sets, which is what lets CheckScripts use the
    // result of Find without a test. A set also has a script checked once however many rows name
    // it.
    if (!c_.Find(name)) {
      Error(PathOf(table), row, "script \"" + name + "\" is missing");
      return;
    }
    (comments ? commentScripts_ : storyScripts_).insert(name);
  }

  void Quest(const std::string& table, int row, int quest) {
    if (quest) Ref(table, row, "questId", "questList", quest);
  }

  void CheckStories() {
    // The prologue is looked up by name and put among the story scripts by hand, so it is checked
    // even when no stage names it.
    if (!c_.Find("mainstory_0"))
      Error("mainstory_0.json", 0, "the prologue is missing; without it the game loads no script at all");
    else storyScripts_.insert("mainstory_0");
    const auto& stages = Rows("stageList");
    for (size_t i = 0; i < stages.size(); ++i) {
      int row = int(i + 1);
      Script("stageList", row, Cell(stages[i], "scriptFileName"), false);
      Script("stageList", row, Cell(stages[i], "noticeScriptFileName"), false);
      if (Cell(stages[i], "scriptFileName").empty()) Error(PathOf("stageList"), row, "stage names no script");
      // The id is compared with the row's position, so one missing stage marks the rows after it
      // too.
      if (Cell(stages[i], "id") != std::to_string(i + 1))
        Error(PathOf("stageList"), row, "stages must be numbered 1, 2, 3, ... in play order");
      int perfect = Int(Cell(stages[i], "perfectCompleteRewardType"));
      if (perfect)
        Reward("stageList", row, perfect, Int(Cell(stages[i], "perfectCompleteRewardRefId")),
               Int(Cell(stages[i], "perfectCompleteRewardCount")), "perfect reward");
      CheckChoiceCount(row, stages[i]);
    }
    RewardLists("stageList", "completeRewardTypeList", "completeRewardRefIdList", "completeRewardCountList");
    for (const char* table : {"characterStoryList", "characterPhoneCallList"}) {
      const auto& rows = Rows(table);
      for (size_t i = 0; i < rows.size(); ++i) {
        Script(table, int(i + 1), Cell(rows[i], "scriptFileName"), false);
        Ref(table, int(i + 1), "characterId", "characterList", Int(Cell(rows[i], "characterId")));
        Quest(table, int(i + 1), Int(Cell(rows[i], "questId")));
        // A price has the same three parts as a reward, so Reward checks it too; a type of 0 means
        // no price.
        int type = Int(Cell(rows[i], "buyResourceType"));
        if (type)
          Reward(table, int(i + 1), type, Int(Cell(rows[i], "buyResourceRefId")),
                 Int(Cell(rows[i], "buyResourceCount")), "price");
      }
    }
    const auto& posts = Rows("characterSNSPostList");
    for (size_t i = 0; i < posts.size(); ++i) {
      // A post's script holds a comment thread with its own columns, so it goes to
      // CheckCommentScript.
      Script("characterSNSPostList", int(i + 1), Cell(posts[i], "scriptFileName"), true);
      Ref("characterSNSPostList", int(i + 1), "characterId", "characterList", Int(Cell(posts[i], "characterId")));
      if (int stage = Int(Cell(posts[i], "linkStageId")))
        Ref("characterSNSPostList", int(i + 1), "linkStageId", "stageList", stage);
    }
    const auto& quests = Rows("questList");
    std::set<int> types;
    for (const auto& t : Rows("questMissionTypeList")) types.insert(Int(Cell(t, "type")));
    for (size_t i = 0; i < quests.size(); ++i) {
      int row = int(i + 1), type = Int(Cell(quests[i], "missionType")), value = Int(Cell(quests[i], "missionValue")),
          count = Int(Cell(quests[i], "missionCount"));
      if (!types.count(type))
        Error(PathOf("questList"), row,
              "missionType " + std::to_string(type) + " has no questMissionTypeList row (no description)");
      // What missionCount and missionValue hold depends on the type. Types 10 and 12 keep a stage
      // in missionCount, 20 an item or set, 21 a set and 30 a charm threshold; 12 and 30 keep a
      // character in missionValue.
      if (type == 10 || type == 12) Ref("questList", row, "missionCount (episode)", "stageList", count);
      if (type == 12 || type == 30) Ref("questList", row, "missionValue (character)", "characterList", value);
      if (type == 20 && !IsWear(count))
        Error(PathOf("questList"), row, "missionCount " + std::to_string(count) + " names no wear item or set");
      if (type == 21) Ref("questList", row, "missionCount (set)", "wearSetList", count);
      if (type == 30) Reachable(PathOf("questList"), row, value, count, "quest");
      if (type == 11) Warn(PathOf("questList"), row, "missionType 11 is always met");
    }
    const auto& characters = Rows("characterList");
    for (size_t i = 0; i < characters.size(); ++i)
      if (Int(Cell(characters[i], "isHero")) == 1)
        Reachable(PathOf("characterList"), int(i + 1), Int(Cell(characters[i], "id")),
                  Int(Cell(characters[i], "demandHappyEndingFactor")), "happy ending");
    const auto& comments = Rows("characterFactorCommentList");
    for (size_t i = 0; i < comments.size(); ++i)
      Reachable(PathOf("characterFactorCommentList"), int(i + 1), Int(Cell(comments[i], "characterId")),
                Int(Cell(comments[i], "demandCharacterFactor")), "charm grade");
    const auto& touch = Rows("characterTouchSpeechList");
    for (size_t i = 0; i < touch.size(); ++i)
      Reachable(PathOf("characterTouchSpeechList"), int(i + 1), Int(Cell(touch[i], "characterId")),
                Int(Cell(touch[i], "factor")), "touch line");
    const auto& events = Rows("eventList");
    std::set<int> effectGroups;
    for (const auto& e : Rows("eventEffectList")) effectGroups.insert(Int(Cell(e, "group")));
    for (size_t i = 0; i < events.size(); ++i)
      if (!effectGroups.count(Int(Cell(events[i], "effectGroupId"))))
        Warn(PathOf("eventList"), int(i + 1), "effectGroupId has no eventEffectList rows");
  }

  // An episode's 100 percent needs that many distinct choices; more than the
  // script offers can never be reached.
  void CheckChoiceCount(int row, const json& stage) {
    // A missing script is reported by Script and one that is no array by CheckStoryScript, so this
    // returns without a finding.
    const ContentFile* script = c_.Find(Cell(stage, "scriptFileName"));
    if (!script || !script->isArray) return;
    int offered = 0;
    for (const auto& r : script->rows) {
      // A script with choices of 2 and 3 options and one gated row offers 6, so a stage that asks
      // for 7 is an error. A choice row that also has a gate counts for its options alone.
      size_t options = SplitBar(Cell(r, "ment")).size();
      if (options > 1) offered += int(options);
      else if (!Trim(Cell(r, "point")).empty() && !Cell(r, "effect").empty()) offered += 1;  // a passed gate counts
    }
    int wanted = Int(Cell(stage, "totalConditionChoicesCount"));
    if (wanted > offered)
      Error(PathOf("stageList"), row,
            "totalConditionChoicesCount " + std::to_string(wanted) + " exceeds the " + std::to_string(offered) +
                " choices the script offers; 100 percent is unreachable");
  }

  // ---------------------------------------------------------------- texts and assets of tables

  void CheckTextColumns() {
    for (const auto& [name, t] : tables_) {
      if (!t.present()) continue;
      for (size_t i = 0; i < t.file->rows.size(); ++i) {
        const json& row = t.file->rows[i];
        if (!row.is_object()) continue;
        // Columns are found by name and not by a list per table: those that start with "text" and
        // end in "Id" or "IdList" hold keys.
        for (auto it = row.begin(); it != row.end(); ++it) {
          const std::string& col = it.key();
          if (col.rfind("text", 0) != 0 || !it.value().is_string()) continue;
          const std::string value = it.value().get<std::string>();
          // The two endings exclude each other, since a name ending in "IdList" does not end in
          // "Id". The size tests keep compare from starting before the string.
          bool isList = col.size() > 6 && col.compare(col.size() - 6, 6, "IdList") == 0;
          bool isId = col.size() > 2 && col.compare(col.size() - 2, 2, "Id") == 0;
          if (isList) {
            for (const auto& key : ListCell(value)) TextKey(t.file->path, int(i + 1), key, col);
          } else if (isId && value != "0") {
            TextKey(t.file->path, int(i + 1), value, col);
          }
        }
      }
    }
  }

  bool AssetExists(const std::string& resource) const {
    static const char* kExtensions[] = {".png", ".jpg", ".jpeg", ".ogg", ".wav", ".mp3", ".json", ".atlas"};
    for (const char* prefix : {"", "layouts/"})
      for (const char* ext : kExtensions) {
        // With an error code exists does not throw; a path that cannot be examined counts as not
        // found.
        std::error_code ec;
        if (fs::exists(fs::path(assets_) / (std::string(prefix) + resource + ext), ec)) return true;
      }
    return false;
  }

  void Asset(const std::string& file, int row, const std::string& folder, const std::string& name,
             const std::string& what) {
    // An empty name or a 0 means that the row has no such asset.
    if (assets_.empty() || name.empty() || name == "0") return;
    std::string key = folder + name;
    // The disk is searched once per resource: emplace reports fresh only for a new key, and later
    // calls reuse the stored answer.
    auto [it, fresh] = missingAssets_.emplace(key, false);
    if (fresh) it->second = !AssetExists(key);
    if (!it->second) return;
    // One finding per file and missing resource, at its first row.
    auto [seen, first] = missingReported_.emplace(file + "\n" + key, std::make_pair(findings_.size(), 0));
    // The size of findings_ stored above is the index of the finding that this Error appends, so
    // nothing may be added between the two lines. Repeats only raise the counter.
    if (first) Error(file, row, what + " \"" + key + "\" is not in the content");
    else ++seen->second.second;
  }

  void CountRepeatedMissingAssets() {
    // A picture missing in rows 3, 8 and 9 of a table leaves one finding at row 3, ending in "(and
    // 2 later rows)".
    for (const auto& [key, where] : missingReported_)
      if (where.second) findings_[where.first].message += " (and " + std::to_string(where.second) + " later rows)";
  }

  void CheckAssetColumns() {
    for (const auto& a : kAssetColumns) {
      const auto& rows = Rows(a.table);
      for (size_t i = 0; i < rows.size(); ++i)
        Asset(PathOf(a.table), int(i + 1), a.folder, Cell(rows[i], a.column), a.column);
    }
    const auto& goods = Rows("shopContentsList");
    for (size_t i = 0; i < goods.size(); ++i) {
      // Tabs 2 and 3 take their picture from the item folder and tab 1 from the banner folder. A
      // tab 1 good with a shopPackageDisplayId is left out; that table's bannerFileName is among
      // kAssetColumns.
      int tab = Int(Cell(goods[i], "tab"));
      if (tab == 2 || tab == 3)
        Asset(PathOf("shopContentsList"), int(i + 1), "Images/UI/3_item/", Cell(goods[i], "imageFileName"),
              "imageFileName");
      if (tab == 1 && !Int(Cell(goods[i], "shopPackageDisplayId")))
        Asset(PathOf("shopContentsList"), int(i + 1), "Images/UI/1_Main/3_Store/Banner/",
              Cell(goods[i], "imageFileName"), "imageFileName");
    }
  }

  // ---------------------------------------------------------------- scripts

  struct Tag {
    int row;
    std::string tag;
  };

  void CheckScripts() {
    for (const auto& name : storyScripts_) CheckStoryScript(*c_.Find(name));
    for (const auto& name : commentScripts_) CheckCommentScript(*c_.Find(name));
  }

  void CheckStoryScript(const ContentFile& file) {
    if (!CheckTableShape(file)) return;
    const auto max = MaxFactor();
    std::vector<Tag> departures, arrivals;
    bool phone = false;  // inside a chat or call section (its bubbles come from the phone overlay)
    for (size_t i = 0; i < file.rows.size(); ++i) {
      const json& r = file.rows[i];
      const int row = int(i + 1);
      if (!r.is_object()) continue;
      // Only the row's first effect can switch the state. "2#1" opens a section, "2#9" closes it,
      // and a first effect of a type other than 2, 3 or 4 leaves it as it was, so it carries over
      // from row to row.
      if (auto effects = SplitBar(Cell(r, "effect")); !effects.empty()) {
        const std::string& first = effects[0];
        if (first.rfind("2#", 0) == 0 || first.rfind("3#", 0) == 0 || first.rfind("4#", 0) == 0)
          phone = first.substr(2) != "9";
      }
      // Comes after the switch, so the row that opens a section is already left out and the row
      // that closes it is checked again.
      if (!phone) SpeechBubble(file.path, row, r);
      // Characters on stage and in the box, with their outfits.
      for (const char* slot : {"left", "center", "right", "box"}) {
        std::string text = Cell(r, slot);
        if (text.empty()) continue;
        // The five marks can stand around the numbers and are dropped before the split:
        // "+12_0_1_5" becomes the parts 12, 0, 1 and 5. The first is the character and the fourth
        // the outfit.
        std::string clean;
        for (char ch : text)
          if (ch != '<' && ch != '>' && ch != '+' && ch != '-' && ch != '^') clean += ch;
        std::vector<std::string> parts;
        std::stringstream in(clean);
        for (std::string p; std::getline(in, p, '_');) parts.push_back(p);
        if (parts.empty() || !IsStrictInt(parts[0])) {
          Error(file.path, row, std::string(slot) + " \"" + text + "\" names no character id");
          continue;
        }
        if (!Has("characterList", parts[0]))
          Error(file.path, row, std::string(slot) + " names character " + parts[0] + ", no characterList row");
        // The outfit is optional: with fewer than four parts, an empty fourth part or 999 nothing
        // is looked up.
        if (parts.size() > 3 && !parts[3].empty() && parts[3] != "999" && !Has("wearSettings", parts[3]))
          Error(file.path, row, std::string(slot) + " wears outfit " + parts[3] + ", no wearSettings row");
      }
      // Cell gives "" for an absent column as well as an empty one, so contains is needed to tell
      // them apart.
      for (const char* slot : {"left", "center", "right"})
        if (!r.contains(slot)) Error(file.path, row, std::string("row lacks the \"") + slot + "\" column");
      // Texts on both servers.
      auto ko = SplitBar(Cell(r, "ment")), en = SplitBar(Cell(r, "ment_en"));
      // A choice keeps its options in one cell, so "a|b" with the English "a" would leave the
      // second option without its English text.
      if (ko.size() != en.size())
        Error(file.path, row,
              "unequal list cells: ment has " + std::to_string(ko.size()) + " parts, ment_en " +
                  std::to_string(en.size()));
      if (!Cell(r, "name").empty() && Cell(r, "name_en").empty()) Error(file.path, row, "speaker has no English name");
      // Scripts write the player's name as a bare Name, while the text tables put it in brackets.
      if (auto p = BareParticleAfter(Cell(r, "ment"), "Name"); !p.empty())
        Warn(file.path, row,
             "particle \"" + p + "\" after Name does not follow the player's name; write it as a token like (이)가");
      if (auto pos = SplitBar(Cell(r, "talkPos")); !pos.empty() && !Has("speechBubblePosList", pos[0]))
        Error(file.path, row, "talkPos " + pos[0] + " names no speechBubblePosList row");
      // Effects, departures and arrivals.
      std::vector<std::string> rowDepartures;
      // An item reads type#sub: "101#a" is a departure with the tag a. Items without a # are
      // passed over.
      for (const auto& item : SplitBar(Cell(r, "effect"))) {
        size_t hash = item.find('#');
        if (hash == std::string::npos) continue;
        const std::string type = item.substr(0, hash), sub = item.substr(hash + 1);
        // Must come before stoi, which throws on text that does not begin with a number.
        if (!IsStrictInt(type)) {
          Error(file.path, row, "effect \"" + item + "\" has no numeric type; the game stops loading");
          continue;
        }
        // Types that name a picture or a particle are looked up in the folder for that type. 101
        // and 102 are only collected, as they can be matched only when all rows have been read.
        switch (std::stoi(type)) {
          case 5: Asset(file.path, row, "Images/UI/2_Story/4_Minicut/", sub, "minicut"); break;
          case 6: Asset(file.path, row, "Images/UI/4_Thumbnail/Item_story/", sub, "item picture"); break;
          case 9: Asset(file.path, row, "Images/UI/4_Thumbnail/Talk/", sub, "chat picture"); break;
          case 10: Asset(file.path, row, "Images/CH/2_Illust/", sub, "illustration"); break;
          case 11: Asset(file.path, row, "Particle/", sub, "particle"); break;
          case 12: Asset(file.path, row, "Particle/", sub, "particle"); break;
          case 101:
            departures.push_back({row, sub});
            rowDepartures.push_back(sub);
            break;
          case 102: arrivals.push_back({row, sub}); break;
          default: break;
        }
      }
      // Three options with two departures is an error, but a choice without any departure is
      // accepted, as is a single line with one or more.
      if (ko.size() > 1 && !rowDepartures.empty() && rowDepartures.size() != ko.size())
        Error(file.path, row,
              "choice has " + std::to_string(ko.size()) + " options but " + std::to_string(rowDepartures.size()) +
                  " departures");
      // Factor gates.
      for (const auto& item : SplitBar(Cell(r, "point"))) {
        // The form is character#threshold: "3#50" asks for charm 50 of character 3, which fails
        // here when that character's wear adds up to 40. A character without wear reaches 0.
        size_t hash = item.find('#');
        if (hash == std::string::npos) continue;
        int who = Int(item.substr(0, hash)), threshold = Int(item.substr(hash + 1));
        auto it = max.find(who);
        int reach = it == max.end() ? 0 : it->second;
        if (threshold > reach)
          Error(file.path, row,
                "factor gate " + item + " can never pass: character " + std::to_string(who) + " reaches at most " +
                    std::to_string(reach));
      }
      if (!Trim(Cell(r, "point")).empty() && Cell(r, "effect").empty())
        Warn(file.path, row, "point without effects is ignored by the story player");
      // Pictures and sounds.
      const std::string bg = Cell(r, "background");
      // A background with "illust" in its name is looked up whole; for others the part from the
      // first "_" on is cut, so "room_night" needs the picture "room".
      if (!bg.empty()) {
        if (bg.find("illust") != std::string::npos) Asset(file.path, row, "Images/CH/2_Illust/", bg, "background");
        else Asset(file.path, row, "Images/BG/2_Story/", bg.substr(0, bg.find('_')), "background");
      }
      Asset(file.path, row, "Sounds/BGM/", Cell(r, "bgm"), "music");
      Asset(file.path, row, "Sounds/Fx/", Cell(r, "soundFx"), "sound");
      Asset(file.path, row, "Sounds/Voice/", Cell(r, "voice"), "voice");
    }
    // Every departure needs an arrival at or after its row; otherwise the
    // player jumps back to the first row.
    for (const auto& d : departures) {
      // An arrival in the departure's own row counts as well. One further up does not, even with
      // the same tag.
      bool found =
          std::any_of(arrivals.begin(), arrivals.end(), [&](const Tag& a) { return a.tag == d.tag && a.row >= d.row; });
      if (!found)
        Error(file.path, d.row, "departure \"" + d.tag + "\" has no arrival at or after it; the story would restart");
    }
    for (const auto& a : arrivals) {
      // The same test the other way round, but only a warning: no jump goes wrong because of a tag
      // that nothing leads to.
      bool reached = std::any_of(departures.begin(), departures.end(),
                                 [&](const Tag& d) { return d.tag == a.tag && d.row <= a.row; });
      if (!reached) Warn(file.path, a.row, "arrival \"" + a.tag + "\" is reached by no departure");
    }
  }

  // The bubble template a line outside a phone section is shown in.
  void SpeechBubble(const std::string& file, int row, const json& r) {
    if (SplitBar(Cell(r, "ment")).size() != 1) return;  // choices and empty rows show no bubble
    const std::string type = Cell(r, "talkType").empty() ? "0" : Cell(r, "talkType");
    // Example: talkType 0 with a name and focus 3 needs "SpeechBubble0_right", any other focus
    // "SpeechBubble0_left". A filled box wins over both, a row without a name is narration, and a
    // type such as 5 needs just "SpeechBubble5".
    std::string suffix = type;
    if (type == "0" || type == "99") {
      if (!Cell(r, "box").empty()) suffix += "_box";
      else if (Cell(r, "name").empty()) suffix += "_narration";
      else suffix += Cell(r, "focus") == "3" ? "_right" : "_left";
    }
    Asset(file, row, "Prefab/SpeechBubble/", "SpeechBubble" + suffix, "speech bubble");
  }

  void CheckCommentScript(const ContentFile& file) {
    if (!CheckTableShape(file)) return;
    std::vector<Tag> departures;
    // Both are gathered over the whole script first, because a tag can arrive further down than it
    // departs.
    std::set<std::string> arrivals, departed;
    for (size_t i = 0; i < file.rows.size(); ++i) {
      const json& r = file.rows[i];
      const int row = int(i + 1);
      RefIn(file.path, row, "characterId", "characterList", Int(Cell(r, "characterId")));
      if (!Cell(r, "arrival").empty()) arrivals.insert(Cell(r, "arrival"));
      auto ko = SplitBar(Cell(r, "ment")), en = SplitBar(Cell(r, "ment_en"));
      if (ko.size() != en.size())
        Error(file.path, row,
              "unequal list cells: ment has " + std::to_string(ko.size()) + " parts, ment_en " +
                  std::to_string(en.size()));
      const std::string dep = Cell(r, "departure");
      // Blank and 0 both mean that the comment leads nowhere by tag.
      if (dep.empty() || dep == "0") continue;
      auto tags = SplitBar(dep);
      // A reply with two options needs two departures, "a|b". The lower bound of 1 lets a row
      // without text carry a single departure.
      if (tags.size() != std::max<size_t>(1, ko.size()))
        Error(file.path, row,
              "reply has " + std::to_string(ko.size()) + " options but " + std::to_string(tags.size()) + " departures");
      for (const auto& t : tags) {
        departures.push_back({row, t});
        departed.insert(t);
      }
    }
    for (const auto& d : departures) {
      if (!arrivals.count(d.tag)) {
        Error(file.path, d.row, "departure \"" + d.tag + "\" has no arrival; the thread would stop there");
        continue;
      }
      // The game follows a tag to the first comment that arrives by it: one at or
      // before the departure leads back into the thread, which then ends there.
      for (size_t i = 0; i < file.rows.size(); ++i)
        if (Cell(file.rows[i], "arrival") == d.tag) {
          // A departure in row 7 with arrivals in rows 4 and 9 is an error: row 4 comes first and
          // lies above. The same row counts as leading back too.
          if (int(i + 1) <= d.row)
            Error(file.path, d.row,
                  "departure \"" + d.tag + "\" leads back to row " + std::to_string(i + 1) +
                      "; the thread would loop and end there");
          // Stops at the first arrival, whether or not it was an error, because later ones with
          // the same tag are not followed.
          break;
        }
    }
    for (size_t i = 0; i < file.rows.size(); ++i) {
      const std::string a = Cell(file.rows[i], "arrival");
      if (!a.empty() && !departed.count(a))
        Warn(file.path, int(i + 1), "arrival \"" + a + "\" is reached by no departure");
    }
  }

  void CheckUnusedFiles() {
    std::set<std::string> known = {"globalList", "textNameList", "textDescriptionList"};
    for (const auto& t : kTables) known.insert(t.file);
    for (const auto& [name, file] : c_.files)
      if (!known.count(name) && !storyScripts_.count(name) && !commentScripts_.count(name))
        Warn(file.path, 0, "no table names this file; the game never loads it");
    for (const auto& path : c_.shadowed) Warn(path, 0, "replaced by a later file of the same name");
  }

  // A reference made by a script file (reported under the script's own path).
  void RefIn(const std::string& file, int row, const std::string& what, const std::string& target, int key) {
    if (!Has(target, key)) Error(file, row, what + " " + std::to_string(key) + " names no " + target + " row");
  }

  struct TextRow {
    std::string file;
    int row;
    std::string korean, english;
  };

  // Only a reference: the content must outlive the Linter, because tables_ points into it as well.
  const ContentFiles& c_;
  std::string assets_;
  std::map<std::string, Table> tables_;
  std::map<std::string, TextRow> texts_;
  std::set<std::string> storyScripts_, commentScripts_;
  std::map<std::string, bool> missingAssets_;                      // resource -> missing
  std::map<int, int> maxFactor_;                                   // character -> most charm reachable
  std::map<std::string, std::pair<size_t, int>> missingReported_;  // file and resource -> (finding, repeats)
  std::vector<Finding> findings_;
};

void Print(std::ostream& out, const Finding& f) {
  out << f.file;
  // Row 0 is the whole file and is left out: "stageList.json:4: error: ..." against
  // "stageList.json: error: ...".
  if (f.row) out << ":" << f.row;
  out << ": " << (f.error ? "error" : "warning") << ": " << f.message << "\n";
}

int RunLint(const Args& args) {
  // --assets is named because it takes a value, which must not be counted as a second folder.
  const Args positional = Positional(args, {"--assets"});
  if (positional.size() != 1 || HasFlag(args, "--help")) {
    std::cerr << "usage: hemline-tool lint DIR [--assets DIR | --no-assets]\n"
                 "  DIR          content folder (flat, or with tables/, texts/, scripts/)\n"
                 "  --assets     folder holding the pictures, sounds and templates (default DIR)\n"
                 "  --no-assets  skip the checks of pictures, sounds and templates\n";
    return 2;
  }
  const std::string dir = positional[0];
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    std::cerr << "hemline-tool lint: " << dir << " is not a folder\n";
    return 2;
  }
  ContentFiles content = LoadContentFiles(dir);
  // --no-assets wins over --assets: the empty string it gives turns the asset checks off.
  const std::string assets = HasFlag(args, "--no-assets") ? "" : FlagValue(args, "--assets", dir);
  auto findings = Linter(content, assets).Run();
  size_t errors = 0, warnings = 0;
  // Two passes over the findings print the errors before the warnings, each in the order the
  // checks found them.
  for (const auto& f : findings)
    if (f.error) {
      Print(std::cout, f);
      ++errors;
    }
  for (const auto& f : findings)
    if (!f.error) {
      if (!warnings) std::cout << (errors ? "\n" : "") << "warnings:\n";
      Print(std::cout, f);
      ++warnings;
    }
  std::cout << (errors || warnings ? "\n" : "") << dir << ": " << errors << " error(s), " << warnings
            << " warning(s)\n";
  // Warnings alone still give 0, so they do not fail a script that runs the command.
  return errors ? 1 : 0;
}

}  // namespace

// Ties the word lint and its help line to RunLint; nothing else here calls it.
HEMLINE_TOOL_COMMAND("lint", "check a content folder: tables, references, texts, assets, branches", RunLint)

}  // namespace hemline::tools
