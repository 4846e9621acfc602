#pragma once

#include <concepts>
#include <memory>

#include "base/types/TypeOf.h"
#include "core/async/MapResult.h"
#include "core/async/Promise.h"
#include "core/modules/IModule.h"
#include "engine/assets/Asset.h"

namespace VantorFramework::Core {

/// Configuration from the backend, kept there under each type's short name. What cannot be fetched comes from the
/// copy on the device, and nothing rejects.
class ICloudConfigManager : public virtual IModule {
public:
    /// A new record; null when there is neither a remote nor a local one.
    template <Described T>
    IPromise<std::shared_ptr<T>> LoadConfig() {
        return MapResult(LoadRecord(TypeOf<T>()),
                         [](const std::shared_ptr<void>& record) { return std::static_pointer_cast<T>(record); });
    }

    /// Overwrites the asset in place, from the entry of its actual class.
    template <std::derived_from<Asset> T>
    IPromise<> LoadConfig(const std::shared_ptr<T>& configToOverride) {
        return Override(configToOverride, TypeOf<T>());
    }

protected:
    virtual IPromise<std::shared_ptr<void>> LoadRecord(const Type& type) = 0;

    /// `askedType` is the class that the caller knows the asset by.
    virtual IPromise<> Override(std::shared_ptr<Asset> config, const Type& askedType) = 0;

    DESCRIBE(ICloudConfigManager, (IModule))
};

}  // namespace VantorFramework::Core
