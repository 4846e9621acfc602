#pragma once

#include <filesystem>

namespace Sandbox {

/// Where the build leaves "<name>.mp4" for each invented game: beside the assets, which are sources.
std::filesystem::path TrailersFolder(const std::filesystem::path& assetsFolder);

/// Draws and encodes them. Throws for a game of the catalogue that has no scene, and when a file cannot be written.
void WriteTrailers(const std::filesystem::path& assetsFolder);

}  // namespace Sandbox
