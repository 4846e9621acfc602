/*
 * Keeps the start-up state, the ready promise, the waiting actions and the app itself in one
 * record per run, which the static methods read and change. That is why callers can register
 * before an app exists. `Keep` and `Forget` bracket the life of an app, and `SetState` moves it
 * forward in between.
 */
#include "core/app/App.h"

#include <map>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/Guarded.h"
#include "engine/runtime/RunState.h"

namespace VantorFramework::Core {
namespace {

struct StartUp {
    AppState state = AppState::Loading;
    Promise<> initPromise = Promise<>::Create();
    Ref<IApp> core;
    std::map<AppState, std::vector<std::function<void()>>> awaitingActions;
    std::shared_ptr<App<>> main;
};

}  // namespace

App<>::App() {
    // Set here already, so that `Core` finds the app while the constructors of derived classes are
    // still running.
    RunState<StartUp>().core = this;
    RunState<StartUp>().state = AppState::Loading;
}

AppState App<>::State() {
    return RunState<StartUp>().state;
}

bool App<>::Initialized() {
    return InitPromise().CurrentState() == PromiseState::Resolved;
}

Ref<IApp> App<>::Core() {
    return RunState<StartUp>().core;
}

void App<>::WaitForState(AppState state, std::function<void()> action) {
    // States compare by their order in the enum, so a state that has been passed counts as
    // reached.
    if (State() >= state) return action();
    RunState<StartUp>().awaitingActions[state].push_back(std::move(action));
}

void App<>::SetState(AppState state) {
    auto& startUp = RunState<StartUp>();
    startUp.state = state;
    // The list is taken out before it runs, so an action may call `WaitForState` without
    // disturbing the loop.
    for (const auto& action : std::exchange(startUp.awaitingActions[state], {})) Guarded(typeid(App), action);
}

Promise<> App<>::ReadinessPromise() {
    return RunState<StartUp>().initPromise;
}

App<>* App<>::Created() {
    return RunState<StartUp>().main.get();
}

void App<>::Keep(std::shared_ptr<App> app) {
    RunState<StartUp>().core = app.get();
    RunState<StartUp>().main = std::move(app);
}

void App<>::Forget() {
    auto& startUp = RunState<StartUp>();
    // Has to precede the move below, which leaves `main` empty.
    startUp.main->ExpireHandles();
    // A module's own code may be what asked for this: its memory stays until the next frame.
    Application::Post([retired = std::move(startUp.main)] {});
    // The next app needs a pending promise; from here on `Initialized` is false again.
    startUp.initPromise = Promise<>::Create();
}

}  // namespace VantorFramework::Core
