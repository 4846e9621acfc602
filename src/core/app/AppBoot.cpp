/*
 * Carries an app from the boot object's creation to its running state, and passes on what the
 * device reports. `OnCreate` checks the set-up, subscribes to the device's events and starts the
 * app; from then on pause and focus handlers act only once the app is initialized. Resuming and
 * gaining focus are announced a frame later, through the app's own timer, while pausing and losing
 * focus are announced at once. `Restart` unloads the app and runs the same start again on the same
 * boot object.
 */
#include "core/app/AppBoot.h"

#include "core/app/BootConfig.h"
#include "core/services/device/ITimer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/RunState.h"

namespace VantorFramework::Core {
namespace {

constexpr float kIgnorePausesSeconds = 1;

ITimer& Timer() {
    return *App<>::Core()->Timer();
}

}  // namespace

IPromise<> AppBoot<>::BootUp(const Type& bootClass) {
    const auto booted = Promise<>::Create();
    auto& boot = static_cast<AppBoot&>(SceneObject::Create(bootClass.Name()).AddComponent(bootClass));
    boot.OnInitialized.Add([booted] { booted.Resolve(); });
    // Covers an app that was ready before the handler above was added.
    if (App<>::Initialized()) booted.Resolve();
    return booted;
}

void AppBoot<>::OnCreate() {
    // Nothing has been subscribed yet, so a boot with an invalid set-up stays inert and never
    // raises `OnInitialized`.
    if (!IsSetUpValid()) return Log::Error("Setup is invalid.");
    GetTransform().SetParent(nullptr);
    Owner().KeepAcrossLoads();
    Application::PauseChanged().Add(this, &AppBoot::HandlePause);
    Application::FocusChanged().Add(this, &AppBoot::HandleFocus);
    // Quitting is reported as a pause, even while pauses are being ignored.
    Application::Quitting().Add(this, [this] {
        if (App<>::Initialized()) RaisePaused();
    });

    OnAppWillBoot();
    // Registered before the start, so that the first progress reports are not missed.
    App<>::InitPromise().Progress(Bind(&AppBoot::OnLoadingProgressChanged));
    StartApp().Always(Bind([this] {
        OnInitialized.Raise();
        OnAppInitialized();
    }));
}

bool AppBoot<>::IsSetUpValid() {
    const ModuleManifestLink& manifest = BootConfig::Main()->modulesManifest;
    if (!manifest.HasValue()) Log::Error("ModuleManifest not found: " + manifest.ToString());
    return manifest.HasValue();
}

ILogger& AppBoot<>::GetLogger() {
    ILogger* own = GetComponent<ILogger>();
    return own ? *own : RunState<EngineLogger>();
}

IPromise<> AppBoot<>::StartApp() {
    // The resource library keeps the manifest for the run.
    return CreateApp(GetLogger(), *BootConfig::Main()->modulesManifest.Value());
}

void AppBoot<>::HandlePause(bool paused) {
    if (!App<>::Initialized()) return;
    if (paused) {
        if (!ignoreNextPauseEvent_) RaisePaused();
        return;
    }
    // With the flag set, a pause and the resume after it both stay silent. The flag is cleared in
    // the frame after the resume, or by the wait in `IgnoreNextPauseEvent` if that ends first.
    if (!ignoreNextPauseEvent_) {
        Timer().WaitForNextFrame().Done(Bind([this] {
            OnResumed.Raise();
            OnAppResumed();
        }));
    }
    Timer().WaitForNextFrame().Done(Bind(&AppBoot::StopIgnoringPauses));
}

void AppBoot<>::HandleFocus(bool focused) {
    if (!App<>::Initialized()) return;
    if (focused) {
        Timer().WaitForNextFrame().Done(Bind([this] {
            OnFocused.Raise(true);
            OnAppFocusChanged(true);
        }));
    } else {
        OnAppFocusChanged(false);
        OnFocused.Raise(false);
    }
}

void AppBoot<>::RaisePaused() {
    OnPaused.Raise();
    OnAppPaused();
}

void AppBoot<>::IgnoreNextPauseEvent() {
    ignoreNextPauseEvent_ = true;
    Timer().WaitFor(kIgnorePausesSeconds).Done(Bind(&AppBoot::StopIgnoringPauses));
}

IPromise<> AppBoot<>::Restart() {
    const auto result = Promise<>::Create();
    StartRoutine(RestartRoutine(result));
    return result;
}

Routine AppBoot<>::RestartRoutine(Promise<> result) {
    OnAppWillBeRestarted();
    // Must come before `StartApp`: as long as an app exists, `App<M>::Create` only returns its
    // promise and starts nothing.
    AppContainer::Unload();
    // The wait that would have ended this went with the old app's timer.
    StopIgnoringPauses();
    while (!IsReadyToRestart()) co_yield NextFrame{};
    StartApp().Done(Bind([this, result] {
        OnAppInitialized();
        OnInitialized.Raise();
        result.Resolve();
    }));
}

}  // namespace VantorFramework::Core
