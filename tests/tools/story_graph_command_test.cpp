// hemline-tool story graph: rows become nodes and the edges follow the story
// player's branching (choices to their arrivals, gates pass and fail, jumps).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/tools/tool_runner.h"

namespace {

using hemline::testing::RunTool;

const std::string kGraphFixture = std::string(HEMLINE_SOURCE_DIR) + "/tests/tools/fixtures/graph";

TEST(StoryGraphCommand, EdgesFollowChoicesGatesAndJumps) {
  auto result = RunTool({"story", "graph", "mainstory_0", "--content", kGraphFixture, "--en"});
  ASSERT_EQ(result.status, 0) << result.out;
  const char* edges[] = {
      "r1 -> r2;",                      // plain next row
      "r2 -> r3 [label=\"1. Coffee\"",  // option 1 lands on arrival a
      "r2 -> r5 [label=\"2. Tea\"",     // option 2 lands on arrival b
      "r4 -> r8 [label=\"jump\"",       // departure without a choice
      "r6 -> r7 [label=\"pass\"",       // gate holds: into the gated row
      "r6 -> r8 [label=\"fail\"",       // gate fails: past it
  };
  for (const char* edge : edges) EXPECT_NE(result.out.find(edge), std::string::npos) << edge << "\n" << result.out;
  EXPECT_EQ(result.out.find("r2 -> r3;"), std::string::npos) << "a choice row has no plain next edge";
  EXPECT_NE(result.out.find("\\\"Come again.\\\""), std::string::npos) << "quotes in labels are escaped";
}

TEST(StoryGraphCommand, DrawsSvgWithGraphvizAndRejectsUnknownScripts) {
  const auto dir = std::filesystem::temp_directory_path() / ("hemline_graph_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string svg = (dir / "prologue.svg").string();
  auto result = RunTool({"story", "graph", "mainstory_0", "--content", kGraphFixture, "--out", svg});
  ASSERT_EQ(result.status, 0) << result.out;
  std::stringstream text;
  text << std::ifstream(svg).rdbuf();
  EXPECT_NE(text.str().find("<svg"), std::string::npos);
  std::filesystem::remove_all(dir);
  EXPECT_EQ(RunTool({"story", "graph", "no_such_script", "--content", kGraphFixture}).status, 1);
  EXPECT_EQ(RunTool({"story", "graph"}).status, 2);
}

}  // namespace
