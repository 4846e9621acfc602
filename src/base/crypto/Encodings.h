#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

/// Takes either case. Empty when the text is not whole bytes in hexadecimal.
std::optional<std::string> FromHex(std::string_view text);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);

/// Empty when the text is not what `ToBase64` writes.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Base
