#pragma once

#include <string>
#include <type_traits>

#include <boost/describe.hpp>

namespace Base {
class Declarations;
struct TypeAccess;
}  // namespace Base

/// Lists a class's bases and serialised fields, once, anywhere inside the class. The list feeds its `Type`, and so
/// JSON, `Instantiate` and the module registry. Private fields may be listed; a trailing "_" is no part of the key.
///
///     struct Wallet {
///         int credits = 0;
///         DESCRIBE(Wallet, (), credits)
///     };
#define DESCRIBE(Class, Bases, ...) BOOST_DESCRIBE_CLASS(Class, Bases, (__VA_ARGS__), (), ())

/// Attaches values to a class, to be read with `Type::Attribute<A>()`. `OnField("name", value)` attaches one to a
/// field.
#define ATTRIBUTES(...)                                                 \
    friend struct ::Base::TypeAccess;                                   \
    static void DeclareAttributes(::Base::Declarations& declarations) { \
        declarations.Add(__VA_ARGS__);                                  \
    }

/// Lists an enumeration's values for `EnumName`: after it in its namespace, or with the second form in its class.
#define DESCRIBE_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
#define DESCRIBE_NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

namespace Base {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

/// The value's name, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<std::underlying_type_t<Enum>>(value));
}

}  // namespace Base
