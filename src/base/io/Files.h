#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// The file's bytes; empty when it is missing, unreadable or no regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Hands the bytes to `consume` piece by piece, for files too large to hold. False where `ReadFile` gives nothing.
bool ReadFileInPieces(const std::filesystem::path& path, const std::function<void(std::string_view)>& consume);

/// Creates or replaces the file, and the folders above it. Whatever happens, a kill included, the path holds its old
/// bytes or all of the new ones. Throws `IoError`.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Base
