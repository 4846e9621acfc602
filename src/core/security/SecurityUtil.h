#pragma once

#include <string>
#include <string_view>

#include "core/Framework.h"
#include "engine/assets/Asset.h"

namespace VantorFramework::Core {

/// The cipher's settings, which must be those of the rewards web page.
class SecurityConfig final : public Asset {
public:
    static constexpr const char* kPath = "Configs/SecurityConfig";

    std::string passPhrase;

    /// In hexadecimal.
    std::string salt;

    DESCRIBE(SecurityConfig, (Asset), passPhrase, salt)
};

/// The cipher of the player's identifier in the rewards page's address. The page fixes its form: equal texts give equal
/// cipher texts, and nothing authenticates them. Without a usable `SecurityConfig`, `Encrypt` and `Decrypt` throw
/// `InvalidOperationError`.
namespace SecurityUtil {

/// The result is ready to stand in a query.
std::string Encrypt(std::string_view clearText);

/// Takes the text URL-encoded or not. Throws `FormatError` when it is damaged.
std::string Decrypt(std::string_view cipherText);

/// The MD5 digest of `input` followed by `key`, in lower-case hexadecimal.
std::string EncryptMD5(const std::string& input, const std::string& key);

}  // namespace SecurityUtil
}  // namespace VantorFramework::Core
