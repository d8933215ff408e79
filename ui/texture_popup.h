#pragma once
// TexturePopup: the cross-promotion picture. Its close controls fade in after
// half a second and only then does it accept being closed.
#include <memory>
#include <string>

#include "platform/core/binding.h"
#include "ui/ui_popup.h"

namespace hemline {

class Image;
class CanvasGroup;
struct Sprite;

class TexturePopup : public UIPopup {
 public:
  Image* image = nullptr;
  CanvasGroup* closeCG = nullptr;
  std::string url;

  void Set(std::shared_ptr<const Sprite> _texture, const std::string& _url);
  void DoOnClick();
  void DoOnClickDailyClose();
  void DoOnClickClose() { Close(); }
  void Update(float dt) override;
  HEMLINE_BINDINGS(TexturePopup)

 private:
  double shownFor_ = 0;  // unscaled seconds since the first frame
};

}  // namespace hemline
