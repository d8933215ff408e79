#pragma once
// Builds a popup from its template "Popup/<Name>" under the UI manager's popup
// layer and returns its controller (null, with the layout error logged, when
// the template does not build). The popup starts hidden: Set it, then Open it.
#include <string>

#include "platform/core/game_object.h"

namespace hemline {

GameObject* BuildPopupObject(const std::string& templatePath);

template <class T>
T* LoadPopup(const std::string& templatePath) {
  GameObject* o = BuildPopupObject(templatePath);
  if (!o) return nullptr;
  T* popup = o->GetComponent<T>();
  if (!popup) GameObject::Destroy(o);
  return popup;
}

}  // namespace hemline
