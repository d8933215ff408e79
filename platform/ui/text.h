#pragma once
// Text: a label laid out in its rectangle (wrapping, alignment, best fit,
// colour tags) with a reveal count for typing effects.
//
// Layout properties: "text", "font" (family, default NanumGothic), "fontSize",
// "bold", "color", "alignment" ("UpperLeft" ... "MiddleCenter" ... "LowerRight"),
// "wrap" (default true), "bestFit", "minFontSize", "lineSpacing", "richText"
// (default true), "visibleCharacters" (-1: all), "raycastTarget" (default false).
// Text follows its object's position and scale; rotation is not applied to text.
#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/render/text_layout.h"
#include "platform/render/text_painter.h"

namespace hemline {

class Text : public Component {
 public:
  std::string text;
  std::string font;
  int fontSize = 28;
  bool bold = false;
  Color color{0.196f, 0.196f, 0.196f, 1};
  TextAlignH alignH = TextAlignH::Left;
  TextAlignV alignV = TextAlignV::Top;
  bool wrap = true;
  bool bestFit = false;
  int minFontSize = 10;
  float lineSpacing = 1;
  bool richText = true;
  int visibleCharacters = -1;  // typing effects reveal the first N characters
  bool raycastTarget = false;

  void SetText(std::string value) { text = std::move(value); }
  // The layout for the current text, style and rectangle (cached).
  const TextLayout& layout();
  // Characters of the text without tags (what visibleCharacters counts).
  int characterCount() { return layout().charCount; }
  // Height the text needs at the rectangle's width; width of its longest line.
  float preferredHeight() { return layout().height; }
  float preferredWidth();

  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void Draw(DrawContext& ctx) override;
  bool IsRaycastTarget() const override { return raycastTarget; }

 private:
  TextStyle Style() const;
  std::shared_ptr<const TextLayout> layout_;
  std::string layoutText_;
  TextStyle layoutStyle_;
  Vec2 layoutBox_{-1, -1};
  bool layoutBestFit_ = false;
  int layoutMinSize_ = 0;
  TextPainter painter_;
};

// Reads a nine-way "alignment" name into the two axes; false (and a property error) when unknown.
void ReadTextAlignment(PropertyReader& props, TextAlignH& h, TextAlignV& v);

}  // namespace hemline
