#include "base/text/Strings.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text/Unicode.h"

namespace Base {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& character : shifted) {
        if (character >= fromA && character < fromA + 26) character = static_cast<char>(character - fromA + toA);
    }
    return shifted;
}

}  // namespace

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsDigit);
}

std::string_view Trim(std::string_view text) {
    const char* begin = nullptr;
    const char* end = nullptr;
    for (std::string_view rest = text; !rest.empty();) {
        const char* start = rest.data();
        if (IsWhiteSpace(TakeCodePoint(rest))) continue;
        if (!begin) begin = start;
        end = rest.data();
    }
    return begin ? std::string_view(begin, end) : text.substr(0, 0);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

}  // namespace Base
