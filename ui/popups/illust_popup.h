#pragma once
// IllustPopup: a full-screen close-up picture (a social-network post's
// illustration). It cannot be closed for its first half second, so the tap
// that opened it does not close it at once.
#include <memory>
#include <string>

#include "ui/ui_popup.h"

namespace hemline {

class Image;
struct Sprite;

class IllustPopup : public UIPopup {
 public:
  Image* illustImage = nullptr;
  std::string illustPath = "Images/UI/";

  // False (and the popup stays hidden) when the picture does not exist.
  bool Set(const std::string& _fileName);
  void SetSprite(std::shared_ptr<const Sprite> _sprite);
  void Open(bool _isClose) override;
  void DoOnClickClose() { Close(); }
  HEMLINE_BINDINGS(IllustPopup)

 private:
  Sequence IEAllowClose();
};

}  // namespace hemline
