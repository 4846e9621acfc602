#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>

namespace Base {

/// A value for a placeholder: a text, a number, a flag ("True", "False"), an enumerator (by name) or anything with a
/// `ToString()`. It owns its value, so a list of them can be kept.
class FormatArgument {
public:
    FormatArgument(std::string text) : value_(std::move(text)) {}
    FormatArgument(std::string_view text) : value_(std::string(text)) {}
    FormatArgument(const char* text) : value_(std::string(text ? text : "")) {}

    template <class T>
        requires std::is_arithmetic_v<T> FormatArgument(T value) {
            if constexpr (std::same_as<T, bool>) {
                value_ = std::string(value ? "True" : "False");
            } else if constexpr (std::same_as<T, char>) {
                value_ = std::string(1, value);
            } else if constexpr (std::floating_point<T>) {
                value_ = value;
            } else {
                value_ = static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(value);
            }
        }

    /// A value without a name is written as its number.
    template <class T>
        requires std::is_enum_v<T> FormatArgument(T value) : value_(static_cast<std::int64_t>(value)) {
            if constexpr (boost::describe::has_describe_enumerators<T>::value) {
                if (const char* name = boost::describe::enum_to_string(value, nullptr)) value_ = std::string(name);
            }
        }

        template <class T>
            requires requires(const T& value) {
                std::string(value.ToString());
            }
        FormatArgument(const T& value) : value_(std::string(value.ToString())) {}

        /// A number follows `format` (see `FormatNumber`); anything else ignores it.
        std::string Text(std::string_view format = {}) const;

    private:
        std::variant<std::string, std::int64_t, std::uint64_t, float, double> value_;
};

using FormatArguments = std::vector<FormatArgument>;

/// Fills numbered placeholders: "{0}", "{1:F2}", "{0,5}" (padded on the left; negative pads on the right); "{{" and
/// "}}" are braces. It is for formats that are data, such as translations: a broken one, or one that asks for an
/// argument that is not there, throws `FormatError`.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatList(format, FormatArguments{FormatArgument(arguments)...});
}

/// What "{0}" makes of the value.
inline std::string ToText(const FormatArgument& value) {
    return value.Text();
}

}  // namespace Base
