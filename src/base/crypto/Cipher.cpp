/*
 * Wraps OpenSSL's AES-256-CBC, key derivation and random bytes so that callers deal in strings and
 * exceptions. Encryption and decryption share RunAes and differ in one flag; the other two size
 * their result first and let the library fill it.
 */
#include "base/crypto/Cipher.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "base/crypto/OpenSsl.h"
#include "base/errors/Error.h"

namespace Base {
namespace {

using namespace OpenSsl;

std::string RunAes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    // The library reads 32 and 16 bytes through bare pointers, so a shorter string would be read
    // past its end.
    if (key.size() != kAesKeySize || iv.size() != kAesBlockSize) throw ArgumentError("Wrong size of AES key or vector");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Check(EVP_CipherInit(context.get(), EVP_aes_256_cbc(), In(key), In(iv), encrypt));

    // Padding adds 1 to 16 bytes, so 16 clear bytes become 32: the output needs a block of room
    // beyond the input.
    std::string output(input.size() + kAesBlockSize, '\0');
    int length = 0;
    int lastLength = 0;
    Check(EVP_CipherUpdate(context.get(), Out(output), &length, In(input), Length(input)));
    // Decryption fails here on bad padding or a partial block. Clearing the error queue keeps that
    // failure from surfacing in a later library call.
    if (EVP_CipherFinal(context.get(), Out(output) + length, &lastLength) != 1) {
        ERR_clear_error();
        throw FormatError("The cipher text is damaged, or was made with another key");
    }
    output.resize(length + lastLength);
    return output;
}

}  // namespace

std::string DeriveKeyBytes(std::string_view passPhrase, std::string_view salt, int iterations, std::size_t count) {
    std::string bytes(count, '\0');
    Check(PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Length(passPhrase), In(salt), Length(salt), iterations,
                                 Length(bytes), Out(bytes)));
    return bytes;
}

std::string AesEncrypt(std::string_view clear, std::string_view key, std::string_view iv) {
    return RunAes(clear, key, iv, true);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(cipher, key, iv, false);
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Out(bytes), Length(bytes)));
    return bytes;
}

}  // namespace Base
