// Text lookup and the Korean particle resolver.
#include <gtest/gtest.h>

#include "table_fixture.h"
#include "tables/localization.h"

namespace hemline::tables {
namespace {

// Checks how display text is made: particle choice, lookup by key and language, and the insertion
// of player names. The particle cases call the resolver directly, while the others load small
// in-memory tables and set the language or names on the shared context before asking for text.
// Names have to be in place before particles are resolved, because the particle depends on the
// last syllable of the inserted name.
TEST(KoreanJosa, ParticleFollowsTheSyllableBefore) {
  struct Case {
    const char* text;
    const char* resolved;
  };
  // For (으)로 a final ㄹ counts like a vowel: 서울 takes 로, while 부산, ending in ㄴ, takes 으로. In
  // "(이)가(이)가" the first token has no syllable before it and becomes 이; the second then follows
  // that 이, which has no final consonant, and becomes 가.
  const Case cases[] = {
      {"민준(이)가", "민준이"},
      {"하나(이)가", "하나가"},
      {"서울(으)로", "서울로"},
      {"부산(으)로", "부산으로"},
      {"나무(으)로", "나무로"},
      {"(은)는 좋아", "은 좋아"},
      {"Sky(을)를", "Sky를"},
      {"7(와)과", "7와"},
      {"민준 (은)는", "민준 는"},
      {"달(이)여", "달이여"},
      {"별(아)야 길(이)라", "별아 길이라"},
      {"(이)가(이)가", "이가"},
      {"(모)름 (을)", "(모)름 (을)"},  // unknown or cut tokens stay
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(KoreanJosa::ReplaceJosa(c.text), c.resolved) << c.text;
  EXPECT_TRUE(KoreanJosa::Josa::HasJong(U'달'));
  // 달 is U+B2EC, and (0xB2EC - 0xAC00) % 28 = 8, the index of the final ㄹ. It has a final
  // consonant, yet this variant must say no.
  EXPECT_FALSE(KoreanJosa::Josa::HasJongExceptRieul(U'달'));
  EXPECT_FALSE(KoreanJosa::Josa::HasJong(U'a'));
}

class Texts : public testing::TableFixture {};

TEST_F(Texts, LookupByLanguageWithMissingAndBlankTexts) {
  // The English text of name_1 is two spaces and the Korean text of name_2 is empty; both must
  // read as "Empty Value" and not fall back to the other language.
  Add("textNameList", R"([{"KEY": "name_1", "Korean": "가방", "English": "  "},
                          {"KEY": "name_2", "Korean": "", "English": "Bag"}])");
  Add("textDescriptionList", "[]");
  Load();
  EXPECT_EQ(GetLocalization(" name_1 "), "가방");
  EXPECT_EQ(GetLocalization("name_2"), "Empty Value");
  EXPECT_EQ(GetLocalization("  desc_404  "), "desc_404");  // a missing key shows itself, trimmed
  context.SetKorean(false);
  EXPECT_EQ(GetLocalization("name_1"), "Empty Value");
  EXPECT_EQ(GetLocalization("name_2"), "Bag");
}

TEST_F(Texts, TouchSpeechFillsNamesThenParticles) {
  // The tokens sit right behind the name marks. 김하늘 and 하늘 both end in ㄹ, so they take 이 and 을;
  // resolving particles first would look at the closing bracket instead.
  Add("textNameList", R"([{"KEY": "desc_1", "Korean": "[FullName](이)가 [Name](을)를 불렀다"}])");
  Add("textDescriptionList", "[]");
  Add("characterTouchSpeechList", R"([{"id": "1", "textDescriptionIdList": "[desc_1]"}])");
  Load();
  context.userName = "하늘";
  context.userFullName = "김하늘";
  EXPECT_EQ(storage.GetData<characterTouchSpeechList>(1)->textDescription(), "김하늘이 하늘을 불렀다");
}

// The names go in as the player typed them, even a name that holds a token.
TEST_F(Texts, NamesAreReplacedInOnePass) {
  Load();
  // Replacing in two passes would damage the second case: once FullName has become "Namera Kim", a
  // later pass for Name would hit the start of it and give "Namerara Kim". FullName must also win
  // over the Name inside it, or the first case would begin with "FullSora".
  struct Case {
    const char* first;
    const char* full;
    const char* script;
    const char* wantScript;
    const char* bracket;
    const char* wantBracket;
  } cases[] = {
      {"Sora", "Sora Kim", "FullName meets Name.", "Sora Kim meets Sora.", "[FullName], [Name]!", "Sora Kim, Sora!"},
      {"Namera", "Namera Kim", "Hi Name, FullName", "Hi Namera, Namera Kim", "[Name]/[FullName]", "Namera/Namera Kim"},
      {"MyFullName", "MyFullName Lee", "Name", "MyFullName", "[Name]", "MyFullName"},
      {"[Name]a", "[Name]a Park", "FullName", "[Name]a Park", "[FullName]", "[Name]a Park"},
      {"Sora", "Sora Kim", "NameName", "SoraSora", "[Name][Name]", "SoraSora"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    context.userName = c.first;
    context.userFullName = c.full;
    EXPECT_EQ(ReplaceScriptNames(c.script), c.wantScript);
    EXPECT_EQ(ReplaceBracketNames(c.bracket), c.wantBracket);
  }
}

}  // namespace
}  // namespace hemline::tables
