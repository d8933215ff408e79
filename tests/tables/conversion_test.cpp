// JSON and CSV conversion into records by member description.
#include <gtest/gtest.h>

#include <functional>

#include "tables/convert_json.h"
#include "tables/detail/describer.h"
#include "tables/csv_reader.h"
#include "tables/records_characters.h"
#include "tables/records_wear_shop.h"
#include "tables/story_data.h"

namespace hemline::tables {
namespace {

using ConvertJsonToTableData::ConvertJsonToClassList;

TEST(TableConversion, CellRulesByMemberKindAndType) {
  // resourceList: textNameId is a property (ItemData), iconFileName a field, defaultCount an int field.
  const auto rows = ConvertJsonToClassList<resourceList>(R"([
    {"id": "101", "textNameId": "a\\nb", "iconFileName": "a\\nb", "defaultCount": ""},
    {"id": 102, "defaultCount": "abc", "maxCount": "12", "iconFileName": null},
    {"id": "103", " maxCount ": " 7 ", "unknown": "x", "textDescriptionId": ""}
  ])");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].textNameId, "a\\nb");   // property: kept as written
  EXPECT_EQ(rows[0].iconFileName, "a\nb");  // field: backslash-n becomes a line break
  EXPECT_EQ(rows[0].defaultCount, 0);       // empty integer field cell gives 0
  EXPECT_EQ(rows[1].id, "");                // the JSON number is dropped
  EXPECT_EQ(rows[1].defaultCount, 0);       // a bad cell keeps the initial value
  EXPECT_EQ(rows[1].maxCount, 12);
  EXPECT_EQ(rows[2].maxCount, 7);  // member names are trimmed, numbers allow white space
}

TEST(TableConversion, BadCellKeepsThePreviousValueOfTheSameRow) {
  // The second "factor" of the row does not convert: the first value stays.
  const auto rows = ConvertJsonToClassList<characterList>(R"([{"id": "1", "factor": "5", "factor": "x"}])");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].factor, 5);
}

// A record with a member of every convertible type, as both kinds where the rule differs.
struct AllTypes : TableData {
  std::string textProperty, textField;
  int intProperty = -1, intField = -1;
  bool flag = false;
  float single = -1;
  double wide = -1;
  long double money = -1;
  int16_t i16 = -1;
  int64_t i64 = -1;
  uint16_t u16 = 1;
  uint32_t u32 = 1;
  uint64_t u64 = 1;
  uint8_t u8 = 1;
  int8_t i8 = -1;
  char32_t letter = U'?';
  Common::DateTime when{};
  static const RecordDescription& Description() {
    static const RecordDescription d = [] {
      detail::Describer<AllTypes> b("AllTypes");
      return detail::TableDataMembers(b)
          .Property("textProperty", &AllTypes::textProperty)
          .Field("textField", &AllTypes::textField)
          .Property("intProperty", &AllTypes::intProperty)
          .Field("intField", &AllTypes::intField)
          .Field("flag", &AllTypes::flag)
          .Field("single", &AllTypes::single)
          .Field("wide", &AllTypes::wide)
          .Field("money", &AllTypes::money)
          .Field("i16", &AllTypes::i16)
          .Field("i64", &AllTypes::i64)
          .Field("u16", &AllTypes::u16)
          .Field("u32", &AllTypes::u32)
          .Field("u64", &AllTypes::u64)
          .Field("u8", &AllTypes::u8)
          .Field("i8", &AllTypes::i8)
          .Field("letter", &AllTypes::letter)
          .Field("when", &AllTypes::when)
          .Build();
    }();
    return d;
  }
};

TEST(TableConversion, EveryMemberTypeConvertsOrKeepsItsValue) {
  struct Case {
    const char* column;
    const char* cell;
    std::function<bool(const AllTypes&)> check;
  };
  const Case cases[] = {
      {"intProperty", "", [](const AllTypes& r) { return r.intProperty == -1; }},  // strict: empty fails
      {"intField", "", [](const AllTypes& r) { return r.intField == 0; }},         // field: empty gives 0
      {"intField", "3.0", [](const AllTypes& r) { return r.intField == -1; }},
      {"intProperty", "-12", [](const AllTypes& r) { return r.intProperty == -12; }},
      {"flag", " TRUE ", [](const AllTypes& r) { return r.flag; }},
      {"flag", "yes", [](const AllTypes& r) { return !r.flag; }},
      {"single", "2.5", [](const AllTypes& r) { return r.single == 2.5f; }},
      {"wide", "1e3", [](const AllTypes& r) { return r.wide == 1000.0; }},
      {"money", "19.99", [](const AllTypes& r) { return r.money > 19.98 && r.money < 20; }},
      {"i16", "40000", [](const AllTypes& r) { return r.i16 == -1; }},  // out of range for 16 bits
      {"i16", "-300", [](const AllTypes& r) { return r.i16 == -300; }},
      {"i64", "9000000000", [](const AllTypes& r) { return r.i64 == 9000000000; }},
      {"u16", "-1", [](const AllTypes& r) { return r.u16 == 1; }},
      {"u32", "4294967295", [](const AllTypes& r) { return r.u32 == 4294967295u; }},
      {"u64", "18446744073709551616", [](const AllTypes& r) { return r.u64 == 1; }},
      {"u8", "256", [](const AllTypes& r) { return r.u8 == 1; }},
      {"i8", "-128", [](const AllTypes& r) { return r.i8 == -128; }},
      {"letter", "가", [](const AllTypes& r) { return r.letter == U'가'; }},
      {"letter", "ab", [](const AllTypes& r) { return r.letter == U'?'; }},
      {"when", "2026-05-04 03:02:01",
       [](const AllTypes& r) { return Common::ConvertToUnixTimestamp(r.when) == 1777863721; }},
      {"when", "tomorrow", [](const AllTypes& r) { return r.when == Common::DateTime{}; }},
  };
  for (const Case& c : cases) {
    const std::string json = std::string("[{\"") + c.column + "\": \"" + c.cell + "\"}]";
    const auto rows = ConvertJsonToClassList<AllTypes>(json);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(c.check(rows[0])) << c.column << " = '" << c.cell << "'";
  }
}

