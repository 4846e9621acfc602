#pragma once

#include <vector>

#include "core/modules/ModuleLink.h"

namespace VantorFramework::Core {

/// Where the app gets its modules. A module that cannot be made comes back empty.
class IModuleFactory {
public:
    virtual ~IModuleFactory() = default;

    template <class Interface>
    CreatedModule<Interface> CreateModule() {
        return CreateModuleOf(TypeOf<Interface>()).template As<Interface>();
    }
    virtual CreatedModule<> CreateModule(const ModuleLink& moduleLink) = 0;
    virtual std::vector<ModuleLink> GetModuleLinks() = 0;

protected:
    virtual CreatedModule<> CreateModuleOf(const Type& interfaceType) = 0;

    DESCRIBE(IModuleFactory, ())
};

}  // namespace VantorFramework::Core
