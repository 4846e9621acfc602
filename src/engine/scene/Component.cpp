/*
 * Takes a component through its life and calls its hooks under `Guarded`. `Refresh` works out from
 * the component's flags and its owner what should hold, and `SetRunning` acts only on a change.
 * Each flag is set before its hook is called, so a hook that leads back in here finds the new
 * state and is not called twice.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "base/errors/Error.h"
#include "engine/runtime/Guarded.h"
#include "engine/runtime/RunState.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (owner_->IsLive() && !ended_) return RunState<RoutineScheduler>().Start(*this, std::move(routine));
    Log::Error(fmt::format("{} cannot start a routine: its object {} is inactive", type_->Name(), owner_->Name()));
    return {};
}

void Component::Refresh() {
    if (!created_ && !ended_ && owner_->IsLive()) {
        created_ = true;
        Call(&Component::OnCreate);
    }
    // Read anew, since `OnCreate` may just have disabled the component or deactivated its object.
    SetRunning(enabled_ && !ended_ && owner_->IsLive());
}

void Component::SetRunning(bool running) {
    if (running == running_) return;
    running_ = running;
    if (steps_.transform) GetTransform().Watch(*this, running);
    RunState<World>().Reschedule(*this);
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Start() {
    if (started_ || !running_) return;
    started_ = true;
    RunState<World>().Reschedule(*this);
    Call(&Component::OnStart);
}

void Component::End() {
    // Marked first, so that neither a hook below nor a later `Refresh` can create or enable the
    // component again.
    if (std::exchange(ended_, true)) return;
    StopAllRoutines();
    SetRunning(false);
    if (created_) Call(&Component::OnDestroy);
}

void Component::Call(void (Component::*hook)()) {
    Guarded(typeid(*this), [&] { (this->*hook)(); });
}

void Destroy(Component& component) {
    if (&component == &component.GetTransform()) throw InvalidOperationError("A transform goes only with its object");
    RunState<World>().Doom(component);
}

}  // namespace Engine
