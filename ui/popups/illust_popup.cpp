#include "ui/popups/illust_popup.h"

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/sprite.h"
#include "platform/ui/image.h"
#include "ui/resource_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(IllustPopup);
HEMLINE_BIND_TABLE(IllustPopup, Bind(&IllustPopup::illustImage, "Illust"),
                   OnClick(&IllustPopup::DoOnClickClose, "Dim", "DoOnClickClose"),
                   OnClick(&IllustPopup::DoOnClickClose, "CloseButton", "DoOnClickClose"))

bool IllustPopup::Set(const std::string& _fileName) {
  auto* rm = ResourceManager::Instance();
  auto sprite = rm ? rm->LoadObject<Sprite>(illustPath + _fileName) : nullptr;
  if (!sprite) {
    gameObject()->SetActive(false);
    return false;
  }
  SetSprite(sprite);
  return true;
}

void IllustPopup::SetSprite(std::shared_ptr<const Sprite> _sprite) {
  // Fitted into the screen with its own proportions (the close-ups are wider than a phone).
  illustImage->preserveAspect = true;
  illustImage->SetSprite(std::move(_sprite));
}

void IllustPopup::Open(bool) {
  UIPopup::Open(false);
  engine().StartSequence(gameObject(), IEAllowClose());
}

Sequence IllustPopup::IEAllowClose() {
  co_await WaitForSecondsRealtime(0.5);
  isClose = true;
}

}  // namespace hemline
