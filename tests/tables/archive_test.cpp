// The table archive, and the same load result for any number of script threads.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "table_fixture.h"
#include "tables/encrypt_aes.h"
#include "tables/table_archive.h"
#include "tables/table_dump.h"

namespace hemline::tables {
namespace {

namespace fs = std::filesystem;

// Reads the whole archive into memory, keyed by stored entry name, so the tests can compare
// content without depending on entry order. A zip that does not open records a test failure and
// gives an empty map; the function returns a value, so the fatal ASSERT macros cannot be used
// here.
std::map<std::string, std::string> ReadZip(const std::string& path) {
  std::map<std::string, std::string> entries;
  int error = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &error);
  EXPECT_NE(zip, nullptr);
  if (!zip) return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(zip, i, 0, &st);
    // The buffer takes the uncompressed size from the entry's stat, so a single read can fill it.
    std::string data(st.size, '\0');
    zip_file_t* f = zip_fopen_index(zip, i, 0);
    zip_fread(f, data.data(), st.size);
    zip_fclose(f);
    entries[st.name] = data;
  }
  zip_close(zip);
  return entries;
}

// Each test starts with the same small table set, with names chosen to cover five packaged
// folders, and its own output path.
class Archive : public testing::TableFixture {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running in parallel from writing or removing each
    // other's archive.
    out = (fs::temp_directory_path() / ("hemline_tables_archive_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".zip"))
              .string();
    Add("characterSNSPostList", R"([{"id": "1", "scriptFileName": "sns_1_1"}])");
    Add("globalList", R"([{"id": "maxNameLength", "value": "12"}])");
    Add("textNameList", R"([{"KEY": "name_1", "Korean": "가"}])");
    Add("textDescriptionList", "[]");
    Add("mainstory_0", R"([{"ment": "x"}])");
    Add("sns_1_1", R"([{"ment": "post"}])");
    Load();
  }
  // Removing a path that does not exist is no error, so this also suits a test that never writes
  // the archive.
  void TearDown() override { fs::remove(out); }
  std::string out;
};

TEST_F(Archive, PlainArchiveHasFlatEntries) {
  std::string error;
  ASSERT_TRUE(PackTableArchive(storage, out, false, error)) << error;
  const auto entries = ReadZip(out);
  // Equal counts plus a lookup of every table below rule out both missing and extra entries.
  ASSERT_EQ(entries.size(), storage.dicDownloadTableData.size());
  for (const auto& [name, text] : storage.dicDownloadTableData) EXPECT_EQ(entries.at(name + ".json"), text);
  EXPECT_FALSE(fs::exists(out + ".tmp"));
}

TEST_F(Archive, EncryptedArchiveUsesPackagedFoldersAndStoredNames) {
  std::string error;
  ASSERT_TRUE(PackTableArchive(storage, out, true, error)) << error;
  const auto entries = ReadZip(out);
  const std::pair<const char*, const char*> expected[] = {{"characterSNSPostList", "TableData/GameData/"},
                                                          {"globalList", "TableData/GlobalData/"},
                                                          {"textNameList", "TableData/TextData/"},
                                                          {"mainstory_0", "TableData/StoryData/"},
                                                          {"sns_1_1", "TableData/SNSCommentData/"}};
  for (const auto& [name, folder] : expected) {
    // An encrypted entry is named by its folder followed by the encrypted table name, without the
    // ".json" of the plain form. The lookup relies on Encrypt giving the same result for the same
    // name each time.
    const auto it = entries.find(std::string(folder) + TableStorage::Encrypt(name));
    ASSERT_NE(it, entries.end()) << name;
    EXPECT_EQ(EncryptAES::Decrypt256(it->second, JsonAESCreate::AESDescKey()), storage.dicDownloadTableData.at(name));
  }
}

TEST_F(Archive, UnwritableTargetIsAnError) {
  std::string error;
  EXPECT_FALSE(PackTableArchive(storage, "/nonexistent-folder/x.zip", false, error));
  EXPECT_FALSE(error.empty());
}

// Twelve scripts, one with a bad slot: every thread count gives the same tables and the same first error.
TEST(ScriptThreads, AnyThreadCountGivesTheSameResult) {
  // Each call builds its own storage, so runs share no tables. When a load step fails, the result
  // stays a null JSON value, which counts as empty, and the error text tells why.
  auto load = [](int threads, bool broken, std::string& error) {
    TableStorage storage;
    storage.loadThreads = threads;
    DefaultTableContext context(storage);
    TableContext::SetCurrent(&context);
    auto& set = storage.dicDownloadTableData;
    set["textNameList"] = R"([{"KEY": "name_1", "Korean": "민준"}])";
    set["textDescriptionList"] = "[]";
    set["characterList"] = R"([{"id": "1", "textNameId": "name_1"}])";
    set["mainstory_0"] = R"([{"name": "민준", "left": "1_2", "ment": "Name(이)가"}])";
    std::string stages = "[";
    for (int i = 1; i <= 12; ++i) {
      stages += (i > 1 ? "," : "") + std::string(R"({"id": ")") + std::to_string(i) +
                R"(", "scriptFileName": "mainstory_)" + std::to_string(i) + "\"}";
      // In a broken run scripts 5 and 9 get the slot "x_1" and the others keep "<1_3". The bare 3
      // between the two rows is an element that gives no row.
      set["mainstory_" + std::to_string(i)] = R"([{"name": "민준", "left": ")" +
                                              std::string(broken && (i == 5 || i == 9) ? "x_1" : "<1_3") +
                                              R"(", "effect": "5#pic|7#z"}, 3, {"right": "2_1_1_7"}])";
    }
    set["stageList"] = stages + "]";
    nlohmann::json out;
    if (storage.SetTextData() && storage.Init()) DumpTableSet(storage, true, "", out);
    error = storage.lastError();
    // The context is a local object, so the current pointer must be cleared before it goes out of
    // scope.
    TableContext::SetCurrent(nullptr);
    return out;
  };
  std::string error1, error4;
  const nlohmann::json one = load(1, false, error1);
  ASSERT_FALSE(one.empty()) << error1;
  // The twelve stage scripts plus mainstory_0.
  EXPECT_EQ(one["stories"].size(), 13u);
  EXPECT_TRUE(one["stories"]["mainstory_0"][0]["dicCharacterData"]["Left"]["isSpeech"].get<bool>());
  // A speaker entering with a marker ("<1_3") is lit too.
  EXPECT_TRUE(one["stories"]["mainstory_7"][0]["dicCharacterData"]["Left"]["isSpeech"].get<bool>());
  // The skipped number still counts as position 2, so the second row gets the id 3.
  EXPECT_EQ(one["stories"]["mainstory_7"][1]["id"], "3");
  EXPECT_EQ(load(4, false, error4), one);
  load(1, true, error1);
  load(4, true, error4);
  // With two bad scripts, a thread could reach 9 before 5, yet the reported error must still be
  // that of 5.
  EXPECT_NE(error1.find("mainstory_5"), std::string::npos) << error1;  // the first in load order
  EXPECT_EQ(error4, error1);
}

}  // namespace
}  // namespace hemline::tables
