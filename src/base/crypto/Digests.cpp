/*
 * Computes MD5 and SHA-1 through one small wrapper that starts a digest, takes the bytes in any
 * number of pieces and hands back the raw result. The string functions add once; the file function
 * adds each piece as it is read, so memory use does not grow with the file.
 */
#include "base/crypto/Digests.h"

#include <memory>

#include <openssl/evp.h>

#include "base/crypto/OpenSsl.h"
#include "base/io/Files.h"

namespace Base {
namespace {

using namespace OpenSsl;

class Digest {
public:
    explicit Digest(const EVP_MD* algorithm) { Check(EVP_DigestInit(context_.get(), algorithm)); }

    Digest& Add(std::string_view bytes) {
        Check(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()));
        return *this;
    }

    // Ends the digest, so nothing may be added afterwards. The algorithm sets the size: 16 bytes
    // for MD5, 20 for SHA-1.
    std::string Finish() {
        std::string digest(EVP_MD_CTX_get_size(context_.get()), '\0');
        Check(EVP_DigestFinal(context_.get(), Out(digest), nullptr));
        return digest;
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5()).Add(bytes).Finish();
}

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1()).Add(bytes).Finish();
}

std::optional<std::string> Sha1OfFile(const std::filesystem::path& path) {
    Digest digest(EVP_sha1());
    if (!ReadFileInPieces(path, [&](std::string_view piece) { digest.Add(piece); })) return std::nullopt;
    return digest.Finish();
}

}  // namespace Base
