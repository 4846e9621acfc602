#pragma once

#include <memory>

#include "core/modules/BaseModuleManifest.h"

namespace VantorFramework::Core {

class BootConfig final : public Asset {
public:
    /// The asset at "Configs/BootConfig". Raises `FileNotFoundError` when there is none.
    static std::shared_ptr<BootConfig> Main() {
        const std::string path = "Configs/BootConfig";
        if (auto config = Resources::Load<BootConfig>(path)) return config;
        throw FileNotFoundError("BootConfig not found! Should be at Resources/" + path);
    }

    int buildNumber = 0;
    ModuleManifestLink modulesManifest = Link::Create<ModuleManifestLink>("ModuleManifest");

    DESCRIBE(BootConfig, (Asset), buildNumber, modulesManifest)
};

class BootConfigLink final : public LinkTo<BootConfig> {
    DESCRIBE(BootConfigLink, (Link))
    ATTRIBUTES(LinkFolderAttribute{"Configs"})
};

}  // namespace VantorFramework::Core
