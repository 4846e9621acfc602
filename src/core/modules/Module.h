#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <vector>

#include "core/modules/ModuleBase.h"

namespace VantorFramework::Core {

/// The base of a module that is a plain object; the app owns it.
///
///     class WalletManager final : public Module, public IWalletManager {
///         IPromise<> GetInitPromise() override;
///         DESCRIBE(WalletManager, (Module, IWalletManager))
///         ATTRIBUTES(DependsOn<ICloudScriptManager>(), Configurable<WalletConfig>())
///     };
///
/// A configurable module gets its configuration link right after construction, or in its constructor if one takes it.
class Module : public Tracked, public ModuleBase {
public:
    /// Empty for no type, and for a class that declares none.
    static std::vector<const Type*> GetDependenciesForType(const Type* type);
    static std::vector<const Type*> GetOtherUsedModules(const Type* type);

    /// A new module of a plain class, given `configLink` when that is not null. Raises an error when it cannot be made.
    static std::shared_ptr<IModule> Construct(const Type& type, const ModuleConfigLink* configLink);

    void Unload() override {}

    /// The configuration's `enableDebugLog`; without one, `EnableDebugLog`.
    bool LogsEnabled() const;
    virtual bool EnableDebugLog() const { return false; }

    /// These write only when `LogsEnabled`.
    void Log(std::string_view text) const;
    void LogWarning(std::string_view text) const;
    void LogError(std::string_view text) const;

protected:
    Module() = default;

private:
    friend struct Base::TypeAccess;

    struct ConfiguringConstructor {
        std::shared_ptr<IModule> (*construct)(const ModuleConfigLink& configLink) = nullptr;
    };

    template <class Self>
    static void DeclareSubclass(Declarations& declarations) {
        ConfiguringConstructor constructor;
        if constexpr (std::constructible_from<Self, const ModuleConfigLink&>) {
            constructor.construct = [](const ModuleConfigLink& link) -> std::shared_ptr<IModule> {
                return std::make_shared<Self>(link);
            };
        }
        declarations.Add(constructor);
    }

    DESCRIBE(Module, (ModuleBase))
};

/// A stand-in that a module link may name while the real module is not written.
class DummyModule : public Tracked, public virtual IModule {
public:
    IPromise<> Init() override;
    void Unload() override {}
    std::vector<ModuleLink> GetDependencies() override { return {}; }
    void SetUp(IApp&) override {}

    IPromise<> InitModule() { return Promise<>::Resolved(); }

    DESCRIBE(DummyModule, (IModule))
};

}  // namespace VantorFramework::Core
