#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/types/TypeOf.h"

/// The types that can be found by name, in the order they were added. Each layer adds its own from one function that
/// the program calls at start-up, on the main thread. Adding a type again changes nothing.
namespace Base::TypeRegistry {

void Add(const Type& type, std::string_view library);

template <class... Types>
void Add(std::string_view library) {
    (Add(TypeOf<Types>(), library), ...);
}

const std::vector<const Type*>& All();

/// "Name.Space.Type, Library, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"; only the full name for a type
/// that was never added.
std::string QualifiedName(const Type& type);

/// The type with this qualified name, or null. A name without a library is looked for in `defaultLibrary`, or in every
/// library when that is empty.
const Type* Find(std::string_view name, std::string_view defaultLibrary = {});

}  // namespace Base::TypeRegistry
