/*
 * Checks digests, key derivation and Base64 against fixed expected values, and the file digest
 * against a file written to a temporary folder.
 */
#include <gtest/gtest.h>

#include "base/crypto/Cipher.h"
#include "base/crypto/Digests.h"
#include "base/crypto/Encodings.h"
#include "base/io/Files.h"
#include "support/TempFolder.h"

namespace Base {
namespace {

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(DeriveKeyBytes("password", "salt", 2, 20), FromHex("EA2AE9D11CA3B1BD03FC1E171440BBAFDAC4A33C"));

    const Testing::TempFolder folder;
    WriteFileAtomically(folder / "million", std::string(1'000'000, 'a'));
    EXPECT_EQ(Sha1OfFile(folder / "million"), FromHex("34aa973cd4c4daa4f61eeb2bdbad27316534016f"));
    EXPECT_FALSE(Sha1OfFile(folder / "missing"));
}

TEST(Crypto, Base64TakesBackOnlyWhatItWrites) {
    // The last case, bytes FB FF FE, yields both characters of the alphabet that are neither
    // letters nor digits.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In order: padding left out, six bits where a byte needs eight, padding alone, data after
    // padding, a foreign character, blanks.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm*v", "    "}) EXPECT_FALSE(FromBase64(text)) << text;
}

}  // namespace
}  // namespace Base
