#pragma once

#include "core/app/IBoot.h"
#include "core/modules/ModuleLink.h"

namespace VantorFramework::Core {

class ICoroutineManager;
class ILocalizationManager;
class INetworkManager;
class IResourcesManager;
class ISerializator;
class IServerTime;
class ITimer;
class IWindowsManager;

/// The running app, as its modules and everybody else see it. A lookup finds a module from the moment it is registered,
/// whether or not it has started. Main thread only.
class IApp {
public:
    virtual ~IApp() = default;

    /// Resolves once every module has started or failed. Never rejects.
    virtual IPromise<> Ready() = 0;
    virtual Ref<IBoot> Boot() = 0;

    /// Each is `GetCachedModule` of its interface.
    virtual Ref<ISerializator> Serializator() = 0;
    virtual Ref<IResourcesManager> ResourcesManager() = 0;
    virtual Ref<ILocalizationManager> Local() = 0;
    virtual Ref<IServerTime> ServerTime() = 0;
    virtual Ref<INetworkManager> Net() = 0;
    virtual Ref<ICoroutineManager> Coroutine() = 0;
    virtual Ref<ITimer> Timer() = 0;
    virtual Ref<IWindowsManager> WindowsManager() = 0;

    /// Creates, registers and starts the link's module, its dependencies first, or follows the one that is registered.
    virtual IPromise<Ref<IModule>> CreateModule(const ModuleLink& moduleLink) = 0;

    template <class T>
    Ref<T> GetModule(const ModuleLink& moduleLink) {
        return CastModule<T>(FindModule(moduleLink));
    }

    /// Like `GetModule`, through `cachedModule`, and with an error in the log when there is none.
    template <class T>
    Ref<T> GetCachedModule(Ref<T>& cachedModule) {
        if (!cachedModule) cachedModule = GetModule<T>();
        if (!cachedModule) ReportMissingModule(typeid(T));
        return cachedModule;
    }

    /// The first registered module that is a `T`, or silently none.
    template <class T>
    Ref<T> GetModule() {
        return dynamic_cast<T*>(FindModule([](IModule& module) { return dynamic_cast<T*>(&module) != nullptr; }));
    }

    /// The manifest's first link for an interface; missing, with a warning, when it lists none.
    template <class T>
    ModuleLink GetModuleLink() {
        return GetModuleLink(TypeOf<T>());
    }
    virtual ModuleLink GetModuleLink(const Type& type) = 0;

protected:
    virtual IModule* FindModule(const ModuleLink& moduleLink) = 0;
    virtual IModule* FindModule(bool (*matches)(IModule&)) = 0;
    virtual void ReportMissingModule(const std::type_info& type) = 0;
};

}  // namespace VantorFramework::Core
