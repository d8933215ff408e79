// Text entry: focus by touch, committed text and IME composition under a length limit, filters, editing keys.
#include <string>
#include <vector>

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

}  // namespace
}  // namespace hemline
