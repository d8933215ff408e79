/*
 * Edits one line of UTF-8 text at a caret counted in characters, not bytes, and draws it. Typed
 * text passes from OnTextInput through Filter and the length limit into text_. An unfinished IME
 * composition stays apart in composition_ and is joined in only for display. The engine holds the
 * focus: a touch or ActivateInputField asks for it, and OnFocusChanged ends the edit when it is
 * lost. Draw scrolls long text to keep the caret in view and records the caret's place in
 * caretRect_.
 */
#include "platform/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/render/font.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_props.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(InputField);

namespace {

// Cuts between characters, never inside a multi-byte one.
std::string Utf8Prefix(const std::string& s, int chars) { return s.substr(0, Utf8Offset(s, chars)); }

// `first` marks the only place where a number may take a minus sign. Standard and Password use the
// default case.
bool Allowed(InputField::ContentType type, char32_t c, bool first) {
  switch (type) {
    case InputField::ContentType::IntegerNumber: return (c >= '0' && c <= '9') || (first && c == '-');
    case InputField::ContentType::DecimalNumber: return (c >= '0' && c <= '9') || c == '.' || (first && c == '-');
    case InputField::ContentType::Alphanumeric:
      return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    default: return c >= 0x20 && c != 0x7F;  // no control characters in a one-line field
  }
}

}  // namespace

// HasCurrent is tested first, so OnDisable can come through here when there is no engine.
bool InputField::isFocused() const { return Engine::HasCurrent() && engine().focus() == this; }

void InputField::ActivateInputField() {
  if (interactable) engine().SetFocus(this);
}

void InputField::DeactivateInputField() {
  if (isFocused()) engine().SetFocus(nullptr);
}

// With a limit of 10 and 7 characters present, 3 more fit. Text from ReadProperties is not cut to
// the limit, so the difference can be negative and is raised to 0.
int InputField::Room() const {
  if (characterLimit <= 0) return 1 << 30;
  return std::max(0, characterLimit - Utf8Length(text_));
}

std::string InputField::Filter(const std::string& insertion) const {
  std::string out;
  int position = caret_;
  for (size_t i = 0; i < insertion.size();) {
    size_t next = Utf8Offset(std::string_view(insertion).substr(i), 1) + i;
    std::string ch = insertion.substr(i, next - i);
    unsigned char c0 = static_cast<unsigned char>(ch[0]);
    char32_t cp = c0 < 0x80 ? c0 : 0x80;  // any non-ASCII character counts as printable
    // Dropped characters advance the position too: at caret 0, "-5" passes whole, but "x-5" as an
    // integer becomes "5".
    bool first = position == 0 && out.empty();
    if (Allowed(contentType, cp, first)) out += ch;
    ++position;
    i = next;
  }
  // The validator sees the current text and what passed the content type, and its answer is taken
  // as it is. The callers apply the length limit afterwards, so it holds for that answer too.
  if (onValidateInput) out = onValidateInput(text_, out);
  return out;
}

void InputField::Insert(const std::string& utf8) {
  std::string add = Utf8Prefix(Filter(utf8), Room());
  if (add.empty()) return;
  // The caret counts characters but the string is indexed in bytes, so the place is converted
  // first.
  size_t at = Utf8Offset(text_, caret_);
  text_.insert(at, add);
  caret_ += Utf8Length(add);
  // Called last, so listeners see the text and caret already updated.
  Changed();
}

void InputField::Changed() {
  // Runs over a copy, so a callback may change the list.
  auto copy = onValueChanged;
  for (auto& f : copy)
    if (f) f(text_);
}

void InputField::SetText(const std::string& value, bool notify) {
  std::string old = text_;
  // Text and caret are reset before filtering, so the new value is judged as if typed into an
  // empty field and may start with a minus.
  text_.clear();
  caret_ = 0;
  composition_.clear();
  std::string add = Filter(value);
  if (characterLimit > 0) add = Utf8Prefix(add, characterLimit);
  text_ = add;
  caret_ = Utf8Length(text_);
  // Compares the filtered result with the old text, so a value that changes nothing is not
  // reported, though the caret still moves to the end.
  if (notify && text_ != old) Changed();
}

std::string InputField::DisplayText() const {
  size_t at = Utf8Offset(text_, caret_);
  std::string shown = text_.substr(0, at) + composition_ + text_.substr(at);
  if (contentType == ContentType::Password) {
    std::string masked;
    // One bullet for each character, composition included, so caret positions counted in
    // characters also fit the masked text.
    for (int i = Utf8Length(shown); i > 0; --i) masked += "\u2022";
    return masked;
  }
  return shown;
}

