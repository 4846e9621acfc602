#include "base/text/Url.h"

#include <algorithm>

#include "base/crypto/Encodings.h"
#include "base/text/Strings.h"

namespace Base {

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view kKept = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.!*()";
    std::string encoded;
    for (const char& byte : text) {
        if (kKept.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            encoded += byte == ' ' ? "+" : "%" + ToUpper(ToHex({&byte, 1}));
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = text[i] == '%' && i + 2 < text.size() ? FromHex(text.substr(i + 1, 2)) : std::nullopt;
        if (byte) {
            decoded += *byte;
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

bool IsWebAddress(std::string_view text) {
    if (std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; })) return false;
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    const std::string scheme = ToLower(text.substr(0, schemeEnd));
    const std::string_view rest = text.substr(schemeEnd + 3);
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return (scheme == "http" || scheme == "https") && !host.empty() && host[0] != ':' && !Contains(host, " ");
}

}  // namespace Base
