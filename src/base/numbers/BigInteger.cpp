/*
 * Implements the big integer on top of Boost's cpp_int, which stays hidden from the header behind
 * Digits. Each operation reads its operands through Get, computes a new number and wraps it in a
 * new shared Digits, so existing values never change. Input that cannot be represented is turned
 * away before it reaches the library.
 */
#include "base/numbers/BigInteger.h"

#include <algorithm>
#include <cmath>

#include <boost/multiprecision/cpp_int.hpp>

#include "base/errors/Error.h"
#include "base/text/Strings.h"

namespace Base {

using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

// The wrapper lets the header declare the type without including Boost. Expression templates are
// off in Integer, so that arithmetic yields a plain Integer that can initialise this struct.
struct BigInteger::Digits {
    Integer value;
};

BigInteger::BigInteger(Digits digits) : digits_(std::make_shared<Digits>(std::move(digits))) {}

// The wide parameter lets signed and unsigned 64-bit values share one path. Non-negative ones go
// through the unsigned type, so 2^64 - 1 does not turn into -1. The value must lie between -2^63
// and 2^64 - 1.
BigInteger BigInteger::FromWide(__int128_t value) {
    return BigInteger(
        Digits{value < 0 ? Integer(static_cast<std::int64_t>(value)) : Integer(static_cast<std::uint64_t>(value))});
}

// A null pointer reads as a shared zero, so a default-made value behaves like a computed 0 in
// arithmetic, comparison and hashing.
const BigInteger::Digits& BigInteger::Get() const {
    static const Digits zero;
    return digits_ ? *digits_ : zero;
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // Only one sign has been removed, so "+-5" and "- 5" fail here.
    if (!IsDigits(text)) return std::nullopt;

    // The library would take a leading zero for the mark of an octal number.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    // For "000" the search finds nothing and the last zero is kept, giving "0"; "007" gives "7".
    const Integer magnitude{std::string(text)};
    return BigInteger(Digits{negative ? -magnitude : magnitude});
}

BigInteger BigInteger::FromDouble(double value) {
    if (!std::isfinite(value)) throw OverflowError("A big integer cannot hold NaN or an infinity");
    return BigInteger(Digits{Integer(std::trunc(value))});
}

BigInteger BigInteger::Pow(const BigInteger& base, int exponent) {
    if (exponent < 0) throw ArgumentOutOfRangeError("The exponent must not be negative");
    return BigInteger(Digits{pow(base.Get().value, static_cast<unsigned>(exponent))});
}

std::string BigInteger::ToString() const {
    return Get().value.str();
}

double BigInteger::ToDouble() const {
    return Get().value.convert_to<double>();
}

std::size_t BigInteger::Hash() const {
    return hash_value(Get().value);
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Digits{a.Get().value + b.Get().value});
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Digits{a.Get().value - b.Get().value});
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Digits{a.Get().value * b.Get().value});
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    // Checked first, so that callers get this error and not the library's own.
    if (b.Get().value.is_zero()) throw ArgumentError("Division by zero");
    return BigInteger(BigInteger::Digits{a.Get().value / b.Get().value});
}

bool operator==(const BigInteger& a, const BigInteger& b) {
    return a.Get().value == b.Get().value;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    return a.Get().value.compare(b.Get().value) <=> 0;
}

}  // namespace Base
