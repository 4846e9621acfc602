/*
 * Implements decimal numbers as a 96-bit magnitude, a sign and a scale from 0 to 28 that counts
 * the digits behind the point. Operations widen their operands to 512-bit integers through Exact,
 * compute there without loss, and return through Nearest, which does the rounding and the overflow
 * check. Addition, subtraction, remainder and comparison first bring both operands to a common
 * scale. Trailing zeros are part of the stored form, but not of equality or hashing.
 */
#include "base/reflection/Decimal.h"

#include <algorithm>

#include <boost/multiprecision/cpp_int.hpp>

namespace Base {
namespace {

/// Wide enough for the product of two numbers at the finest scale.
using Wide = boost::multiprecision::checked_int512_t;

constexpr int kMaxScale = 28;
// The largest 96-bit magnitude, about 7.9 * 10^28, has 29 digits.
constexpr int kMaxWholeDigits = 29;

Wide PowerOfTen(int exponent) {
    return pow(Wide(10), exponent);
}

[[noreturn]] void ThrowOverflow() {
    throw OverflowError("The number is too large for a decimal");
}

}  // namespace

/// The arithmetic, on integers that stand for a number times a power of ten.
struct Decimal::Exact {
    /// `scale` is at least the number's own.
    static Wide AtScale(const Decimal& number, int scale) {
        Wide value = 0;
        // The words are stored lowest first, so the loop starts from the highest.
        for (int word = 2; word >= 0; --word) value = (value << 32) + number.magnitude_[word];
        value *= PowerOfTen(scale - number.scale_);
        return number.negative_ ? -value : value;
    }

    /// The nearest decimal to `numerator / denominator`, with as many as fit of `scale` digits behind the point.
    static Decimal Nearest(const Wide& numerator, const Wide& denominator, int scale) {
        const Wide divisor = abs(denominator);
        // When the digits do not fit, one fewer is tried. Each attempt divides the original
        // numbers again, so nothing is rounded twice. For 100 / 3 scale 28 needs about 3.3 *
        // 10^29, which is too large, and scale 27 fits.
        for (scale = std::min(scale, kMaxScale); scale >= 0; --scale) {
            Wide digits;
            Wide rest;
            divide_qr(abs(numerator) * PowerOfTen(scale), divisor, digits, rest);
            // Rounds to the nearest and a tie to the even digit: at scale 0, 2.5 gives 2 and 3.5
            // gives 4.
            if (2 * rest > divisor || (2 * rest == divisor && digits % 2 != 0)) ++digits;
            // Tested after rounding, because the added one may carry into the 97th bit.
            if (digits >> 96 != 0) continue;

            Decimal nearest;
            nearest.scale_ = static_cast<std::uint8_t>(scale);
            // Zero never gets a minus sign. This has to come before the loop below, which shifts
            // the digits away.
            nearest.negative_ = digits != 0 && (numerator < 0) != (denominator < 0);
            for (std::uint32_t& word : nearest.magnitude_) {
                word = static_cast<std::uint32_t>(digits & 0xFFFFFFFFu);
                digits >>= 32;
            }
            return nearest;
        }
        ThrowOverflow();
    }

    // Up to scale 28 the division is exact, so digits are lost only when the value needs more than
    // 96 bits.
    static Decimal FromScaled(const Wide& value, int scale) { return Nearest(value, PowerOfTen(scale), scale); }

    static Decimal WithoutTrailingZeros(const Decimal& number, int leastScale) {
        int scale = number.scale_;
        Wide value = AtScale(number, scale);
        // With a least scale of 0, 2.500 goes from 2500 to 250 to 25 and ends as 2.5.
        for (; scale > leastScale && value % 10 == 0; --scale) value /= 10;
        return FromScaled(value, scale);
    }

    /// Two numbers at the finer of their scales.
    Exact(const Decimal& a, const Decimal& b)
        : scale(std::max(a.scale_, b.scale_)), left(AtScale(a, scale)), right(AtScale(b, scale)) {}

