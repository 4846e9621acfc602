#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text. None of them looks at the locale; case is that of the ASCII letters.
namespace Base {

constexpr bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// At least one digit, and nothing else.
bool IsDigits(std::string_view text);

/// Without the white space at its ends, Unicode's included. The result is a view into `text`.
std::string_view Trim(std::string_view text);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Replaces every occurrence, left to right, and does not search what it has put in.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

bool Contains(std::string_view text, std::string_view part);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace Base
