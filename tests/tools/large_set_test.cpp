// The generated full-size set is a fair picture of a large game: it passes the
// lint, and its scripts (choices, charm gates, departures) play to their end
// in the writer's preview of the real game program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/tools/tool_runner.h"

namespace {

namespace fs = std::filesystem;
using hemline::testing::RunProgram;
using hemline::testing::RunTool;

// Each test makes its own set (about 23 MB) in its own folder: CTest runs them
// side by side. A test that passes removes its folder; one that fails leaves it to look at.
void RemoveUnlessFailed(const fs::path& work) {
  if (!::testing::Test::HasFailure()) fs::remove_all(work);
}

fs::path LargeSet(const std::string& test) {
  const fs::path work = fs::path(HEMLINE_BINARY_DIR) / "test-large-set" / test;
  fs::remove_all(work);
  const fs::path out = work / "set";
  const auto result = RunTool({"tables", "gen-large", out.string(), "--scale", "1"});
  EXPECT_EQ(result.status, 0) << result.out;
  return out;
}

TEST(LargeSet, LintsClean) {
  const auto result = RunTool({"lint", LargeSet("lint").string(), "--no-assets"});
  EXPECT_EQ(result.status, 0) << result.out.substr(0, 4000);
  EXPECT_NE(result.out.find(": 0 error(s), 0 warning(s)"), std::string::npos) << result.out.substr(0, 4000);
  RemoveUnlessFailed(fs::path(HEMLINE_BINARY_DIR) / "test-large-set" / "lint");
}

#ifdef HEMLINE_GAME_PATH
// The sample game's layouts, pictures and sounds with the large set's tables
// and scripts in place of its own.
fs::path LargeContent(const fs::path& set) {
  const fs::path content = set.parent_path() / "content";
  fs::create_directories(content);
  for (const auto& entry : fs::directory_iterator(HEMLINE_BUILT_CONTENT_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name != "tables" && name != "texts" && name != "scripts") fs::create_symlink(entry.path(), content / name);
  }
  for (const auto& entry : fs::directory_iterator(set)) fs::copy_file(entry.path(), content / entry.path().filename());
  return content;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Play {
  const char* script;
  const char* choices;
  bool charmed;  // every heroine's charm at 300, enough for every gate
};

TEST(LargeSet, ScriptsPlayToTheirEndInThePreview) {
  if (!fs::exists(fs::path(HEMLINE_BUILT_CONTENT_DIR) / "layouts"))
    GTEST_SKIP() << "the built content is not there (build the content target)";
  const fs::path content = LargeContent(LargeSet("preview"));
  const fs::path work = content.parent_path();
  const Play plays[] = {
      // Every choice has two options at least; a choice past the list takes option 0.
      {"mainstory_0", "0", false},  {"mainstory_7", "1,0,1,1,0,1,1", true},
      {"notice_12", "1", false},    {"substory_2_9", "1,1,1,1,1,1,1,1,1,1,1,1", true},
      {"call_3_4", "1,0,1", false},
  };
  for (const Play& play : plays) {
    SCOPED_TRACE(play.script);
    const fs::path trace = work / (std::string(play.script) + ".trace");
    std::vector<std::string> args = {"--headless", "--data-dir",     (work / "device").string(),
                                     "--content",  content.string(), "--story",
                                     play.script,  "--choices",      play.choices,
                                     "--trace",    trace.string()};
    if (play.charmed)
      for (const char* factor : {"1=300", "2=300", "3=300", "4=300"}) args.insert(args.end(), {"--factor", factor});
    const auto result = RunProgram(HEMLINE_GAME_PATH, args);
    ASSERT_EQ(result.status, 0) << result.out.substr(0, 4000);
    const std::string rows = ReadAll(trace);
    EXPECT_NE(rows.find("\tchoice "), std::string::npos) << "no choice was made";
    // Gates ask for 10 to 300 charm: all pass at 300; with the starting wear alone some fail.
    EXPECT_NE(rows.find(play.charmed ? "\tgate pass" : "\tgate fail"), std::string::npos) << "no gate was met";
    if (play.charmed) {
      EXPECT_EQ(rows.find("\tgate fail"), std::string::npos);
    }
  }
  RemoveUnlessFailed(work);
}
#endif

}  // namespace
