// Script rows: slots, effects, speakers, names in texts, and the save data.
#include <gtest/gtest.h>

#include "table_fixture.h"

namespace hemline::tables {
namespace {

using Common::Enum::CharacterAction;
using Common::Enum::CharacterPosition;
using Common::Enum::StoryEffectType;
using testing::TableFixture;

// Feeds script rows as JSON text through the real table loading and checks the StoryData that
// comes out: character slots, effect lists, the lit speaker and the texts with the player's name
// put in. Tests on the Scripts fixture register their tables first and load after, then read rows
// by reference from the fixture's storage. Names are filled in when a text is read, so one loaded
// row gives different results as the context changes. The slot parser, the slot container and the
// choice record are tested directly, without tables.
TEST(CharacterSlots, SlotTextsGiveActionIdFaceCheekAndOutfit) {
  struct Case {
    const char* text;
    CharacterAction action;
    int charId;
    const char* face;
    bool cheek;
    const char* wear;
  };
  // The parts are id, face, cheek and outfit: "<2_3_1_10" gives character 2, face "3", cheek on,
  // outfit "10". Missing parts fall back to face "1", no cheek and no outfit, and a fifth part is
  // ignored. A marker counts anywhere in the text and is left out of the values, so "4_+5" zooms
  // in with face "5".
  const Case cases[] = {
      {"<2_3_1_10", CharacterAction::AppearLeft, 2, "3", true, "10"},
      {"2", CharacterAction::None, 2, "1", false, ""},
      {"-1", CharacterAction::ZoomOut, 1, "1", false, ""},
      {"3_2_0_7_extra", CharacterAction::None, 3, "2", false, "7"},
      {"4_+5", CharacterAction::ZoomIn, 4, "5", false, ""},
      {"^1_2>", CharacterAction::AppearRight, 1, "2", false, ""},  // "<" and ">" win over later markers
  };
  for (const Case& c : cases) {
    const CharacterStoryData slot(CharacterPosition::Right, c.text);
    EXPECT_EQ(slot.position, CharacterPosition::Right) << c.text;
    EXPECT_EQ(slot.action, c.action) << c.text;
    EXPECT_EQ(slot.charId, c.charId) << c.text;
    EXPECT_EQ(slot.characterFace, c.face) << c.text;
    EXPECT_EQ(slot.characterCheek, c.cheek) << c.text;
    EXPECT_EQ(slot.characterWear, c.wear) << c.text;
  }
  // An empty text does not keep the position passed in: Box is asked for, but Left is what the
  // slot reports.
  EXPECT_EQ(CharacterStoryData(CharacterPosition::Box, "").position, CharacterPosition::Left);
  // The id has to be a number; a text that starts with letters throws instead of giving a default
  // character.
  EXPECT_THROW(CharacterStoryData(CharacterPosition::Left, "abc_1"), TableDataError);
}

class Scripts : public TableFixture {
 protected:
  // The smallest set these tests load: character 1, whose name row is name_1, plus an empty
  // description table and an empty script.
  void SetUp() override {
    Add("textNameList", R"([{"KEY": "name_1", "Korean": "민준", "English": "Minjun"}])");
    Add("textDescriptionList", "[]");
    Add("characterList", R"([{"id": "1", "textNameId": "name_1"}])");
    Add("mainstory_0", "[]");
  }
  // Add assigns by table name, so these rows replace the empty script from SetUp. The result
  // refers into storage and must not outlive the fixture.
  const std::vector<StoryData>& Script(const std::string& rows) {
    Add("mainstory_0", rows);
    Load();
    return storage.GetStoryData("mainstory_0");
  }
};

TEST_F(Scripts, EffectCellsGiveAlignedTypesAndSubValues) {
  const auto& rows = Script(R"([{"effect": "7#abc|5#pic01|x", "background": "bg_12_x"}, {"background": "bg_1"},
                                {"background": "bg"}, {"effect": "2#call"}])");
  ASSERT_EQ(rows.size(), 4u);
  // The raw list keeps all three pieces, while "x", having no "#", adds nothing to the type and
  // value lists. Those two stay the same length, so an index in one fits the other.
  EXPECT_EQ(rows[0].effectList.size(), 3u);
  EXPECT_EQ(rows[0].effectTypeList,
            (std::vector<StoryEffectType>{StoryEffectType::CameraEffect, StoryEffectType::Minicut}));
  EXPECT_EQ(rows[0].subEffectList, (std::vector<std::string>{"0", "pic01"}));  // camera effects always "0"
  // The second part of "bg_12_x" is "12", long enough to pan.
  EXPECT_TRUE(rows[0].isBGMove);
  EXPECT_FALSE(rows[1].isBGMove);  // a one-character second part does not pan
  EXPECT_FALSE(rows[2].isBGMove);
  EXPECT_FALSE(rows[0].IsPhone());
  EXPECT_TRUE(rows[3].IsPhone());
}

TEST_F(Scripts, NonNumericEffectTypeStopsTheLoad) {
  Add("mainstory_0", R"([{"effect": "zoom#1"}])");
  // Load() would fail the test here, so both steps are called by hand: the texts load, and only
  // Init meets the bad effect type.
  ASSERT_TRUE(storage.SetTextData());
  EXPECT_FALSE(storage.Init());
  EXPECT_NE(storage.lastError().find("mainstory_0"), std::string::npos);
}

// The speaker's own slot is lit, whatever marker it enters with; a slot whose
// id merely starts like the speaker's is not.
TEST_F(Scripts, SpeakerMarksTheSlotOfItsCharacterIdPastAnyMarker) {
  // "민준" leads through name_1 to character 1, so slots are matched by id and not by the name
  // itself.
  const auto& rows = Script(R"([{"name": "민준", "left": "1_2", "center": "12_1", "right": "2_1", "box": "5_3"},
                                {"name": "", "left": "<1_2"},
                                {"name": "민준", "left": "<1_2", "right": ">2_1"},
                                {"name": "민준", "left": "^2_1", "center": "+1_3", "right": "-12_1"}])");
  const StoryData& row = rows[0];
  EXPECT_TRUE(row.dicCharacterData.at(CharacterPosition::Left)->isSpeech);
  EXPECT_FALSE(row.dicCharacterData.at(CharacterPosition::Center)->isSpeech);  // 12 is not 1
  EXPECT_FALSE(row.dicCharacterData.at(CharacterPosition::Right)->isSpeech);
  EXPECT_TRUE(rows[2].dicCharacterData.at(CharacterPosition::Left)->isSpeech);
  EXPECT_FALSE(rows[2].dicCharacterData.at(CharacterPosition::Right)->isSpeech);
  EXPECT_FALSE(rows[3].dicCharacterData.at(CharacterPosition::Left)->isSpeech);
  EXPECT_TRUE(rows[3].dicCharacterData.at(CharacterPosition::Center)->isSpeech);
  EXPECT_FALSE(rows[3].dicCharacterData.at(CharacterPosition::Right)->isSpeech);
  // The ids come in the order left, center, right; character 5 in the box is not among them.
  EXPECT_EQ(row.characterIds, (std::vector<int>{1, 12, 2}));
  ASSERT_TRUE(row.boxCharData.has_value());
  EXPECT_EQ(row.boxCharData->position, CharacterPosition::Box);
  const StoryData& other = rows[1];
  EXPECT_EQ(other.dicCharacterData.size(), 3u);  // all three keys, empty ones hold nothing
  EXPECT_FALSE(other.dicCharacterData.at(CharacterPosition::Center).has_value());
  // Character 1 stands here, but a row with an empty name has no speaker, so nobody is lit.
  EXPECT_FALSE(other.dicCharacterData.at(CharacterPosition::Left)->isSpeech);
  EXPECT_EQ(other.dicCharacterData.at(CharacterPosition::Left)->action, CharacterAction::AppearLeft);
}

// The slots keep std::map's behaviour: only inserted positions count, in key order.
TEST(CharacterSlots, BehaveAsAMapOfPositions) {
  CharacterSlots slots;
  EXPECT_TRUE(slots.empty());
  EXPECT_THROW(slots.at(CharacterPosition::Left), std::out_of_range);
  EXPECT_EQ(slots.find(CharacterPosition::Left), slots.end());
  slots[CharacterPosition::Right] = CharacterStoryData(CharacterPosition::Right, "2_3");
  // Left is inserted after Right, yet the loop below meets it first.
  slots[CharacterPosition::Left];  // inserts an empty slot
  EXPECT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots.count(CharacterPosition::Center), 0u);
  std::vector<CharacterPosition> keys;
  for (const auto& [position, slot] : slots) keys.push_back(position);
  EXPECT_EQ(keys, (std::vector<CharacterPosition>{CharacterPosition::Left, CharacterPosition::Right}));
  const CharacterSlots copy = slots;
  slots.clear();
  EXPECT_TRUE(slots.empty());
  ASSERT_EQ(copy.size(), 2u);
  // The key is present with no character in it, so at() returns an empty optional where a missing
  // key would throw.
  EXPECT_FALSE(copy.at(CharacterPosition::Left).has_value());
  EXPECT_EQ(copy.find(CharacterPosition::Right)->second->charId, 2);
  EXPECT_EQ(copy.at(CharacterPosition::Right)->characterFace, "3");
}

