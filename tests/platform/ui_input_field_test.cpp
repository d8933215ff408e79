// Text entry: focus by touch, committed text and IME composition under a length limit, filters, editing keys.
#include <string>
#include <vector>

#include "platform/render/image_io.h"
#include "platform/ui/input_field.h"
#include "ui_fixture.h"

namespace hemline {
namespace {

class UiInputField : public test::UiTest {
 protected:
  InputField* MakeField(int limit) {
    Engine& engine = MakeEngine();
    engine.onTextInputWanted = [this](bool wants) { wantsText.push_back(wants); };
    auto* field = Make("Name", nullptr, 100, 400, 500, 80)->AddComponent<InputField>();
    field->characterLimit = limit;
    field->onValueChanged.push_back([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.push_back([this](const std::string& t) { ended.push_back(t); });
    Step();
    return field;
  }
  void Type(const std::string& committed) {
    engine_->QueueInput(InputEvent::Text(committed));
    Step();
  }
  void Compose(const std::string& composing) {
    engine_->QueueInput(InputEvent::Composition(composing, 0));
    Step();
  }
  void Key(int key) {
    engine_->QueueInput(InputEvent::KeyPress(key));
    engine_->QueueInput(InputEvent::KeyRelease(key));
    Step();
  }
  std::vector<bool> wantsText;
  std::vector<std::string> changes, ended;
};

TEST_F(UiInputField, TapFocusesAndStartsTextInputAndTappingElsewhereEndsIt) {
  InputField* f = MakeField(0);
  EXPECT_FALSE(f->isFocused());
  Tap({300, 440});
  EXPECT_TRUE(f->isFocused());
  Type("hello");
  EXPECT_EQ(f->text(), "hello");
  Tap({300, 1000});
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(wantsText, (std::vector<bool>{true, false}));
  EXPECT_EQ(ended, (std::vector<std::string>{"hello"}));
}

TEST_F(UiInputField, CompositionIsShownAtTheCaretAndRespectsTheLimit) {
  InputField* f = MakeField(4);
  f->ActivateInputField();
  Type("가나");
  // Typing a third syllable: the IME sends its pieces as a composition first.
  Compose("ㄷ");
  EXPECT_EQ(f->composition(), "ㄷ");
  EXPECT_EQ(f->DisplayText(), "가나ㄷ");
  EXPECT_EQ(f->text(), "가나") << "a composition is not text yet";
  Compose("다");
  Type("다");
  EXPECT_EQ(f->text(), "가나다");
  EXPECT_EQ(f->composition(), "");
  // One character of room left: a longer composition is cut to it, and so is its commit.
  Compose("라마");
  EXPECT_EQ(f->DisplayText(), "가나다라");
  Type("라마");
  EXPECT_EQ(f->text(), "가나다라");
  // Full: a new composition shows nothing and commits nothing.
  Compose("바");
  EXPECT_EQ(f->DisplayText(), "가나다라");
  Type("바");
  EXPECT_EQ(f->text(), "가나다라");
  EXPECT_EQ(changes, (std::vector<std::string>{"가나", "가나다", "가나다라"}));
}

TEST_F(UiInputField, CaretEditingKeysWorkOnCharactersNotBytes) {
  InputField* f = MakeField(0);
  f->ActivateInputField();
  Type("한글ab");
  Key(KeyLeft);
  Key(KeyLeft);
  Key(KeyBackspace);  // removes 글
  EXPECT_EQ(f->text(), "한ab");
  EXPECT_EQ(f->caret(), 1);
  Type("국");
  EXPECT_EQ(f->text(), "한국ab");
  Key(KeyHome);
  Key(KeyDelete);
  EXPECT_EQ(f->text(), "국ab");
  Key(KeyEnd);
  Key(KeyBackspace);
  EXPECT_EQ(f->text(), "국a");
  // Keys belong to the IME while it composes.
  Compose("ㅎ");
  Key(KeyBackspace);
  EXPECT_EQ(f->text(), "국a");
  Type("하");
  EXPECT_EQ(f->text(), "국a하");
  Key(KeyEnter);
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"국a하"}));
  // Losing focus mid-composition drops the unfinished syllable.
  f->ActivateInputField();
  Compose("ㄱ");
  Tap({300, 1000});
  EXPECT_EQ(f->composition(), "");
  EXPECT_EQ(f->text(), "국a하");
}

TEST_F(UiInputField, ContentTypesAndTheFilterHookDecideWhatGoesIn) {
  InputField* f = MakeField(6);
  f->contentType = InputField::ContentType::IntegerNumber;
  f->ActivateInputField();
  Type("-12a3.4");
  EXPECT_EQ(f->text(), "-1234");
  Compose("ㅎ");
  EXPECT_EQ(f->composition(), "") << "no Korean in a number field";

  f->contentType = InputField::ContentType::Standard;
  f->onValidateInput = [](const std::string&, const std::string& insertion) {
    return insertion == "!" ? std::string() : insertion;  // this field refuses "!"
  };
  f->SetText("");
  Type("!");
  Type("a\nb");  // no line breaks in a one-line field
  EXPECT_EQ(f->text(), "ab");
  // SetText applies the limit too.
  f->SetText("abcdefghij");
  EXPECT_EQ(f->text(), "abcdef");
  f->contentType = InputField::ContentType::Password;
  EXPECT_EQ(f->DisplayText(), "\u2022\u2022\u2022\u2022\u2022\u2022");
}

TEST_F(UiInputField, TheCompositionIsDrawnUnderlined) {
  Engine& engine = MakeEngine(/*draw=*/true);
  auto* field = Make("Name", nullptr, 100, 400, 500, 80)->AddComponent<InputField>();
  field->color = {1, 1, 1, 1};  // white on the black clear colour
  Step();
  field->ActivateInputField();
  Type("가나");
  Compose("다");
  const std::string png = (dir_ / "field.png").string();
  ASSERT_TRUE(engine.CaptureFrame(png));
  Bitmap frame;
  ASSERT_TRUE(LoadImageFile(png, frame));
  Rect comp = field->caretRect();
  EXPECT_GT(comp.w, 10) << "the rectangle spans the composed syllable";
  // A solid line under the composition only: find the rows below the glyphs that are lit across it.
  auto lit = [&](int x, int y) { return frame.rgba[(static_cast<size_t>(y) * frame.width + x) * 4] > 200; };
  int underlineRow = -1;
  for (int y = static_cast<int>(comp.y + comp.h / 2); y < static_cast<int>(comp.y + comp.h + 6); ++y) {
    bool across = true;
    for (int x = static_cast<int>(comp.x) + 1; x < static_cast<int>(comp.x + comp.w) - 1; ++x) across &= lit(x, y);
    if (across) {
      underlineRow = y;
      break;
    }
  }
  ASSERT_GE(underlineRow, 0);
  EXPECT_FALSE(lit(static_cast<int>(comp.x) - 8, underlineRow)) << "the committed text is not underlined";
  // Committed: the underline goes.
  Type("다");
  ASSERT_TRUE(engine.CaptureFrame(png));
  ASSERT_TRUE(LoadImageFile(png, frame));
  bool across = true;
  for (int x = static_cast<int>(comp.x) + 1; x < static_cast<int>(comp.x + comp.w) - 1; ++x)
    across &= lit(x, underlineRow);
  EXPECT_FALSE(across);
}

}  // namespace
}  // namespace hemline
