/*
 * Shows one picture at its native size. Set or SetSprite must run before Open, because the
 * hasPicture_ flag they leave decides whether Open shows the popup or destroys its object.
 */
#include "ui/popups/illust_popup.h"

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/core/sprite.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(IllustPopup);
HEMLINE_BIND_TABLE(IllustPopup, Bind(&IllustPopup::illustImage, "Illust"),
                   OnClick(&IllustPopup::DoOnClickClose, "Dim", "DoOnClickClose"),
                   OnClick(&IllustPopup::DoOnClickClose, "Illust", "DoOnClickClose"))

bool IllustPopup::Set(const std::string& _fileName) {
  hasPicture_ = illustImage->SetSprite(illustPath + _fileName);
  if (hasPicture_) illustImage->SetNativeSize();
  return hasPicture_;
}

void IllustPopup::SetSprite(std::shared_ptr<const Sprite> _sprite) {
  // Tested before the move below, which leaves _sprite empty.
  hasPicture_ = _sprite != nullptr;
  illustImage->SetSprite(std::move(_sprite));
  if (hasPicture_) illustImage->SetNativeSize();
}

void IllustPopup::Open(bool) {
  if (!hasPicture_) {
    GameObject::Destroy(gameObject());
    return;
  }
  // The caller's flag is ignored: the popup opens with closing off, and the sequence turns isClose
  // on after the guard time.
  UIPopup::Open(false);
  engine().StartSequence(gameObject(), IEAllowClose());
}

Sequence IllustPopup::IEAllowClose() {
  co_await WaitForSeconds(kCloseGuardSeconds);
  isClose = true;
}

}  // namespace hemline
