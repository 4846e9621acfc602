#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "base/types/Declarations.h"

namespace Base {

class Type;

/// Types refer to each other through getters, so that a record may hold a list of its own kind.
using TypeGetter = const Type& (*)();

/// The descriptor of `T`; defined in base/types/TypeOf.h, which is the header to include.
template <class T>
const Type& TypeOf();

/// One serialised field of a class.
struct Field {
    std::string_view name;
    TypeGetter type;
    /// From the address of an object of the declaring class to that of the field.
    void* (*locate)(void* object);
    /// Both are addresses of the field.
    void (*copy)(void* to, const void* from);
};

/// Everything that the compiler knows of a type, as constant data. `TypeOf` fills in what applies to its kind.
struct TypeLayout {
    enum class Kind { Opaque, Bool, Integer, Float, String, RawJson, List, Map, Nullable, Class, Reference, Event };

    struct BaseClass {
        TypeGetter type;
        void* (*upcast)(void* object);
    };

    using EntryVisitor = std::function<void(std::string_view key, void* value)>;

    const std::type_info* info = nullptr;
    Kind kind = Kind::Opaque;
    std::size_t size = 0;
    bool isSigned = false;
    bool isAbstract = false;

    // Class, and for the first also Reference and Event, whose one base is `Handle` or `HandlerList`.
    std::span<const BaseClass> bases;
    std::span<const Field> fields;
    void* (*create)() = nullptr;
    void (*destroy)(void* object) = nullptr;
    void (*declare)(Declarations& declarations) = nullptr;
    void (*beforeSerialize)(void* object) = nullptr;
    void (*afterDeserialize)(void* object) = nullptr;

    // List, Map and Nullable. Only a map has keys. `insert` on a nullable that holds a value gives that value.
    TypeGetter element = nullptr;
    bool sharesElement = false;
    void (*forEach)(void* container, const EntryVisitor& visit) = nullptr;
    void* (*insert)(void* container, std::string_view key) = nullptr;
    void (*clear)(void* container) = nullptr;
};

/// A type at run time: names, bases, attributes, a factory and the table of serialised fields. There is one for each
/// C++ type and it lives as long as the process, so types compare by address.
class Type {
public:
    using Kind = TypeLayout::Kind;

    explicit Type(const TypeLayout& layout);
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;
    bool operator==(const Type& other) const { return this == &other; }

    /// The descriptor of a class that `TypeOf` or the registry has met; raises `InvalidOperationError` for any other.
    static const Type& Of(const std::type_info& info);

    /// Without namespaces and enclosing classes.
    const std::string& Name() const { return name_; }
    /// With them, joined by dots.
    const std::string& FullName() const { return fullName_; }
    /// The full name and that of the library the type was registered under: the form that module links store.
    std::string AssemblyQualifiedName() const;

    /// Interfaces are the abstract classes whose name is "I" and a capital.
    bool IsInterface() const;
    bool IsClass() const { return layout_.kind == Kind::Class && !IsInterface(); }
    /// Whether `other` is this type, derives from it or implements it.
    bool IsAssignableFrom(const Type& other) const;

    /// The class's own attribute, else that of its nearest base that has one, else null.
    template <class A>
    const A* Attribute() const {
        return FieldAttribute<A>({});
    }
    template <class A>
    const A* FieldAttribute(std::string_view field) const {
        return static_cast<const A*>(FindAttribute(typeid(A), field));
    }

    /// `object`, which is of this type, as one of its bases; null when it has no such base.
    void* Upcast(void* object, const Type& base) const;
    template <class B>
    B* Upcast(void* object) const {
        return static_cast<B*>(Upcast(object, TypeOf<B>()));
    }

    /// A new object from the parameterless constructor; raises `InvalidOperationError` when there is none.
    std::shared_ptr<void> NewShared() const;
    /// The same, owned through a base with a virtual destructor; raises `InvalidCastError` when it is no `B`.
    template <class B>
    std::unique_ptr<B> New() const {
        static_assert(std::has_virtual_destructor_v<B>);
        return std::unique_ptr<B>(static_cast<B*>(NewAs(TypeOf<B>())));
    }

    /// The fields that the class itself lists.
    std::span<const Field> OwnFields() const { return layout_.fields; }

    /// Calls `visit(field, address)` for every field, a base's first. With a null `object` the addresses are null.
    template <class Visitor>
    void ForEachField(void* object, Visitor&& visit) const {
        for (const auto& base : layout_.bases) base.type().ForEachField(object ? base.upcast(object) : nullptr, visit);
        for (const Field& field : layout_.fields) visit(field, object ? field.locate(object) : nullptr);
    }

    /// Assigns every serialised field of `from` to `to`; both are of this type.
    void CopyFields(void* to, const void* from) const;

    const TypeLayout& Layout() const { return layout_; }

private:
    const void* FindAttribute(const std::type_info& kind, std::string_view field) const;
    void* NewAs(const Type& base) const;

    const TypeLayout layout_;
    const std::string name_;
    const std::string fullName_;
    // Attributes name other types, which may name this one: they are read at first use, not while it is being made.
    mutable std::once_flag declared_;
    mutable Declarations declarations_;
};

}  // namespace Base
