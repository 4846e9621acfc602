#pragma once

#include <concepts>
#include <memory>

#include "base/types/TypeOf.h"
#include "core/modules/IModule.h"
#include "engine/assets/Asset.h"

namespace VantorFramework::Core {

/// Looks up configuration by its type: a plain record, or an asset. Null when there is none.
class IConfigManager : public virtual IModule {
public:
    template <Described T>
    std::shared_ptr<T> GetPureConfig() {
        return std::static_pointer_cast<T>(GetPureConfig(TypeOf<T>()));
    }

    template <std::derived_from<Asset> T>
    std::shared_ptr<T> GetConfig() {
        return std::dynamic_pointer_cast<T>(GetConfig(TypeOf<T>()));
    }

protected:
    virtual std::shared_ptr<void> GetPureConfig(const Type& type) = 0;
    virtual std::shared_ptr<Asset> GetConfig(const Type& type) = 0;

    DESCRIBE(IConfigManager, (IModule))
};

}  // namespace VantorFramework::Core
