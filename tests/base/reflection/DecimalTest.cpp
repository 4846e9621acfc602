/*
 * Checks decimal arithmetic, parsing and comparison, mostly through the printed text, because that
 * also shows how many decimal places a result keeps. Calculate turns the two arithmetic errors
 * into words, so failures fit in the same table as results.
 */
#include <gmock/gmock.h>

#include "base/reflection/Decimal.h"

namespace {

using namespace Base;

// Equals 2^96 - 1. The constant below is 10^-28, the last of 28 decimal places.
constexpr const char* kLargest = "79228162514264337593543950335";
constexpr const char* kSmallest = "0.0000000000000000000000000001";

// The try block spans the whole function, parsing included; other exceptions pass on to the test.
std::string Calculate(const char* left, char operation, const char* right) try {
    const Decimal l = Decimal::Parse(left);
    const Decimal r = Decimal::Parse(right);
    switch (operation) {
        case '+': return (l + r).ToString();
        case '-': return (l - r).ToString();
        case '*': return (l * r).ToString();
        case '/': return (l / r).ToString();
        default: return (l % r).ToString();
    }
} catch (const OverflowError&) {
    return "overflow";
} catch (const DivideByZeroError&) {
    return "by zero";
}

TEST(DecimalTest, ArithmeticIsExactUntilTheDigitsRunOut) {
    // Sums keep the longer scale (1.50 + -1.5 is 0.00) and products add the scales (1 and 2 places
    // give -0.300). Ties go to the even neighbour: half of the smallest value becomes 0, one and a
    // half become 2. The largest value is odd, so adding 0.5 rounds up past the end, while 0.4 is
    // dropped.
    const std::tuple<const char*, char, const char*, const char*> cases[] = {
        {"0.1", '+', "0.2", "0.3"},
        {"1.50", '+', "-1.5", "0.00"},
        {"1", '-', "2.25", "-1.25"},
        {"-1.5", '*', "0.20", "-0.300"},
        {"1", '/', "8", "0.125"},
        {"6.00", '/', "-2", "-3.00"},
        {"100", '/', "0.1", "1000"},
        {"2", '/', "3", "0.6666666666666666666666666667"},
        {"100", '/', "3", "33.333333333333333333333333333"},
        {"-7.5", '%', "2", "-1.5"},
        {kLargest, '%', kSmallest, "0.0000000000000000000000000000"},
        {kSmallest, '*', "0.5", "0.0000000000000000000000000000"},
        {kSmallest, '*', "1.5", "0.0000000000000000000000000002"},
        {kLargest, '+', "0.4", kLargest},
        {kLargest, '+', "0.5", "overflow"},
        {kLargest, '*', kLargest, "overflow"},
        {kLargest, '/', kSmallest, "overflow"},
        {"1", '/', "0.0", "by zero"},
        {"1", '%', "0", "by zero"},
    };
    for (const auto& [left, operation, right, expected] : cases) {
        EXPECT_EQ(Calculate(left, operation, right), expected) << left << ' ' << operation << ' ' << right;
    }
}

TEST(DecimalTest, ParsesPlainNumbersOfAnyLengthAndNothingElse) {
    const std::string zeros(28, '0');
    EXPECT_EQ(Decimal::Parse("+.50").ToString(), "0.50");
    EXPECT_EQ(Decimal::Parse(std::string(500, '0') + "7").ToString(), "7");
    // Exactly half of the smallest value, a tie that goes to zero. The 1 far behind it in the next
    // line lifts it above half, so no digit may be ignored, however late it comes.
    EXPECT_EQ(Decimal::Parse("0." + zeros + "5" + std::string(500, '0')), Decimal());
    EXPECT_EQ(Decimal::Parse("0." + zeros + "5" + std::string(500, '0') + "1").ToString(), kSmallest);
    EXPECT_THROW(Decimal::Parse(std::string(500, '9')), OverflowError);
    for (const char* text : {"", "-", ".", "1e5", "1,5", "1.2.3", "--1", "NaN"}) {
        EXPECT_THROW(Decimal::Parse(text), FormatError) << text;
    }
}

TEST(DecimalTest, TrailingZerosCountNeitherInOrderNorInTheHash) {
    EXPECT_EQ(Decimal::Parse("2.00"), Decimal(2));
    // Equal values need equal hashes, or hashed containers would miss them, even though these two
    // print differently.
    EXPECT_EQ(Decimal::Parse("2.00").Hash(), Decimal(2).Hash());
    EXPECT_LT(Decimal::Parse("-2.5"), Decimal::Parse("-2.49"));
}

}  // namespace
