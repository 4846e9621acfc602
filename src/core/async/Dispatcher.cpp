#include "core/async/Dispatcher.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/runtime/Guarded.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/ThreadPool.h"
#include "engine/scene/Transform.h"

namespace VantorFramework::Core {
namespace {

constexpr std::size_t kInitialRoom = 8;

struct DispatcherState {
    // Another thread may make it, by a hop before the dispatcher has started.
    DispatcherState() {
        backlog.reserve(kInitialRoom);
        actions.reserve(kInitialRoom);
    }

    /// The thread that set the dispatcher up.
    std::atomic<std::thread::id> maker;
    std::atomic<std::thread::id> mainThread;
    Ref<Dispatcher> instance;
    std::atomic<bool> queued = false;
    std::vector<std::function<void()>> backlog;
    std::vector<std::function<void()>> actions;
    std::mutex mutex;
};

}  // namespace

void Dispatcher::Initialize() {
    auto& state = RunState<DispatcherState>();
    if (state.instance) return;
    state.maker = std::this_thread::get_id();
    SceneObject& object = SceneObject::Create("Dispatcher");
    state.instance = object.AddComponent<Dispatcher>();
    object.KeepAcrossLoads();
}

// These three take a lease: another thread may call them while the run ends, when there is no main thread any more.

bool Dispatcher::IsOnMainThread() {
    const RunStateLease<DispatcherState> state;
    return state && state->mainThread == std::this_thread::get_id();
}

bool Dispatcher::WasMadeOnThisThread() {
    const RunStateLease<DispatcherState> state;
    return state && state->maker == std::this_thread::get_id();
}

void Dispatcher::RunOnMainThread(std::function<void()> action) {
    const RunStateLease<DispatcherState> state;
    if (!state) return;  // nothing would run it
    const std::lock_guard lock(state->mutex);
    state->backlog.push_back(std::move(action));
    state->queued = true;
}

void Dispatcher::RunAsync(std::function<void()> action) {
    ThreadPool::Run(std::move(action));
}

void Dispatcher::Process() {
    auto& state = RunState<DispatcherState>();
    if (state.mainThread == std::thread::id()) state.mainThread = std::this_thread::get_id();
    if (!state.queued) return;
    {
        const std::lock_guard lock(state.mutex);
        state.backlog.swap(state.actions);
        state.queued = false;
    }
    // One action's error must not drop the unrelated ones behind it, whose promises would never settle.
    for (const auto& action : state.actions) Guarded(typeid(Dispatcher), action);
    state.actions.clear();
}

void Dispatcher::OnDestroy() {
    RunState<DispatcherState>().mainThread = std::thread::id();
}

}  // namespace VantorFramework::Core
