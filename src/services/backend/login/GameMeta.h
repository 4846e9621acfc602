#pragma once

#include <string>

#include "base/types/Describe.h"

namespace VantorFramework::Playfab {

/// The title-data entry "game_meta", by which the backend retires old builds.
struct GameMeta {
    /// The app that a retired build sends its player to.
    std::string bundleId;

    /// The lowest build number allowed to run.
    int minVersion = 0;

    /// Unless empty, it replaces the configured address of the rewards web site.
    std::string host;

    DESCRIBE(GameMeta, (), bundleId, minVersion, host)
};

}  // namespace VantorFramework::Playfab
