#pragma once

#include <concepts>
#include <cstddef>
#include <tuple>
#include <type_traits>

#include "core/async/PromiseBody.h"

namespace VantorFramework::Core {

/// What a promise accepts as a callback for an `Argument`: a callable that takes it, or its members when it is a pair
/// or tuple, or nothing at all. `nullptr` and an empty `std::function` stand for no callback.
template <class Argument>
class PromiseCallback {
public:
    PromiseCallback() = default;
    PromiseCallback(std::nullptr_t) {}

    template <class Callable>
        requires(!std::same_as<Callable, PromiseCallback>)
    PromiseCallback(Callable callable) {
        if constexpr (requires { callable.target_type(); }) {
            if (!callable) return;
        }
        action_ = [callable = std::move(callable)]([[maybe_unused]] const void* address) mutable {
            if constexpr (std::is_void_v<Argument>) {
                callable();
            } else {
                Call(callable, *static_cast<const Argument*>(address));
            }
        };
    }

    PromiseBody::Action Take() { return std::move(action_); }

private:
    template <class Callable, class Value>
    static void Call(Callable& callable, const Value& value) {
        if constexpr (std::is_invocable_v<Callable&, const Value&>) {
            callable(value);
        } else if constexpr (std::is_invocable_v<Callable&>) {
            callable();
        } else {
            static_assert(
                requires { std::tuple_size<Value>::value; }, "The callback does not take this promise's value");
            std::apply(callable, value);
        }
    }

    PromiseBody::Action action_;
};

}  // namespace VantorFramework::Core
