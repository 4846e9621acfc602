#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/types/TypeOf.h"

namespace Base {

/// A value of any type in a shared box, or none. Copies share the box. `TypeOf<Object>()` is the root type, which every
/// type derives from as far as reflection is concerned.
class Object {
public:
    /// Gives a sequence's next element, and nothing after the last.
    using Cursor = std::function<std::optional<Object>()>;

    Object() = default;
    Object(std::nullptr_t) {}
    Object(const char* text) : Object(text ? Object(std::string(text)) : Object()) {}
    Object(std::string_view text) : Object(std::string(text)) {}

    /// Boxes a copy.
    template <class T>
    Object(T value) : type_(&TypeOf<T>()), box_(std::make_shared<T>(std::move(value))) {
        static_assert(!std::is_pointer_v<T>, "A box owns what it holds: pass a shared_ptr");
    }

    template <class T>
    Object(std::optional<T> value) : Object(value ? Object(std::move(*value)) : Object()) {}

    /// Shares the object, as its actual class.
    template <class T>
        requires(!std::is_const_v<T>)
    Object(std::shared_ptr<T> shared) {
        if (shared) *this = Inside(shared, ObjectView::Of(*shared));
    }

    /// Something that stays where it is for as long as `owner` lives, such as a field of it.
    static Object Inside(const std::shared_ptr<void>& owner, ObjectView part);

    bool IsNone() const { return !type_; }
    /// The root type for none.
    const Type& GetType() const { return type_ ? *type_ : TypeOf<Object>(); }
    const std::shared_ptr<void>& Box() const { return box_; }

    /// Null unless it is a `T`.
    template <class T>
    T* TryAs() const {
        return GetType().Upcast<T>(box_.get());
    }

    /// Raises `NullReferenceError` for none, and `InvalidCastError` when it is something else.
    void* AddressAs(const Type& type) const;
    template <class T>
    T& As() const {
        return *static_cast<T*>(AddressAs(TypeOf<T>()));
    }

    /// These run the type's own method of the same name. Without one, the text is the type's full name and a value
    /// equals only itself. None has an empty text and the hash 0.
    std::string ToString() const;
    bool Equals(const Object& other) const;
    int GetHashCode() const;
    /// Nothing when the type has no order. Raises `InvalidCastError` when `other` has no place in it.
    std::optional<int> CompareTo(const Object& other) const;
    /// Empty when it is no sequence.
    Cursor GetEnumerator() const;

private:
    const Type* type_ = nullptr;
    std::shared_ptr<void> box_;
};

using Objects = std::vector<Object>;
using Types = std::vector<const Type*>;

Types TypesOf(const Objects& values);

}  // namespace Base
