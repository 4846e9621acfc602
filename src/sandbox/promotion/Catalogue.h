#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sandbox/RecordFiles.h"

namespace Sandbox {

struct InventedGame {
    /// Names its icon, its trailer and its store page.
    std::string name;
    std::string title;
    std::string description;
    /// Six hexadecimal digits.
    std::string color;
    DESCRIBE(InventedGame, (), name, title, description, color)
};

/// What the sandbox advertises, in its ads and through its cross-promotion service: assets/sandbox/promotion.json.
struct Catalogue {
    /// Throws when the file cannot be read.
    static Catalogue Load(const std::filesystem::path& assetsFolder) {
        return ReadRecord<Catalogue>(assetsFolder / "sandbox/promotion.json");
    }

    /// What the service asks of its clients.
    std::string apiKey;
    std::vector<InventedGame> games;
    DESCRIBE(Catalogue, (), apiKey, games)
};

}  // namespace Sandbox
