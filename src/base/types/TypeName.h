#pragma once

#include <string>
#include <typeinfo>

namespace Base {

/// The name with its namespaces and enclosing classes, joined by dots: "VantorFramework.Core.ITimer".
std::string FullTypeName(const std::type_info& type);

/// The type's own name, without namespaces, enclosing classes and template arguments: "ITimer".
std::string ShortTypeName(const std::type_info& type);

}  // namespace Base
