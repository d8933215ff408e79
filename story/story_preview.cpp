/*
 * Runs one story script on the real story screen and, with auto play on, taps and chooses by
 * itself. The constructor loads the tables, checks that the script has rows, fills a fresh record,
 * opens the screen and hooks its callbacks before it calls Init. Poll then compares the screen's
 * storyIndex with the last one seen and makes at most one move per call. The first failure stays
 * in error_ and ends the run, while a normal end arrives through actExit, which sets ended_.
 */
#include "story/story_preview.h"

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "common/common.h"
#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "story/scene_story_base.h"
#include "story/speech_bubble.h"
#include "tables/table_set.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

namespace {

// The whole text must be used up: "12" parses, "12x" stops after two characters and fails. A
// number too large for int throws inside stoi and also gives false.
bool ParseIntText(const std::string& s, int& out) {
  if (s.empty()) return false;
  try {
    size_t used = 0;
    out = std::stoi(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

bool ParseChoiceList(const std::string& text, std::vector<int>& out, std::string& error) {
  size_t from = 0;
  // The <= lets a trailing comma yield one last empty item, which is then refused: for "1," the
  // second pass starts at 2, the text's size. An empty list fails the same way.
  while (from <= text.size()) {
    const size_t at = text.find(',', from);
    const std::string item = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
    int v = 0;
    if (!ParseIntText(item, v) || v < 0) {
      error = "--choices wants option numbers separated by commas, e.g. 1,0,2 (got \"" + text + "\")";
      return false;
    }
    out.push_back(v);
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return true;
}

bool ParseFactor(const std::string& text, std::map<int, int>& out, std::string& error) {
  const size_t eq = text.find('=');
  int id = 0, value = 0;
  if (eq == std::string::npos || !ParseIntText(text.substr(0, eq), id) || !ParseIntText(text.substr(eq + 1), value)) {
    error = "--factor wants CHARACTER=VALUE, e.g. 2=80 (got \"" + text + "\")";
    return false;
  }
  out[id] = value;
  return true;
}

StoryPreview::StoryPreview(Engine& engine, const std::string& contentDir, StoryPreviewOptions options)
    : engine_(engine), options_(std::move(options)) {
  data_ = DataManager::Instance();
  if (!data_ || !ResourceManager::HasInstance() || !UIManager::HasInstance()) {
    Fail("the preview needs the data, resource and UI managers made first");
    return;
  }
  data_->server = options_.region;
  data_->localLang = options_.region == "KR" ? Language::Korean : Language::English;
  std::string error;
  if (!tables::LoadTableSetFolder(contentDir, data_->table, error)) {
    Fail("the tables do not load: " + error);
    return;
  }
  // A draft that no story table names yet is read straight from the script folder.
  if (data_->table.GetStoryData(options_.story).empty() && data_->table.dicDownloadTableData.count(options_.story))
    data_->table.LoadStory(options_.story);
  if (data_->table.GetStoryData(options_.story).empty()) {
    Fail(options_.story + ": no such story script (or it has no rows)");
    return;
  }
  data_->SetInit();
  data_->SetUserData(nlohmann::json::object());
  if (options_.region == "KR") data_->SetUserName("김", "하윤");
  else data_->SetUserName("Kim", "Hayun");
  UIManager::Instance()->OffInitImage();  // as the logo screen does
  LayoutScene* screen = engine_.LoadScene("Scene_StoryBase", &error);
  if (!screen) {
    Fail("the story screen does not load: " + error);
    return;
  }
  for (GameObject* root : screen->GetRootGameObjects())
    if ((scene_ = root->GetComponent<SceneStoryBase>())) break;
  if (!scene_) {
    Fail("the story screen has no story controller");
    return;
  }
  scene_->actExit = [this] { ended_ = true; };
  // An empty note adds a line and a later note rewrites it, so a row shown once keeps one line:
  // index 4 first gives "5\t-", then perhaps "5\tchoice 1".
  scene_->actTrace = [this](int index, const std::string& note) {
    const int id = index + 1;
    if (note.empty()) {
      trace_.push_back(std::to_string(id) + "\t-");
    } else if (!trace_.empty()) {
      trace_.back() = std::to_string(id) + "\t" + note;
    }
  };
  // Characters without an override still get the factor from the record.
  if (!options_.factors.empty()) {
    scene_->actFactor = [this](int charId) {
      auto it = options_.factors.find(charId);
      return it != options_.factors.end() ? it->second : data_->GetCharacterFactor(charId);
    };
  }
  if (options_.row >= 0) Common::Pref::Set(options_.story + "_idx", options_.row);
  scene_->Init(options_.story);
}

StoryPreview::~StoryPreview() = default;

void StoryPreview::Fail(const std::string& what) {
  // Keeps the first message, so a later consequence cannot hide the cause.
  if (error_.empty()) error_ = what;
}

std::string StoryPreview::TraceText() const {
  std::string out;
  for (const std::string& line : trace_) out += line + "\n";
  return out;
}

bool StoryPreview::Poll() {
  if (failed() || ended_ || !scene_) return false;
  const double now = engine_.time();
  // lastRow_ starts at -2, so even an index of -1 counts as a change and starts the row clock.
  if (scene_->storyIndex != lastRow_) {
    lastRow_ = scene_->storyIndex;
    rowStart_ = now;
  }
  const int rowId = scene_->storyIndex + 1;
  if (options_.autoPlay && now - rowStart_ > options_.rowTimeLimit) {
    Fail(options_.story + " row " + std::to_string(rowId) + ": the row did not end within " +
         std::to_string(static_cast<int>(options_.rowTimeLimit)) + " s");
    return false;
  }
  // A departure without its arrival replays from the first row: a story that
  // shows far more rows than it has goes round in circles.
  if (trace_.size() > scene_->storyDataList.size() * 20 + 100) {
    // A script of 10 rows gets here once its trace passes 300 lines.
    Fail(options_.story + " row " + std::to_string(rowId) +
         ": the story keeps replaying (a departure without its arrival?)");
    return false;
  }
  if (!options_.autoPlay || scene_->storyIndex < 0) return true;
  if (scene_->isSelect) {
    SelectSpeech* group = scene_->selectSpeech;
    if (!group || group->isClick) return true;  // the tap guard is still on
    // With choices 1,2 the third choice row gets option 0.
    const int pick = nextChoice_ < options_.choices.size() ? options_.choices[nextChoice_] : 0;
    if (pick >= group->OptionCount()) {
      Fail(options_.story + " row " + std::to_string(rowId) + ": choice " + std::to_string(pick) + " of " +
           std::to_string(group->OptionCount()) + " options");
      return false;
    }
    ++nextChoice_;
    group->DoOnClickSpeech(pick);
    return true;
  }
  if (scene_->isProgress) {
    // isPieceSkip means the finishing tap was already given, so the row is left to wind up without
    // another.
    if (!scene_->isPieceSkip) scene_->NextStep();  // a tap that finishes the row at once
    return true;
  }
  // The index test above cannot see a step that lands on the same index, so the clock restarts
  // here too.
  rowStart_ = now;
  scene_->NextStep();
  return !ended_;
}

}  // namespace hemline
