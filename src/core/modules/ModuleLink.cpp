/*
 * Turns stored type names, a template link and a configuration link into types, a new module or
 * the one the running app holds. The names are looked up in the registry at each call. Creation
 * prefers the template and otherwise hands the whole link to `RuntimeModuleFactory`, which reads
 * it back through the same accessors. Finding goes through the app and keeps the answer in
 * `module_`, which equality and hash leave out.
 */
#include "core/modules/ModuleLink.h"

#include "base/types/TypeRegistry.h"
#include "core/Startup.h"
#include "core/app/App.h"
#include "core/modules/BehaviourModule.h"
#include "core/modules/RuntimeModuleFactory.h"
#include "engine/scene/Instantiate.h"

namespace VantorFramework::Core {
namespace {

std::uint32_t HashOf(const std::string& text) {
    return text.empty() ? 0 : static_cast<std::uint32_t>(std::hash<std::string>()(text));
}

}  // namespace

Ref<BehaviourModule> BehaviourModuleLink::Value() const {
    return IsEmpty() ? nullptr : Resources::Load<BehaviourModule>(ResourcesPath());
}

ModuleLink::ModuleLink(const Type& interfaceType) : interfaceType_(interfaceType.AssemblyQualifiedName()) {}

ModuleLink::ModuleLink(const Type& implementationType, const Type& interfaceType, BehaviourModuleLink behaviourLink,
                       ModuleConfigLink configLink)
    : implementationType_(implementationType.AssemblyQualifiedName()),
      interfaceType_(interfaceType.AssemblyQualifiedName()),
      behaviourLink_(std::move(behaviourLink)),
      configLink_(std::move(configLink)) {}

const Type* ModuleLink::ImplementationType() const {
    return TypeRegistry::Find(implementationType_, kCoreLibrary);
}

const Type* ModuleLink::InterfaceType() const {
    return TypeRegistry::Find(interfaceType_, kCoreLibrary);
}

// The pointer leads into this link and is good only while the link lives. A link without a
// registered class gets null, since `IsConfigurable` accepts a null type.
const ModuleConfigLink* ModuleLink::ApplicableConfig() const {
    return RuntimeModuleFactory::IsConfigurable(ImplementationType()) && configLink_.HasValue() ? &configLink_
                                                                                                : nullptr;
}

CreatedModule<> ModuleLink::CreateModule(const Type* interfaceType) const {
    const Ref<BehaviourModule> original = behaviourLink_.Value();
    // A template whose root lacks the interface is passed over; the factory then goes by the
    // link's own names, not by `interfaceType`.
    if (!original || !interfaceType || !original->Owner().GetComponent(*interfaceType)) {
        return RuntimeModuleFactory().CreateModule(*this);
    }
    BehaviourModule& copy = Instantiate(*original);
    copy.Owner().KeepAcrossLoads();
    if (const ModuleConfigLink* config = ApplicableConfig()) copy.SetConfig(*config);
    return {dynamic_cast<IModule*>(copy.Owner().GetComponent(*interfaceType))};
}

IModule* ModuleLink::FindModule() const {
    // The app is asked again while `module_` is empty, so a link used too early can still find its
    // module later.
    if (const Ref<IApp> app = App<>::Core(); app && !module_) module_ = app->GetModule<IModule>(*this);
    return module_.Get();
}

// A link that holds only a configuration therefore equals the empty one and reads as false.
bool ModuleLink::Equals(const ModuleLink& other) const {
    return behaviourLink_ == other.behaviourLink_ && interfaceType_ == other.interfaceType_ &&
           implementationType_ == other.implementationType_;
}

std::int32_t ModuleLink::GetHashCode() const {
    // Unsigned, so that the products wrap; signed ones could overflow, which is undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(behaviourLink_.GetHashCode()) -
                                     HashOf(implementationType_) * 2087829359u - HashOf(interfaceType_) * 1521134295u +
                                     1102684339u);
}

// Parts that do not resolve are left out, so names that are set but not registered can still read
// "empty".
std::string ModuleLink::ToString() const {
    std::string text;
    if (const Type* type = InterfaceType()) text += "Interface: " + type->Name();
    if (const Type* type = ImplementationType()) text += ", Implementation: " + type->Name();
    if (const auto config = configLink_.Value()) text += ", Config: " + config->Name();
    if (const auto behaviour = behaviourLink_.Value()) text += ", Behaviour: " + behaviour->Owner().Name();
    return text.empty() ? "empty" : text;
}

}  // namespace VantorFramework::Core
