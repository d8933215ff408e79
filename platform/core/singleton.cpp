/*
 * Names a manager type by its registered component name, or failing that by its C++ name without
 * namespaces.
 */
#include "platform/core/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace hemline::singleton_detail {

std::string ObjectNameOf(const std::type_info& type) {
  const std::string& registered = ComponentRegistry::Get().NameOf(type);
  if (!registered.empty()) return registered;
  int status = 0;
  // The demangler returns malloc memory, hence std::free; if it fails, the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // "a::b::Hub" becomes "Hub".
  const size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace hemline::singleton_detail
