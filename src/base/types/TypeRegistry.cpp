/*
 * Keeps the list of types that can be found by name and the library each belongs to, and converts
 * between descriptors and qualified names. `Add` fills both containers together, so each listed
 * type has a library entry.
 */
#include "base/types/TypeRegistry.h"

#include <algorithm>
#include <unordered_map>

namespace Base::TypeRegistry {
namespace {

constexpr std::string_view kLibrarySuffix = ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<const Type*> types;
std::unordered_map<const Type*, std::string> libraries;

}  // namespace

void Add(const Type& type, std::string_view library) {
    // A type added again keeps its first library and its place in the list.
    if (libraries.emplace(&type, library).second) types.push_back(&type);
}

const std::vector<const Type*>& All() {
    return types;
}

std::string QualifiedName(const Type& type) {
    const auto library = libraries.find(&type);
    if (library == libraries.end()) return type.FullName();
    return type.FullName() + ", " + library->second + std::string(kLibrarySuffix);
}

const Type* Find(std::string_view name, std::string_view defaultLibrary) {
    std::string_view library = defaultLibrary;
    // The suffix contains ", " itself, so it must go before the search for the last comma. "A.B,
    // Lib" then splits into type "A.B" and library "Lib".
    if (name.ends_with(kLibrarySuffix)) name.remove_suffix(kLibrarySuffix.size());
    if (const std::size_t comma = name.rfind(", "); comma != name.npos) {
        library = name.substr(comma + 2);
        name = name.substr(0, comma);
    }
    const auto found = std::ranges::find_if(types, [&](const Type* type) {
        return type->FullName() == name && (library.empty() || libraries.at(type) == library);
    });
    return found == types.end() ? nullptr : *found;
}

}  // namespace Base::TypeRegistry
