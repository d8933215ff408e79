#pragma once
// Component types by name, so layout files can say {"type": "Image", ...}.
// Register a type once, at namespace scope in its .cpp:
//   HEMLINE_REGISTER_COMPONENT(Image);
// Each component reads its own properties through a PropertyReader.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/game_object.h"
#include "platform/render/renderer.h"

namespace hemline {

class Component;

// Typed reads of one layout node's properties. A missing key leaves the value
// as it was; a wrong type records an error that names the key.
class PropertyReader {
 public:
  explicit PropertyReader(const nlohmann::json& node) : node_(node) {}
  const nlohmann::json& json() const { return node_; }
  bool Has(const std::string& key) const;

  bool Get(const std::string& key, bool& out);
  bool Get(const std::string& key, int& out);
  bool Get(const std::string& key, float& out);
  bool Get(const std::string& key, std::string& out);
  bool Get(const std::string& key, Vec2& out);   // [x, y]
  bool Get(const std::string& key, Color& out);  // [r, g, b(, a)] in 0..1, or "#rrggbb(aa)"
  bool Get(const std::string& key, std::vector<std::string>& out);

  void Error(const std::string& message) { errors_.push_back(message); }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  const nlohmann::json& node_;
  std::vector<std::string> errors_;
};

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  static ComponentRegistry& Get();

  void Register(const std::string& name, std::type_index type, Factory factory);
  // Null when the name is unknown.
  std::unique_ptr<Component> Create(const std::string& name) const;
  bool Has(const std::string& name) const;
  // Registered name of a C++ type; empty when unregistered.
  const std::string& NameOf(std::type_index type) const;
  std::vector<std::string> Names() const;

  template <class T>
  struct Registrar {
    explicit Registrar(const char* name) {
      ComponentRegistry::Get().Register(name, typeid(T), [] { return std::make_unique<T>(); });
    }
  };

 private:
  struct Impl;
  ComponentRegistry();
  std::unique_ptr<Impl> impl_;
};

}  // namespace hemline

#define HEMLINE_REGISTER_COMPONENT(Type) \
  static const ::hemline::ComponentRegistry::Registrar<Type> hemline_registrar_##Type { #Type }
