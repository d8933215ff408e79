#include "ui/ui_popup.h"

#include "ui/ui_manager.h"

namespace hemline {

void UIPopup::Open(bool _isClose) {
  isClose = _isClose;
  if (auto* ui = UIManager::Instance()) ui->AddStackUIPopup(this);
  gameObject()->SetAsLastSibling();
  gameObject()->SetActive(true);
}

void UIPopup::Close() {
  if (!isClose || !gameObject()->activeSelf()) return;
  isClose = false;
  if (auto* ui = UIManager::Instance()) {
    // The stack pops its top entry, whichever popup it is.
    ui->ClosePopup();
  }
  GameObject::Destroy(gameObject());
}

}  // namespace hemline
