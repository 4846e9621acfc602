#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as text, the same in every locale.
namespace Base {

/// Without a `format`, the shortest text that reads back as the same number: "0.2", "150", "1E+20", "NaN". Formats:
/// - "F2": that many decimals; "N0": the same with commas between the thousands; "D3": at least that many digits;
/// - "00", "0.0", "0.##": a "0" is a digit that is always written, a "#" one that is written when it matters.
///
/// Halves round away from zero. Throws `FormatError` for any other format.
std::string FormatNumber(std::int64_t value, std::string_view format = {});
std::string FormatNumber(std::uint64_t value, std::string_view format = {});
std::string FormatNumber(int value, std::string_view format = {});
std::string FormatNumber(float value, std::string_view format = {});
std::string FormatNumber(double value, std::string_view format = {});

/// Reads a decimal `int`, `std::int64_t`, `float` or `double`, with an optional sign and white space around it. Empty
/// for anything else, and for a number that does not fit or is not finite.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

}  // namespace Base
