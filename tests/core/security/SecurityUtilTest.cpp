/*
 * Checks text encryption against results made with a command line tool, and that damaged input or
 * a missing secret raises an error. The fixture registers the config type so that the settings can
 * be read from a resource by type name.
 */
#include "base/text/Strings.h"
#include "base/text/Url.h"
#include "base/types/TypeRegistry.h"
#include "core/security/SecurityUtil.h"
#include "support/EngineTest.h"

namespace VantorFramework::Core::SecurityUtil {
namespace {

struct SecurityUtilTest : Testing::EngineTest {
    SecurityUtilTest() { TypeRegistry::Add<SecurityConfig>("VantorFramework.Core"); }
};

// Made from the shipped settings with `openssl kdf` and `openssl enc -aes-256-cbc`.
const std::pair<std::string, std::string> kVectors[] = {
    {"", "YFHZsyE8EV4AArjKi9ECLg%3D%3D"},
    {"A1B2C3D4", "ZLA26Om6dS1UsJspvoiS0wtF6VqEhIzrn%2Fu0Wdg%2FQ44%3D"},
    {"0123456789abcdef", "VdwXCmcDRXjoSFbatWJmWQnhRZGq6UbYmiZBBLAO9dxSJJHHDUtFHw4Bi4lAaxSF"},
    {"игрок 😀", "vWo3SqOAqbR85eqA%2Fm9EPTWpKOvBwID51DKItHM8B18%3D"},
};

TEST_F(SecurityUtilTest, MatchesTheCommandLineTool) {
    for (const auto& [clear, cipher] : kVectors) {
        EXPECT_EQ(Encrypt(clear), cipher);
        EXPECT_EQ(Decrypt(cipher), clear);
        // Form decoding turns a plus into a space, so Decrypt must accept text that was already
        // unescaped that way.
        EXPECT_EQ(Decrypt(Replace(UrlDecode(cipher), "+", " ")), clear);
    }
    // The parts are joined before hashing: this is the well-known MD5 of "abc".
    EXPECT_EQ(EncryptMD5("a", "bc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(SecurityUtilTest, DamagedTextIsAnError) {
    // In turn: nothing, characters outside base64, three bytes where a block needs sixteen, and a
    // whole block whose padding does not fit.
    for (const char* damaged : {"", "not*base64", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA%3D%3D"}) {
        EXPECT_THROW(Decrypt(damaged), FormatError) << damaged;
    }
}

TEST_F(SecurityUtilTest, NeverFallsBackToAnEmptySecret) {
    // The file names its type but sets no secret.
    WriteResource("Configs/SecurityConfig.json", R"({"assetType": "VantorFramework.Core.SecurityConfig"})");
    EXPECT_THROW(Encrypt("player"), InvalidOperationError);
}

}  // namespace
}  // namespace VantorFramework::Core::SecurityUtil
