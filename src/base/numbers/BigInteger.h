#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// An integer of any size. Values are immutable and share their digits, so copies are cheap.
class BigInteger {
public:
    BigInteger() = default;

    template <std::integral T>
    BigInteger(T value) : BigInteger(FromWide(value)) {}

    /// Decimal digits with an optional sign and white space around them; empty for anything else.
    static std::optional<BigInteger> Parse(std::string_view text);

    /// Cuts toward zero. Throws `OverflowError` for NaN and the infinities.
    static BigInteger FromDouble(double value);

    /// Throws `ArgumentOutOfRangeError` for a negative exponent.
    static BigInteger Pow(const BigInteger& base, int exponent);

    std::string ToString() const;

    /// An infinity when the number is too large.
    double ToDouble() const;
    std::size_t Hash() const;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);

    /// Cuts toward zero. Throws `ArgumentError` when `b` is 0.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);

    friend bool operator==(const BigInteger& a, const BigInteger& b);
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

private:
    struct Digits;

    explicit BigInteger(Digits digits);
    static BigInteger FromWide(__int128_t value);
    const Digits& Get() const;

    std::shared_ptr<const Digits> digits_;  // Null for a default-made 0.
};

}  // namespace Base
