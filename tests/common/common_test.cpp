// Common: cell parsers, the weighted pick, the name filters, formatting, time and preferences.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "common/common.h"
#include "common/common_objects.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"

namespace hemline {
namespace {

using namespace Common;

TEST(CommonCells, ListCellsSplitAtCommasAfterRemovingBrackets) {
  struct Case {
    const char* cell;
    std::vector<int> ints;
  };
  const Case cases[] = {
      {"[1,2,word]", {1, 2, 0}},  // a word converts to 0
      {"1,2,3", {1, 2, 3}},       // brackets are optional
      {"[4,5]", {4, 5}},
      {"[]", {}},  // only the brackets: empty
      {"", {}},
      {"[1,,3]", {1, 0, 3}},  // two commas in a row give a 0 element
      {" 7 , 8 ", {7, 8}},    // white space around numbers is allowed
      {"4|5", {0}},           // a bar is not a list separator
      {"[2147483648]", {0}},  // out of range
  };
  for (const Case& c : cases) EXPECT_EQ(GetArrayToInt(c.cell), c.ints) << c.cell;
  EXPECT_EQ(GetListToString("[a, b]"), (std::vector<std::string>{"a", " b"}));  // no trimming
  EXPECT_EQ(GetArrayToFloat("[1.5,x,-2]"), (std::vector<float>{1.5f, 0.f, -2.f}));
}

TEST(CommonCells, ScriptListCellsSplitAtBarsAndKeepBrackets) {
  EXPECT_EQ(StoryDataGetListToString("a|b"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(StoryDataGetListToString(""), std::vector<std::string>{});
  EXPECT_EQ(StoryDataGetListToString("[a]|b"), (std::vector<std::string>{"[a]", "b"}));
  EXPECT_EQ(StoryDataGetListToInt("4|5"), (std::vector<int>{4, 5}));
  EXPECT_EQ(StoryDataGetListToInt("4|x||6"), (std::vector<int>{4, 0, 0, 6}));
  EXPECT_EQ(StoryDataGetListToFloat("0.5|y"), (std::vector<float>{0.5f, 0.f}));
}

TEST(CommonCells, VectorCellsNeedEnoughNumbers) {
  EXPECT_EQ(GetVector2FromString("[1,2,3]"), (Vector2{1, 2}));
  EXPECT_EQ(GetVector3FromString("1,2,3"), (Vector3{1, 2, 3}));
  EXPECT_THROW(GetVector3FromString("[1,2]"), std::out_of_range);
  EXPECT_THROW(GetVector2FromString(""), std::out_of_range);
}

TEST(CommonNumbers, StrictConversions) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  const Case ints[] = {{"42", true, 42},
                       {" -7 ", true, -7},
                       {"+3", true, 3},
                       {"", false, 0},
                       {"1.0", false, 0},
                       {"12a", false, 0},
                       {"2147483647", true, 2147483647},
                       {"2147483648", false, 0},
                       {"-2147483648", true, -2147483647 - 1},
                       {"- 1", false, 0}};
  for (const Case& c : ints) {
    int v = 99;
    EXPECT_EQ(TryParseInt(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.ok ? c.value : 99) << c.text;  // failures leave the target alone
  }
  bool b = false;
  EXPECT_TRUE(TryParseBool(" tRuE ", b) && b);
  EXPECT_TRUE(TryParseBool("False", b) && !b);
  EXPECT_FALSE(TryParseBool("1", b));
  float f = 0;
  EXPECT_TRUE(TryParseFloat("1,234.5", f));
  EXPECT_FLOAT_EQ(f, 1234.5f);
  EXPECT_FALSE(TryParseFloat("1.2.3", f));
  EXPECT_FALSE(TryParseFloat(".", f));
}

TEST(CommonPick, WeightedPickWalksRunningSums) {
  struct Case {
    std::vector<int> weights;
    int64_t r;
    int index;
  };
  const Case cases[] = {
      {{10, 0, 90}, 0, 0},  {{10, 0, 90}, 10, 0},                  // r = 10 stops at the first sum
      {{10, 0, 90}, 11, 2}, {{10, 0, 90}, 95, 2}, {{0, 5}, 0, 0},  // weight 0 at index 0 still picked by r = 0
      {{1, 1}, 5, 1},                                              // beyond the total: last index
      {{}, 0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ProbabilityPick(c.weights, c.r), c.index) << c.r;
}

TEST(CommonPick, RandomValueIsScaledAndRoundedHalfToEven) {
  struct Case {
    float value;
    int index;
  };
  // Weights 1, 1, 1, 1: total 4, running sums 1, 2, 3, 4; r = value * 4 rounded half to even.
  const Case cases[] = {
      {0.f, 0},    {0.375f, 1},  // 1.5 -> 2
      {0.625f, 1},               // 2.5 -> 2 (rounding half up would give 3 and index 2)
      {0.875f, 3},               // 3.5 -> 4
      {1.f, 3},
  };
  for (const Case& c : cases) {
    SetRandomSource([v = c.value] { return v; });
    EXPECT_EQ(ProbabilityRandom({1, 1, 1, 1}), c.index) << c.value;
  }
  SetRandomSource({});
  for (int i = 0; i < 200; ++i) {
    const float v = RandomValue();
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
  }
  EXPECT_EQ(ProbabilityRandom({}), -1);
}

TEST(CommonNames, LimitByteStringWeighsHangulTwo) {
  struct Case {
    const char* text;
    int limit;
    const char* prefix;
  };
  const Case cases[] = {
      {"가나다", 4, "가나"}, {"abcdef", 4, "abcd"}, {"a가b", 3, "a가"}, {"a가b", 2, "a"},
      {"", 5, ""},           {"가", 1, ""},         {"é!", 2, "é"},  // two UTF-8 bytes weigh 2
      {"😀a", 4, "😀"},        {"😀a", 3, ""},  // outside the basic plane: two units of 2, kept whole
  };
  for (const Case& c : cases) EXPECT_EQ(GetLimitByteString(c.text, c.limit), c.prefix) << c.text << " " << c.limit;
}

TEST(CommonNames, ReplaceNameStringKeepsLettersHangulAndUnderscore) {
  EXPECT_EQ(GetReplaceNameString("Kim 민지_1!ㅋ"), "Kim민지_");  // jamo, digits and spaces go
}

TEST(CommonFormat, MoneyTimeAndPlaceholders) {
  EXPECT_EQ(GetTextMoneyFromInt(1234567), "1,234,567");
  EXPECT_EQ(GetTextMoneyFromInt(0), "0");
  EXPECT_EQ(GetTextMoneyFromInt(-1000), "-1,000");
  EXPECT_EQ(GetTextMoneyFromInt(999), "999");
  EXPECT_EQ(Format("{0}:{1:00} {{x}}", {"5", "7"}), "5:07 {x}");
  EXPECT_EQ(Format("{2} {0}", {"a"}), "{2} a");  // a missing argument stays as written
  SetTextLookup({});
}

// The countdown reads as a clock with the texts the game ships, in both languages.
TEST(CommonFormat, StringTimeWithTheShippedTexts) {
  std::ifstream in(HEMLINE_SOURCE_DIR "/content/texts/textNameList.json");
  const nlohmann::json texts = nlohmann::json::parse(in);
  for (const char* language : {"Korean", "English"}) {
    SCOPED_TRACE(language);
    std::string pattern;
    for (const auto& row : texts)
      if (row.at("KEY") == "name_120014") pattern = row.at(language).get<std::string>();
    ASSERT_FALSE(pattern.empty());
    SetTextLookup([&pattern](const std::string& key) { return key == "name_120014" ? pattern : key; });
    EXPECT_EQ(GetStringTime(3725), "02:05");  // the hour is dropped
    EXPECT_EQ(GetStringTime(59.9), "00:59");
    EXPECT_EQ(GetStringTime(600), "10:00");
    EXPECT_EQ(GetStringTime(3599), "59:59");
  }
  // A text that pads by itself gives the same clock.
  SetTextLookup([](const std::string& key) { return key == "name_120014" ? std::string("{0:00}:{1:00}") : key; });
  EXPECT_EQ(GetStringTime(3725), "02:05");
  SetTextLookup({});
}

TEST(CommonTime, UnixConversionsDropFractionsTowardsMinusInfinity) {
  EXPECT_EQ(ConvertToUnixTimestamp(ConvertFromUnixTimestamp(1700000000.75)), 1700000000);
  EXPECT_EQ(ConvertToUnixTimestamp(ConvertFromUnixTimestamp(-1.5)), -2);
  DateTime t;
  ASSERT_TRUE(TryParseDateTime("1970-01-02 00:00:01", t));
  EXPECT_EQ(ConvertToUnixTimestamp(t), 86401);
  EXPECT_TRUE(TryParseDateTime("2026-03-01", t));
  EXPECT_FALSE(TryParseDateTime("2026-02-30", t));
  EXPECT_FALSE(TryParseDateTime("soon", t));
}

TEST(CommonPref, BooleansAreOneAndZeroAndSetsFlush) {
  Preferences::SetCurrent(Preferences::InMemory());
  Pref::Set("flag", true);
  EXPECT_EQ(Pref::GetInt("flag", 5), 1);
  EXPECT_TRUE(Pref::GetBool("flag", false));
  Pref::Set("two", 2);
  EXPECT_FALSE(Pref::GetBool("two", true));  // only 1 is true
  EXPECT_TRUE(Pref::GetBool("missing", true));
  EXPECT_FALSE(Pref::GetBool("missing", false));
  EXPECT_TRUE(Pref::Equals("none", ""));
  Pref::Set("s", "v");
  EXPECT_TRUE(Pref::Equals("s", "v"));
  EXPECT_FLOAT_EQ(Pref::GetFloat(std::string(VolBGM), 1.f), 1.f);
  Pref::DeleteAll();
  EXPECT_EQ(Pref::GetString("s", "gone"), "gone");
}

TEST(CommonObjects, PathsAndAncestorsByName) {
  Engine engine(EngineOptions{}, nullptr);
  GameObject* root = GameObject::Create("Root");
  GameObject* panel = GameObject::Create("Panel", root);
  GameObject* first = GameObject::Create("Button", panel);
  GameObject::Create("Button", panel);
  GameObject* label = GameObject::Create("Label", first);
  EXPECT_EQ(FindChildObject(root, {"Panel", "Button", "Label"}), label);  // the first "Button" at each level
  EXPECT_EQ(FindChildObject(root, {"Panel", "Missing", "Label"}), nullptr);
  EXPECT_EQ(FindChildObject(nullptr, {"Panel"}), nullptr);
  EXPECT_EQ(FindChildObject(root, {}), root);
  EXPECT_EQ(FindParentObject(label, "Panel"), panel);
  EXPECT_EQ(FindParentObject(label, "Label"), nullptr);  // the object itself is not its ancestor
  struct Marker : Component {};
  Marker* added = FindComponent<Marker>(panel);
  EXPECT_NE(added, nullptr);
  EXPECT_EQ(FindComponent<Marker>(panel), added);  // found, not added twice
  EXPECT_EQ(FindParentComponet<Marker>(label, "Panel"), added);
  EXPECT_EQ(FindChildComponent<Marker>(root, {"Panel"}), added);
}

}  // namespace
}  // namespace hemline
