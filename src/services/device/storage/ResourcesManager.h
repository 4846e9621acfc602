/*
 * Forwards the module interface's calls for assets, templates and folder listings straight to the
 * engine's resource library, keeping no state of its own. The overrides are private, so callers go
 * through the interface.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/modules/Module.h"
#include "core/services/device/IResourcesManager.h"

namespace VantorFramework::ResourcesManager {

/// Hands out what the engine's resource library holds, always inside the call.
class ResourcesManager final : public Module, public IResourcesManager {
    std::shared_ptr<Asset> LoadAsset(const std::string& path, bool (*wanted)(const Asset&)) override {
        // `wanted` is a plain function pointer, so a lambda passed for it cannot capture anything.
        return Resources::LoadAsset(path, wanted);
    }
    SceneObject* LoadTemplate(const std::string& path) override { return Resources::LoadTemplate(path); }
    std::vector<std::string> List(const std::string& folder) override { return Resources::List(folder); }

    DESCRIBE(ResourcesManager, (Module, IResourcesManager))
    ATTRIBUTES(DefaultModuleAttribute{})
};

}  // namespace VantorFramework::ResourcesManager
