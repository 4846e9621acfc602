#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/errors/Error.h"

namespace Base {

struct DivideByZeroError : ErrorKind<DivideByZeroError> {
    using ErrorKind::ErrorKind;
};

/// An exact decimal number: a signed 96-bit integer with 0 to 28 of its digits behind the point. A result with more
/// digits than that is rounded, halves to even; one whose whole part does not fit raises `OverflowError`. Trailing
/// zeros are kept, and show in the text but not in comparisons.
class Decimal {
public:
    Decimal() = default;
    explicit Decimal(std::int64_t value);

    /// An optional sign, then digits with at most one point. Anything else, an exponent too, raises `FormatError`.
    static Decimal Parse(std::string_view text);
    std::string ToString() const;

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    /// Both raise `DivideByZeroError`. A remainder has the sign of the dividend.
    Decimal operator/(const Decimal& other) const;
    Decimal operator%(const Decimal& other) const;

    std::weak_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return std::is_eq(*this <=> other); }

    /// The same for equal numbers.
    std::size_t Hash() const;

private:
    struct Exact;

    /// Least significant first.
    std::array<std::uint32_t, 3> magnitude_{};
    std::uint8_t scale_ = 0;
    bool negative_ = false;
};

}  // namespace Base

template <>
struct std::hash<Base::Decimal> {
    std::size_t operator()(const Base::Decimal& value) const { return value.Hash(); }
};
