/*
 * Turns text into a cipher text fit for a URL and back, and makes MD5 digests. `Encrypt` goes from
 * UTF-16 bytes through AES and Base64 to URL encoding, and `Decrypt` undoes those steps in
 * reverse. Both derive the key and IV from `SecurityConfig` on every call, while `EncryptMD5` uses
 * no configuration.
 */
#include "core/security/SecurityUtil.h"

#include <fmt/format.h>

#include "base/crypto/Cipher.h"
#include "base/crypto/Digests.h"
#include "base/crypto/Encodings.h"
#include "base/errors/Error.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "base/text/Url.h"
#include "engine/assets/Resources.h"

namespace VantorFramework::Core::SecurityUtil {
namespace {

constexpr int kIterations = 1000;

struct Secret {
    std::string key;
    std::string iv;
};

Secret DeriveSecret() {
    const auto config = Resources::Load<SecurityConfig>(SecurityConfig::kPath);
    const auto salt = config ? FromHex(config->salt) : std::nullopt;
    // Without a configuration `salt` is empty too, so the test stops before it reads
    // `config->passPhrase`.
    if (!salt || salt->empty() || config->passPhrase.empty()) {
        throw InvalidOperationError(
            fmt::format("{} needs a pass phrase and a salt in hexadecimal", SecurityConfig::kPath));
    }
    // One run of derived bytes is cut in two, key first and IV after it. Changing the order, the
    // sizes or `kIterations` makes existing cipher texts unreadable.
    const std::string bytes = DeriveKeyBytes(config->passPhrase, *salt, kIterations, kAesKeySize + kAesBlockSize);
    return {bytes.substr(0, kAesKeySize), bytes.substr(kAesKeySize)};
}

}  // namespace

std::string Encrypt(std::string_view clearText) {
    const auto [key, iv] = DeriveSecret();
    return UrlEncode(ToBase64(AesEncrypt(ToUtf16Bytes(clearText), key, iv)));
}

std::string Decrypt(std::string_view cipherText) {
    // Base64 uses `+` but no space, so a space found here is taken for a `+` that URL decoding
    // changed.
    const auto cipher = FromBase64(Replace(UrlDecode(cipherText), " ", "+"));
    if (!cipher) throw FormatError("The cipher text is not valid Base64");
    const auto [key, iv] = DeriveSecret();
    return FromUtf16Bytes(AesDecrypt(*cipher, key, iv));
}

std::string EncryptMD5(const std::string& input, const std::string& key) {
    return ToHex(Md5(input + key));
}

}  // namespace VantorFramework::Core::SecurityUtil
