#pragma once

#include "core/links/LinkTo.h"

namespace VantorFramework::Core {

/// The base of every module's configuration asset.
class ModuleConfig : public Asset {
public:
    /// Lets the module's own log lines through.
    bool enableDebugLog = false;

    DESCRIBE(ModuleConfig, (Asset), enableDebugLog)
};

class ModuleConfigLink final : public LinkTo<ModuleConfig> {
    DESCRIBE(ModuleConfigLink, (Link))
};

}  // namespace VantorFramework::Core
