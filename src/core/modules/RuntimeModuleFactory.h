#pragma once

#include "core/modules/IModuleFactory.h"

namespace VantorFramework::Core {

/// Turns a type into a module, searching the registered types when a link names only an interface.
class RuntimeModuleFactory : public IModuleFactory {
public:
    using IModuleFactory::CreateModule;
    CreatedModule<> CreateModule(const ModuleLink& moduleLink) final;
    std::vector<ModuleLink> GetModuleLinks() override { return {}; }

    /// The first scene-component class that implements the interface, else the first plain one that can be made.
    CreatedModule<> CreateAnyImplementation(const Type& interfaceType, const ModuleConfigLink& configLink);
    CreatedModule<> FindBehaviourImplementation(const Type& interfaceType);
    CreatedModule<> FindPureImplementation(const Type& interfaceType, const ModuleConfigLink& configLink);

    static bool IsConfigurable(const Type* type);
    static const Type* FindDefaultModuleImplementation(const Type& interfaceType);

    /// The types that a search walks. The layers fill the registry as they start, so there is nothing left to gather.
    static const std::vector<const Type*>& CacheTypes();

private:
    CreatedModule<> CreateModuleOf(const Type& interfaceType) final {
        return CreateAnyImplementation(interfaceType, {});
    }
};

}  // namespace VantorFramework::Core
