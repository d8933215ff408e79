#pragma once
// Image: draws a sprite (whole, nine-sliced or partly filled) tinted by a
// colour, or a plain colour rectangle when it never had a sprite. An image
// whose sprite could not be loaded draws nothing.
//
// Layout properties: "sprite" (path without extension), "color", "imageType"
// ("Simple", "Sliced", "Filled"), "preserveAspect", "border" ([left, top,
// right, bottom] sprite pixels; overrides the sprite's own), "pixelsPerUnit",
// "fillMethod" ("Horizontal", "Vertical", "Radial360"), "fillOrigin" ("Left",
// "Right", "Bottom", "Top"), "fillAmount" (0..1), "fillClockwise",
// "raycastTarget" (default true).
#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/render/geometry.h"

namespace hemline {

struct Sprite;

class Image : public Component {
 public:
  enum class Type { Simple, Sliced, Filled };

  Color color{1, 1, 1, 1};
  Color stateTint{1, 1, 1, 1};  // press and disabled feedback of buttons, multiplied in
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool raycastTarget = true;
  SliceBorder border;  // zero: the sprite's own borders
  float pixelsPerUnit = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1;
  bool fillClockwise = true;

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  const std::string& spritePath() const { return spritePath_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite);
  // Loads through the sprite hook; false (and nothing drawn) when the picture is missing.
  bool SetSprite(const std::string& path);
  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void Draw(DrawContext& ctx) override;
  bool IsRaycastTarget() const override { return raycastTarget; }

 private:
  std::shared_ptr<const Sprite> sprite_;
  std::string spritePath_;
  bool plainColor_ = true;  // no sprite was ever asked for
  bool spriteLoaded_ = false;
  Mesh mesh_;
};

// Rotates mesh positions by `degrees` (clockwise on screen) about `pivot`.
void RotateMesh(Mesh& mesh, Vec2 pivot, float degrees);

}  // namespace hemline
