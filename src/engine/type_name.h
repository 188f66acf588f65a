// The unqualified name of a C++ type ("CanvasManager" for mProject::CanvasManager).
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

std::string DemangledName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
  static const std::string name = [] {
    std::string full = DemangledName(typeid(T));
    // Drop namespaces, but not inside template arguments.
    const std::size_t angle = full.find('<');
    const std::size_t colon = full.rfind("::", angle);
    return colon == std::string::npos ? full : full.substr(colon + 2);
  }();
  return name;
}

}  // namespace engine
