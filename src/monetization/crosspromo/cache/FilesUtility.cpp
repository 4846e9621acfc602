/*
 * Lists cached videos with the hash of their content, and stores a new one under its hash once
 * that has been checked.
 */
#include "monetization/crosspromo/cache/FilesUtility.h"

#include "base/crypto/Digests.h"
#include "base/crypto/Encodings.h"
#include "base/errors/Error.h"
#include "base/io/Files.h"
#include "base/text/Strings.h"

namespace Plugins::RecommendedGamesBlock::Scripts::FilesUtility {

namespace fs = std::filesystem;

std::vector<Models::FileInfo> ReadCachedVideoFiles(const fs::path& folder) {
    std::vector<Models::FileInfo> files;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        // The app goes on saving meanwhile, so a listed file may be gone by now.
        if (const std::optional<std::string> digest = Sha1OfFile(file)) {
            // The hash comes from the content, not the file name, so a damaged file does not pass
            // for the video it is named after.
            files.push_back({ToUpper(ToHex(*digest)), file.string()});
        } else if (fs::is_regular_file(file)) {
            throw IoError("Cannot read " + file.string());
        }
    }
    return files;
}

std::string StoreVideo(const fs::path& folder, const std::string& hash, const std::string& bytes) {
    // Both sides are raw bytes, so the case of the hexadecimal text does not matter. A mismatch
    // throws before anything is written.
    if (FromHex(hash) != Sha1(bytes)) throw FormatError("The downloaded video does not have the advert's hash");
    const fs::path file = folder / (hash + ".mp4");
    WriteFileAtomically(file, bytes);
    return file.string();
}

}  // namespace Plugins::RecommendedGamesBlock::Scripts::FilesUtility
