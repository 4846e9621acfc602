#pragma once

#include <utility>
#include <vector>

#include "core/links/LinkAttributes.h"
#include "core/modules/RuntimeModuleFactory.h"

namespace VantorFramework::Core {

/// The asset that lists an app's modules. A manifest class adds nothing but described `ModuleLink` fields, in the order
/// they are to be started, each with its `LinkInterfaceFilter`.
class BaseModuleManifest : public Asset, public IModuleFactory {
public:
    using IModuleFactory::CreateModule;
    CreatedModule<> CreateModule(const ModuleLink& moduleLink) override;
    std::vector<ModuleLink> GetModuleLinks() override;

    /// The fields whose link names a known implementation.
    std::vector<std::pair<ModuleLink, const Field*>> GetModuleFields();

    /// The link of the first such field that is declared for exactly this interface; missing when there is none.
    ModuleLink FindModuleLink(const Type& interfaceType);
    template <class Interface>
    ModuleLink FindModuleLink() {
        return FindModuleLink(TypeOf<Interface>());
    }

protected:
    BaseModuleManifest() = default;

private:
    CreatedModule<> CreateModuleOf(const Type& interfaceType) override {
        return CreateModule(FindModuleLink(interfaceType));
    }

    RuntimeModuleFactory runtimeModuleFactory_;

    DESCRIBE(BaseModuleManifest, (Asset, IModuleFactory))
};

class ModuleManifestLink final : public LinkTo<BaseModuleManifest> {
    DESCRIBE(ModuleManifestLink, (Link))
    ATTRIBUTES(LinkFolderAttribute{"Configs"})
};

}  // namespace VantorFramework::Core
