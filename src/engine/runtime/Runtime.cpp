/*
 * Brings one run up, drives its frames and takes it down again. States are made on demand by
 * `CreateState`, which lists them in `states_` and, where they are subsystems, in `subsystems_`,
 * the order in which `RunHook` calls them. `Tick` waits for the due time and `Step` runs the
 * frame: input, then `Simulate` or, when paused, just the pointer hook, then host, layout and
 * drawing. `ShutDown` first refuses new leases and waits for those that are out, so that no
 * leaseholder is left when the states go.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "base/errors/Error.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/ApplicationState.h"
#include "engine/runtime/Guarded.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/ThreadPool.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/TimeState.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneLoading.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Read by a thread that makes a state, which a lease lets it do while the run is open.
std::atomic<Runtime*> current = nullptr;

}  // namespace

void* Detail::CreateState(StateSlot& slot) {
    Runtime* runtime = current;
    if (!runtime) throw InvalidOperationError("The engine is not running");
    const std::lock_guard lock(runtime->statesMutex_);
    // Another thread may have made the state since the caller's unlocked look found null. The
    // mutex is recursive because a constructor run by `create` may ask for a further state on this
    // same thread.
    if (slot.state) return slot.state;
    void* state = slot.create();
    // Set and listed only after the constructor is done. A state it asked for on the way is
    // therefore listed earlier and destroyed later than the one that needs it, and after a throw
    // the slot is still null.
    slot.state = state;
    runtime->states_.push_back(&slot);
    if (Subsystem* subsystem = slot.asSubsystem(state)) runtime->subsystems_.push_back(subsystem);
    return state;
}

Runtime::Runtime(RuntimeOptions options) : clock_(options.clock), frameDue_(clock_->Seconds()) {
    if (current) throw InvalidOperationError("The engine is already running");
    current = this;
    Detail::runOpen = true;
    try {
        Start(std::move(options));
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so what `Start` had
        // made must go here.
        ShutDown();
        throw;
    }
}

Runtime::~Runtime() {
    ShutDown();
}

void Runtime::Start(RuntimeOptions options) {
    // First, because `Time::Source` dereferences the clock set here, and the `ThreadPool`
    // constructor calls it.
    RunState<TimeState>().Start(clock_);
    RunState<ApplicationState>().UseDataFolder(options.dataFolder);
    RunState<World>();
    Random::Seed(options.seed);
    for (const auto& folder : options.extraResourceFolders) Resources::AddFolder(folder);
    Resources::AddFolder(Application::AssetsFolder());
    for (const auto& hook : options.startupHooks) hook();
}

void Runtime::ShutDown() {
    Detail::runOpen = false;
    while (Detail::leases.load() > 0) std::this_thread::yield();
    if (auto* pool = FindRunState<ThreadPool>()) pool->Stop();
    // `current` is still set, so code run from here can look up or even make a state; the loop
    // below reads the list afresh each round and destroys that one too.
    if (auto* world = FindRunState<World>()) world->DestroyEverything();
    while (true) {
        // Not held while a state is destroyed: its destructor may join a thread that is looking one up.
        std::unique_lock lock(statesMutex_);
        if (states_.empty()) break;
        Detail::StateSlot* slot = states_.back();
        states_.pop_back();
        lock.unlock();
        slot->destroy(slot->state);
        slot->state = nullptr;
    }
    current = nullptr;
}

void Runtime::Step() {
    auto& application = RunState<ApplicationState>();
    if (application.quit) return;

    RunHook(&Subsystem::OnInput);
    application.RaiseChanges();
    if (application.quit) return;

    // Read once, so that a hook that pauses or resumes the app cannot split the frame between the
    // two paths.
    const bool running = !Application::IsPaused();
    RunState<TimeState>().BeginFrame(running);
    if (running) {
        Simulate();
    } else {
        RunHook(&Subsystem::OnPointer);
    }
    RunHook(&Subsystem::OnHostFrame);
    RunHook(&Subsystem::OnLayout);
    RunHook(&Subsystem::OnDraw);
    if (running) RunState<RoutineScheduler>().ResumeAtEndOfFrame();
    RunState<World>().DestroyDoomed();
    if (running) RunState<SceneLoading>().CarryOutRequests();
}

void Runtime::Simulate() {
    auto& world = RunState<World>();
    auto& time = RunState<TimeState>();

    // Before `RunPosted`, so that results the held work posts arrive in this same frame.
    if (auto* pool = FindRunState<ThreadPool>(); pool && clock_->IsManual()) pool->RunHeldWork();
    RunState<ApplicationState>().RunPosted();
    RunHook(&Subsystem::OnResults);
    world.RunStarts();
    while (time.NextPhysicsStep()) {
        world.RunPhysicsSteps();
        RunHook(&Subsystem::OnPhysicsStep);
    }
    RunHook(&Subsystem::OnPointer);
    world.RunFrameSteps();
    RunState<RoutineScheduler>().ResumeDue();
    // What this frame created starts before it is first drawn.
    world.RunStarts();
    RunHook(&Subsystem::OnAnimate);
    RunHook(&Subsystem::OnCameras);
}

void Runtime::RunHook(void (Subsystem::*hook)()) {
    // By index: a hook may bring another subsystem to life.
    for (std::size_t index = 0; index < subsystems_.size(); ++index) {
        Subsystem& subsystem = *subsystems_[index];
        Guarded(typeid(subsystem), [&] { (subsystem.*hook)(); });
    }
}

void Runtime::Tick() {
    // A late frame moves the schedule instead of being made up for with a burst.
    frameDue_ = std::max(frameDue_ + 1.0 / Time::TargetFrameRate(), clock_->Seconds());
    // At 60 frames per second, after a frame due at 10.000, a clock at 10.005 gives 10.0167 and a
    // short wait; one at 10.100 gives 10.100 and no wait.
    clock_->WaitUntil(frameDue_);
    Step();
}

void Runtime::Run() {
    while (!Application::HasQuit()) Tick();
}

}  // namespace Engine
