/*
 * Builds the descriptor of a C++ type at compile time and wraps it in a `Type` on first request.
 * `TypeOf` asks `TypeAccess` for a layout, which sorts the type into a kind and fills in plain
 * function pointers for its fields, bases, factory or elements. Those functions take untyped
 * addresses and cast them back, so generic code can handle an object knowing only its descriptor.
 * `ObjectView` pairs such an address with its descriptor.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/types/Describe.h"
#include "base/types/Type.h"

namespace Base {

// Declarations are enough for the base tests below; a type derived from one of these already needs
// its full definition.
class Handle;
class HandlerList;

/// A field that holds any JSON value, as its text. Empty stands for `null`.
struct RawJson {
    std::string text;
    bool operator==(const RawJson&) const = default;
};

/// Builds a class's `TypeLayout`. A class may take part through these members, all optional:
/// - `ATTRIBUTES(...)`;
/// - `template <class Self> static void DeclareSubclass(Declarations&)`, run for itself and every class below it;
/// - `OnBeforeSerialize()` and `OnAfterDeserialize()`, run around JSON.
struct TypeAccess {
    // The order of the tests matters. `bool` is also arithmetic, so it comes first, and a
    // described class that derives from `Handle` or `HandlerList` is laid out as a class with its
    // own fields.
    template <class T>
    static constexpr TypeLayout LayoutOf() {
        using Kind = TypeLayout::Kind;
        TypeLayout layout{.info = &typeid(T), .size = sizeof(T), .isAbstract = std::is_abstract_v<T>};
        if constexpr (std::is_same_v<T, bool>) {
            layout.kind = Kind::Bool;
        } else if constexpr (std::is_enum_v<T>) {
            layout.kind = Kind::Integer;
            // `is_signed_v` is false for an enumeration itself, so the sign comes from the
            // underlying type.
            layout.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
        } else if constexpr (std::is_arithmetic_v<T>) {
            layout.kind = std::is_integral_v<T> ? Kind::Integer : Kind::Float;
            layout.isSigned = std::is_signed_v<T>;
        } else if constexpr (std::is_same_v<T, std::string>) {
            layout.kind = Kind::String;
        } else if constexpr (std::is_same_v<T, RawJson>) {
            layout.kind = Kind::RawJson;
        } else if constexpr (Described<T>) {
            FillClass<T>(layout);
        } else if constexpr (std::is_base_of_v<Handle, T>) {
            layout.kind = Kind::Reference;
            // `Handle` must not list itself as a base: walks up the base list, such as
            // `IsAssignableFrom`, would then never end.
            if constexpr (!std::is_same_v<T, Handle>) layout.bases = kOneBase<T, Handle>;
        } else if constexpr (std::is_base_of_v<HandlerList, T>) {
            layout.kind = Kind::Event;
            if constexpr (!std::is_same_v<T, HandlerList>) layout.bases = kOneBase<T, HandlerList>;
        } else {
            // The null pointer is never read; its type alone selects the overload of
            // `FillContainer`.
            FillContainer(layout, static_cast<T*>(nullptr));
        }
        return layout;
    }

private:
    // Nothing is checked here: `object` must be the address of a `T`, not that of one of its
    // bases.
    template <class T>
    static T& As(void* object) {
        return *static_cast<T*>(object);
    }

    // The cast goes through `T*` because only a conversion between the two class types adjusts the
    // address. Casting `void*` straight to `B*` would miss the offset of a second base.
    template <class T, class B>
    static void* Upcast(void* object) {
        return static_cast<B*>(static_cast<T*>(object));
    }

    template <class T, auto Member>
    static void* Locate(void* object) {
        return &(As<T>(object).*Member);
    }

    // This is plain assignment, so a vector is copied element by element while a shared pointer
    // comes to share its object.
    template <class Value>
    static void Copy(void* to, const void* from) {
        As<Value>(to) = *static_cast<const Value*>(from);
    }

    template <class T, class Member>
    static constexpr Field FieldOf() {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member::pointer)>;
        std::string_view name = Member::name;
        // Removes a single underscore: "credits_" becomes "credits".
        if (name.ends_with('_')) name.remove_suffix(1);
        return {name, &TypeOf<Value>, &Locate<T, Member::pointer>, &Copy<Value>};
    }

    template <class T, template <class...> class List, class... Members>
    static constexpr std::array<Field, sizeof...(Members)> FieldsOf(List<Members...>) {
        return {FieldOf<T, Members>()...};
    }

    template <class T, template <class...> class List, class... Bases>
    static constexpr std::array<TypeLayout::BaseClass, sizeof...(Bases)> BasesOf(List<Bases...>) {
        return {TypeLayout::BaseClass{&TypeOf<typename Bases::type>, &Upcast<T, typename Bases::type>}...};
    }

    // Static arrays, because the layout holds only spans of them and outlives the call that fills
    // it. Members of any access are listed but not inherited ones, which are reached through the
    // bases.
    template <class T>
    static constexpr auto kFields =
        FieldsOf<T>(boost::describe::describe_members<T, boost::describe::mod_any_access>());
    template <class T>
    static constexpr auto kBases = BasesOf<T>(boost::describe::describe_bases<T, boost::describe::mod_any_access>());
    template <class T, class B>
    static constexpr std::array<TypeLayout::BaseClass, 1> kOneBase = {{{&TypeOf<B>, &Upcast<T, B>}}};

    template <class T>
    static void Declare(Declarations& declarations) {
        // The class's own attributes are stored first. `Declarations::Find` returns the first
        // match, so they win over one of the same kind and field that `DeclareSubclass` adds.
        if constexpr (requires { T::DeclareAttributes(declarations); }) T::DeclareAttributes(declarations);
        if constexpr (requires { T::template DeclareSubclass<T>(declarations); }) {
            T::template DeclareSubclass<T>(declarations);
        }
    }

    template <class T>
    static constexpr void FillClass(TypeLayout& layout) {
        layout.kind = TypeLayout::Kind::Class;
        layout.bases = kBases<T>;
        layout.fields = kFields<T>;
        layout.declare = &Declare<T>;
        // An abstract class, or one without an accessible default constructor, keeps both pointers
        // null, and `Type::New` and `NewShared` then raise an error.
        if constexpr (std::is_default_constructible_v<T>) {
            layout.create = []() -> void* { return new T(); };
            layout.destroy = [](void* object) { std::default_delete<T>()(&As<T>(object)); };
        }
        // An accessible hook inherited from a base passes this test too, so the derived class's
        // layout also carries it.
        if constexpr (requires(T & object) { object.OnBeforeSerialize(); }) {
            layout.beforeSerialize = [](void* object) { As<T>(object).OnBeforeSerialize(); };
        }
        if constexpr (requires(T & object) { object.OnAfterDeserialize(); }) {
            layout.afterDeserialize = [](void* object) { As<T>(object).OnAfterDeserialize(); };
        }
    }

    template <class Container, class Element>
    static constexpr void FillElements(TypeLayout& layout, TypeLayout::Kind kind) {
        layout.kind = kind;
        layout.element = &TypeOf<Element>;
        // Assigning a fresh container also resets an optional or a shared pointer. For the latter
        // only this reference is dropped; other holders keep the record.
        layout.clear = [](void* container) { As<Container>(container) = Container(); };
        layout.forEach = [](void* object, const TypeLayout::EntryVisitor& visit) {
            Container& container = As<Container>(object);
            // A map also has `begin`, so it must be recognised first. An empty optional or null
            // pointer gets no visit at all.
            if constexpr (requires { typename Container::mapped_type; }) {
                for (auto& [key, value] : container) visit(key, &value);
            } else if constexpr (requires { container.begin(); }) {
                for (Element& value : container) visit({}, &value);
            } else if (container) {
                visit({}, &*container);
            }
        };
    }

    // The fallback for types that no other overload takes. Conversion to `void*` ranks below an
    // exact match, so it never displaces one; the kind stays `Opaque` and the element functions
    // stay null.
    static constexpr void FillContainer(TypeLayout&, const volatile void*) {}

    // `std::vector<bool>` is excluded because it packs its bits and has no `bool` objects whose
    // addresses could be given out. Elements must be default-constructible, as `insert` appends an
    // empty one to be filled in.
    template <std::default_initializable Element>
        requires(!std::is_same_v<Element, bool>)
    static constexpr void FillContainer(TypeLayout& layout, std::vector<Element>*) {
        using List = std::vector<Element>;
        FillElements<List, Element>(layout, TypeLayout::Kind::List);
        // The address holds only until the next insertion, which may move the elements, so fill
        // each element before adding another.
        layout.insert = [](void* list, std::string_view) -> void* { return &As<List>(list).emplace_back(); };
    }

    template <class Element>
    static constexpr void FillContainer(TypeLayout& layout, std::map<std::string, Element>*) {
        using Map = std::map<std::string, Element>;
        FillElements<Map, Element>(layout, TypeLayout::Kind::Map);
        // A key that is already present gives its existing value, not a new one. Later insertions
        // do not move map entries, so the address stays good.
        layout.insert = [](void* map, std::string_view key) -> void* { return &As<Map>(map)[std::string(key)]; };
    }

    template <class Element>
    static constexpr void FillContainer(TypeLayout& layout, std::optional<Element>*) {
        FillElements<std::optional<Element>, Element>(layout, TypeLayout::Kind::Nullable);
        layout.insert = [](void* object, std::string_view) -> void* {
            auto& optional = As<std::optional<Element>>(object);
            return optional ? &*optional : &optional.emplace();
        };
    }

    /// A shared record travels through JSON; any other shared object, such as an asset, is only copied as a pointer.
    template <Described Element>
        requires std::default_initializable<Element> &&
            (!std::is_const_v<Element>)static constexpr void FillContainer(TypeLayout& layout,
                                                                           std::shared_ptr<Element>*) {
            FillElements<std::shared_ptr<Element>, Element>(layout, TypeLayout::Kind::Nullable);
            layout.sharesElement = true;
            layout.insert = [](void* object, std::string_view) -> void* {
                auto& pointer = As<std::shared_ptr<Element>>(object);
                // An existing record is handed back as it is, so filling it in changes it for
                // every holder of the pointer.
                if (!pointer) pointer = std::make_shared<Element>();
                return pointer.get();
            };
        }
};

template <class T>
const Type& TypeOf() {
    // `const T` and `T` must share one descriptor, since types are compared by address.
    if constexpr (std::is_const_v<T>) {
        return TypeOf<std::remove_const_t<T>>();
    } else {
        // Made once, on the first call, even when threads race. The layout stores the getters of
        // other types without calling them, so a type that refers to itself does not re-enter this
        // initialisation.
        static const Type type(TypeAccess::LayoutOf<T>());
        return type;
    }
}

/// An object of any type, by address and descriptor. It owns nothing.
struct ObjectView {
    const Type* type = nullptr;
    void* address = nullptr;

    /// The whole of `object`: for a polymorphic class, as its actual class, which must be registered.
    template <class T>
    static ObjectView Of(T& object) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (typeid(object) != typeid(T)) {
                // `dynamic_cast` to `void` gives the start of the complete object, which can
                // differ from `&object` when `T` is a second base. The descriptor of the actual
                // class expects that address.
                return {&Type::Of(typeid(object)), const_cast<void*>(dynamic_cast<const void*>(&object))};
            }
        }
        // Constness is dropped to fit the view, so whoever holds a view of a const object must
        // only read through it.
        return {&TypeOf<T>(), const_cast<std::remove_const_t<T>*>(&object)};
    }
};

}  // namespace Base
