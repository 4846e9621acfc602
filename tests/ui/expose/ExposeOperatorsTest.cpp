/*
 * Checks the operators of Expose with tables of operand pairs and the expected result. Operands
 * are passed wrapped on the left, on the right or on both sides, because each form may pick a
 * different overload. Money supplies registered operators, plain numbers are calculated as
 * Decimal, and text is joined. Comparing values that have no common order raises an error, while
 * arithmetic that cannot be done gives an empty result.
 */
#include <limits>

#include "Samples.h"

namespace Samples {
namespace {

using namespace Base;
using enum VantorFramework::Utils::Expose::Operation;

TEST_F(ExposeTest, EqualityGoesByNumberThenByTheTypesOwnRuleThenByIdentity) {
    // As doubles, 0.1f and 0.1 would differ, but as decimals they are equal. 1e30 cannot become a
    // Decimal and is compared by the rule of its own type. Dog has no equality, so another Dog of
    // the same name is not equal to rex.
    const std::tuple<Object, Object, bool> cases[] = {
        {2, 2.0, true},
        {std::uint8_t{65}, 65, true},
        {0.1f, 0.1, true},
        {2, 3, false},
        {2, "2", false},
        {1e30, 1e30, true},
        {"ab", "ab", true},
        {Money{1}, Money{1}, true},
        {Money{1}, Money{2}, false},
        {rex, rex, true},
        {rex, Dog("Rex"), false},
        {nullptr, nullptr, true},
        {nullptr, 0, false},
    };
    for (const auto& [l, r, equal] : cases) {
        SCOPED_TRACE(l.ToString() + " and " + r.ToString());
        EXPECT_EQ(Wrap(l) == r, equal);
        EXPECT_EQ(l == Wrap(r), equal);
        EXPECT_EQ(Wrap(l) != Wrap(r), !equal);
    }
    EXPECT_TRUE(Expose::Equals(std::nullopt, Wrap(nullptr)));
    EXPECT_EQ(Wrap("ab").GetHashCode(), Wrap("ab").GetHashCode());
}

TEST_F(ExposeTest, OrderGoesByOperatorThenByNumberThenByComparison) {
    // Built-in C++ comparison would turn -1 into the largest unsigned 64-bit value and call that
    // pair equal. Null sorts before everything it is compared with here, even 0.
    const std::tuple<Object, Object, int> cases[] = {
        {Money{1}, Money{2}, -1},
        {3, 3, 0},
        {-1, std::numeric_limits<std::uint64_t>::max(), -1},
        {2.5f, 2, 1},
        {1e30, 1e31, -1},
        {"b", "a", 1},
        {nullptr, 0, -1},
    };
    for (const auto& [l, r, order] : cases) {
        // Spells the sign out as the four operators: -1 becomes true, true, false, false, and 0
        // becomes false, true, false, true.
        const auto expected = std::tuple(order<0, order <= 0, order> 0, order >= 0);
        const auto all = [](const auto& a, const auto& b) { return std::tuple(a<b, a <= b, a> b, a >= b); };
        SCOPED_TRACE(l.ToString() + " and " + r.ToString());
        EXPECT_EQ(all(Wrap(l), r), expected);
        EXPECT_EQ(all(l, Wrap(r)), expected);
        EXPECT_EQ(all(Wrap(l), Wrap(r)), expected);
    }
    // Both sides are the same Dog, so -1 here does not mean that one is smaller.
    EXPECT_EQ(Expose::Compare(dog, rex), -1) << "it has no order";
    EXPECT_GIVES(Wrap(1) < "a", "InvalidCastError");
}

TEST_F(ExposeTest, AddsAndSubtractsNumbersAsDecimalsAndJoinsText) {
    EXPECT_GIVES(Wrap(2) + 3, "Decimal 5");
    // In doubles this sum is slightly more than 0.3. The line below passes the 64-bit limit
    // without wrapping, for the same reason.
    EXPECT_GIVES(0.1 + Wrap(0.2), "Decimal 0.3");
    EXPECT_GIVES(Wrap(std::numeric_limits<std::int64_t>::max()) + Wrap(1), "Decimal 9223372036854775808");
    EXPECT_GIVES(1 - Wrap(2.5), "Decimal -1.5");
    EXPECT_GIVES(Wrap("a") + 1, "string a1");
    EXPECT_GIVES(1 + Wrap("a"), "string 1a");
    EXPECT_GIVES(Wrap("a") + nullptr, "string a");
    EXPECT_GIVES(Wrap(Money{1}) + Money{2}, "Money 3c");
    EXPECT_GIVES(Money{1} - Wrap(Money{2}), "Money -1c");
    EXPECT_GIVES(Wrap(Money{1}) + "!", "string 1c!");
    // Money has no addition with an int and is no number itself, so nothing is left to try and the
    // result is empty.
    EXPECT_FALSE(Wrap(Money{1}) + 1);
    EXPECT_FALSE(Wrap(1e30) + 1);
    EXPECT_FALSE(Wrap("a") - 1);
}

TEST_F(ExposeTest, AnOperationFallsBackToNumbersAndGivesNoneWhenThatFails) {
    // Shift counts use their low five bits: 33 counts as 1 and gives 14, and -1 counts as 31,
    // which leaves only the sign bit of 3. Bit operations accept 3.0 but not 7.5. DoOperation does
    // not join text, so "7" plus 1 gives none, as does a division by zero.
    const std::tuple<Object, Expose::Operation, Object, const char*> cases[] = {
        {Money{2}, op_Multiply, 4, "Money 8c"},
        {7, op_Equality, 7.0, "bool True"},
        {7, op_Inequality, 7.0, "bool False"},
        {7, op_GreaterThanOrEqual, 8, "bool False"},
        {7, op_LessThanOrEqual, 7, "bool True"},
        {7, op_Addition, 2, "Decimal 9"},
        {7, op_Multiply, 0.5, "Decimal 3.5"},
        {7, op_Division, 2, "Decimal 3.5"},
        {7, op_Modulus, 2, "Decimal 1"},
        {6, op_BitwiseAnd, 3.0, "int 2"},
        {6, op_BitwiseOr, 3, "int 7"},
        {6, op_ExclusiveOr, 3, "int 5"},
        {7, op_LeftShift, 33, "int 14"},
        {3, op_LeftShift, -1, "int -2147483648"},
        {-8, op_RightShift, 1, "int -4"},
        {7, op_UnaryNegation, 2, "none"},
        {7, op_Division, 0, "none"},
        {7.5, op_BitwiseAnd, 1, "none"},
        {"7", op_Addition, 1, "none"},
        {Decimal::Parse(std::string(28, '9')), op_Multiply, 10, "none"},
    };
    for (const auto& [l, op, r, outcome] : cases) {
        EXPECT_GIVES(Expose::DoOperation(Wrap(l), r, op), outcome) << EnumName(op);
    }
}

TEST_F(ExposeTest, NumbersAreConvertedThroughTheirText) {
    EXPECT_GIVES(Expose::ToInt(Wrap(std::int8_t{-5})), "int -5");
    EXPECT_GIVES(Expose::ToInt(2.5), "FormatError");
    // 1 shifted by 31 is 2147483648, one more than an int can hold.
    EXPECT_GIVES(Expose::ToInt(std::uint32_t{1} << 31), "OverflowError");
    // 1e30 fails on the form of its text, not on its size, hence no OverflowError.
    EXPECT_GIVES(Expose::ToDecimal(1e30), "FormatError");
    EXPECT_GIVES(Expose::ToDecimal(NAN), "FormatError");
    // A bool or an enum value does not count as a number, although C++ would convert a bool to
    // one.
    EXPECT_FALSE(Expose::IsNumber(true) || Expose::IsNumber(Purse::Kind::Cloth));
    EXPECT_THAT([] { Expose::ToInt("7"); },
                testing::ThrowsMessage<InvalidCastError>("7 (std.string) can not cast to int."));
    EXPECT_THAT([] { Expose::ToDecimal(nullptr); },
                testing::ThrowsMessage<InvalidCastError>("null (Base.Object) can not cast to Base.Decimal."));
}

}  // namespace
}  // namespace Samples
