#pragma once

#include <functional>
#include <utility>

#include "core/Framework.h"
#include "engine/scene/Component.h"

namespace VantorFramework::Core {

/// Brings work that finishes on other threads back to the main thread. Any thread may call its static operations.
class Dispatcher final : public Component {
public:
    /// False on every thread until the dispatcher's first frame step.
    static bool IsOnMainThread();
    /// The same, but true on the main thread from the start.
    static bool WasMadeOnThisThread();

    /// Never at once: `action` runs in the next frame step. An error that leaves it is logged, and the rest run. Once
    /// the run has begun to end, `action` is dropped unrun.
    static void RunOnMainThread(std::function<void()> action);

    /// Runs `action` on the engine's thread pool.
    static void RunAsync(std::function<void()> action);

    template <class Action, class State>
    static void RunAsync(Action action, State state) {
        RunAsync([action = std::move(action), state = std::move(state)] { action(state); });
    }

private:
    friend void StartFramework();

    static void Initialize();
    static void Process();

    void OnFrame() override { Process(); }
    void OnDestroy() override;

    DESCRIBE(Dispatcher, (Component))
};

}  // namespace VantorFramework::Core
