// The packaged table route (encrypted JSON and CSV resources), the settings
// loader, whole-object JSON files, and the dump of a loaded set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "table_fixture.h"
#include "tables/json_parser.h"
#include "tables/detail/describer.h"
#include "tables/table_dump.h"

namespace hemline::tables {
namespace {

namespace fs = std::filesystem;

// Exercises the routes that go through real files: packaged tables, settings objects, JSON files
// and raw reads, and also the dump of a loaded set. Each test gets its own temporary folder, and
// SetUp installs a resource loader that resolves paths beneath it. Store writes a table under its
// encrypted name with encrypted contents, so a later load by plain name has to undo both. TearDown
// takes the loader out again before it deletes the folder.
class Packaged : public testing::TableFixture {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel test runs from sharing a folder.
    dir = fs::temp_directory_path() / ("hemline_tables_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "TableData/GameData");
    // The loader appends the resource path directly to this string, so the closing slash is
    // needed. The lambda holds its own copy, because it outlives this function.
    const std::string root = dir.string() + "/";
    SetTextResourceLoader(
        [root](const std::string& path, std::string& text) { return JsonParser::ReadFile(root + path, text); });
  }
  void TearDown() override {
    // The loader is global state; left in place, it would point later tests at a folder that is
    // gone.
    SetTextResourceLoader({});
    fs::remove_all(dir);
  }
  // Stores a table as the packaged route finds it: encrypted name, encrypted contents.
  void Store(const std::string& table, const std::string& json) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before any load begins.
    std::ofstream(dir / "TableData/GameData" / TableStorage::Encrypt(table))
        << EncryptAES::Encrypt256(json, JsonAESCreate::AESDescKey());
  }
  fs::path dir;
};

TEST_F(Packaged, EncryptedTablesLoadAsDictionaryAndGroup) {
  Store("questList", R"([{"id": "3", "missionType": "30"}])");
  // Both rows share id 1. That is fine for a group, which collects them, whereas a dictionary
  // refuses a repeated key.
  Store("wearGradeList", R"([{"id": "1"}, {"id": "1"}])");
  storage.LoadDictionaryData<questList>("questList", "id");
  storage.LoadGroupData<wearGradeList>("wearGradeList");
  EXPECT_EQ(storage.GetData<questList>(3)->missionType, 30);
  EXPECT_EQ(storage.GetGroup<wearGradeList>(1)->size(), 2u);
  EXPECT_THROW(storage.LoadDictionaryData<stageList>("stageList", "id"), TableParseError);  // not packaged
}

TEST_F(Packaged, ContentsEncryptedWithAnotherKeyFail) {
  // The text itself is a valid empty table, so the key is the one thing wrong here. The caller
  // must see the table error type, not the CryptoError of the cipher layer.
  std::ofstream(dir / "TableData/GameData" / TableStorage::Encrypt("questList"))
      << EncryptAES::Encrypt256("[]", "some other passphrase");
  EXPECT_THROW(storage.LoadDictionaryData<questList>("questList", "id"), TableParseError);
}

TEST_F(Packaged, CsvRouteReadsThePlainResource) {
  storage.parser = TYPE_PARSER::CSV;
  // On this route the contents are plain text and the file lies directly in the root folder, but
  // its name is still encrypted. The header row supplies the column names.
  std::ofstream(dir / TableStorage::Encrypt("questList")) << "id,missionType\n5,12\n";
  storage.LoadDictionaryData<questList>("questList", "id");
  EXPECT_EQ(storage.GetData<questList>(5)->missionType, 12);
}

// A settings object of the two-column form.
struct Tuning {
  int speed = 0;
  float scale = 0;
  std::vector<int> steps;
  std::string untouched = "keep";
  // Built once, on the first call, and shared from then on. Each Field call ties a row id to a
  // member pointer, which is how the loader finds where a value goes.
  static const RecordDescription& Description() {
    static const RecordDescription d = [] {
      detail::Describer<Tuning> b("Tuning");
      return b.Field("speed", &Tuning::speed)
          .Field("scale", &Tuning::scale)
          .Field("steps", &Tuning::steps)
          .Field("untouched", &Tuning::untouched)
          .Build();
    }();
    return d;
  }
};

TEST_F(Packaged, KeyValueTablesFillNumbersAndLists) {
  // Each row names a member in "id" and carries its new value as text. The "unknown" row matches
  // no member and must be passed over without an error.
  Store("tuning", R"([{"id": "speed", "value": "12"}, {"id": "scale", "value": "1.5"},
                      {"id": "steps", "value": "[1,2,3]"}, {"id": "untouched", "value": "changed"},
                      {"id": "unknown", "value": "1"}])");
  Tuning tuning;
  storage.LoadKeyValueData("tuning", tuning);
  EXPECT_EQ(tuning.speed, 12);
  EXPECT_FLOAT_EQ(tuning.scale, 1.5f);
  EXPECT_EQ(tuning.steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(tuning.untouched, "keep");  // text members are not settings
}

// The macro generates the JSON conversions from the member names, so renaming a member changes the
// file format.
struct Saved {
  int level = 0;
  std::string name;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Saved, level, name)
};

