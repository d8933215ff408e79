#pragma once
// Small helpers for reading toolkit properties from layout nodes.
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/core/component_registry.h"

namespace hemline::ui_props {

// Reads a string property naming one of `names`; an unknown name is a property error.
template <class E>
void GetEnum(PropertyReader& props, const std::string& key, E& out,
             std::initializer_list<std::pair<const char*, E>> names) {
  std::string s;
  if (!props.Get(key, s)) return;
  for (auto& [name, value] : names)
    if (s == name) {
      out = value;
      return;
    }
  std::string allowed;
  for (auto& [name, value] : names) allowed += std::string(allowed.empty() ? "" : ", ") + name;
  props.Error("\"" + key + "\" must be one of " + allowed + " (got \"" + s + "\")");
}

// Reads [a, b, c, d] numbers; false when missing; a wrong shape is a property error.
bool GetFloat4(PropertyReader& props, const std::string& key, float out[4]);

}  // namespace hemline::ui_props
