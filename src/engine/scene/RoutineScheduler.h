#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A started routine and what it waits for.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine);

    bool IsRunning() const;
    void Stop() { stopped_ = true; }

    bool IsDue(bool atEndOfFrame) const;

    /// Runs it to its next wait. An error that leaves it is logged and ends it.
    void Resume();

private:
    void Advance();

    Ref<Component> owner_;
    std::uint32_t ownerEpoch_;
    Routine routine_;
    /// The routine itself, then the children it is waiting for.
    std::vector<Routine::Frame> stack_;
    bool stopped_ = false;
    std::int64_t suspendedInFrame_ = 0;
    double dueAt_ = 0;
};

/// Resumes the routines of the run in the order they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeDue() { Resume(false); }
    void ResumeAtEndOfFrame() { Resume(true); }

    /// Frees the routines that have ended. Never called from inside one.
    void Sweep();

private:
    void Resume(bool atEndOfFrame);

    std::vector<std::unique_ptr<RunningRoutine>> routines_;
};

}  // namespace Engine