TEST(TableConversion, ScriptIdsCountSkippedElements) {
  const auto rows = ConvertJsonToClassList<StoryData>(R"([
    {"ment": "one"}, 42, {"ment": "three"}, {"id": "x", "ment": "four"}, {"id": 5}, "six", {}
  ])");
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].id, "1");
  EXPECT_EQ(rows[1].id, "3");  // the number at position 2 gave no row but counted
  EXPECT_EQ(rows[2].id, "x");  // a given id is kept
  EXPECT_EQ(rows[3].id, "");   // an id that is not a string is dropped, not replaced
  EXPECT_EQ(rows[4].id, "7");
  // Only script rows get automatic ids.
  EXPECT_EQ(ConvertJsonToClassList<questList>(R"([{"missionType": "10"}])")[0].id, "");
}

TEST(TableConversion, TextsThatNoCellGaveAreAbsent) {
  const auto rows = ConvertJsonToClassList<characterList>(R"([{"id": "1", "follower": ""}])");
  const RecordDescription& d = characterList::Description();
  const uint64_t follower = uint64_t{1} << d.members[d.Find("follower")].textIndex;
  const uint64_t following = uint64_t{1} << d.members[d.Find("following")].textIndex;
  EXPECT_TRUE(rows[0].presentTexts & follower);
  EXPECT_FALSE(rows[0].presentTexts & following);
}

TEST(TableConversion, TextThatIsNotATableFails) {
  for (const char* text : {"{}", "[{\"id\": \"1\"", "not json", "\"x\"", "[1] [2]"})
    EXPECT_THROW(ConvertJsonToClassList<questList>(text), TableParseError) << text;
  EXPECT_TRUE(ConvertJsonToClassList<questList>("[]").empty());
}

TEST(TableConversion, DerivedMembersAreNeverFilledFromCells) {
  const auto rows = ConvertJsonToClassList<guideList>(R"([{"id": "1", "isMask": "True", "isSetup": "True"}])");
  EXPECT_FALSE(rows[0].isMask);
  EXPECT_FALSE(rows[0].isSetup);
}

TEST(CsvReader, RecordRowsSkipEmptyAndNullCells) {
  const auto rows = CSVReader::ParserText<resourceList>(
      "id,textNameId,defaultCount,maxCount\r\n"
      "101,name_1,5,null\n\r"
      "\n"
      "102,,x,9\r"
      "103,a\\nb,,");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].defaultCount, 5);
  EXPECT_EQ(rows[0].maxCount, 0);
  EXPECT_EQ(rows[1].textNameId, "");
  EXPECT_EQ(rows[1].defaultCount, 0);  // bad cell swallowed
  EXPECT_EQ(rows[1].maxCount, 9);
  EXPECT_EQ(rows[2].textNameId, "a\\nb");  // property
}

TEST(CsvReader, GenericRowsTypeTheirCells) {
  const auto rows = CSVReader::ReadText(
      "name,\"a,b\",count\n"
      "\"x\",\"1.5\",3\n"
      ",skipped,1\n"
      "back\\slash,2,extra,cells\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(std::get<std::string>(rows[0].at("name")), "x");
  EXPECT_FLOAT_EQ(std::get<float>(rows[0].at("\"a,b\"")), 1.5f);  // header comma inside quotes does not split
  EXPECT_EQ(std::get<int>(rows[0].at("count")), 3);
  EXPECT_EQ(std::get<std::string>(rows[1].at("name")), "backslash");
  EXPECT_EQ(rows[1].size(), 3u);  // only as many cells as header names
  EXPECT_TRUE(CSVReader::ReadText("only,a,header").empty());
}

}  // namespace
}  // namespace hemline::tables