void InputField::OnPointerDown(PointerEvent& e) {
  // The groups above are checked here and not in ActivateInputField, so code can still focus a
  // field inside a group that is not interactable.
  if (!interactable || !GroupsAllowInteraction(gameObject())) return;
  e.used = true;
  ActivateInputField();
  // Put the caret at the character nearest to the touch.
  TextStyle style;
  style.family = font;
  style.size = fontSize;
  style.wrap = false;
  style.richText = false;
  auto layout = LayoutText(text_, style, {1e6f, 1e6f});
  float x = e.position.x - rectTransform().WorldRect().x - padding + scrollX_;
  int best = 0;
  float bestDistance = 1e30f;
  // Runs up to and including charCount, so the caret can also land after the last character.
  for (int i = 0; i <= layout->charCount; ++i) {
    float d = std::abs(CaretPosition(*layout, i).x - x);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  // During a composition the caret marks where the composed text belongs, so a touch must not move
  // it.
  if (composition_.empty()) caret_ = best;
}

void InputField::OnTextInput(const std::string& utf8) {
  // The final text replaces the composition; if both were kept, the same characters would show
  // twice.
  composition_.clear();
  Insert(utf8);
}

void InputField::OnTextComposition(const std::string& utf8, int) {
  // The composition may only take the room the limit leaves.
  std::string filtered = contentType == ContentType::Standard || contentType == ContentType::Password ? utf8 : "";
  // With a limit of 10 and 8 characters typed, at most 2 composed characters are shown. text_ is
  // untouched, so no change is reported.
  composition_ = Utf8Prefix(filtered, Room());
}

void InputField::OnKey(int key, bool down) {
  if (!down || !composition_.empty()) return;  // while composing, the IME owns the keys
  const int length = Utf8Length(text_);
  switch (key) {
    case KeyBackspace:
      if (caret_ > 0) {
        // Both ends of the character are looked up in bytes: "é" takes two, and both must go.
        size_t a = Utf8Offset(text_, caret_ - 1), b = Utf8Offset(text_, caret_);
        text_.erase(a, b - a);
        --caret_;
        Changed();
      }
      break;
    case KeyDelete:
      if (caret_ < length) {
        // Removes the character after the caret, so the caret stays where it is.
        size_t a = Utf8Offset(text_, caret_), b = Utf8Offset(text_, caret_ + 1);
        text_.erase(a, b - a);
        Changed();
      }
      break;
    case KeyLeft: caret_ = std::max(0, caret_ - 1); break;
    case KeyRight: caret_ = std::min(length, caret_ + 1); break;
    case KeyHome: caret_ = 0; break;
    case KeyEnd: caret_ = length; break;
    // Only gives up the focus; the end of the edit is reported from OnFocusChanged.
    case KeyEnter: DeactivateInputField(); break;
    default: break;
  }
}

void InputField::OnFocusChanged(bool focused) {
  if (focused) return;
  // An unfinished composition is dropped, not inserted, so onEndEdit gets only the committed text.
  composition_.clear();
  auto copy = onEndEdit;
  for (auto& f : copy)
    if (f) f(text_);
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Draw(DrawContext& ctx) {
  Renderer& r = *ctx.renderer;
  Rect rect = ctx.worldRect;
  Rect inner{rect.x + padding, rect.y, std::max(0.f, rect.w - 2 * padding), rect.h};
  TextStyle style;
  style.family = font;
  style.size = fontSize;
  style.alignV = alignV;
  style.wrap = false;
  style.richText = false;
  const std::string shown = DisplayText();
  const bool focused = isFocused();
  // Everything up to PopClip runs without an early return, which keeps the clip stack balanced.
  r.PushClip(inner);
  if (shown.empty()) {
    if (!placeholder.empty() && !focused) {
      style.alignH = alignH;
      auto l = LayoutText(placeholder, style, {inner.w, inner.h});
      placeholderPainter_.Draw(r, *l, {inner.x, inner.y}, placeholderColor.WithAlpha(ctx.opacity));
    }
  } else {
    // Text wider than the field scrolls so the caret stays in view; otherwise it keeps its alignment.
    auto probe = LayoutText(shown, style, {1e6f, inner.h});
    const int compLength = Utf8Length(composition_);
    // The caret is drawn after the composition, so that end is the one to keep in view.
    float caretX = CaretPosition(*probe, caret_ + compLength).x;
    if (probe->width <= inner.w) {
      style.alignH = alignH;
      scrollX_ = 0;
    } else {
      // Keeps the caret inside with 2 units for its width: at inner width 100 and caret 150, a
      // scroll of 0 becomes 52.
      scrollX_ = std::clamp(scrollX_, caretX - inner.w + 2, caretX);
      // Takes back scroll that deleted text left over: with a text width of 130 and inner width
      // 100, 82 drops to 32.
      scrollX_ = std::clamp(scrollX_, 0.f, probe->width - inner.w + 2);
    }
    // Text that fits is laid out again at the real width, because the probe was measured without
    // the field's horizontal alignment.
    auto l = probe->width <= inner.w ? LayoutText(shown, style, {inner.w, inner.h}) : probe;
    Vec2 origin{inner.x - scrollX_, inner.y};
    painter_.Draw(r, *l, origin, color.WithAlpha(ctx.opacity));
    if (!composition_.empty() && !l->lines.empty()) {
      float x0 = CaretPosition(*l, caret_).x, x1 = CaretPosition(*l, caret_ + compLength).x;
      // Underlines the composition 3 units below the baseline; without a font, the font size
      // stands in for the ascent.
      float baseline = l->lines[0].y + (l->font ? static_cast<float>(l->font->ascent()) : fontSize) + 3;
      r.FillRect({origin.x + x0, origin.y + baseline, x1 - x0, 2}, color.WithAlpha(ctx.opacity));
    }
    // Measured again, because alignment may have moved the text since the probe.
    caretX = CaretPosition(*l, caret_ + compLength).x;
    float top = l->lines.empty() ? 0 : l->lines[0].y;
    float h = l->font ? static_cast<float>(l->font->height()) : static_cast<float>(fontSize);
    float compStart = CaretPosition(*l, caret_).x;
    // Spans the whole composition while there is one; otherwise it is 2 units wide.
    caretRect_ = {origin.x + compStart, origin.y + top, std::max(2.f, caretX - compStart), h};
    // The caret shows for the first 0.53 s of each 1.06 s and is hidden during a composition.
    // Unscaled time keeps it blinking when game time stops.
    if (focused && composition_.empty() && std::fmod(engine().unscaledTime(), 1.06) < 0.53)
      r.FillRect({origin.x + caretX, origin.y + top, 2, h}, color.WithAlpha(ctx.opacity));
  }
  if (shown.empty()) {
    // With no text there is no layout to measure, so the height comes from the font size: size 20
    // gives 24, centred in the field.
    float h = static_cast<float>(fontSize) * 1.2f;
    caretRect_ = {inner.x, inner.y + (inner.h - h) / 2, 2, h};
    if (focused && std::fmod(engine().unscaledTime(), 1.06) < 0.53)
      r.FillRect(caretRect_, color.WithAlpha(ctx.opacity));
  }
  r.PopClip();
}

void InputField::ReadProperties(PropertyReader& props) {
  std::string t;
  // Set directly, without Filter, the limit or onValueChanged, with the caret at the end.
  if (props.Get("text", t)) text_ = t, caret_ = Utf8Length(t);
  props.Get("placeholder", placeholder);
  props.Get("characterLimit", characterLimit);
  ui_props::GetEnum(props, "contentType", contentType,
                    {{"Standard", ContentType::Standard},
                     {"IntegerNumber", ContentType::IntegerNumber},
                     {"DecimalNumber", ContentType::DecimalNumber},
                     {"Alphanumeric", ContentType::Alphanumeric},
                     {"Password", ContentType::Password}});
  props.Get("interactable", interactable);
  props.Get("font", font);
  props.Get("fontSize", fontSize);
  props.Get("color", color);
  props.Get("placeholderColor", placeholderColor);
  ReadTextAlignment(props, alignH, alignV);
  props.Get("padding", padding);
}

// The validator is copied, but the onValueChanged and onEndEdit listeners are not, so a copy does
// not report to its source's listeners. Composition and scroll are left out too.
void InputField::OnInstantiated(const Component& source) {
  const auto& o = static_cast<const InputField&>(source);
  placeholder = o.placeholder;
  characterLimit = o.characterLimit;
  contentType = o.contentType;
  interactable = o.interactable;
  font = o.font;
  fontSize = o.fontSize;
  color = o.color;
  placeholderColor = o.placeholderColor;
  alignH = o.alignH;
  alignV = o.alignV;
  padding = o.padding;
  text_ = o.text_;
  caret_ = o.caret_;
  onValidateInput = o.onValidateInput;
}

}  // namespace hemline