TEST_F(Packaged, JsonFilesRoundTripPlainAndEncrypted) {
  const std::string folder = dir.string() + "/";
  ASSERT_TRUE(JsonParser::CreateJsonFile(folder, "save", JsonParser::ObjectToJson(Saved{3, "하늘"})));
  auto back = JsonParser::LoadJsonFile<Saved>(folder, "save");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->level, 3);
  EXPECT_EQ(back->name, "하늘");
  EXPECT_FALSE(JsonParser::LoadJsonFile<Saved>(folder, "absent").has_value());
  ASSERT_TRUE(JsonParser::CreateJsonFile(folder, "secret", EncryptAES::Encrypt256(R"({"level":9,"name":"x"})", "pw")));
  // The folder is given here without the closing slash that the plain load above passes.
  EXPECT_EQ(JsonParser::LoadJsonFileAES<Saved>(dir.string(), "secret", "pw")->level, 9);
  // A wrong passphrase comes back as an empty optional, like an absent file, rather than as an
  // exception.
  EXPECT_FALSE(JsonParser::LoadJsonFileAES<Saved>(dir.string(), "secret", "wrong").has_value());
  // Well-formed JSON whose level is text instead of a number also gives an empty optional.
  EXPECT_FALSE(JsonParser::JsonToOject<Saved>("{\"level\": \"high\"}").has_value());
}

// Whole files byte for byte, whatever their size; files that report no size
// (like those under /proc) are read to their end; what is not a readable file is false.
TEST_F(Packaged, ReadFileGivesEveryByteOrFalse) {
  std::string big(300000, '\0');
  // The values run through 0 to 250, including zero bytes and line breaks. The pattern repeats
  // every 251 bytes, a prime, so a dropped or repeated power-of-two chunk would shift it and be
  // noticed.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {{"empty", ""}, {"small", "[{\"id\": \"1\"}]"}, {"big", big}};
  for (const Case& c : cases) {
    const std::string path = dir.string() + "/" + c.name;
    std::ofstream(path, std::ios::binary) << c.bytes;
    // Old content must be replaced, not appended to; for the empty file the result has to be empty
    // too.
    std::string text = "left over";
    ASSERT_TRUE(JsonParser::ReadFile(path, text)) << c.name;
    EXPECT_EQ(text, c.bytes) << c.name;
  }
  std::string status;
  ASSERT_TRUE(JsonParser::ReadFile("/proc/self/status", status));
  EXPECT_NE(status.find("Name:"), std::string::npos);
  std::string text;
  EXPECT_FALSE(JsonParser::ReadFile(dir.string() + "/absent", text));
  // A directory can be opened on some systems, but it is not a readable file and must give false.
  EXPECT_FALSE(JsonParser::ReadFile(dir.string(), text));
}

TEST_F(Packaged, DumpShowsEveryMemberWithAbsentTextsAsNull) {
  Add("textNameList", R"([{"KEY": "name_1", "Korean": "가방", "English": "Bag"}])");
  Add("textDescriptionList", "[]");
  Add("stageList", R"([{"id": "1", "scriptFileName": "mainstory_1", "completeRewardTypeList": "[20]",
                        "completeRewardRefIdList": "[101]", "completeRewardCountList": "[5]"}])");
  Add("wearGradeList", R"([{"id": "2", "isSetWear": "1"}])");
  Add("mainstory_0", R"([{"left": "<1_2", "ment": "a"}])");
  Add("mainstory_1", R"([{"ment": "b"}])");
  Add("globalList", R"([{"id": "maxNameLength", "value": "[3,4]"}])");
  Load();
  nlohmann::json out;
  // The flag selects the language, where false gives the English "Bag", and the empty name asks
  // for the whole set.
  ASSERT_TRUE(DumpTableSet(storage, false, "", out));
  const auto& stage = out["stageList"][0];
  EXPECT_EQ(stage["scriptFileName"], "mainstory_1");
  EXPECT_TRUE(stage["imageFileName"].is_null());
  // The three reward columns are joined by position into one list of objects, here a single reward
  // with count 5.
  EXPECT_EQ(stage["completeRewardList"][0]["count"], 5);
  EXPECT_TRUE(stage["perfectReward"].is_null());
  // Group tables become an object keyed by group id with an array of rows under each key;
  // stageList above is a plain array.
  EXPECT_EQ(out["wearGradeList"]["2"][0]["isSetWear"], 1);
  EXPECT_EQ(out["texts"]["name_1"], "Bag");
  EXPECT_EQ(out["globals"]["maxNameLength"]["valueList"], nlohmann::json::array({3, 4}));
  const auto& row = out["stories"]["mainstory_0"][0];
  // The script row has no id of its own, so it gets its position counted from 1.
  EXPECT_EQ(row["id"], "1");
  EXPECT_EQ(row["dicCharacterData"]["Left"]["action"], 1);
  EXPECT_TRUE(row["dicCharacterData"]["Right"].is_null());
  // The same output object is passed again; a size of 1 shows that the earlier dump was replaced,
  // not added to.
  ASSERT_TRUE(DumpTableSet(storage, true, "mainstory_1", out));
  EXPECT_EQ(out.size(), 1u);
  EXPECT_FALSE(DumpTableSet(storage, true, "nothing", out));
}

}  // namespace
}  // namespace hemline::tables
