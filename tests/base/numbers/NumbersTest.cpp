/*
 * Checks the edges of two kinds of arithmetic: saturating integers, which stop at the ends of
 * their range, and big integers, which grow past 64 bits and throw where no result exists.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/errors/Error.h"
#include "base/numbers/BigInteger.h"
#include "base/numbers/Saturating.h"

namespace Base {
namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

TEST(Saturating, StopsAtTheNearerEnd) {
    // The negative end is one further from zero than the positive: 0 - kMin would be 2147483648,
    // one above kMax, and so would kMin * -1. Casts drop the fraction and turn NaN into 0.
    const std::pair<int, int> cases[] = {
        {SaturatingAdd(kMax, 1), kMax},
        {SaturatingAdd(kMin, -1), kMin},
        {SaturatingSubtract(0, kMin), kMax},
        {SaturatingSubtract(kMin, 1), kMin},
        {SaturatingMultiply(kMin, -1), kMax},
        {SaturatingMultiply(kMax, -2), kMin},
        {SaturatingCast<int>(2147483648.0f), kMax},
        {SaturatingCast<int>(-INFINITY), kMin},
        {SaturatingCast<int>(NAN), 0},
        {SaturatingCast<int>(-2.9), -2},
        {SaturatingCast<int>(~0ull), kMax},
    };
    for (const auto& entry : cases) EXPECT_EQ(entry.first, entry.second) << "case " << &entry - cases;
}

TEST(BigInteger, ReadsDecimalTextOnly) {
    // A leading zero does not mean octal, which would give 8.
    EXPECT_EQ(BigInteger::Parse("010"), 10);
    EXPECT_EQ(BigInteger::Parse(" -000 "), 0);
    EXPECT_EQ(BigInteger::Parse("+1000000000000000000000"), BigInteger::Pow(10, 21));
    for (const char* text : {"", "-", "0x10", "1e3", "1 000", "--1"}) EXPECT_FALSE(BigInteger::Parse(text)) << text;
}

TEST(BigInteger, CutsTowardZeroAndRefusesWhatHasNoValue) {
    // The quotient -3.5 becomes -3; rounding down would give -4.
    EXPECT_EQ(BigInteger(-7) / 2, -3);
    EXPECT_EQ(BigInteger::FromDouble(-2.9), -2);
    EXPECT_EQ((BigInteger(~0ull) + 1).ToString(), "18446744073709551616");
    // Too large for a double becomes infinity, not an error.
    EXPECT_EQ(BigInteger::Pow(10, 400).ToDouble(), INFINITY);
    EXPECT_THROW(BigInteger(1) / BigInteger(), ArgumentError);
    EXPECT_THROW(BigInteger::FromDouble(NAN), OverflowError);
}

}  // namespace
}  // namespace Base
