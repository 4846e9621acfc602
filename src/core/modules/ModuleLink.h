#pragma once

#include <cstdint>
#include <string>

#include "core/modules/CreatedModule.h"
#include "core/modules/ModuleConfig.h"

namespace VantorFramework::Core {

class BehaviourModule;

/// A link to the template whose root carries a module.
class BehaviourModuleLink final : public Link {
public:
    Ref<BehaviourModule> Value() const;
    bool HasValue() const override { return static_cast<bool>(Value()); }

    DESCRIBE(BehaviourModuleLink, (Link))
};

/// Names a module: its interface and class by their assembly-qualified names, and optionally its template and its
/// configuration. A link with nothing set is the missing link, and reads as false.
class ModuleLink {
public:
    ModuleLink() = default;
    explicit ModuleLink(const Type& interfaceType);
    ModuleLink(const Type& implementationType, const Type& interfaceType, BehaviourModuleLink behaviourLink = {},
               ModuleConfigLink configLink = {});

    static ModuleLink Create(const Type& interfaceType) { return ModuleLink(interfaceType); }
    static ModuleLink Create(const Type& implementationType, const Type& interfaceType,
                             BehaviourModuleLink behaviourLink = {}, ModuleConfigLink configLink = {}) {
        return {implementationType, interfaceType, std::move(behaviourLink), std::move(configLink)};
    }
    template <class Interface>
    static ModuleLink Create() {
        return Create(TypeOf<Interface>());
    }
    template <class Interface>
    static ModuleLink Create(const Type& implementationType, BehaviourModuleLink behaviourLink = {},
                             ModuleConfigLink configLink = {}) {
        return Create(implementationType, TypeOf<Interface>(), std::move(behaviourLink), std::move(configLink));
    }

    /// Null for a name that is empty, malformed or not registered.
    const Type* ImplementationType() const;
    const Type* InterfaceType() const;
    bool HasImplementation() const { return ImplementationType() != nullptr; }
    const BehaviourModuleLink& BehaviourLink() const { return behaviourLink_; }
    const ModuleConfigLink& ConfigLink() const { return configLink_; }

    /// The configuration link when the class is configurable and the asset loads, else null.
    const ModuleConfigLink* ApplicableConfig() const;

    /// A new module, neither set up nor registered: a copy of the template when that implements the interface, else
    /// what `RuntimeModuleFactory` makes of this link.
    CreatedModule<> CreateModule(const Type* interfaceType) const;
    CreatedModule<> CreateModule() const { return CreateModule(InterfaceType()); }
    template <class T>
    CreatedModule<T> CreateModule() const {
        return CreateModule(&TypeOf<T>()).template As<T>();
    }

    /// The running app's module for this link, or empty.
    template <class T>
    Ref<T> GetModule() const {
        return CastModule<T>(FindModule());
    }

    /// The configuration link is not compared.
    bool Equals(const ModuleLink& other) const;
    bool operator==(const ModuleLink& other) const { return Equals(other); }
    explicit operator bool() const { return *this != ModuleLink(); }
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    IModule* FindModule() const;

    std::string implementationType_;
    std::string interfaceType_;
    BehaviourModuleLink behaviourLink_;
    ModuleConfigLink configLink_;
    mutable Ref<IModule> module_;

    DESCRIBE(ModuleLink, (), implementationType_, interfaceType_, behaviourLink_, configLink_)
};

}  // namespace VantorFramework::Core
