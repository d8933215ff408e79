/*
 * Walks a controller's binding table in order, finds the object for each entry and lets the entry
 * store it or hook it up. The first required entry that fails ends the walk, leaving earlier
 * entries applied.
 */
#include "platform/core/binding.h"

#include "platform/core/component_registry.h"

namespace hemline {

std::string ApplyBindings(Component& controller) {
  const BindingTable* table = controller.Bindings();
  GameObject* self = controller.gameObject();
  if (!table || !self) return "";
  const std::string owner = controller.typeName().empty() ? std::string("controller") : controller.typeName();
  for (const BindingEntry& e : table->entries) {
    GameObject* found = nullptr;
    if (e.objectName.find('/') != std::string::npos) found = self->Find(e.objectName);
    else found = self->name() == e.objectName ? self : self->FindChildObject(e.objectName);
    const std::string where = self->Path() + "/" + e.objectName;
    if (!found) {
      if (e.optional) continue;
      return where + ": no such object (" + owner + (e.handlerName.empty() ? "" : "." + e.handlerName) + ")";
    }
    const std::string error = e.apply(controller, *found);
    if (!error.empty()) {
      // Optional also forgives an object that exists but lacks the wanted component.
      if (e.optional) continue;
      return found->Path() + ": " + error + " (" + owner + (e.handlerName.empty() ? "" : "." + e.handlerName) + ")";
    }
  }
  return "";
}

}  // namespace hemline
