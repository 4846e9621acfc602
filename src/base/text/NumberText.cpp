#include "base/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/errors/Error.h"
#include "base/text/Strings.h"

namespace Base {
namespace {

struct Layout {
    std::size_t minWholeDigits = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool grouped = false;
};

Layout ParseLayout(std::string_view format) {
    const std::string_view countText = format.substr(1);
    if (countText.empty() || (IsDigits(countText) && countText.size() <= 2)) {
        const std::size_t count = ParseNumber<int>(countText).value_or(2);
        const std::string letter = ToUpper(format.substr(0, 1));
        if (letter == "F" || letter == "N") return {1, count, count, letter == "N"};
        if (letter == "D") return {countText.empty() ? 1 : std::max<std::size_t>(count, 1)};
    }

    const std::size_t point = std::min(format.find('.'), format.size());
    const std::string_view whole = format.substr(0, point);
    const std::string_view decimals = format.substr(std::min(point + 1, format.size()));
    if (whole.find_first_not_of("0#,") != std::string_view::npos ||
        decimals.find_first_not_of("0#") != std::string_view::npos) {
        throw FormatError(fmt::format("\"{}\" is not a number format", format));
    }
    return {static_cast<std::size_t>(std::ranges::count(whole, '0')), decimals.rfind('0') + 1, decimals.size(),
            Contains(whole, ",")};
}

void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return;
        *digit = '0';
    }
    digits.insert(0, "1");
}

/// Rounds the decimal text and not the binary value, so that 2.675 gives 2.68 as a reader expects.
std::string Arrange(std::string_view plain, const Layout& layout) {
    const bool negative = plain.starts_with('-');
    if (negative) plain.remove_prefix(1);

    const std::size_t point = std::min(plain.find('.'), plain.size());
    std::string digits = Replace(plain, ".", "");
    digits.resize(point + layout.maxDecimals + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) Increment(digits);
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;

    std::string text = digits.substr(0, digits.size() - layout.maxDecimals);
    std::string decimals = digits.substr(text.size());
    while (decimals.size() > layout.minDecimals && decimals.back() == '0') decimals.pop_back();

    if (text == "0") text.clear();
    if (text.size() < layout.minWholeDigits) text.insert(0, layout.minWholeDigits - text.size(), '0');
    for (std::size_t end = text.size(); layout.grouped && end > 3;) text.insert(end -= 3, ",");
    if (!decimals.empty()) text += "." + decimals;
    return negative && !isZero ? "-" + text : text;
}

template <class Float>
std::string ShortestText(Float value, std::chars_format style) {
    char buffer[400];  // The smallest double, written out, has 324 decimals.
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, style).ptr};
}

template <class Float>
std::string FormatFloat(Float value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (!format.empty()) return Arrange(ShortestText(value, std::chars_format::fixed), ParseLayout(format));
    if (value == 0) return "0";

    constexpr Float kExponentFrom = sizeof(Float) == sizeof(float) ? 1e7 : 1e15;
    const bool plain = std::abs(value) >= static_cast<Float>(1e-4) && std::abs(value) < kExponentFrom;
    return ToUpper(ShortestText(value, plain ? std::chars_format::fixed : std::chars_format::scientific));
}

std::string FormatInteger(const std::string& plain, std::string_view format) {
    return format.empty() ? plain : Arrange(plain, ParseLayout(format));
}

}  // namespace

std::string FormatNumber(std::int64_t value, std::string_view format) {
    return FormatInteger(std::to_string(value), format);
}

std::string FormatNumber(std::uint64_t value, std::string_view format) {
    return FormatInteger(std::to_string(value), format);
}

std::string FormatNumber(int value, std::string_view format) {
    return FormatInteger(std::to_string(value), format);
}

std::string FormatNumber(float value, std::string_view format) {
    return FormatFloat(value, format);
}

std::string FormatNumber(double value, std::string_view format) {
    return FormatFloat(value, format);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

}  // namespace Base
