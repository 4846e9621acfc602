#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Checksums, as raw bytes: see `ToHex` and `ToBase64`. They tell accidents apart and stop no attacker.
namespace Base {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);

/// Reads the file piece by piece. Empty when it cannot be read.
std::optional<std::string> Sha1OfFile(const std::filesystem::path& path);

}  // namespace Base
