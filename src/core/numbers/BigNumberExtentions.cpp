/*
 * Turns big integers into short labels and 32-bit codes, and applies fractional factors to them.
 * The pretty-printers differ only in the `Style` they pass to `DisplayText`, which looks in a
 * shared cache before `Abbreviate` cuts the digits and `GetStringModifier` adds the suffix. The
 * factor functions mostly scale the fraction by `precision`, cut it to an integer and divide at
 * the end, so `precision` must not be 0.
 */
#include "core/numbers/BigNumberExtentions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "base/numbers/Saturating.h"
#include "base/text/NumberText.h"
#include "engine/runtime/RunState.h"

namespace VantorFramework::Core::BigNumberExtentions {
namespace {

struct Style {
    int decimals;
    bool keepsZeros;

    // The style is part of the cache's map key, which needs an ordering.
    auto operator<=>(const Style&) const = default;
};

struct DisplayTexts {
    std::map<std::pair<Style, BigInteger>, std::string> cachedBigIntegers;
};

std::string Abbreviate(const BigInteger& value, Style style) {
    if (value < 0) return "-" + Abbreviate(0 - value, style);

    const std::string digits = value.ToString();
    // 1234567 has 7 digits: 3 groups with 1 leading digit, so two decimals give "1,23M".
    const std::size_t groups = (digits.size() + 2) / 3;
    const std::size_t leading = digits.size() - 3 * (groups - 1);
    const std::string decimals = digits.substr(leading, std::max(style.decimals, 0));
    const bool showsDecimals = style.keepsZeros || decimals.find_first_not_of('0') != std::string::npos;
    return digits.substr(0, leading) + (showsDecimals ? "," + decimals : "") +
           GetStringModifier(static_cast<int>(groups));
}

std::string DisplayText(const BigInteger& value, Style style) {
    if (value > -1000 && value < 1000) return value.ToString();
    std::string& text = RunState<DisplayTexts>().cachedBigIntegers[{style, value}];
    // A finished text is never empty, so an empty one marks a new entry.
    if (text.empty()) text = Abbreviate(value, style);
    return text;
}

/// Cuts toward zero; what is not finite counts as the nearest 32-bit number.
BigInteger Truncate(double value) {
    return std::isfinite(value) ? BigInteger::FromDouble(value) : SaturatingCast<int>(value);
}

}  // namespace

int ToCompressedInt(const BigInteger& number, int presicionDigitsCount) {
    const std::string digits = number.ToString();
    const std::size_t kept = std::max(presicionDigitsCount, 0);
    // A number of exactly the kept length gets a 0 in front: 123 becomes "0123", still 123.
    const std::string code =
        digits.size() < kept ? digits : std::to_string(digits.size() - kept) + digits.substr(0, kept);
    return ParseNumber<int>(code).value_or(0);
}

// Expects 2 or more, which holds for labels because `DisplayText` abbreviates only from 1000 up. 6
// leaves a rest of 1 and gives "ab"; 31 leaves 26 and gives "ba".
std::string GetStringModifier(int numberOfThousands) {
    if (numberOfThousands >= 2 && numberOfThousands <= 5) return {"KMBT"[numberOfThousands - 2]};

    // Past "zz" a letter is added in front; one letter alone would run on into characters that are not text.
    std::int64_t rest = numberOfThousands - std::int64_t{5};
    std::string letters;
    for (; rest != 0 || letters.size() < 2; rest /= 26) letters.insert(0, 1, static_cast<char>('a' + rest % 26));
    return letters;
}

std::string DuplicateSymbol(char symbol, int numberOfTimes) {
    // A negative count would turn into a huge size without the clamp.
    return std::string(std::max(numberOfTimes, 0), symbol);
}

std::string ToPrettyFracturedString(const BigInteger& value, int symbolsAfterComa) {
    return DisplayText(value, {symbolsAfterComa, false});
}

std::string ToPrettyString(const BigInteger& value) {
    return DisplayText(value, {2, false});
}

std::string ToFracturedPrettyString(const BigInteger& value) {
    return DisplayText(value, {1, true});
}

BigInteger MultiplyByFloat(const BigInteger& bigInt, float value, int precision) {
    if (value == 0) return 0;
    // Multiplying before dividing keeps the fraction: 2001 * 1.5 is 2001 * 1500 / 1000 = 3001.
    if (bigInt >= 1000) return bigInt * Truncate(static_cast<float>(precision) * value) / precision;
    const float product = static_cast<float>(bigInt.ToDouble()) * value;
    // 5 * 1.5 = 7.5 gives 8, but 11 * 1.5 = 16.5 gives 16.
    return Truncate(bigInt < 10 ? std::ceil(product) : std::floor(product));
}

BigInteger MultiplyByDouble(const BigInteger& bigInt, double value, int precision) {
    // Small amounts are cut here as well: 5 * 1.5 gives 7.
    return value == 0 ? 0 : bigInt * Truncate(precision * value) / precision;
}

BigInteger DivideByFloat(const BigInteger& bigInt, float value, int precision) {
    const BigInteger divisor = Truncate(static_cast<float>(precision) * value);
    // A divisor cut to 0 is replaced by 1, so dividing by 0 gives `bigInt * precision`.
    return bigInt * precision / (divisor == 0 ? 1 : divisor);
}

BigInteger BigNumberPow(float number, std::int64_t power) {
    if (power == 0) return 1;

    std::int64_t factors = 1;
    float small = number;
    // Multiplies as a float while the product is small, to keep its fraction, then goes on in big
    // integers. For 10^5 the float stops at 10000 after four factors and the last one is applied
    // below.
    for (; factors < power && small <= 1000; ++factors) small *= number;
    BigInteger result = Truncate(small);
    for (; factors < power; ++factors) result = MultiplyByFloat(result, number);
    return result;
}

}  // namespace VantorFramework::Core::BigNumberExtentions
