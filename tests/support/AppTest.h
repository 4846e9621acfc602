#pragma once

#include <string>
#include <vector>

#include "base/types/TypeRegistry.h"
#include "core/app/App.h"
#include "core/app/AppBoot.h"
#include "support/EngineTest.h"
#include "support/SandboxWeb.h"

namespace Testing {

/// The fixture for modules and windows: the wired app, the sandbox's web, and a boot from the modules that a test
/// lists.
class AppTest : public EngineTest {
protected:
    using ModuleLink = VantorFramework::Core::ModuleLink;

    AppTest() { Install(); }

    /// Adds a module to the manifest, with the resource paths of its configuration and its template.
    template <class Interface, class Implementation>
    void List(const std::string& config = "null", const std::string& behaviour = "null") {
        Base::TypeRegistry::Add<Interface, Implementation>("Tests");
        List(Base::TypeOf<Interface>(), Base::TypeOf<Implementation>(), config, behaviour);
    }

    /// Lists the timer, the serializator, the server time, localization, the network, the routine runner, resources,
    /// notifications and rate-us, with their shipped configurations.
    void ListDeviceModules();
    /// Lists the window manager with its shipped template. It needs the device modules.
    void ListWindowsManager();

    /// Lists those, and after them the login, the wallet, cloud functions and remote configuration. Unless a
    /// privacy provider is listed too, the login goes by the device's identifier, which needs no consent.
    void ListBackendModules();

    /// Boots the listed modules. Configurations may be changed before, through `Resources::Load`.
    VantorFramework::Core::IPromise<> BeginBoot();
    /// The same, with the boot of another app class.
    template <class Boot>
    VantorFramework::Core::IPromise<> BeginBootOf() {
        ListManifest();
        return VantorFramework::Core::AppBoot<>::BootUp<Boot>();
    }

    /// The same, and runs frames until the app is ready.
    void Boot();

    /// As after a kill: a new run on the same data folder and web, wired but not yet booted.
    void Restart();

    static VantorFramework::Core::IApp& App() { return *VantorFramework::Core::App<>::Core(); }

    template <class T>
    static T& Get() {
        return *App().GetModule<T>();
    }

    /// Runs frames until the promise resolves, and gives its value. Throws its error, or one for a promise that hangs.
    template <class T>
    T Await(const VantorFramework::Core::IPromise<T>& promise, double limitSeconds = 60) {
        if (!RunUntil([&] { return !promise.IsPending(); }, limitSeconds))
            throw Base::Error("The promise never settled");
        promise.Catch([](const Base::ErrorPtr& error) { throw Base::Error(error->Message()); });
        if constexpr (!std::is_void_v<T>) {
            T result{};
            promise.Done([&](const T& value) { result = value; });
            return result;
        }
    }

    /// Runs frames until the promise settles, and gives the message of its error; empty when there is none.
    template <class T>
    std::string AwaitError(const VantorFramework::Core::IPromise<T>& promise, double limitSeconds = 60) {
        std::string message;
        if (RunUntil([&] { return !promise.IsPending(); }, limitSeconds)) {
            promise.Catch([&](const Base::ErrorPtr& error) { message = error->Message(); });
        }
        return message;
    }

    SandboxWeb web{clock};
    std::vector<ModuleLink> listed;

private:
    void Install();
    /// Puts the listed modules and a boot configuration where the boot looks for them.
    void ListManifest();
    void List(const Base::Type& interface, const Base::Type& implementation, const std::string& config,
              const std::string& behaviour);
};

}  // namespace Testing
