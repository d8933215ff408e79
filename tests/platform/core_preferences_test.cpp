// The preference store keeps its kinds, survives reopening, and a process that
// dies before or during a flush leaves the previous file readable.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/preferences.h"

namespace hemline {
namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("hemline_prefs_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "prefs.json").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossReopen) {
  {
    auto p = Preferences::OpenFile(path_);
    p->SetFloat("VolBGM", 0.25f);
    p->SetInt("FittingTabPref", 3);
    p->SetString("name", "헴라인 \"quoted\"");
    p->SetInt("gone", 1);
    p->DeleteKey("gone");
    ASSERT_TRUE(p->Flush());
  }
  auto p = Preferences::OpenFile(path_);
  EXPECT_FLOAT_EQ(p->GetFloat("VolBGM", 1), 0.25f);
  EXPECT_EQ(p->GetInt("FittingTabPref"), 3);
  EXPECT_EQ(p->GetString("name"), "헴라인 \"quoted\"");
  EXPECT_FALSE(p->HasKey("gone"));
  // A read of another kind gives the fallback, as the device store does.
  EXPECT_EQ(p->GetInt("name", 7), 7);
  EXPECT_EQ(p->GetString("FittingTabPref", "x"), "x");
  EXPECT_FLOAT_EQ(p->GetFloat("missing", 1), 1.f);
  EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
}

TEST_F(PreferencesTest, KillBeforeOrDuringFlushKeepsTheOldFile) {
  {
    auto p = Preferences::OpenFile(path_);
    p->SetInt("ReadMainStoryIdx", 4);
    ASSERT_TRUE(p->Flush());
  }
  // 1: the child changes values and dies without flushing.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto p = Preferences::OpenFile(path_);
    p->SetInt("ReadMainStoryIdx", 9);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);

  // 2: the child dies mid-flush, after writing a partial temporary file.
  child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::ofstream(path_ + ".tmp") << "{\"ReadMainStoryIdx\": 9, \"tru";
    ::kill(::getpid(), SIGKILL);
    _exit(1);
  }
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  auto p = Preferences::OpenFile(path_);
  EXPECT_EQ(p->GetInt("ReadMainStoryIdx"), 4);
  // The next flush replaces the leftover temporary file.
  p->SetInt("ReadMainStoryIdx", 5);
  ASSERT_TRUE(p->Flush());
  EXPECT_EQ(Preferences::OpenFile(path_)->GetInt("ReadMainStoryIdx"), 5);
}

TEST_F(PreferencesTest, KillAtAnyMomentOfRepeatedFlushesLeavesAWholeFile) {
  // A child rewrites a large store over and over and is killed part-way; the
  // file on disk must always be one whole generation.
  for (int round = 0; round < 8; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto p = Preferences::OpenFile(path_);
      const std::string bulk(256 * 1024, 'x');
      for (int gen = 1;; ++gen) {
        p->SetString("bulk", bulk);
        p->SetInt("gen", gen);
        p->Flush();
      }
    }
    // Let it get into its writes, whatever the moment turns out to be.
    ::usleep(2000 + round * 1500);
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!std::filesystem::exists(path_)) continue;  // killed before the first rename
    std::ifstream in(path_);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto p = Preferences::OpenFile(path_);
    EXPECT_TRUE(p->HasKey("gen")) << "round " << round << ": " << text.size() << " bytes";
    EXPECT_EQ(p->GetString("bulk").size(), 256u * 1024u);
  }
}

TEST_F(PreferencesTest, FailedFlushReportsFalseAndKeepsTheOldFile) {
  {
    auto p = Preferences::OpenFile(path_);
    p->SetInt("k", 1);
    ASSERT_TRUE(p->Flush());
  }
  // A folder where the temporary file should go makes the write fail.
  std::filesystem::create_directory(path_ + ".tmp");
  auto p = Preferences::OpenFile(path_);
  p->SetInt("k", 2);
  EXPECT_FALSE(p->Flush());
  EXPECT_EQ(Preferences::OpenFile(path_)->GetInt("k"), 1);
}

}  // namespace
}  // namespace hemline
