#include "base/text/Format.h"

#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "base/errors/Error.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"

namespace Base {
namespace {

constexpr int kMaxWidth = 10'000;

/// Cuts `text` at its first `separator` and returns what followed it.
std::optional<std::string_view> CutAt(std::string_view& text, char separator) {
    const std::size_t position = text.find(separator);
    if (position == std::string_view::npos) return std::nullopt;
    const std::string_view tail = text.substr(position + 1);
    text = text.substr(0, position);
    return tail;
}

/// `placeholder` is what stands between the braces.
std::string Fill(const std::string_view placeholder, std::span<const FormatArgument> arguments) {
    std::string_view indexText = placeholder;
    const std::string_view numberFormat = CutAt(indexText, ':').value_or("");
    const auto width = ParseNumber<int>(CutAt(indexText, ',').value_or("0"));
    const auto index = ParseNumber<int>(indexText);
    if (!index || !IsDigit(indexText[0]) || !width || *width < -kMaxWidth || *width > kMaxWidth) {
        throw FormatError(fmt::format("{{{}}} is not a placeholder", placeholder));
    }
    if (*index >= std::ssize(arguments)) {
        throw FormatError(fmt::format("The format has no argument for {{{}}}", placeholder));
    }

    std::string text = arguments[*index].Text(numberFormat);
    if (*width == 0) return text;
    const auto padding = std::abs(*width) - static_cast<std::int64_t>(Utf16Length(text));
    if (padding > 0) text.insert(*width > 0 ? 0 : text.size(), padding, ' ');
    return text;
}

}  // namespace

std::string FormatArgument::Text(std::string_view format) const {
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::same_as<T, std::string>) {
                return value;
            } else {
                return FormatNumber(value, format);
            }
        },
        value_);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char character = format[i];
        if (character != '{' && character != '}') {
            text += character;
        } else if (format.substr(i + 1).starts_with(character)) {
            text += format[++i];
        } else {
            const std::size_t end = format.find('}', i);
            if (character == '}' || end == std::string_view::npos) {
                throw FormatError(fmt::format("Unmatched brace in the format \"{}\"", format));
            }
            text += Fill(format.substr(i + 1, end - i - 1), arguments);
            i = end;
        }
    }
    return text;
}

}  // namespace Base
