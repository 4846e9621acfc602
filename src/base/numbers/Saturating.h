/*
 * Converts and combines integers without wrapping around, by testing for overflow first and then
 * choosing the limit from the signs of the operands.
 */
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

/// Arithmetic for numbers from outside: a result that does not fit stops at the nearer end of its type.
namespace Base {

/// Fractions are cut toward zero, and NaN gives 0.
template <std::integral To, class From>
constexpr To SaturatingCast(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::floating_point<From>) {
        // NaN fails both comparisons below and would reach the cast, which is undefined for it.
        if (value != value) return 0;
        if (value <= static_cast<From>(Limits::min())) return Limits::min();
        if (value >= static_cast<From>(Limits::max())) return Limits::max();
    } else {
        // These comparisons respect mixed signs: -1 cast to an unsigned type gives 0, not its
        // maximum.
        if (std::cmp_less(value, Limits::min())) return Limits::min();
        if (std::cmp_greater(value, Limits::max())) return Limits::max();
    }
    return static_cast<To>(value);
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both signs agree, so one tells the direction: 120 + 10 in 8 bits
    // gives 127.
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Taking away a positive number can only overflow downward: -120 - 10 in 8 bits gives -128.
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace Base