    const Wide& Divisor() const {
        if (right == 0) throw DivideByZeroError("Division by zero");
        return right;
    }

    // Must stay declared before the two numbers, whose initialisers read it.
    int scale;
    Wide left;
    Wide right;
};

Decimal::Decimal(std::int64_t value) : Decimal(Exact::FromScaled(value, 0)) {}

Decimal Decimal::Parse(std::string_view text) {
    std::string_view rest = text;
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) rest.remove_prefix(1);
    std::string_view whole = rest.substr(0, rest.find('.'));
    // Without a point this is empty. A second point stays in the fraction and fails the digit
    // check; ".5" and "5." pass, but "." alone does not.
    const std::string_view fraction = rest.substr(std::min(rest.size(), whole.size() + 1));

    const auto allDigits = [](std::string_view part) { return part.find_first_not_of("0123456789") == part.npos; };
    if (whole.size() + fraction.size() == 0 || !allDigits(whole) || !allDigits(fraction)) {
        throw FormatError("\"" + std::string(text) + "\" is not a decimal number");
    }
    while (whole.starts_with('0')) whole.remove_prefix(1);
    // Leading zeros are already gone, so they do not count here. The limit also keeps the sum
    // below well within the wide type.
    if (whole.size() > kMaxWholeDigits) ThrowOverflow();

    // Rounding looks at one digit past the finest scale, and at whether anything follows it.
    std::string behind(fraction.substr(0, kMaxScale + 1));
    // The extra 1 breaks a false tie: a 29th digit of 5 with something behind it is more than half
    // and must round up.
    if (fraction.find_first_not_of('0', behind.size()) != fraction.npos) behind += '1';

    Wide value = 0;
    for (const char digit : std::string(whole) + behind) value = value * 10 + (digit - '0');
    return Exact::FromScaled(negative ? -value : value, static_cast<int>(behind.size()));
}

std::string Decimal::ToString() const {
    std::string text = abs(Exact::AtScale(*this, scale_)).str();
    // Pads so that a digit stands before the point: magnitude 5 at scale 3 becomes "0005", then
    // "0.005".
    if (text.size() <= scale_) text.insert(0, scale_ + 1 - text.size(), '0');
    if (scale_ > 0) text.insert(text.size() - scale_, 1, '.');
    return negative_ ? '-' + text : text;
}

Decimal Decimal::operator+(const Decimal& other) const {
    const Exact both(*this, other);
    return Exact::FromScaled(both.left + both.right, both.scale);
}

Decimal Decimal::operator-(const Decimal& other) const {
    const Exact both(*this, other);
    return Exact::FromScaled(both.left - both.right, both.scale);
}

Decimal Decimal::operator*(const Decimal& other) const {
    return Exact::FromScaled(Exact::AtScale(*this, scale_) * Exact::AtScale(other, other.scale_),
                             scale_ + other.scale_);
}

Decimal Decimal::operator/(const Decimal& other) const {
    const Exact both(*this, other);
    // The quotient is computed as finely as possible and then trimmed, but not below the
    // difference of the scales: 1 / 4 gives 0.25, and 6.00 / 2 gives 3.00.
    return Exact::WithoutTrailingZeros(Exact::Nearest(both.left, both.Divisor(), kMaxScale),
                                       std::max(0, scale_ - other.scale_));
}

Decimal Decimal::operator%(const Decimal& other) const {
    const Exact both(*this, other);
    // The remainder takes the sign of the left operand: -7 % 3 gives -1.
    return Exact::FromScaled(both.left % both.Divisor(), both.scale);
}

std::weak_ordering Decimal::operator<=>(const Decimal& other) const {
    const Exact both(*this, other);
    return both.left.compare(both.right) <=> 0;
}

std::size_t Decimal::Hash() const {
    // Numbers that compare equal must hash alike, so 1.5 and 1.50 are both hashed as "1.5".
    return std::hash<std::string>()(Exact::WithoutTrailingZeros(*this, 0).ToString());
}

}  // namespace Base
