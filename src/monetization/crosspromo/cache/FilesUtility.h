#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "monetization/crosspromo/CrossPromo.h"

namespace Plugins::RecommendedGamesBlock::Scripts {
namespace Models {

struct FileInfo {
    /// The SHA-1 of the content, in upper-case hexadecimal.
    std::string CheckSum;
    std::string FullPath;
};

}  // namespace Models

/// The video cache's files. These are slow; any thread may call them.
namespace FilesUtility {

/// Every file directly in the folder, whatever its name. Throws `IoError` for one that cannot be read.
std::vector<Models::FileInfo> ReadCachedVideoFiles(const std::filesystem::path& folder);

/// Writes "<hash>.mp4", whole or not at all, and returns its path. Throws `FormatError` unless `hash` is the SHA-1 of
/// the bytes, and `IoError`.
std::string StoreVideo(const std::filesystem::path& folder, const std::string& hash, const std::string& bytes);

}  // namespace FilesUtility
}  // namespace Plugins::RecommendedGamesBlock::Scripts
