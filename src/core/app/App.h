#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/app/IApp.h"

namespace VantorFramework::Core {

enum class AppState : std::int32_t { Loading, CoreModulesInitialized, ModulesInitialized };
DESCRIBE_ENUM(AppState, Loading, CoreModulesInitialized, ModulesInitialized)

/// `App<>` is the start-up state that anybody may ask about; an app class derives from `App<Itself>`, which is in
/// core/app/AppContainer.h.
template <class M = void>
class App;

template <>
class App<void> : public Tracked, public IApp {
public:
    static AppState State();

    /// May be registered on before any app exists. Reports the share of the modules that have settled.
    static IPromise<> InitPromise() { return ReadinessPromise(); }
    static bool Initialized();

    /// The running app, or empty.
    static Ref<IApp> Core();

    /// Runs `action` once the state is reached: now, when it is already.
    static void WaitForState(AppState state, std::function<void()> action);

    IPromise<> Ready() override { return InitPromise(); }

protected:
    App();

    /// Then runs what waits for exactly this state; an error of one is logged and the rest still run.
    static void SetState(AppState state);
    static Promise<> ReadinessPromise();

    /// The app that `App<M>::Create` made, which the run owns until `Forget`.
    static App* Created();
    static void Keep(std::shared_ptr<App> app);
    static void Forget();
};

}  // namespace VantorFramework::Core
