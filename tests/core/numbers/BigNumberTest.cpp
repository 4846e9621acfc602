/*
 * Checks big numbers as text, compressed ints, JSON and operands of fractional arithmetic. Most
 * checks are tables pairing a value with its expected result. Expected values beyond 64 bits are
 * built from integer powers of ten, so no rounding enters them.
 */
#include <limits>

#include "base/json/Json.h"
#include "core/numbers/BigNumber.h"
#include "core/numbers/BigNumberExtentions.h"
#include "support/EngineTest.h"

namespace VantorFramework::Core::BigNumberExtentions {
namespace {

using BigNumberTest = Testing::EngineTest;

BigInteger TenTo(int exponent) {
    return BigInteger::Pow(10, exponent);
}

// Decimals are cut, not rounded, and trailing zeros dropped: 1005000 is 1,005M, cut to 1,00 and
// shown as 1M. From 10^15 the suffix counts in letters, one step per three powers: ab is 1, az is
// 25, ba is 26, baa is 676.
TEST_F(BigNumberTest, ShowsShortTexts) {
    const std::pair<BigInteger, const char*> cases[] = {
        {999, "999"},        {1000, "1K"},          {1001, "1K"},        {1010, "1,01K"},    {1239, "1,23K"},
        {123456, "123,45K"}, {1005000, "1M"},       {TenTo(14), "100T"}, {TenTo(15), "1ab"}, {TenTo(87), "1az"},
        {TenTo(90), "1ba"},  {TenTo(2040), "1baa"}, {-123, "-123"},      {-1234, "-1,23K"},  {-123456, "-123,45K"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(BigNumber(value).ToString(), text);

    // These values are in the cache by now, under another format.
    EXPECT_EQ(ToFracturedPrettyString(1000), "1,0K");
    EXPECT_EQ(ToPrettyFracturedString(1000), "1K");
    EXPECT_EQ(ToPrettyFracturedString(1239), "1,2K");
    EXPECT_EQ(ToPrettyFracturedString(1239, 9), "1,239K");
}

// A code's last three digits are the leading digits and the rest is the power of ten: 4123 means
// 123 * 10^4.
TEST_F(BigNumberTest, CompressesToThreeDigitsAndAnExponent) {
    const std::tuple<BigInteger, int, BigInteger> cases[] = {
        {0, 0, 0},
        {42, 42, 42},
        {999, 999, 999},
        {1000, 1100, 1000},
        {1234567, 4123, 1230000},
        {12345678901234, 11123, 123 * TenTo(11)},
        {-5, -5, -5},
        {-1234, 0, 0},
    };
    for (const auto& [value, code, decoded] : cases) {
        EXPECT_EQ(BigNumber(value).ConvertToCompressedInt(), code);
        EXPECT_EQ(BigNumber::FromCompressedInt(code), decoded) << code;
    }
    EXPECT_EQ(ToCompressedInt(TenTo(20), 9), 0);
    // 2147483647 splits into exponent 2147483, which is capped, and digits 647.
    EXPECT_EQ(BigNumber::FromCompressedInt(std::numeric_limits<int>::max()),
              647 * TenTo(BigNumber::kMaxCompressedExponent));
}

TEST_F(BigNumberTest, BadTextIsZeroAndLoggedUnlessItWasDeserialised) {
    const BigNumber built("abc");
    EXPECT_EQ(built, 0);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Cannot parse big int abc"));

    EXPECT_EQ(Json::Write(Json::Read<BigNumber>(R"({"stringValue":"abc"})")), R"({"stringValue":"0"})");
    // The leading zero does not mean octal: (10 + 5) * 10^20 / -4 is -3.75 * 10^20.
    EXPECT_EQ(Json::Write((BigNumber("010") + 5) * TenTo(20) / -4), R"({"stringValue":"-375000000000000000000"})");
    EXPECT_EQ(BigNumber("007").GetHashCode(), BigNumber(7).GetHashCode());
}

TEST_F(BigNumberTest, FractionalFactorsRoundByTheSizeOfTheNumber) {
    // 9.09 goes up to 10 here, while 10.9 on the next line goes down to 10.
    EXPECT_EQ(MultiplyByFloat(9, 1.01f), 10);
    EXPECT_EQ(MultiplyByFloat(10, 1.09f), 10);
    EXPECT_EQ(MultiplyByFloat(TenTo(30), 1.5009f), 15 * TenTo(29));
    EXPECT_EQ(MultiplyByDouble(9, 1.01), 9);
    EXPECT_EQ(MultiplyByDouble(2, 1e7), 20'000'000);
    EXPECT_EQ(DivideByFloat(10, 4), 2);
    // A zero divisor acts as 0.001.
    EXPECT_EQ(DivideByFloat(10, 0), 10'000);
    EXPECT_EQ(BigNumberPow(2.5f, -1), 2);
    EXPECT_EQ(BigNumberPow(1.5f, 4), 5);
    EXPECT_EQ(BigNumberPow(2, 100), BigInteger::Pow(2, 100));
}

}  // namespace
}  // namespace VantorFramework::Core::BigNumberExtentions
