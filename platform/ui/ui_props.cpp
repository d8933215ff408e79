/*
 * Reads a four-number array property, reporting a wrong shape through the property reader.
 */
#include "platform/ui/ui_props.h"

#include <nlohmann/json.hpp>

namespace hemline::ui_props {

bool GetFloat4(PropertyReader& props, const std::string& key, float out[4]) {
  if (!props.Has(key)) return false;
  const auto& v = props.json()[key];
  if (!v.is_array() || v.size() != 4) {
    props.Error("\"" + key + "\" must be an array of four numbers");
    return false;
  }
  for (int i = 0; i < 4; ++i) {
    if (!v[i].is_number()) {
      props.Error("\"" + key + "\" must be an array of four numbers");
      return false;
    }
    // Entries are stored as they are checked: [1, 2, "x", 4] returns false with out[0] and out[1]
    // already overwritten.
    out[i] = v[i].get<float>();
  }
  return true;
}

}  // namespace hemline::ui_props
