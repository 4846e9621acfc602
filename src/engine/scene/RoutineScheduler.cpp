/*
 * Runs each routine as a stack of coroutine frames with the innermost child on top. `Start` gives
 * a routine its first step at once, and `Resume` steps those that are due. Ending one only marks
 * it, through `stopped_` or its owner's epoch, so a routine can be ended while it is executing;
 * `Sweep` destroys it later.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/runtime/Guarded.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/TimeState.h"

namespace Engine {
namespace {

using Wait = Routine::promise_type::Wait;

double TimeFor(Wait wait) {
    return wait == Wait::RealTime ? Time::Real() : Time::Now();
}

}  // namespace

RoutineHandle::RoutineHandle(RunningRoutine& routine) : routine_(routine) {}

RoutineHandle::operator bool() const {
    return routine_ && routine_->IsRunning();
}

void RoutineHandle::Stop() {
    if (routine_) routine_->Stop();
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : owner_(owner), ownerEpoch_(owner.routineEpoch_), routine_(std::move(routine)), stack_{routine_.frame_} {}

bool RunningRoutine::IsRunning() const {
    // Raising the owner's epoch ends all its routines at once, while one started afterwards takes
    // the new number and runs.
    return !stopped_ && owner_ && owner_->routineEpoch_ == ownerEpoch_;
}

bool RunningRoutine::IsDue(bool atEndOfFrame) const {
    if (!IsRunning()) return false;
    const Wait wait = stack_.back().promise().wait;
    if (atEndOfFrame || wait == Wait::EndOfFrame) return atEndOfFrame && wait == Wait::EndOfFrame;
    // `WaitSeconds{0.5f}` yielded at game time 2.0 in frame 120 is due at 2.5, and never before
    // frame 121. The negated comparison makes a NaN wait due in the next frame.
    return Time::Frame() > suspendedInFrame_ && !(TimeFor(wait) + TimeState::kTolerance < dueAt_);
}

void RunningRoutine::Resume() {
    const Component& owner = *owner_;
    // The promise rethrows, so an error comes out of `resume` and ends the whole routine, parents
    // included.
    if (!Guarded(typeid(owner), [this] { Advance(); })) Stop();
}

void RunningRoutine::Advance() {
    while (IsRunning()) {
        const Routine::Frame frame = stack_.back();
        frame.resume();
        const auto& promise = frame.promise();
        if (frame.done()) {
            // The loop goes straight on with the parent, so a finished child costs no extra frame.
            stack_.pop_back();
            if (stack_.empty()) Stop();
        } else if (promise.wait == Wait::Child) {
            // Only borrowed: the child `Routine` lives in the parent's frame and is destroyed with
            // it.
            stack_.push_back(promise.child->frame_);
        } else {
            suspendedInFrame_ = Time::Frame();
            dueAt_ = TimeFor(promise.wait) + promise.seconds;
            return;
        }
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // The reference outlasts growth of the list, which the first step may cause by starting
    // another routine, because the object is on the heap.
    RunningRoutine& running = *routines_.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Resume();
    return RoutineHandle(running);
}

void RoutineScheduler::Resume(bool atEndOfFrame) {
    // Those started during the walk have had their first step and wait for the next one.
    for (std::size_t index = 0, count = routines_.size(); index < count; ++index) {
        if (routines_[index]->IsDue(atEndOfFrame)) routines_[index]->Resume();
    }
}

void RoutineScheduler::Sweep() {
    // A routine's locals are destroyed only once the list is whole again: their destructors may start another.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& routine : routines_) {
        if (!routine->IsRunning()) ended.push_back(std::move(routine));
    }
    std::erase(routines_, nullptr);
}

}  // namespace Engine
