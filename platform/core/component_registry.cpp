/*
 * Turns layout data into components: a name picks a factory from one process-wide table, and a
 * component then pulls its settings out of its JSON node. Registration fills two tables together,
 * name to factory and type to name, so lookups work in both directions. The typed reads share one
 * contract: they return true only after writing the output, and false with the output untouched,
 * both for a missing key and for a wrong type, which also records an error.
 */
#include "platform/core/component_registry.h"

#include <map>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace hemline {

struct ComponentRegistry::Impl {
  // An ordered map, so Names() comes out sorted.
  std::map<std::string, Factory> factories;
  std::unordered_map<std::type_index, std::string> names;
};

ComponentRegistry::ComponentRegistry() : impl_(std::make_unique<Impl>()) {}

// Built on first use, because registrars are static objects in other .cpp files and may run before
// a static defined here would be ready.
ComponentRegistry& ComponentRegistry::Get() {
  static ComponentRegistry registry;
  return registry;
}

// A name registered twice keeps the later factory, and a type reports the name it was last given.
void ComponentRegistry::Register(const std::string& name, std::type_index type, Factory factory) {
  impl_->factories[name] = std::move(factory);
  impl_->names[type] = name;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
  auto it = impl_->factories.find(name);
  return it == impl_->factories.end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(const std::string& name) const { return impl_->factories.count(name) > 0; }

const std::string& ComponentRegistry::NameOf(std::type_index type) const {
  // The result is a reference, so an unknown type needs a string that outlives the call.
  static const std::string empty;
  auto it = impl_->names.find(type);
  return it == impl_->names.end() ? empty : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [name, f] : impl_->factories) out.push_back(name);
  return out;
}

// ---------------------------------------------------------------- PropertyReader

bool PropertyReader::Has(const std::string& key) const { return node_.is_object() && node_.contains(key); }

namespace {
const nlohmann::json* Find(const nlohmann::json& node, const std::string& key) {
  if (!node.is_object()) return nullptr;
  auto it = node.find(key);
  return it == node.end() ? nullptr : &*it;
}
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool PropertyReader::Get(const std::string& key, bool& out) {
  const auto* v = Find(node_, key);
  if (!v) return false;
  if (!v->is_boolean()) return Error("\"" + key + "\" must be true or false"), false;
  out = v->get<bool>();
  return true;
}

bool PropertyReader::Get(const std::string& key, int& out) {
  const auto* v = Find(node_, key);
  if (!v) return false;
  if (!v->is_number()) return Error("\"" + key + "\" must be a number"), false;
  // Any JSON number passes, and a fraction is cut toward zero: 2.7 reads as 2.
  out = v->get<int>();
  return true;
}

bool PropertyReader::Get(const std::string& key, float& out) {
  const auto* v = Find(node_, key);
  if (!v) return false;
  if (!v->is_number()) return Error("\"" + key + "\" must be a number"), false;
  out = v->get<float>();
  return true;
}

bool PropertyReader::Get(const std::string& key, std::string& out) {
  const auto* v = Find(node_, key);
  if (!v) return false;
  if (!v->is_string()) return Error("\"" + key + "\" must be a string"), false;
  out = v->get<std::string>();
  return true;
}

bool PropertyReader::Get(const std::string& key, Vec2& out) {
  const auto* v = Find(node_, key);
  if (!v) return false;
  if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
    return Error("\"" + key + "\" must be [x, y]"), false;
  out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
  return true;
}

bool PropertyReader::Get(const std::string& key, Color& out) {
  const auto* v = Find(node_, key);
  if (!v) return false;
  if (v->is_string()) {
    const std::string s = v->get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      int bytes[4] = {0, 0, 0, 255};
      bool ok = true;
      // For "#ff8000" i takes 0, 2 and 4, giving 255, 128 and 0, and alpha keeps its preset 255.
      // Only a nine-character string reaches i = 6 and replaces it.
      for (size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) ok = false;
        bytes[i / 2] = hi * 16 + lo;
      }
      if (ok) {
        out = Color::FromRGBA8(uint8_t(bytes[0]), uint8_t(bytes[1]), uint8_t(bytes[2]), uint8_t(bytes[3]));
        return true;
      }
    }
  } else if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
    bool numbers = true;
    for (auto& x : *v) numbers = numbers && x.is_number();
    if (numbers) {
      out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
             v->size() == 4 ? (*v)[3].get<float>() : 1.f};
      return true;
    }
  }
  Error("\"" + key + "\" must be \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]");
  return false;
}

bool PropertyReader::Get(const std::string& key, std::vector<std::string>& out) {
  const auto* v = Find(node_, key);
  if (!v) return false;
  // Items gather in a local list first, so one bad element leaves `out` as it was.
  std::vector<std::string> items;
  bool ok = v->is_array();
  if (ok)
    for (auto& x : *v) {
      if (!x.is_string()) ok = false;
      else items.push_back(x.get<std::string>());
    }
  if (!ok) return Error("\"" + key + "\" must be a list of strings"), false;
  out = std::move(items);
  return true;
}

}  // namespace hemline
