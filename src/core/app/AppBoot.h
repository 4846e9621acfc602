#pragma once

#include <concepts>

#include "core/app/AppContainer.h"
#include "engine/scene/Transform.h"

namespace VantorFramework::Core {

/// `AppBoot<A>` is the scene component that starts the app `A` from the boot configuration, and then turns the device's
/// pauses, focus and quit into the events of `IBoot`. `AppBoot<>` is all of it that does not depend on `A`.
template <class A = void>
class AppBoot;

template <>
class AppBoot<void> : public Component, public IBoot {
public:
    /// Creates the boot object. Resolves when the app is ready; with an invalid set-up, never.
    template <std::derived_from<AppBoot> T>
    static IPromise<> BootUp() {
        return BootUp(TypeOf<T>());
    }

    void IgnoreNextPauseEvent() override;
    IPromise<> Restart() override;

    /// Makes the app log each module's start.
    bool debugMode = false;

protected:
    AppBoot() = default;

    void OnCreate() override;

    virtual bool IsSetUpValid();
    virtual ILogger& GetLogger();
    virtual void OnAppWillBoot() {}
    virtual void OnAppInitialized() {}
    virtual void OnAppPaused() {}
    virtual void OnAppResumed() {}
    virtual void OnAppFocusChanged(bool /*focused*/) {}
    virtual void OnAppWillBeRestarted() {}
    virtual void OnLoadingProgressChanged(float /*progress*/) {}
    virtual bool IsReadyToRestart() { return true; }

    Routine RestartRoutine(Promise<> result);

private:
    static IPromise<> BootUp(const Type& bootClass);

    virtual IPromise<> CreateApp(ILogger& logger, IModuleFactory& moduleFactory) = 0;
    IPromise<> StartApp();
    void HandlePause(bool paused);
    void HandleFocus(bool focused);
    void RaisePaused();
    void StopIgnoringPauses() { ignoreNextPauseEvent_ = false; }

    bool ignoreNextPauseEvent_ = false;

    DESCRIBE(AppBoot, (Component, IBoot), debugMode)
};

template <class A>
class AppBoot : public AppBoot<> {
protected:
    AppBoot() = default;

private:
    IPromise<> CreateApp(ILogger& logger, IModuleFactory& moduleFactory) final {
        return App<A>::Create(*this, logger, moduleFactory, debugMode);
    }

    DESCRIBE(AppBoot, (Core::AppBoot<>))
};

/// A component with a hook for when the app is ready.
class AppListener : public Component {
protected:
    void OnCreate() override {
        App<>::WaitForState(AppState::ModulesInitialized, Bind(&AppListener::OnAppInitialized));
    }
    virtual void OnAppInitialized() {}

    DESCRIBE(AppListener, (Component))
};

}  // namespace VantorFramework::Core
