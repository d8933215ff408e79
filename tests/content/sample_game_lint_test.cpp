// The sample game stays lint-clean: every table loads, every reference lands,
// every text has both languages, every branch arrives, every gate can pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "tests/tools/tool_runner.h"

namespace {

TEST(SampleGame, LintsClean) {
  const std::string content = std::string(HEMLINE_SOURCE_DIR) + "/content";
  const std::string built = HEMLINE_BUILT_CONTENT_DIR;
  // Pictures and sounds are generated into the built content folder; without
  // them (a build that skipped the generators) the rest is still checked.
  const bool hasAssets = std::filesystem::exists(built + "/Images") && std::filesystem::exists(built + "/Sounds");
  auto result = hemline::testing::RunTool(hasAssets ? std::vector<std::string>{"lint", content, "--assets", built}
                                                    : std::vector<std::string>{"lint", content, "--no-assets"});
  EXPECT_EQ(result.status, 0) << result.out;
  if (!hasAssets) std::cout << "[ note ] built content has no pictures or sounds; asset checks skipped\n";
}

}  // namespace

namespace {

// The committed tables are what their generator writes from its sources and
// the current scripts (choice counts come from the scripts).
TEST(SampleGame, TablesMatchTheirGenerator) {
  auto result = hemline::testing::RunProgram(
      "python3", {std::string(HEMLINE_SOURCE_DIR) + "/content/tables/src/build.py", "--check"});
  if (result.status == -1) GTEST_SKIP() << "python3 is not available";
  EXPECT_EQ(result.status, 0) << result.out;
}

}  // namespace
