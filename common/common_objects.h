#pragma once
// Common lookups in a screen's object tree.
#include <initializer_list>
#include <string_view>

#include "platform/core/game_object.h"

namespace hemline::Common {

// Follows a path of child names one level per name (the first child with the
// name at each level); null when a name is missing or `parent` is null.
GameObject* FindChildObject(GameObject* parent, std::initializer_list<std::string_view> names);

// The nearest ancestor of `object` (not the object itself) named `name`, or null.
GameObject* FindParentObject(GameObject* object, std::string_view name);

template <class T>
T* FindChildComponent(GameObject* object, std::initializer_list<std::string_view> names) {
  GameObject* child = FindChildObject(object, names);
  return child ? child->GetComponent<T>() : nullptr;
}

// The object's component T, added when it has none.
template <class T>
T* FindComponent(GameObject* object) {
  if (!object) return nullptr;
  if (T* existing = object->GetComponent<T>()) return existing;
  return object->AddComponent<T>();
}

template <class T>
T* FindParentComponet(GameObject* object, std::string_view name) {
  GameObject* parent = FindParentObject(object, name);
  return parent ? parent->GetComponent<T>() : nullptr;
}

}  // namespace hemline::Common
