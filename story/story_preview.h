#pragma once
// The writer's preview: the story screen opened straight on one script, over a
// throw-away record, without the title, login or server. Headless, it plays
// the story by itself (a tap finishes each row, the next tap advances) and
// answers the choices from a list; in a window the writer taps and chooses.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hemline {

class DataManager;
class Engine;
class SceneStoryBase;

struct StoryPreviewOptions {
  std::string story;
  int row = -1;                // start at this position (0-based), as a saved position would
  std::vector<int> choices;    // answers to the choice rows in order; past the list: option 0
  std::map<int, int> factors;  // GetCharacterFactor answers for these characters
  std::string region = "KR";   // "KR" Korean texts, "GB" English
  bool autoPlay = true;        // false: a person or a bot script taps
  double rowTimeLimit = 120;   // game seconds one row may take before the run fails
};

// Parses "1,0,2" and "CHAR=VALUE"; false with `error` set on a bad value.
bool ParseChoiceList(const std::string& text, std::vector<int>& out, std::string& error);
bool ParseFactor(const std::string& text, std::map<int, int>& out, std::string& error);

class StoryPreview {
 public:
  // Loads the tables from `contentDir` into the data manager, makes a new
  // record and opens the story screen in `engine`. The data, resource and UI
  // managers must exist (the composition root's first steps).
  StoryPreview(Engine& engine, const std::string& contentDir, StoryPreviewOptions options);
  ~StoryPreview();

  // "" when the screen is open, else what went wrong.
  const std::string& error() const { return error_; }
  // Call once per frame after Engine::Step: drives the story (auto play) and
  // watches for its end. False once the story has ended or failed.
  bool Poll();
  bool ended() const { return ended_; }
  bool failed() const { return !error_.empty(); }
  // One line per row shown: "<row id>\t<choice K | gate pass | gate fail | ->".
  const std::vector<std::string>& trace() const { return trace_; }
  std::string TraceText() const;
  SceneStoryBase* scene() const { return scene_; }
  DataManager* data() const { return data_; }

 private:
  void Fail(const std::string& what);
  Engine& engine_;
  StoryPreviewOptions options_;
  DataManager* data_ = nullptr;
  SceneStoryBase* scene_ = nullptr;
  std::vector<std::string> trace_;
  std::vector<std::string> notes_;
  size_t nextChoice_ = 0;
  bool ended_ = false;
  std::string error_;
  int lastRow_ = -2;
  double rowStart_ = 0;
};

}  // namespace hemline
