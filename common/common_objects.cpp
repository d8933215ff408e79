// Common lookups in a screen's object tree.
#include "common/common_objects.h"

namespace hemline::Common {

// With an empty name list the loop never runs and the result is `parent` itself.
GameObject* FindChildObject(GameObject* parent, std::initializer_list<std::string_view> names) {
  GameObject* current = parent;
  for (std::string_view name : names) {
    // Tested before each step, so a miss at one level is not dereferenced at the next.
    if (!current) return nullptr;
    current = current->FindChild(name);
  }
  return current;
}

GameObject* FindParentObject(GameObject* object, std::string_view name) {
  for (GameObject* o = object ? object->parent() : nullptr; o; o = o->parent())
    if (o->name() == name) return o;
  return nullptr;
}

}  // namespace hemline::Common
