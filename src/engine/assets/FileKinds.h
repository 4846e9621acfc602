#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace Engine {

/// One way to make an asset from a file of the resource folders.
struct FileKind {
    std::string_view extension;
    /// `path` is the resource path, for a kind that builds on another kind of the same file. Throws when it is broken.
    std::shared_ptr<Asset> (*load)(const std::string& path, std::string bytes);
};

/// In the order they are tried.
std::span<const FileKind> FileKinds();

}  // namespace Engine
