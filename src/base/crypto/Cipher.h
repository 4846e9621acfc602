#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Base {

inline constexpr std::size_t kAesKeySize = 32;
inline constexpr std::size_t kAesBlockSize = 16;

/// PBKDF2 with HMAC-SHA1.
std::string DeriveKeyBytes(std::string_view passPhrase, std::string_view salt, int iterations, std::size_t count);

/// AES-256 in CBC mode with PKCS #7 padding; `iv` is one block. Other sizes throw `ArgumentError`.
std::string AesEncrypt(std::string_view clear, std::string_view key, std::string_view iv);

/// Throws `FormatError` when the length or the padding does not check.
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// From the system's generator: no seed repeats them.
std::string SecureRandomBytes(std::size_t count);

}  // namespace Base
