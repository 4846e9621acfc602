#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/app/App.h"
#include "core/app/Loggers.h"
#include "core/modules/IModuleFactory.h"

namespace VantorFramework::Core {

/// Owns the modules of a running app: creates the four core modules, then all that the manifest lists, each after its
/// dependencies. A module that fails is logged and skipped; start-up never fails as a whole.
/// This is everything of `App<M>` that does not depend on `M`.
class AppContainer : public App<> {
public:
    /// Starts the app once. `logger` and `moduleFactory` must outlive it.
    IPromise<> Init(IBoot& boot, ILogger& logger, IModuleFactory& moduleFactory, bool debugMode);

    /// Unloads every module, disposes of the pools and forgets the app. Does nothing without one.
    static void Unload();

    Ref<IBoot> Boot() override { return boot_; }
    Ref<ISerializator> Serializator() override;
    Ref<IResourcesManager> ResourcesManager() override;
    Ref<ILocalizationManager> Local() override;
    Ref<IServerTime> ServerTime() override;
    Ref<INetworkManager> Net() override;
    Ref<ICoroutineManager> Coroutine() override;
    Ref<ITimer> Timer() override;
    Ref<IWindowsManager> WindowsManager() override;

    IPromise<Ref<IModule>> CreateModule(const ModuleLink& moduleLink) override;

    using IApp::GetModuleLink;
    ModuleLink GetModuleLink(const Type& type) override;

protected:
    AppContainer() = default;

    /// Runs once, when the state has become `ModulesInitialized`. An error that leaves it is logged.
    virtual void OnInit() {}

private:
    using ModulePromise = Promise<Ref<IModule>>;

    struct Entry {
        Promise<> started;
        CreatedModule<> created;
        ModuleLink link;
        std::vector<ModuleLink> dependencies;
    };

    std::vector<IPromise<Ref<IModule>>> GetCoreModulesInitPromises();
    IPromise<> InitModules();

    Entry* HasModule(const ModuleLink& link);
    IModule* FindModule(const ModuleLink& moduleLink) override;
    IModule* FindModule(bool (*matches)(IModule&)) override;
    void ReportMissingModule(const std::type_info& type) override;

    std::vector<IPromise<>> RequestDependencies(const Entry& entry);
    IPromise<> CreateDependency(const ModuleLink& dependency, const ModuleLink& dependent);
    bool WaitsFor(const Entry& entry, const Entry& other, std::vector<const Entry*>& visited);
    void Start(Entry& entry, const ModulePromise& result);
    void Fail(Entry& entry, const ModulePromise& result, const ErrorPtr& error);

    Ref<ISerializator> serializator_;
    Ref<IResourcesManager> resourcesManager_;
    Ref<ILocalizationManager> localizationManager_;
    Ref<IServerTime> serverTimeManager_;
    Ref<INetworkManager> networkManager_;
    Ref<ICoroutineManager> coroutine_;
    Ref<ITimer> timer_;
    Ref<IWindowsManager> windowsManager_;
    IModuleFactory* moduleFactory_ = nullptr;
    Ref<IBoot> boot_;
    ILogger* logger_ = nullptr;
    /// In registration order. Entries never move, so callbacks may refer to them.
    std::deque<Entry> modules_;
    bool initialializingStarted_ = false;
    bool debugMode_ = false;
};

/// The base of an app class `M`, which adds typed accessors for its own modules.
template <class M>
class App : public AppContainer {
public:
    /// Raises `InvalidOperationError` before `Create`.
    static M& Main() {
        if (M* main = dynamic_cast<M*>(Created())) return *main;
        const std::string name = ShortTypeName(typeid(M));
        throw InvalidOperationError(name + " is not created. Call " + name + ".Create() first!");
    }

    /// Creates the single app and starts it; a second call only gives the same promise.
    static IPromise<> Create(IBoot& boot, ILogger& logger, IModuleFactory& moduleFactory, bool debugMode) {
        if (Created()) return InitPromise();
        Keep(std::make_shared<M>());
        return Main().Init(boot, logger, moduleFactory, debugMode);
    }
};

}  // namespace VantorFramework::Core
