// hemline-tool lint on small broken content folders: every kind of fault is
// reported as an error (or a warning) with its file and row.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/tool_runner.h"

namespace {

using hemline::testing::RunTool;

const std::string kFixtures = std::string(HEMLINE_SOURCE_DIR) + "/tests/tools/fixtures/";

// Output lines before the "warnings:" heading are errors, after it warnings.
struct Report {
  std::string errors, warnings;
  explicit Report(const std::string& out) {
    size_t split = out.find("\nwarnings:\n");
    errors = out.substr(0, split);
    warnings = split == std::string::npos ? "" : out.substr(split);
  }
};

TEST(LintCommand, ReportsEachKindOfFaultWithFileAndRow) {
  auto result = RunTool({"lint", kFixtures + "lint_broken", "--assets", kFixtures + "lint_assets"});
  ASSERT_EQ(result.status, 1) << result.out;
  Report report(result.out);
  const char* expected[] = {
      // duplicate keys stop the game's loading: found by the game's own loader and by row
      "error: the game's loader stops: characterList: duplicate key",
      "characterList.json:2: error: duplicate key \"1\"",
      // references to missing rows: characters, set parts, outfits, scripts, rewards, quests
      "wearList.json:2: error: characterId 9 names no characterList row",
      "wearSetList.json:1: error: wearIdList names 11999, no wearList row",
      "wearSettings.json:1: error: wearList 55555 names no wearList row",
      "stageList.json:2: error: script \"mainstory_2\" is missing",
      "stageList.json:2: error: completeRewardTypeList[0] (type 10, id 99999): no wearList row",
      "characterStoryList.json:1: error: questId 77 names no questList row",
      // parallel list cells of different lengths
      "stageList.json:1: error: unequal list cells: completeRewardTypeList has 2, completeRewardRefIdList 1",
      "mainstory_0.json:3: error: unequal list cells: ment has 3 parts, ment_en 2",
      // a text without its English side
      "wearList.json:1: error: textNameId \"name_611001\" has no English text",
      // a picture the content lacks
      "stageList.json:2: error: imageFileName \"Images/UI/4_Thumbnail/Main_story/main_story_2\" is not in the content",
      // branches: departures without arrivals, choices whose options and departures disagree
      "mainstory_0.json:2: error: departure \"a\" has no arrival",
      "mainstory_0.json:3: error: choice has 3 options but 2 departures",
      // a reply of the social network whose option leads nowhere
      "sns_1_1.json:2: error: departure \"no\" has no arrival",
      // ... and one that leads back into the thread
      "sns_1_1.json:4: error: departure \"back\" leads back to row 4",
      // a factor gate beyond everything the character's wear adds up to
      "mainstory_0.json:7: error: factor gate 1#500 can never pass: character 1 reaches at most 50",
      // tables the game expects but the folder lacks
      "questList.json: error: table is missing",
  };
  for (const char* line : expected)
    EXPECT_NE(report.errors.find(line), std::string::npos) << "missing: " << line << "\n" << result.out;
  EXPECT_NE(report.warnings.find("mainstory_0.json:6: warning: arrival \"z\" is reached by no departure"),
            std::string::npos)
      << result.out;
  // a particle that cannot agree with every player's name
  EXPECT_NE(report.warnings.find("mainstory_1.json:1: warning: particle \"가\" after Name"), std::string::npos)
      << result.out;
  // What is there is not reported: the present thumbnail, the departures that do land.
  EXPECT_EQ(result.out.find("thumb_a"), std::string::npos);
  EXPECT_EQ(result.out.find("departure \"b\""), std::string::npos);
  EXPECT_EQ(result.out.find("departure \"d\""), std::string::npos);
}

TEST(LintCommand, FileThatIsNotJsonFailsToLoad) {
  auto result = RunTool({"lint", kFixtures + "lint_bad_json"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("stageList.json: error: does not load"), std::string::npos) << result.out;
}

TEST(LintCommand, NoAssetsSkipsPicturesAndWrongUseIsRefused) {
  auto result = RunTool({"lint", kFixtures + "lint_broken", "--no-assets"});
  EXPECT_EQ(result.out.find("is not in the content"), std::string::npos) << result.out;
  EXPECT_EQ(RunTool({"lint"}).status, 2);
  EXPECT_EQ(RunTool({"lint", kFixtures + "no_such_folder"}).status, 2);
}

}  // namespace
