/*
 * Turns bytes into hexadecimal or Base64 text and back; the decoders return an empty optional for
 * text they do not accept.
 */
#include "base/crypto/Encodings.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "base/crypto/OpenSsl.h"

namespace Base {

using namespace OpenSsl;

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = OPENSSL_hexchar2int(text[i]);
        const int low = OPENSSL_hexchar2int(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "4a" gives 4 and 10, and 4 << 4 | 10 is 74.
        bytes += static_cast<char>(high << 4 | low);
    }
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // Four letters for every three bytes begun, plus the zero the encoder writes at the end: 1
    // byte needs room for 5, and the resize cuts that to 4.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (!text.empty() && EVP_DecodeBlock(Out(bytes), In(text), Length(text)) < 0) return std::nullopt;
    // The decoder turns padding into zero bytes, which are cut here: "QQ==" decodes to 3 bytes,
    // both tests hold, and 1 byte remains.
    bytes.resize(bytes.size() - text.ends_with('=') - text.ends_with("=="));
    // The decoder skips white space and takes padding anywhere.
    if (ToBase64(bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace Base
