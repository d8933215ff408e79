#pragma once
// InputField: one line of editable text. A tap focuses it (the host then
// starts text input and the IME); committed text is inserted at the caret, the
// IME's composition (Korean syllables being typed) is shown underlined at the
// caret until it is committed. The length limit counts characters and holds
// for the composition too: what does not fit is neither shown nor committed.
//
// Properties: "text", "placeholder", "characterLimit" (0: none), "contentType"
// ("Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Password"),
// "interactable", "font", "fontSize", "color", "placeholderColor",
// "alignment", "padding".
#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/text_layout.h"
#include "platform/render/text_painter.h"

namespace hemline {

class InputField : public Component {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

  std::string placeholder;
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;
  bool interactable = true;
  std::string font;
  int fontSize = 28;
  Color color{0.196f, 0.196f, 0.196f, 1};
  Color placeholderColor{0.5f, 0.5f, 0.5f, 1};
  TextAlignH alignH = TextAlignH::Left;
  TextAlignV alignV = TextAlignV::Middle;
  float padding = 10;

  // Filter hook: given the current text and what is about to be inserted,
  // returns what may be inserted (the same, less, or nothing).
  std::function<std::string(const std::string& current, const std::string& insertion)> onValidateInput;
  std::vector<std::function<void(const std::string&)>> onValueChanged;
  std::vector<std::function<void(const std::string&)>> onEndEdit;

  const std::string& text() const { return text_; }
  // Replaces the text (limit and content type applied); the caret goes to the end.
  void SetText(const std::string& value, bool notify = true);
  const std::string& composition() const { return composition_; }
  int caret() const { return caret_; }  // in characters
  bool isFocused() const;
  void ActivateInputField();
  void DeactivateInputField();
  // What is drawn: text with the composition at the caret, masked for passwords.
  std::string DisplayText() const;
  // Where the caret (or the composition) was last drawn, in canvas units: hosts
  // place the IME's candidate window there.
  Rect caretRect() const { return caretRect_; }

  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void OnDisable() override;
  void Draw(DrawContext& ctx) override;
  bool IsRaycastTarget() const override { return true; }
  bool ReceivesPointer() const override { return true; }
  void OnPointerDown(PointerEvent& e) override;
  void OnTextInput(const std::string& utf8) override;
  void OnTextComposition(const std::string& utf8, int cursor) override;
  void OnKey(int key, bool down) override;
  void OnFocusChanged(bool focused) override;

 private:
  std::string Filter(const std::string& insertion) const;
  int Room() const;  // characters that may still be added; large when unlimited
  void Insert(const std::string& utf8);
  void Changed();
  std::string text_;
  std::string composition_;  // already cut to the room left
  int caret_ = 0;
  float scrollX_ = 0;
  Rect caretRect_;
  TextPainter painter_, placeholderPainter_;
};

}  // namespace hemline
