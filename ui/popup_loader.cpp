#include "ui/popup_loader.h"

#include <cstdio>

#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "ui/ui_manager.h"

namespace hemline {

GameObject* BuildPopupObject(const std::string& templatePath) {
  if (!Engine::HasCurrent()) return nullptr;
  Engine& engine = Engine::Current();
  UIManager* ui = UIManager::Instance();
  GameObject* parent = ui ? ui->popupTrans : nullptr;
  std::string error;
  auto roots = BuildLayout(engine, templatePath, parent, error);
  if (roots.empty()) {
    std::fprintf(stderr, "hemline: popup %s: %s\n", templatePath.c_str(), error.c_str());
    return nullptr;
  }
  // Without a popup layer the popup is a root of its own, drawn above the screen.
  if (!parent) roots[0]->SetSortOrder(150);
  roots[0]->SetActive(false);
  return roots[0];
}

}  // namespace hemline
