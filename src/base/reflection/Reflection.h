#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/errors/Error.h"
#include "base/reflection/Members.h"

namespace Base {

struct AmbiguousMatchError : ErrorKind<AmbiguousMatchError> {
    using ErrorKind::ErrorKind;
};

}  // namespace Base

/// Finds members by name at run time. Every described class offers its serialised fields and its parameterless
/// constructor; all else is there for the types that `Reflect` registered. A type's own members come before those of
/// its bases, and the root type's last. Once registration is over, any thread may ask.
namespace Base::Reflection {

/// The library that the root type, booleans, numbers, text, `List` and `Map` are registered under.
inline constexpr std::string_view kCoreLibrary = "Base";

/// Empty for a type that never opted in.
const MemberTable& TableOf(const Type& type);
/// For `Reflect`: the table to write to, made at the first call.
MemberTable& EditTable(const Type& type);

/// Every type that can be found by name, the core library's included.
const Types& AllTypes();

/// The type, its bases and interfaces depth first, and the root type.
Types Lineage(const Type& type);

bool IsAssignable(const Type& to, const Type& from);
/// As many arguments as parameters, each assignable to its own.
bool Accepts(const Types& parameters, const Types& arguments);

bool IsGenericDefinition(const Type& type);
/// Raises `ArgumentError` unless that instantiation was registered.
const Type& MakeGeneric(const Type& definition, const Types& typeArguments);

std::vector<const Method*> Methods(const Type& type, MemberFlags flags);
/// Indexers are left out.
const Property* FindProperty(const Type& type, std::string_view name, MemberFlags flags);
std::optional<Property> FindField(const Type& type, std::string_view name, MemberFlags flags);

/// Both choose, among those that accept the arguments, the one with the most specific parameters, and raise
/// `AmbiguousMatchError` when no one is. An indexer must be public.
const Property* FindIndexer(const Type& type, const Types& indices);
std::optional<Method> FindConstructor(const Type& type, const Types& arguments);

}  // namespace Base::Reflection