TEST_F(Scripts, NamesAndParticlesInTexts) {
  const auto& rows = Script(R"([{"name": "FullName", "name_en": "Name", "ment": "FullName(은)는 Name(을)를 봤다",
                                 "ment_en": "FullName met Name(이)가"},
                                {"name": "Name", "ment": "Name(이)가|Name(와)과 가자|셋"}])");
  // The user is set only after the rows are loaded, which shows that the names are filled in on
  // reading.
  context.hasUser = true;
  context.userName = "하늘";
  context.userFullName = "김하늘";
  EXPECT_EQ(rows[0].Name(), "김하늘");
  EXPECT_TRUE(rows[0].ContainsName());
  // "FullName" goes first, so the full name is never split into a first name and the rest.
  EXPECT_EQ(rows[0].Ment(), "김하늘은 하늘을 봤다");
  // "하늘" ends in a consonant, so (이)가 becomes 이 and (와)과 becomes 과: the fitting form may be inside
  // or outside the brackets. The bar splits the text into three parts.
  EXPECT_EQ(rows[1].mentList(), (std::vector<std::string>{"하늘이", "하늘과 가자", "셋"}));
  EXPECT_EQ(rows[1].Name(), "하늘");
  context.SetKorean(false);
  context.userName = "Sky";
  context.userFullName = "Sky Kim";
  EXPECT_EQ(rows[0].Name(), "Sky");
  EXPECT_EQ(rows[0].mentList(), (std::vector<std::string>{"Sky Kim met Sky(이)가"}));  // no particles off Korea
  // Unlike mentList(), Ment() settles the particle in English too, and "Sky" takes the form used
  // after a vowel.
  EXPECT_EQ(rows[0].Ment(), "Sky Kim met Sky가");
  EXPECT_TRUE(rows[1].mentList().empty());  // no English text
}

TEST(StorySave, ChoicesAreRecordedOnce) {
  StorySaveData save;
  save.AddSelectStory(15, 2);
  save.AddSelectStory(15, 2);
  save.AddSelectStory(15, 1);
  save.AddSelectStory(3, 2);
  // The repeated option 2 is dropped, and the options keep the order in which they were first
  // chosen.
  EXPECT_EQ(save.dicStoryIdxSelect.at(15), (std::vector<int>{2, 1}));
  // Two options under 15 and one under 3 make 3; option 2 counts once for each index.
  EXPECT_EQ(save.GetStorySelectTotalCount(), 3);
  EXPECT_FALSE(StorySaveData().isHave);
}

}  // namespace
}  // namespace hemline::tables
