/*
 * Draws a label from a cached text layout. Public fields can be changed directly, with no call to
 * mark them dirty: layout() compares them with the inputs of its last result and lays the text out
 * again only if something differs. Draw() and the height and character count queries go through
 * that cache, while preferredWidth() makes a separate layout because it needs other settings.
 */
#include "platform/ui/text.h"

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/render/font.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(Text);

// A missing or unknown name leaves both axes as they were; only the unknown one is reported as an
// error.
void ReadTextAlignment(PropertyReader& props, TextAlignH& h, TextAlignV& v) {
  std::string s;
  if (!props.Get("alignment", s)) return;
  static const struct {
    const char* name;
    TextAlignH h;
    TextAlignV v;
  } kNames[] = {
      {"UpperLeft", TextAlignH::Left, TextAlignV::Top},         {"UpperCenter", TextAlignH::Center, TextAlignV::Top},
      {"UpperRight", TextAlignH::Right, TextAlignV::Top},       {"MiddleLeft", TextAlignH::Left, TextAlignV::Middle},
      {"MiddleCenter", TextAlignH::Center, TextAlignV::Middle}, {"MiddleRight", TextAlignH::Right, TextAlignV::Middle},
      {"LowerLeft", TextAlignH::Left, TextAlignV::Bottom},      {"LowerCenter", TextAlignH::Center, TextAlignV::Bottom},
      {"LowerRight", TextAlignH::Right, TextAlignV::Bottom},
  };
  for (const auto& n : kNames)
    if (s == n.name) {
      h = n.h;
      v = n.v;
      return;
    }
  props.Error(
      "\"alignment\" must be UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, "
      "LowerLeft, LowerCenter or LowerRight (got \"" +
      s + "\")");
}

TextStyle Text::Style() const {
  TextStyle s;
  s.family = font;
  s.size = fontSize;
  s.bold = bold;
  s.alignH = alignH;
  s.alignV = alignV;
  s.lineSpacing = lineSpacing;
  s.wrap = wrap;
  s.richText = richText;
  return s;
}

// Covers each field that Style() fills in. A field added there must be compared here too, or
// layout() would keep returning a stale result after it changes.
static bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.family == b.family && a.size == b.size && a.bold == b.bold && a.alignH == b.alignH && a.alignV == b.alignV &&
         a.lineSpacing == b.lineSpacing && a.wrap == b.wrap && a.richText == b.richText;
}

// Colour and visibleCharacters are left out of the comparison because they are applied when
// painting, so a fade or typing effect reuses the same layout. The returned reference points into
// layout_ and should not be kept across a later call, which may replace it.
const TextLayout& Text::layout() {
  Vec2 box = rectTransform().LocalSize();
  TextStyle style = Style();
  // Unchanged inputs reuse the last layout without even building a cache key.
  if (layout_ && layoutText_ == text && SameStyle(style, layoutStyle_) && box.x == layoutBox_.x &&
      box.y == layoutBox_.y && layoutBestFit_ == bestFit && layoutMinSize_ == minFontSize)
    return *layout_;
  // Bundled fonts live in the content folder this engine runs from.
  const std::string& root = engine().layouts().contentRoot();
  // The font library is one shared object, so it is pointed at this engine's folder before any
  // measuring. Comparing first avoids setting a root that is already in place.
  if (FontLibrary::Get().contentRoot() != root) FontLibrary::Get().SetContentRoot(root);
  layout_ = bestFit ? LayoutTextBestFit(text, style, minFontSize, box) : LayoutText(text, style, box);
  // These copies are what the next call compares against, so each input used above has to be
  // recorded here.
  layoutText_ = text;
  layoutStyle_ = style;
  layoutBox_ = box;
  layoutBestFit_ = bestFit;
  layoutMinSize_ = minFontSize;
  return *layout_;
}

float Text::preferredWidth() {
  TextStyle style = Style();
  // Without wrapping, and in a box far larger than any label, the width is that of the longest
  // line as written. Best fit is not applied: the measurement uses fontSize itself.
  style.wrap = false;
  return LayoutText(text, style, {1e6f, 1e6f})->width;
}

void Text::ReadProperties(PropertyReader& props) {
  props.Get("text", text);
  props.Get("font", font);
  props.Get("fontSize", fontSize);
  props.Get("bold", bold);
  props.Get("color", color);
  ReadTextAlignment(props, alignH, alignV);
  props.Get("wrap", wrap);
  props.Get("bestFit", bestFit);
  props.Get("minFontSize", minFontSize);
  props.Get("lineSpacing", lineSpacing);
  props.Get("richText", richText);
  props.Get("visibleCharacters", visibleCharacters);
  props.Get("raycastTarget", raycastTarget);
  // A layout that gives no size keeps the default of 28 and passes.
  if (fontSize <= 0) props.Error("\"fontSize\" must be positive");
}

// The cached layout is not copied; the clone builds its own when layout() is first called.
void Text::OnInstantiated(const Component& source) {
  const auto& o = static_cast<const Text&>(source);
  text = o.text;
  font = o.font;
  fontSize = o.fontSize;
  bold = o.bold;
  color = o.color;
  alignH = o.alignH;
  alignV = o.alignV;
  wrap = o.wrap;
  bestFit = o.bestFit;
  minFontSize = o.minFontSize;
  lineSpacing = o.lineSpacing;
  richText = o.richText;
  visibleCharacters = o.visibleCharacters;
  raycastTarget = o.raycastTarget;
}

void Text::Draw(DrawContext& ctx) {
  // Only a count of 0 hides the text; -1 means all characters and goes on.
  if (text.empty() || visibleCharacters == 0) return;
  Color c = color.WithAlpha(ctx.opacity);
  if (c.a <= 0) return;
  // Unrotated text wholly to the side of the clip area stops here, before layout() might do costly
  // work. Rotated objects skip this test.
  if (ctx.worldRect.Intersect(ctx.clip).w <= 0 && ctx.worldRotation == 0) return;
  const TextLayout& l = layout();
  painter_.Draw(*ctx.renderer, l, {ctx.worldRect.x, ctx.worldRect.y}, c, visibleCharacters, ctx.worldScale);
}

}  // namespace hemline
