/*
 * Covers text formatting with numbered placeholders, number formats and strict number parsing.
 * Format handles braces, widths and argument kinds, while FormatNumber and ParseNumber are also
 * tested on their own at rounding and range limits.
 */
#include <limits>

#include <gtest/gtest.h>

#include "base/errors/Error.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/time/DateTime.h"
#include "base/types/Describe.h"

namespace Base {
namespace {

enum class Mood { Calm, Wild };
DESCRIBE_ENUM(Mood, Calm, Wild)

TEST(Format, FillsPlaceholdersWithEveryKindOfValue) {
    // Doubled braces stand for one literal brace, so the third placeholder is wrapped in a pair of
    // them.
    EXPECT_EQ(Format("{1} {0} {1} {{{2}}}", "a", true, 0.2f), "True a True {0.2}");
    EXPECT_EQ(Format("{0} {1} {2}", Mood::Wild, static_cast<Mood>(7), DateTime()), "Wild 7 01/01/0001 00:00:00");
    // Width counts characters, not bytes: the two Cyrillic letters take four bytes yet still get
    // two spaces. A negative width pads on the right, and a number format does nothing to a
    // string.
    EXPECT_EQ(Format("[{0,4}|{1,-5:F1}|{0:F2}]", std::string("да"), 2), "[  да|2.0  |да]");
}

TEST(Format, ABrokenFormatIsAnError) {
    // With one argument only index 0 exists, so {1} fails too.
    for (const char* format :
         {"{", "}", "{0", "{}", "{1}", "{-0}", "{name}", "{0,x}", "{0,99999999}", "{0:Q}", "{99999999999}"}) {
        EXPECT_THROW(Format(format, 5), FormatError) << format;
    }
}

TEST(NumberText, FollowsTheFormat) {
    // Halves go away from zero, judged by the short decimal text: the double 2.675 lies slightly
    // below its text, yet gives 2.68. A negative value that rounds to zero loses its sign, and D3
    // counts digits without the sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {150, "", "150"},
        {1e14, "", "100000000000000"},
        {1e20, "", "1E+20"},
        {0.00001, "", "1E-05"},
        {2.675, "F2", "2.68"},
        {9.96, "F1", "10.0"},
        {-0.04, "F1", "0.0"},
        {-2.5, "0", "-3"},
        {5, "00", "05"},
        {123, "00", "123"},
        {0.5, "0.0", "0.5"},
        {1.5, "0.##", "1.5"},
        {2, "0.##", "2"},
        {-1234567, "N0", "-1,234,567"},
        {123, "N0", "123"},
        {-7, "D3", "-007"},
        {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
    };
    for (const auto& [value, format, text] : cases) EXPECT_EQ(FormatNumber(value, format), text);
    // Negating this value would overflow its own type.
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min(), "0"), "-9223372036854775808");
}

TEST(NumberText, ReadsOnlyWholeDecimalTexts) {
    EXPECT_EQ(ParseNumber<int>(" +010 "), 10);
    EXPECT_EQ(ParseNumber<float>("-1.5e1"), -15.0f);
    for (const char* text : {"", "+", "+-1", "0x10", "1.5", "1 2", "2147483648"})
        EXPECT_FALSE(ParseNumber<int>(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e999"}) EXPECT_FALSE(ParseNumber<double>(text)) << text;
}

}  // namespace
}  // namespace Base
