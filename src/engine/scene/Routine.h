#pragma once

#include <coroutine>
#include <utility>

#include "base/lifetime/Ref.h"
#include "engine/Engine.h"

namespace Engine {

/// What a routine can `co_yield`, besides another `Routine`, which then runs to its end first. Every wait lasts at
/// least into the next frame, but for `EndOfFrame`. To wait for a condition: `while (!ready) co_yield NextFrame{};`.
struct NextFrame {};
/// After this frame's drawing.
struct EndOfFrame {};
/// Of game time.
struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};

/// A timed routine, not yet started: hand it to `Component::StartRoutine`. Write it as a method or function that takes
/// its arguments by value; a reference, or the captures of a lambda, would be gone when it resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        enum class Wait { NextFrame, EndOfFrame, GameTime, RealTime, Child };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always yield_value(NextFrame) { return Suspend(Wait::NextFrame); }
        std::suspend_always yield_value(EndOfFrame) { return Suspend(Wait::EndOfFrame); }
        std::suspend_always yield_value(WaitSeconds wait) { return Suspend(Wait::GameTime, wait.seconds); }
        std::suspend_always yield_value(WaitRealSeconds wait) { return Suspend(Wait::RealTime, wait.seconds); }
        /// The child is a temporary of the `co_yield` expression, so it lives until its parent resumes.
        std::suspend_always yield_value(Routine&& routine) {
            child = &routine;
            return Suspend(Wait::Child);
        }

        std::suspend_always Suspend(Wait kind, float duration = 0) {
            wait = kind;
            seconds = duration;
            return {};
        }

        Wait wait = Wait::NextFrame;
        float seconds = 0;
        Routine* child = nullptr;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RunningRoutine;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

class RunningRoutine;

/// Names a started routine. It reads as true only while that routine runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine);

    explicit operator bool() const;

    /// Ends the routine, from inside it too: it never resumes. Does nothing when it has ended.
    void Stop();

private:
    Ref<RunningRoutine> routine_;
};

}  // namespace Engine
