#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "base/lifetime/Tracked.h"

namespace Base {

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak reference to a `Tracked` object, or to an interface of one. It reads as empty once the target is destroyed,
/// and using an empty one raises `NullReferenceError`. `T` may be incomplete where a `Ref<T>` is only declared.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Handle(dynamic_cast<const Tracked*>(target), target) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
        requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

        /// Null when empty. The pointer is good until the end of the frame: keep the `Ref`, not the pointer.
        T* Get() const {
            return static_cast<T*>(Address());
        }

        T& operator*() const {
            T* target = Get();
            if (!target) ThrowEmptyRef(typeid(T*));
            return *target;
        }
        T* operator->() const {
            return &**this;
        }
        explicit operator bool() const {
            return Target() != nullptr;
        }

        bool operator==(const Ref& other) const {
            return Get() == other.Get();
        }
        bool operator==(const T* other) const {
            return Get() == other;
        }
        bool operator==(std::nullptr_t) const {
            return !*this;
        }
};

}  // namespace Base
