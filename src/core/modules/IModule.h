#pragma once

#include <vector>

#include "base/lifetime/Ref.h"
#include "core/async/Promise.h"
#include "core/modules/ModuleAttributes.h"

namespace VantorFramework::Core {

class IApp;
class ModuleLink;

/// A service of the app. The app creates it, sets it up, starts it after its dependencies and keeps it for the run.
/// A service interface extends this one virtually: `class ITimer : public virtual IModule`.
class IModule {
public:
    virtual ~IModule() = default;

    /// Starts the module the first time, and always gives that one start's promise.
    virtual IPromise<> Init() = 0;
    virtual void Unload() = 0;

    /// In the order declared; a link is missing where the manifest lists none. Valid only after `SetUp`.
    virtual std::vector<ModuleLink> GetDependencies() = 0;
    virtual void SetUp(IApp& app) = 0;

    DESCRIBE(IModule, ())
};

/// `Init`, with an error that it raises turned into a failed start.
inline IPromise<> StartModule(IModule& module) {
    try {
        return module.Init();
    } catch (const std::exception& error) {
        return Promise<>::Rejected(ShareError(error));
    }
}

}  // namespace VantorFramework::Core
