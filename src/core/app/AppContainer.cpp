/*
 * Runs the start-up of an app in two stages and answers lookups of its modules. `Init` first
 * creates the core modules, then has `InitModules` request what the manifest lists, and moves the
 * state on after each stage. The promise that `InitModules` settles is the run-wide one behind
 * `InitPromise`, so boot code and other listeners hear of progress and readiness from the same
 * place. `modules_` is the shared record: creation fills it, the `FindModule` overloads search it,
 * and `Unload` walks it before the app is forgotten.
 */
#include "core/app/AppContainer.h"

#include <fmt/format.h>

#include "core/pooling/Pool.h"
#include "core/services/device/ICoroutineManager.h"
#include "core/services/device/ILocalizationManager.h"
#include "core/services/device/INetworkManager.h"
#include "core/services/device/IResourcesManager.h"
#include "core/services/device/ISerializator.h"
#include "core/services/device/IServerTime.h"
#include "core/services/device/ITimer.h"
#include "core/services/windows/IWindowsManager.h"
#include "engine/runtime/Guarded.h"

namespace VantorFramework::Core {

IPromise<> AppContainer::Init(IBoot& boot, ILogger& logger, IModuleFactory& moduleFactory, bool debugMode) {
    // Marks the start and tests for an earlier one in a single step, so a repeated call changes
    // none of the fields below.
    if (std::exchange(initialializingStarted_, true)) return InitPromise();
    debugMode_ = debugMode;
    moduleFactory_ = &moduleFactory;
    boot_ = boot;
    logger_ = &logger;
    SetState(AppState::Loading);

    // The first round creates the core modules; the second follows them, once all four are registered.
    GetCoreModulesInitPromises();
    // `Always` lets start-up go on when a core module fails or the manifest has no link for it.
    Promise<>::All(GetCoreModulesInitPromises()).Always(Bind([this] {
        SetState(AppState::CoreModulesInitialized);
        InitModules()
            .Then(Bind([this] {
                SetState(AppState::ModulesInitialized);
                // Left to run, an error would keep the boot from hearing that the app is ready.
                Guarded(typeid(*this), [this] { OnInit(); });
            }))
            .Catch(Bind([this](const ErrorPtr& error) { logger_->LogException(*error); }));
    }));
    return InitPromise();
}

std::vector<IPromise<Ref<IModule>>> AppContainer::GetCoreModulesInitPromises() {
    return {CreateModule(GetModuleLink<ITimer>()), CreateModule(GetModuleLink<ISerializator>()),
            CreateModule(GetModuleLink<IServerTime>()), CreateModule(GetModuleLink<ILocalizationManager>())};
}

IPromise<> AppContainer::InitModules() {
    const Promise<> ready = ReadinessPromise();
    const std::vector<ModuleLink> links = moduleFactory_->GetModuleLinks();
    // Core modules that are listed in the manifest too are not created twice: `CreateModule` finds
    // their entry and returns a promise that follows it.
    std::vector<IPromise<Ref<IModule>>> creations;
    for (const ModuleLink& link : links) creations.push_back(CreateModule(link));
    // Without links no callback below would ever run, and the app would never become ready.
    if (links.empty()) ready.Resolve();

    // Shared by the callbacks, which outlive this call.
    const auto settled = std::make_shared<std::size_t>(0);
    for (std::size_t index = 0; index < links.size(); ++index) {
        if (debugMode_) logger_->Log("Trying to initialize " + links[index].ToString());
        creations[index]
            .Always(Bind([ready, settled, total = links.size()] {
                // Reports the share settled before this module is counted: four modules give 0,
                // 0.25, 0.5 and 0.75, and the last one then resolves the promise. Failed modules
                // count as well, so one failure cannot hold up the app.
                ready.ReportProgress(static_cast<float>(*settled) / static_cast<float>(total));
                if (++*settled == total && ready.IsPending()) ready.Resolve();
            }))
            .Catch(Bind([this, link = links[index]](const ErrorPtr& error) {
                logger_->LogError(
                    fmt::format("Cannot initialize module {}. Exception was thrown. Skipping...", link.ToString()));
                logger_->LogException(*error);
            }));
    }
    return ready;
}

void AppContainer::Unload() {
    auto* main = dynamic_cast<AppContainer*>(Created());
    if (!main) return;
    // Modules go first, while the app can still be reached through `Created`. A module whose start
    // failed keeps its entry, so it is unloaded too.
    for (const Entry& entry : main->modules_) {
        if (entry.created) entry.created->Unload();
    }
    Pooling::Pool::DisposeAllPools();
    Forget();
}

ModuleLink AppContainer::GetModuleLink(const Type& type) {
    for (const ModuleLink& link : moduleFactory_->GetModuleLinks()) {
        // Types are compared by address, and the first matching link in the manifest wins. Without
        // a match the empty link returned below makes `CreateModule` reject.
        if (link.InterfaceType() == &type) return link;
    }
    logger_->LogWarning("Core Link of type " + type.Name() + " not found");
    return {};
}

AppContainer::Entry* AppContainer::HasModule(const ModuleLink& link) {
    if (!link) return nullptr;
    const Type* implementation = link.ImplementationType();
    for (Entry& entry : modules_) {
        // Both sides must match, so one class that is listed under two interfaces has two entries
        // and two modules.
        if (entry.link.ImplementationType() == implementation && entry.link.InterfaceType() == link.InterfaceType()) {
            return &entry;
        }
    }
    return nullptr;
}

// Finds a module from the moment it is registered, which may be before it has started.
IModule* AppContainer::FindModule(const ModuleLink& moduleLink) {
    const Entry* entry = HasModule(moduleLink);
    return entry ? entry->created.module.Get() : nullptr;
}

// Searches in registration order, so the earliest of several matching modules is returned. Entries
// without a module are passed over.
IModule* AppContainer::FindModule(bool (*matches)(IModule&)) {
    for (const Entry& entry : modules_) {
        if (IModule* module = entry.created.module.Get(); module && matches(*module)) return module;
    }
    return nullptr;
}

void AppContainer::ReportMissingModule(const std::type_info& type) {
    logger_->LogError("Cannot get module <b>" + ShortTypeName(type) +
                      "</b>! Not ready yet. Consider adding a dependency to calling module");
}

// Like the accessors below, works on a reference held by this container, so the app made by a
// restart begins with empty ones.
Ref<ISerializator> AppContainer::Serializator() {
    return GetCachedModule(serializator_);
}

Ref<IResourcesManager> AppContainer::ResourcesManager() {
    return GetCachedModule(resourcesManager_);
}

Ref<ILocalizationManager> AppContainer::Local() {
    return GetCachedModule(localizationManager_);
}

Ref<IServerTime> AppContainer::ServerTime() {
    return GetCachedModule(serverTimeManager_);
}

Ref<INetworkManager> AppContainer::Net() {
    return GetCachedModule(networkManager_);
}

Ref<ICoroutineManager> AppContainer::Coroutine() {
    return GetCachedModule(coroutine_);
}

Ref<ITimer> AppContainer::Timer() {
    return GetCachedModule(timer_);
}

Ref<IWindowsManager> AppContainer::WindowsManager() {
    return GetCachedModule(windowsManager_);
}

}  // namespace VantorFramework::Core
