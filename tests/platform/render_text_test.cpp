/*
 * Checks text layout as numbers, without drawing anything: where lines break, how wide and where
 * they are, which colour runs they hold and where the caret goes. Most tests measure a string with
 * the fixture's font, build a box just wide enough for it and compare the lines LayoutText
 * returns. That works only while the fixture's font is the one a default TextStyle picks. The last
 * two tests use the font library itself, which the whole process shares, so a content root set
 * there has to be cleared again.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/render/font.h"
#include "platform/render/text_layout.h"

namespace hemline {
namespace {

class RenderText : public ::testing::Test {
 protected:
  void SetUp() override {
    // Size 28 has to match the default size of TextStyle, because tests compare widths measured
    // here with layouts that leave the size alone.
    font_ = FontLibrary::Get().Open("", 28, false);
    // A fatal failure in SetUp keeps the test body from running, so the tests use font_ without
    // checking it.
    ASSERT_NE(font_, nullptr) << "NanumGothic is needed (fonts-nanum)";
  }
  // The text of one line. begin and end are byte offsets into plain, the text after its tags are
  // removed, with end excluded; an empty line has both equal.
  std::string LineText(const TextLayout& l, size_t i) {
    return l.plain.substr(l.lines[i].begin, l.lines[i].end - l.lines[i].begin);
  }
  std::shared_ptr<Font> font_;
};

// Mixes Korean, Latin, a digit, quotes, brackets and an ellipsis, so one text meets many break
// rules at each width.
const char* kParagraph =
    "오늘은 가게 문을 열기 전에 새로 들어온 원피스를 정리했다. 손님들이 좋아할까? "
    "\"이번 시즌은 꼭 잘 팔려야 해!\" 그녀는 창가에 서서 (조용히) 중얼거렸다. "
    "Hemline 1호점, 드디어 오픈합니다…";

TEST_F(RenderText, WrappedLinesFitTheWidthAndKeepEveryCharacter) {
  for (float width : {120.f, 233.f, 400.f, 719.f}) {
    TextStyle style;
    auto layout = LayoutText(kParagraph, style, {width, 2000});
    ASSERT_GT(layout->lines.size(), 1u) << width;
    std::string joined;
    for (size_t i = 0; i < layout->lines.size(); ++i) {
      const auto& line = layout->lines[i];
      EXPECT_LE(line.width, width) << "line " << i << " at width " << width;
      // Advance widths (what the atlas draws) stay within 1% of HarfBuzz's shaping.
      EXPECT_NEAR(line.width, font_->Measure(LineText(*layout, i)), 1 + line.width / 100);
      // Nothing is lost between lines except the spaces a break swallows.
      joined += layout->plain.substr(line.begin, line.end - line.begin);
    }
    // Spaces are taken out of both sides, because a break may swallow them. Going byte by byte is
    // sound in UTF-8, where the byte for a space does not occur inside a longer character.
    std::string expected;
    for (char c : std::string(kParagraph))
      if (c != ' ') expected.push_back(c);
    std::string got;
    for (char c : joined)
      if (c != ' ') got.push_back(c);
    EXPECT_EQ(got, expected) << width;
  }
}

TEST_F(RenderText, KoreanBreaksBetweenSyllablesWithoutSpaces) {
  const std::string word = "가나다라마바사아자차카타파하거너더러머버서어저처커터퍼허";
  TextStyle style;
  // Exactly six syllables wide with no slack, so the first line must hold six. The word has 28,
  // which needs at least four lines.
  float width = static_cast<float>(font_->Measure("가나다라마바"));
  auto layout = LayoutText(word, style, {width, 1000});
  ASSERT_GE(layout->lines.size(), 4u);
  for (const auto& l : layout->lines) EXPECT_LE(l.width, width);
  EXPECT_EQ(LineText(*layout, 0), "가나다라마바");
}

TEST_F(RenderText, NoLineStartsWithClosingPunctuation) {
  // The width fits the syllables exactly, so a naive break would push the mark alone onto the next line.
  const std::string base = "가나다라마바사아자차";
  float width = static_cast<float>(font_->Measure(base));
  // Nine marks that may not begin a line. Where the mark closes a pair, the text also gets the
  // opening one, so the pair is complete; that makes the first line one mark wider still.
  for (std::string mark : {".", ",", "!", "?", ")", "」", "。", "…", "\u201D"}) {
    TextStyle style;
    std::string text = (mark == ")"        ? "("
                        : mark == "」"     ? "「"
                        : mark == "\u201D" ? "\u201C"
                                           : "") +
                       base + mark + "카타파하";
    // One unit of slack admits the ten syllables but not the mark, so the break has to move back
    // and take a syllable along.
    auto layout = LayoutText(text, style, {width + 1, 1000});
    ASSERT_GE(layout->lines.size(), 2u) << mark;
    // Starts at the second line, since the first begins with the text itself. rfind with position
    // 0 looks only at the start, so a result of 0 means the line begins with the mark.
    for (size_t i = 1; i < layout->lines.size(); ++i)
      EXPECT_NE(LineText(*layout, i).rfind(mark, 0), 0u) << "line " << i << " starts with " << mark;
  }
}

TEST_F(RenderText, LatinWordsBreakAtSpacesAndLongWordsAreCut) {
  TextStyle style;
  float width = static_cast<float>(font_->Measure("Hello world"));
  // The box fits the first two words and 2 units more, too little for "again", so the break falls
  // at the space before it, and that space is not part of the line.
  auto layout = LayoutText("Hello world again 안녕", style, {width + 2, 1000});
  ASSERT_GE(layout->lines.size(), 2u);
  EXPECT_EQ(LineText(*layout, 0), "Hello world");
  // A word longer than the box is cut by force rather than overflowing.
  auto longWord = LayoutText("Supercalifragilisticexpialidocious", style, {80, 1000});
  ASSERT_GT(longWord->lines.size(), 1u);
  for (const auto& l : longWord->lines) EXPECT_LE(l.width, 80);
}

TEST_F(RenderText, NewlinesAndEmptyParagraphsMakeLines) {
  TextStyle style;
  auto layout = LayoutText("첫 줄\n\n셋째 줄", style, {700, 1000});
  ASSERT_EQ(layout->lines.size(), 3u);
  // Two newlines in a row leave an empty line between them, which still takes its full height: the
  // third line sits at twice the line height.
  EXPECT_EQ(LineText(*layout, 1), "");
  EXPECT_FLOAT_EQ(layout->lines[2].y, 2 * layout->lineHeight);
  // Three characters, two newlines and four characters, spaces included, make 9. The third line
  // therefore starts at character 5, after 3 + 2.
  EXPECT_EQ(layout->charCount, 9);  // the newlines count as characters for the reveal
  EXPECT_EQ(layout->lines[2].firstChar, 5);
}

TEST_F(RenderText, AlignmentPlacesLinesInsideTheBox) {
  struct Case {
    TextAlignH h;
    TextAlignV v;
  };
  const Vec2 box{600, 300};
  for (Case c : {Case{TextAlignH::Left, TextAlignV::Top}, Case{TextAlignH::Center, TextAlignV::Middle},
                 Case{TextAlignH::Right, TextAlignV::Bottom}}) {
    TextStyle style;
    style.alignH = c.h;
    style.alignV = c.v;
    auto layout = LayoutText("가운데\n정렬된 두 줄", style, box);
    ASSERT_EQ(layout->lines.size(), 2u);
    for (const auto& l : layout->lines) {
      // The room left beside a line is box.x minus its width. Left alignment uses none of it,
      // centre half and right all of it, worked out for each line on its own.
      float expectX = c.h == TextAlignH::Left ? 0 : c.h == TextAlignH::Center ? (box.x - l.width) / 2 : box.x - l.width;
      EXPECT_NEAR(l.x, expectX, 1e-3);
    }
    float top = layout->lines[0].y;
    // The same rule downwards, but for the block as a whole: the room is the box height minus the
    // height of both lines together.
    float expectTop = c.v == TextAlignV::Top      ? 0
                      : c.v == TextAlignV::Middle ? (box.y - layout->height) / 2
                                                  : box.y - layout->height;
    EXPECT_NEAR(top, expectTop, 1e-3);
  }
}

TEST_F(RenderText, LineSpacingScalesTheDistanceBetweenLines) {
  TextStyle style;
  style.lineSpacing = 1.5f;
  auto layout = LayoutText("하나\n둘", style, {700, 1000});
  // The factor applies to the font's own line distance, so the step is one and a half times
  // lineSkip.
  EXPECT_NEAR(layout->lines[1].y - layout->lines[0].y, font_->lineSkip() * 1.5f, 1e-3);
}

TEST_F(RenderText, BestFitShrinksUntilTheTextFits) {
  TextStyle style;
  style.size = 60;
  const Vec2 box{300, 120};
  // Sizes run from the style's 60 down to the minimum of 10 passed here.
  auto fitted = LayoutTextBestFit(kParagraph, style, 10, box);
  EXPECT_LT(fitted->style.size, 60);
  EXPECT_TRUE(fitted->fits);
  EXPECT_LE(fitted->height, box.y);
  // One size larger no longer fits: the largest fitting size was chosen.
  TextStyle larger = style;
  larger.size = fitted->style.size + 1;
  EXPECT_FALSE(LayoutText(kParagraph, larger, box)->fits);
  // Short text keeps the full size.
  EXPECT_EQ(LayoutTextBestFit("짧다", style, 10, box)->style.size, 60);
  // Nothing fits: the smallest size, reported as not fitting.
  auto tooMuch = LayoutTextBestFit(kParagraph, style, 20, {100, 30});
  // The search stops at the minimum even when that is still too large, and fits tells the caller
  // so.
  EXPECT_EQ(tooMuch->style.size, 20);
  EXPECT_FALSE(tooMuch->fits);
}

TEST_F(RenderText, ColourTagsBecomeRunsAndBrokenTagsStayText) {
  TextStyle style;
  auto layout = LayoutText("보상 <color=#ff0000>골드 100</color> 획득 <color=#00ff0080>!</color>", style, {700, 100});
  EXPECT_EQ(layout->plain, "보상 골드 100 획득 !");
  ASSERT_EQ(layout->lines.size(), 1u);
  const auto& runs = layout->lines[0].runs;
  // The plain text before the first tag, the tinted reward, the plain text between the tags and
  // the tinted exclamation mark.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_FALSE(runs[0].tinted);
  EXPECT_TRUE(runs[1].tinted);
  EXPECT_FLOAT_EQ(runs[1].color.r, 1);
  EXPECT_EQ(layout->plain.substr(runs[1].begin, runs[1].end - runs[1].begin), "골드 100");
  // The last two of eight hex digits are alpha: 80 is 128, so about 0.5.
  EXPECT_NEAR(runs[3].color.a, 128 / 255.f, 1e-4);
  // Runs join without a gap: the second begins where the first one's width ends.
  EXPECT_NEAR(runs[1].x, runs[0].width, 1e-3);

  // A colour name in place of hex digits is not a tag here. Its closing part stays as text too, as
  // does the unknown tag after it.
  auto broken = LayoutText("a <color=red>b</color> <b>", style, {700, 100});
  EXPECT_EQ(broken->plain, "a <color=red>b</color> <b>");
  // With rich text off, even a well-formed tag is shown as typed.
  style.richText = false;
  EXPECT_EQ(LayoutText("<color=#ff0000>x</color>", style, {700, 100})->plain, "<color=#ff0000>x</color>");
}

TEST_F(RenderText, ColouredRunsSurviveALineBreak) {
  TextStyle style;
  // Four syllables fit on a line, so the break falls inside the coloured part, after two of its
  // four syllables.
  float width = static_cast<float>(font_->Measure("가나다라"));
  auto layout = LayoutText("가나<color=#0000ff>다라마바</color>사", style, {width + 1, 1000});
  ASSERT_EQ(layout->lines.size(), 2u);
  ASSERT_EQ(layout->lines[1].runs.size(), 2u);
  EXPECT_TRUE(layout->lines[1].runs[0].tinted);  // "마바" keeps its colour on the second line
  EXPECT_FALSE(layout->lines[1].runs[1].tinted);
}

TEST_F(RenderText, LayoutsAreCachedPerTextStyleAndBox) {
  TextStyle style;
  auto a = LayoutText("캐시", style, {300, 100});
  // Compares the pointers, not the contents: the second call must hand back the very same layout.
  EXPECT_EQ(a, LayoutText("캐시", style, {300, 100}));
  // One unit more in the box is enough for a separate entry, and so is another size below.
  EXPECT_NE(a, LayoutText("캐시", style, {301, 100}));
  style.size = 30;
  EXPECT_NE(a, LayoutText("캐시", style, {300, 100}));
}

TEST_F(RenderText, CaretAdvancesThroughTheText) {
  TextStyle style;
  float width = static_cast<float>(font_->Measure("가나다"));
  // Three syllables fit, so the lines hold three and two. Caret index 4 is then on the second
  // line, after its first syllable: one line height down and one advance across.
  auto layout = LayoutText("가나다라마", style, {width + 1, 1000});
  ASSERT_EQ(layout->lines.size(), 2u);
  EXPECT_EQ(CaretPosition(*layout, 0).x, 0);
  EXPECT_NEAR(CaretPosition(*layout, 2).x, font_->AdvanceWidth("가나"), 1e-3);
  Vec2 second = CaretPosition(*layout, 4);
  EXPECT_NEAR(second.y, layout->lineHeight, 1e-3);
  EXPECT_NEAR(second.x, font_->AdvanceWidth("라"), 1e-3);
}

TEST(RenderFont, ContentFontsComeBeforeTheSystemCopy) {
  auto& fonts = FontLibrary::Get();
  // Resolved before a content root is set, so this is the system's file; it serves as the source
  // for the copy.
  std::string system = fonts.Resolve("NanumGothic", false);
  ASSERT_FALSE(system.empty());
  auto root = std::filesystem::temp_directory_path() / ("hemline_render_font_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "fonts");
  std::filesystem::copy_file(system, root / "fonts" / "NanumGothic.ttf",
                             std::filesystem::copy_options::overwrite_existing);
  fonts.SetContentRoot(root.string());
  EXPECT_EQ(fonts.Resolve("NanumGothic", false), (root / "fonts" / "NanumGothic.ttf").string());
  // The content root holds only the regular weight, so a request for bold must go on to the system
  // fonts instead of settling for the regular file.
  EXPECT_NE(fonts.Resolve("NanumGothic", true).find("NanumGothicBold.ttf"), std::string::npos);  // system bold
  // Cleared before the directory is removed, or later lookups would search a root that no longer
  // exists.
  fonts.SetContentRoot("");
  std::filesystem::remove_all(root);
}

TEST(RenderFont, MissingFamilyGivesNoFontButStillCountsCharacters) {
  EXPECT_EQ(FontLibrary::Get().Open("NoSuchFamily", 20, false), nullptr);
  // Only the family is set, the rest of the style keeps its defaults. Without a font nothing can
  // be measured, yet the reveal still needs its count: four syllables and a space make 5.
  auto layout = LayoutText("글꼴 없음", TextStyle{"NoSuchFamily"}, {100, 100});
  EXPECT_EQ(layout->font, nullptr);
  EXPECT_EQ(layout->charCount, 5);
}

}  // namespace
}  // namespace hemline
