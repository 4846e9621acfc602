/*
 * Turns names and lists of types into a single type and decides whether one type can stand for
 * another. The overloads of GetType feed each other: names become types, and a list of types
 * becomes one plain or closed generic type. Is and IsAssignableFrom are the tests by which methods
 * are matched to arguments.
 */
#include <algorithm>

#include <fmt/format.h>

#include "base/reflection/Reflection.h"
#include "base/types/TypeRegistry.h"
#include "ui/UiTypes.h"
#include "ui/expose/Expose.h"
#include "ui/expose/ExposeTables.h"

namespace VantorFramework::Utils {

using namespace Base;

namespace {

[[noreturn]] void RefuseGenericTypes(const char* message) {
    throw ParameterError(message, "genericTypes");
}

}  // namespace

const Base::Type* Expose::GetType(std::string_view name) {
    const auto& byName = ExposeTables::Get().s_TypeByName;
    // A hit in these libraries wins at once, so a short name found here is not reported as
    // ambiguous even if other types bear it.
    for (const std::string_view library : {kWindowsLibrary, Reflection::kCoreLibrary}) {
        if (const Base::Type* type = TypeRegistry::Find(name, library)) return type;
    }

    const auto found = byName.find(name);
    if (found == byName.end()) return nullptr;
    if (found->second) return found->second;
    throw AmbiguousMatchError(fmt::format("Type '{0}' is ambigous. Use full name or assembly qualified name.", name));
}

const Base::Type& Expose::GetType(const std::vector<std::string>& genericTypes) {
    Types types;
    // An unknown name adds a null, which the next overload refuses; an ambiguous one throws here.
    for (const std::string& name : genericTypes) types.push_back(GetType(name));
    return GetType(types);
}

const Base::Type& Expose::GetType(const Types& genericTypes) {
    if (genericTypes.empty()) RefuseGenericTypes("Requires one or more Type objects");
    // Must come before the first entry is dereferenced below.
    if (std::ranges::count(genericTypes, nullptr) > 0) RefuseGenericTypes("A type is unknown");

    const Base::Type& first = *genericTypes.front();
    const bool isDefinition = Reflection::IsGenericDefinition(first);
    if (genericTypes.size() == 1) {
        if (isDefinition) RefuseGenericTypes("Missing generic type parameter");
        return first;
    }
    if (!isDefinition) RefuseGenericTypes("Missing generic type definition");
    // The first entry is the definition and the rest are its arguments: {D, A, B} gives D closed
    // over A and B.
    return Reflection::MakeGeneric(first, Types(genericTypes.begin() + 1, genericTypes.end()));
}

const Base::Type& Expose::ToBaseClass(const Base::Type& type) {
    const MemberTable& table = Reflection::TableOf(type);
    // Only the first type argument is examined; a placeholder there marks the type as open, and
    // its definition is returned instead.
    const bool open = !table.typeArguments.empty() && *table.typeArguments.front() == TypeOf<GenericParameter>();
    return open ? *table.definition : type;
}

bool Expose::Is(const Base::Type& actual, const Base::Type& expected) {
    return std::ranges::any_of(Reflection::Lineage(actual), [&](const Base::Type* type) {
        // The second test lets a closed generic type pass where its open definition is expected.
        return type == &expected || Reflection::TableOf(*type).definition == &expected;
    });
}

bool Expose::IsAssignableFrom(const Types& expectedTypes, const Types& actualTypes) {
    // Types are compared by position up to the end of the shorter list, and a null on either side
    // is a mismatch.
    for (std::size_t i = 0; i < std::min(expectedTypes.size(), actualTypes.size()); ++i) {
        if (!actualTypes[i] || !expectedTypes[i] || !Is(*actualTypes[i], *expectedTypes[i])) return false;
    }
    return true;
}

}  // namespace VantorFramework::Utils
