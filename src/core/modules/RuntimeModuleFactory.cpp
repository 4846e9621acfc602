/*
 * Makes modules out of links with the help of the type registry. A link that names a registered
 * class gets that class; otherwise its interface starts a search, component classes first and
 * plain ones after. The component search wraps its first match in a new link and goes back through
 * `CreateModule`, while the plain search constructs directly. Finding nothing gives an empty
 * `CreatedModule`, not an error.
 */
#include "core/modules/RuntimeModuleFactory.h"

#include "base/types/TypeRegistry.h"
#include "core/modules/BehaviourModule.h"
#include "core/modules/Module.h"
#include "engine/runtime/Log.h"

namespace VantorFramework::Core {
namespace {

std::vector<const Type*> ClassesImplementing(const Type& interfaceType) {
    // A copy, because the filter below must not erase from the registry's own list. The order is
    // kept, so "first" in the searches means first in the registry.
    std::vector<const Type*> classes = RuntimeModuleFactory::CacheTypes();
    std::erase_if(classes,
                  [&](const Type* type) { return !type->IsClass() || !interfaceType.IsAssignableFrom(*type); });
    return classes;
}

bool IsComponent(const Type& type) {
    return TypeOf<Component>().IsAssignableFrom(type);
}

CreatedModule<> CreateBehaviour(const Type& type, const ModuleConfigLink* configLink) {
    SceneObject& object = SceneObject::Create(type.Name());
    auto& module = dynamic_cast<BehaviourModule&>(object.AddComponent(type));
    object.KeepAcrossLoads();
    if (configLink) module.SetConfig(*configLink);
    return {module};
}

CreatedModule<> CreatePlain(const Type& type, const ModuleConfigLink* configLink) {
    const std::shared_ptr<IModule> module = Module::Construct(type, configLink);
    // The shared pointer travels with the raw one as the owner; nothing here would keep the module
    // alive otherwise. A component needs none, as its scene object holds it.
    return {module.get(), module};
}

}  // namespace

CreatedModule<> RuntimeModuleFactory::CreateModule(const ModuleLink& moduleLink) {
    const Type* type = moduleLink.ImplementationType();
    // A class name that is not registered counts as none, so the interface decides.
    if (!type) {
        const Type* interfaceType = moduleLink.InterfaceType();
        return interfaceType ? CreateAnyImplementation(*interfaceType, moduleLink.ConfigLink()) : CreatedModule<>();
    }
    try {
        const auto create = TypeOf<BehaviourModule>().IsAssignableFrom(*type) ? CreateBehaviour : CreatePlain;
        return create(*type, moduleLink.ApplicableConfig());
    } catch (const std::exception& error) {
        Log::Exception(error);
        return {};
    }
}

CreatedModule<> RuntimeModuleFactory::CreateAnyImplementation(const Type& interfaceType,
                                                              const ModuleConfigLink& configLink) {
    const CreatedModule<> found = FindBehaviourImplementation(interfaceType);
    auto* module = dynamic_cast<BehaviourModule*>(found.module.Get());
    if (!module) return FindPureImplementation(interfaceType, configLink);
    // The link made by the component search carries no configuration, so it is handed over here,
    // even when it is empty.
    if (IsConfigurable(&module->GetType())) module->SetConfig(configLink);
    return found;
}

CreatedModule<> RuntimeModuleFactory::FindBehaviourImplementation(const Type& interfaceType) {
    for (const Type* type : ClassesImplementing(interfaceType)) {
        // Only the first match is tried: if making it throws, `CreateModule` logs that and the
        // result is empty. The plain search goes on to the next class instead.
        if (IsComponent(*type)) return CreateModule(ModuleLink(*type, interfaceType));
    }
    return {};
}

CreatedModule<> RuntimeModuleFactory::FindPureImplementation(const Type& interfaceType,
                                                             const ModuleConfigLink& configLink) {
    for (const Type* type : ClassesImplementing(interfaceType)) {
        try {
            if (!IsComponent(*type)) return CreatePlain(*type, IsConfigurable(type) ? &configLink : nullptr);
        } catch (const std::exception&) {
            // An abstract base, or a class that needs more than a configuration: the next may do.
        }
    }
    return {};
}

bool RuntimeModuleFactory::IsConfigurable(const Type* type) {
    return type && type->Attribute<ConfigurableAttribute>();
}

const Type* RuntimeModuleFactory::FindDefaultModuleImplementation(const Type& interfaceType) {
    // Looks for the mark alone; `CreateAnyImplementation` goes by registry order and does not ask
    // for it.
    for (const Type* type : ClassesImplementing(interfaceType)) {
        if (type->Attribute<DefaultModuleAttribute>()) return type;
    }
    return nullptr;
}

const std::vector<const Type*>& RuntimeModuleFactory::CacheTypes() {
    return TypeRegistry::All();
}

}  // namespace VantorFramework::Core
