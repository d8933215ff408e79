// The desktop analytics service: one JSON line per event, appended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/services/analytics.h"

namespace hemline {
namespace {

TEST(AnalyticsTest, JsonLinesAppendsOneEventPerLine) {
  // Tests run in parallel processes: the folder carries this process's id.
  const auto dir = std::filesystem::temp_directory_path() / ("hemline_analytics_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "analytics.jsonl").string();
  {
    auto analytics = Analytics::OpenJsonLines(path);
    analytics->LogEvent("af_ad_veiw", {{"af_adrev_ad_type", "3"}});
    analytics->LogEvent("cu_level_achieved6", {{"af_param_1", "6"}});
  }
  Analytics::OpenJsonLines(path)->LogEvent("af_spent_credits", {});
  std::ifstream in(path);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "af_ad_veiw");
  EXPECT_EQ(lines[0]["params"]["af_adrev_ad_type"], "3");
  EXPECT_EQ(lines[2]["event"], "af_spent_credits");
  std::filesystem::remove_all(dir);

  // Nothing installed (or null installed): events go nowhere, without failing.
  Analytics::SetCurrent(nullptr);
  Analytics::Current().LogEvent("ignored", {});
}

}  // namespace
}  // namespace hemline
