#pragma once
// IllustPopup: a full-screen illustration (a social-network post's picture).
// The tap that opened it cannot close it: closing is allowed 0.5 s later.
#include <memory>
#include <string>

#include "platform/core/sequence.h"
#include "ui/ui_popup.h"

namespace hemline {

class Image;
struct Sprite;

class IllustPopup : public UIPopup {
 public:
  Image* illustImage = nullptr;
  std::string illustPath = "Images/UI/";
  static constexpr double kCloseGuardSeconds = 0.5;

  // False (and the popup will not show) when the picture does not exist.
  bool Set(const std::string& _fileName);
  using UIPopup::Set;
  void SetSprite(std::shared_ptr<const Sprite> _sprite);
  void Open(bool _isClose) override;
  void DoOnClickClose() { Close(); }
  HEMLINE_BINDINGS(IllustPopup)

 private:
  Sequence IEAllowClose();
  bool hasPicture_ = false;
};

}  // namespace hemline
