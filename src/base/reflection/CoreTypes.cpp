/*
 * Registers the built-in types with the reflection system: the root object, booleans, numbers,
 * text and some common collections. ReflectValue gives the plain values a zero constructor,
 * comparison and ToString, and ReflectText adds members on top. One type list, Numbers, drives
 * both the registration and the IsNumeric test, so the two cannot drift apart.
 */
#include "base/reflection/CoreTypes.h"

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "base/reflection/Collections.h"
#include "base/reflection/Decimal.h"
#include "base/text/Format.h"

namespace Base {
namespace {

using Reflection::kCoreLibrary;

// The unary plus turns each lambda into a plain function pointer.
template <class T>
Reflect<T> ReflectValue() {
    constexpr auto kZero = +[] { return Object(T()); };
    constexpr auto kText = +[](const Object& self) { return ToText(self.As<T>()); };
    return Reflect<T>(kCoreLibrary).Constructor(kZero).Comparable().Method("ToString", kText);
}

template <class... Each>
struct NumberTypes {
    static void Register() { (ReflectValue<Each>(), ...); }
    // Compares the type with each listed one in turn and stops at the first match.
    static bool Contain(const Type& type) { return ((type == TypeOf<Each>()) || ...); }
};

using Numbers = NumberTypes<std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                            std::int64_t, std::uint64_t, float, double, Decimal>;

/// What tells a value from others of its type: an enumerator's bytes, and anything else's address.
std::string Identity(const Object& value) {
    const TypeLayout& layout = value.GetType().Layout();
    // The explicit length keeps zero bytes, which a C string would end at.
    if (layout.kind == Type::Kind::Integer) return {static_cast<const char*>(value.Box().get()), layout.size};
    return fmt::to_string(value.Box().get());
}

void ReflectRoot() {
    Reflect<Object>(kCoreLibrary)
        .Method("ToString", [](const Object& self) { return self.GetType().FullName(); })
        .Method("Equals",
                [](const Object& self, const Object& other) {
                    // The types are compared first, since enumerators of two different
                    // enumerations can have the same bytes.
                    return self.GetType() == other.GetType() && Identity(self) == Identity(other);
                })
        .Method("GetHashCode",
                [](const Object& self) { return static_cast<int>(std::hash<std::string>()(Identity(self))); });
}

void ReflectText() {
    using Text = std::string;
    ReflectValue<Text>()
        .Property("Length", [](const Text& self) { return static_cast<int>(self.size()); })
        .Method("Contains", [](const Text& self, const Text& part) { return self.find(part) != Text::npos; });
}

}  // namespace

void ReflectCoreTypes() {
    ReflectRoot();
    ReflectValue<bool>();
    Numbers::Register();
    ReflectText();
    ReflectList<int>();
    ReflectList<std::string>();
    ReflectMap<std::string, int>();
    ReflectMap<std::string, std::string>();
}

bool IsNumeric(const Type& type) {
    return Numbers::Contain(type);
}

}  // namespace Base
