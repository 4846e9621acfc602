#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "base/reflection/Members.h"

/// Turns C++ callables into `Method`s. Only `Reflect` needs this.
namespace Base::MethodBinding {

/// How a parameter of type `T` is taken from a box, and the type it is listed with.
template <class T>
struct Parameter {
    using Listed = T;
    static T& From(const Object& value) { return value.As<T>(); }
};

template <>
struct Parameter<Object> {
    using Listed = Object;
    static const Object& From(const Object& value) { return value; }
};

template <class T>
struct Parameter<std::optional<T>> {
    using Listed = T;
    static std::optional<T> From(const Object& value) {
        return value.IsNone() ? std::nullopt : std::optional<T>(value.As<T>());
    }
};

template <class T>
struct Parameter<std::shared_ptr<T>> {
    using Listed = T;
    static std::shared_ptr<T> From(const Object& value) {
        return value.IsNone() ? nullptr : std::shared_ptr<T>(value.Box(), &value.As<T>());
    }
};

template <class T>
using ParameterOf = Parameter<std::remove_cvref_t<T>>;

/// Any callable with one signature; a member function takes its object first.
template <class Callable>
auto AsFunction(Callable callable) {
    return std::function(std::move(callable));
}

template <class Result, class Class, class... Args, bool NoExcept>
auto AsFunction(Result (Class::*method)(Args...) noexcept(NoExcept)) {
    return std::function<Result(Class&, Args...)>(method);
}

template <class Result, class Class, class... Args, bool NoExcept>
auto AsFunction(Result (Class::*method)(Args...) const noexcept(NoExcept)) {
    return std::function<Result(const Class&, Args...)>(method);
}

template <class Result, class... Args>
Method Static(std::string name, std::function<Result(Args...)> function) {
    Method method{
        {.name = std::move(name), .isStatic = true, .parameters = {&TypeOf<typename ParameterOf<Args>::Listed>()...}}};
    method.body = [function](const Object&, const Objects& arguments) {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>)->Object {
            if constexpr (std::is_void_v<Result>) {
                function(ParameterOf<Args>::From(arguments[Index])...);
                return {};
            } else {
                return function(ParameterOf<Args>::From(arguments[Index])...);
            }
        }
        (std::index_sequence_for<Args...>());
    };
    return method;
}

/// The static method as an instance method, whose target is what was its first argument.
Method OnTarget(Method method);

}  // namespace Base::MethodBinding
