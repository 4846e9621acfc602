#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/reflection/Object.h"

namespace Base {

/// Which members a lookup sees: it needs one of the first two and one of the next two.
enum class MemberFlags : std::uint32_t {
    Instance = 1,
    Static = 2,
    Public = 4,
    NonPublic = 8,
    /// The static members of base types too. Their instance members are always seen.
    FlattenHierarchy = 16,
};

constexpr MemberFlags operator|(MemberFlags a, MemberFlags b) {
    return static_cast<MemberFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr bool Has(MemberFlags flags, MemberFlags wanted) {
    return (flags | wanted) == flags;
}

struct Member {
    std::string name;
    bool isStatic = false;
    bool isPublic = true;
    /// A method's parameters, or an indexer's indices.
    Types parameters{};
};

/// A method, an operator or a constructor.
struct Method : Member {
    /// Marks a static method that may also be called as if it were a method of its first argument.
    struct ExtensionMarker {};

    /// The target is ignored by a static method. A method that returns nothing gives none. Raises `ArgumentError` for
    /// a wrong number of arguments, what `Object::As` does for a wrong target or argument, `InvalidOperationError` for
    /// a generic definition, and whatever the method itself raises.
    Object Invoke(const Object& target, const Objects& arguments) const;

    bool IsGeneric() const { return !instantiations.empty(); }
    /// Raises `ArgumentError` unless this generic definition was registered with these type arguments.
    const Method& MakeGeneric(const Types& types) const;

    std::function<Object(const Object& target, const Objects& arguments)> body{};
    const Type* marker = nullptr;
    Types typeArguments{};
    std::vector<Method> instantiations{};
};

/// A property, an indexer or a field.
struct Property : Member {
    /// Both raise `InvalidOperationError` when it cannot be used that way, and otherwise fail like `Method::Invoke`.
    Object Get(const Object& target, const Objects& indices = {}) const;
    void Set(const Object& target, const Object& value, Objects indices = {}) const;

    Method getter{};
    /// Takes the value after the indices.
    Method setter{};
    /// For a field that holds callbacks: those it holds now, in order, as static methods.
    std::function<std::vector<Method>(const Object& target)> invocationList{};
};

/// What one type itself declares, each kind in the order it was registered.
struct MemberTable {
    bool registered = false;
    std::vector<Property> properties{};
    std::vector<Property> fields{};
    std::vector<Method> methods{};
    std::vector<Method> constructors{};
    /// The name of the properties that are its indexers; empty when it has none.
    std::string defaultMember{};

    /// For a type made from a generic definition.
    const Type* definition = nullptr;
    Types typeArguments{};
    /// For a generic definition: the types made from it.
    std::map<Types, const Type*> instantiations{};
};

/// Stands for a type argument that is still open.
struct GenericParameter {};

}  // namespace Base
