#pragma once

#include <cstdint>
#include <string>

#include "base/numbers/BigInteger.h"
#include "core/Framework.h"

/// Display texts, the 32-bit form and fractional factors for big integers. The texts are cached, so they are for the
/// main thread; their digits are cut, never rounded.
namespace VantorFramework::Core::BigNumberExtentions {

/// The count of dropped digits followed by the leading ones, so that codes sort like scores: 1234567 gives 4123. A
/// short number is its own code; one that has no code gives 0.
int ToCompressedInt(const BigInteger& number, int presicionDigitsCount = 3);

/// The suffix for a number of that many groups of three digits: "K", "M", "B", "T", then "ab", "ac" and so on.
std::string GetStringModifier(int numberOfThousands);

std::string DuplicateSymbol(char symbol, int numberOfTimes);

/// 1234 gives "1,2K" and 1000 "1K".
std::string ToPrettyFracturedString(const BigInteger& value, int symbolsAfterComa = 1);

/// 1234 gives "1,23K" and 1000 "1K".
std::string ToPrettyString(const BigInteger& value);

/// 1234 gives "1,2K" and 1000 "1,0K".
std::string ToFracturedPrettyString(const BigInteger& value);

/// Below 10 the product is rounded up, so that a small amount still grows.
BigInteger MultiplyByFloat(const BigInteger& bigInt, float value, int precision = 1000);
BigInteger MultiplyByDouble(const BigInteger& bigInt, double value, int precision = 1000);
BigInteger DivideByFloat(const BigInteger& bigInt, float value, int precision = 1000);
BigInteger BigNumberPow(float number, std::int64_t power);

}  // namespace VantorFramework::Core::BigNumberExtentions
