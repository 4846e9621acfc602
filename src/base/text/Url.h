#pragma once

#include <string>
#include <string_view>

namespace Base {

/// For a query value: keeps letters, digits and -_.!*(), writes a space as "+" and any other byte as "%2F".
std::string UrlEncode(std::string_view text);

/// The inverse of `UrlEncode`. A "%" without two hexadecimal digits after it stays as it is.
std::string UrlDecode(std::string_view text);

/// Whether this is an absolute http or https address with a host and no control characters.
bool IsWebAddress(std::string_view text);

}  // namespace Base
