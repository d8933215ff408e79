// hemline-tool story coverage: the rows the recorded runs showed out of all rows and the
// options never taken, per story script; the page marks what no run reached.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/tools/tool_runner.h"

namespace {

using hemline::testing::RunTool;

// Writes small run traces to a temporary folder, runs the tool on them as a separate process and
// checks its exit status, its printed report and its HTML page. A trace line holds a script name,
// a row number and a mark, split by tabs; the mark is "-" or "choice" with the option taken. The
// expected counts depend on the script in this fixture folder, so the two must change together.
const std::string kFixture = std::string(HEMLINE_SOURCE_DIR) + "/tests/tools/fixtures/coverage";

class StoryCoverageCommand : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes that run at the same time out of each
  // other's files.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("hemline_coverage_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The stream is a temporary that closes at the end of its statement, so the text is on disk
  // before the tool opens the path. Writing the same name again replaces the file.
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path) << text;
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(StoryCoverageCommand, CountsRowsAndOptionsOverSeveralRuns) {
  // First run: rows 1-3 with option 0; second run: the same start, option 0 again.
  const std::string a =
      Write("a.tsv", "mainstory_0\t1\t-\nmainstory_0\t2\t-\nmainstory_0\t2\tchoice 0\nmainstory_0\t3\t-\n");
  const std::string b = Write("b.tsv", "mainstory_0\t1\t-\nmainstory_0\t2\t-\nmainstory_0\t2\tchoice 0\n");
  const std::string html = (dir_ / "page.html").string();
  auto result = RunTool({"story", "coverage", a, b, "--content", kFixture, "--en", "--html", html});
  ASSERT_EQ(result.status, 0) << result.out;
  // The runs are merged, not added up: the second shows only rows the first already had, so 3 of 4
  // stay covered.
  EXPECT_NE(result.out.find("mainstory_0: 3/4 rows shown; not shown: 4"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("never taken: row 2 option 1 \"Tea <hot>\""), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("option 0"), std::string::npos) << "a taken option is not listed";
  EXPECT_EQ(result.out.find("sns_1_1"), std::string::npos) << "a social-network thread is not a story script";
  std::stringstream page;
  page << std::ifstream(html).rdbuf();
  EXPECT_NE(page.str().find("<tr class=\"missed\"><td>4</td>"), std::string::npos) << page.str();
  EXPECT_NE(page.str().find("Tea &lt;hot&gt; (never taken)"), std::string::npos) << "texts are escaped in the page";
  // Row 4 was never shown: a main story held to every row fails.
  EXPECT_EQ(RunTool({"story", "coverage", a, "--content", kFixture, "--require-all", "mainstory_"}).status, 1);
  // Neither trace is complete alone: the first lacks row 4 and this one lacks row 3. Together they
  // show all four.
  const std::string all =
      Write("all.tsv", "mainstory_0\t1\t-\nmainstory_0\t2\t-\nmainstory_0\t2\tchoice 1\nmainstory_0\t4\t-\n");
  result = RunTool({"story", "coverage", a, all, "--content", kFixture, "--require-all", "mainstory_"});
  EXPECT_EQ(result.status, 0) << result.out;
  // The line break right after "shown" proves that no list of missing rows follows.
  EXPECT_NE(result.out.find("mainstory_0: 4/4 rows shown\n"), std::string::npos) << result.out;
}

TEST_F(StoryCoverageCommand, RefusesBadInputWithItsPlace) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"no tabs", "mainstory_0 1 -\n"},
      {"row not a number", "mainstory_0\tone\t-\n"},
      {"unknown mark", "mainstory_0\t1\tpicked\n"},
      {"choice without its option", "mainstory_0\t1\tchoice x\n"},
  };
  for (const auto& c : cases) {
    const std::string file = Write("bad.tsv", "mainstory_0\t1\t-\n" + c.text);
    auto result = RunTool({"story", "coverage", file, "--content", kFixture});
    EXPECT_EQ(result.status, 1) << c.what;
    EXPECT_NE(result.out.find("bad.tsv:2:"), std::string::npos) << c.what << ": " << result.out;
  }
  // A trace that cannot be found exits with 1, like a malformed one; a command without any trace
  // is wrong use and exits with 2.
  EXPECT_EQ(RunTool({"story", "coverage", (dir_ / "missing.tsv").string(), "--content", kFixture}).status, 1);
  EXPECT_EQ(RunTool({"story", "coverage"}).status, 2);
}

}  // namespace
