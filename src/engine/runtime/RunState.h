#pragma once

#include <atomic>
#include <type_traits>

#include "engine/Engine.h"

namespace Engine {

/// A part of the engine with work to do at fixed points of every frame. It joins the frame when `RunState` first makes
/// it, so one that is never used costs nothing. An error that leaves a hook is logged and the frame goes on.
class Subsystem {
public:
    virtual ~Subsystem() = default;

    /// The hooks, in frame order. Those marked * also run while the app is paused.
    virtual void OnInput() {}  // *
    virtual void OnResults() {}
    virtual void OnPhysicsStep() {}  // after the components' own step
    virtual void OnPointer() {}      // *
    virtual void OnAnimate() {}      // after the components' `OnFrame` and the routines
    virtual void OnCameras() {}
    virtual void OnHostFrame() {}  // * the phone's own surface
    virtual void OnLayout() {}     // *
    virtual void OnDraw() {}       // *
};

namespace Detail {

struct StateSlot {
    std::atomic<void*> state;
    void* (*create)();
    void (*destroy)(void* state);
    Subsystem* (*asSubsystem)(void* state);
};

template <class T>
inline constinit StateSlot stateSlot{nullptr, []() -> void* { return new T(); },
                                     [](void* state) { delete static_cast<T*>(state); },
                                     []([[maybe_unused]] void* state) -> Subsystem* {
                                         if constexpr (std::is_base_of_v<Subsystem, T>) return static_cast<T*>(state);
                                         return nullptr;
                                     }};

void* CreateState(StateSlot& slot);

/// Whether a run is on and has not begun to end, and how many leases are out. Both last as long as the process, so
/// that a thread may test them while no run exists.
inline std::atomic<bool> runOpen = false;
inline std::atomic<int> leases = 0;

}  // namespace Detail

/// The one `T` of this run: what would otherwise be a static. It is made at first use and destroyed with the `Runtime`,
/// after every scene object and in reverse order of creation, so a new `Runtime` starts as a new process would.
/// Raises `InvalidOperationError` when there is no `Runtime`. Any thread may look it up; guarding it is up to `T`.
template <class T>
T& RunState() {
    void* state = Detail::stateSlot<T>.state.load(std::memory_order_acquire);
    return *static_cast<T*>(state ? state : Detail::CreateState(Detail::stateSlot<T>));
}

/// The same without making it: null before the first use and after its end.
template <class T>
T* FindRunState() {
    return static_cast<T*>(Detail::stateSlot<T>.state.load(std::memory_order_acquire));
}

/// The `T` of this run for a thread other than the main one. Once the run has begun to end it is refused: then it holds
/// nothing, and the caller drops what it brought. The run's end waits for every lease to go before it destroys
/// anything, so keep one only for a short step that never waits for the main thread.
template <class T>
class RunStateLease {
public:
    RunStateLease() {
        // Counted before the test, as the end clears the flag before it counts: one of the two sees the other.
        Detail::leases.fetch_add(1);
        if (Detail::runOpen.load()) state_ = &RunState<T>();
    }
    ~RunStateLease() { Detail::leases.fetch_sub(1); }
    RunStateLease(const RunStateLease&) = delete;
    RunStateLease& operator=(const RunStateLease&) = delete;

    explicit operator bool() const { return state_ != nullptr; }
    T* operator->() const { return state_; }
    T& operator*() const { return *state_; }

private:
    T* state_ = nullptr;
};

}  // namespace Engine
