/*
 * Gives wrapped values comparison, arithmetic and bit operators whose types are known only at run
 * time. Most paths ask the operator registered by the left type first, then treat both sides as
 * numbers, then use a general rule such as Compare or joining text. Attempt turns a failure in one
 * step into an empty result, which is what lets the next step run. ToDecimal and ToInt throw when
 * called directly.
 */
#include <charconv>

#include <fmt/format.h>

#include "base/reflection/CoreTypes.h"
#include "ui/expose/Attempt.h"
#include "ui/expose/Expose.h"

namespace VantorFramework::Utils {

using namespace Base;
using enum Expose::Operation;

namespace {

// Numbers of every type pass through their text, so one parser serves them all. The wanted type is
// used only in the error message.
std::string NumberText(const Object& value, const Type& wanted) {
    if (IsNumeric(value.GetType())) return value.ToString();
    throw InvalidCastError(fmt::format("{0} ({1}) can not cast to {2}.", value.IsNone() ? "null" : value.ToString(),
                                       value.GetType().FullName(), wanted.FullName()));
}

/// The result of the operator that the left type registered; none when it has none, or that fails.
std::optional<Expose> OwnOperator(const Expose& left, const Object& right, Expose::Operation op) {
    // The enumerator's own name is the method name looked up, so renaming an enumerator changes
    // which operator is found.
    return Attempt([&] { return Expose::FromType(left.Type()).value().Call(EnumName(op), {left.Value(), right}); });
}

// Comparisons and arithmetic use Decimal, so the integers 7 and 2 divide to 3.5; bit operations
// need values that fit an int.
Object Calculate(const Object& left, const Object& right, Expose::Operation op) {
    constexpr auto kDecimal = Expose::ToDecimal;
    constexpr auto kInt = Expose::ToInt;
    switch (op) {
        case op_Equality: return kDecimal(left) == kDecimal(right);
        case op_Inequality: return kDecimal(left) != kDecimal(right);
        case op_GreaterThan: return kDecimal(left) > kDecimal(right);
        case op_LessThan: return kDecimal(left) < kDecimal(right);
        case op_GreaterThanOrEqual: return kDecimal(left) >= kDecimal(right);
        case op_LessThanOrEqual: return kDecimal(left) <= kDecimal(right);
        case op_Addition: return kDecimal(left) + kDecimal(right);
        case op_Subtraction: return kDecimal(left) - kDecimal(right);
        case op_Division: return kDecimal(left) / kDecimal(right);
        case op_Modulus: return kDecimal(left) % kDecimal(right);
        case op_Multiply: return kDecimal(left) * kDecimal(right);
        case op_BitwiseAnd: return kInt(left) & kInt(right);
        case op_BitwiseOr: return kInt(left) | kInt(right);
        case op_ExclusiveOr: return kInt(left) ^ kInt(right);
        // The mask keeps the count within 0 to 31, as a shift by 32 or more is undefined for a
        // 32-bit int. A count of 33 shifts by 1.
        case op_LeftShift: return kInt(left) << (kInt(right) & 31);
        case op_RightShift: return kInt(left) >> (kInt(right) & 31);
        default: throw NotSupportedError(EnumName(op) + " has no meaning for two numbers");
    }
}

std::optional<Expose> NumericOperator(const Expose& left, const Object& right, Expose::Operation op) {
    // Operands that are not numbers, and operations that Calculate refuses, end as an empty result
    // here.
    return Attempt([&] { return Expose::FromObject(Calculate(left, right, op)); });
}

/// Nothing unless the result is a boolean.
std::optional<bool> Answer(const std::optional<Expose>& result) {
    const bool* answer = result ? result->Value().TryAs<bool>() : nullptr;
    return answer ? std::optional(*answer) : std::nullopt;
}

// Takes op_GreaterThan or op_LessThan only: the last line reads every other operation as "less
// than". An operator whose result is not a boolean is passed over like a missing one.
bool IsOrdered(const Expose& left, const Object& right, Expose::Operation op) {
    if (const auto answer = Answer(OwnOperator(left, right, op))) return *answer;
    if (const auto answer = Answer(NumericOperator(left, right, op))) return *answer;
    const int order = Expose::Compare(left, right);
    return op == op_GreaterThan ? order > 0 : order < 0;
}

}  // namespace

bool Expose::IsNumber(const Object& v) {
    return IsNumeric(Unwrap(v).GetType());
}

Decimal Expose::ToDecimal(const Object& v) {
    return Decimal::Parse(NumberText(Unwrap(v), TypeOf<Decimal>()));
}

int Expose::ToInt(const Object& v) {
    const std::string text = NumberText(Unwrap(v), TypeOf<int>());
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // This test must come before the overflow test. "3.5" stops at the point and is a format
    // error, while "3000000000" is read to its end and then reported as too large.
    if (end != text.data() + text.size()) throw FormatError("\"" + text + "\" is not an integer");
    if (error != std::errc()) throw OverflowError(text + " is too large for a 32-bit integer");
    return value;
}

bool Expose::Equals(const std::optional<Expose>& left, const Object& right) {
    const Object rv = Unwrap(right);
    // Without a left side, equality means that the right side is null too.
    if (!left || (left->Value().IsNone() && right.TryAs<Expose>())) return rv.IsNone();

    if (const auto answer = Answer(Attempt([&] { return left->Call("op_Equality", {rv}); }))) return *answer;
    if (const auto answer = Answer(NumericOperator(*left, rv, op_Equality))) return *answer;
    // Reached when neither the equality operator nor a numeric comparison gave a boolean. A type's
    // own Equals goes before the general comparison of the two objects.
    if (const auto answer = Answer(Attempt([&] { return left->Call("Equals", {rv}); }))) return *answer;
    return left->Value().Equals(rv);
}

bool Expose::GreaterThan(const Expose& left, const Object& right) {
    return IsOrdered(left, right, op_GreaterThan);
}

bool Expose::LessThan(const Expose& left, const Object& right) {
    return IsOrdered(left, right, op_LessThan);
}

int Expose::Compare(const std::optional<Expose>& left, const Object& right) {
    return Compare_Impl(left ? left->Value() : Object(), Unwrap(right));
}

// Null ranks below every value and level with another null. When CompareTo has no result, the left
// side counts as the lower one.
int Expose::Compare_Impl(const Object& lv, const Object& rv) {
    if (lv.IsNone()) return rv.IsNone() ? 0 : -1;
    return rv.IsNone() ? 1 : lv.CompareTo(rv).value_or(-1);
}

std::optional<Expose> Expose::Addition(const Expose& left, const Object& right) {
    const Object rv = Unwrap(right);
    // Two numbers never reach the joining of text below, and a sum that fails is returned as
    // empty.
    if (IsNumber(left) && IsNumber(rv)) return NumericOperator(left, rv, op_Addition);
    if (auto sum = OwnOperator(left, rv, op_Addition)) return sum;
    // Text is joined when at least one side is a string and no operator answered: 2 and "3" then
    // give "23".
    if (!left.Value().TryAs<std::string>() && !rv.TryAs<std::string>()) return std::nullopt;
    return FromObject(left.Value().ToString() + rv.ToString());
}

std::optional<Expose> Expose::Subtraction(const Expose& left, const Object& right) {
    return DoOperation(left, right, op_Subtraction);
}

// The right side may still be wrapped: Call unwraps its arguments, and so do ToDecimal and ToInt.
std::optional<Expose> Expose::DoOperation(const Expose& left, const Object& right, Operation op) {
    if (auto result = OwnOperator(left, right, op)) return result;
    return NumericOperator(left, right, op);
}

// At least one side must be a wrapped value. For 5 < x with x wrapped on the right, the mirrored
// relation is asked whether x > 5, so it must be the same relation with its sides exchanged.
bool Expose::Test(const Object& l, const Object& r, Relation relation, Relation mirrored) {
    return l.TryAs<Expose>() ? relation(FromObject(l), r) : mirrored(FromObject(r), l);
}

}  // namespace VantorFramework::Utils
