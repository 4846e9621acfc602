#pragma once

#include "core/modules/IModule.h"
#include "engine/scene/Routine.h"

namespace VantorFramework::Core {

/// Runs routines for those who have no component to run them on, or whose object may be switched off. Main thread only.
class ICoroutineManager : public virtual IModule {
public:
    virtual RoutineHandle Begin(Routine coroutine) = 0;

    /// A routine that `current` held before goes on.
    virtual void Begin(Routine coroutine, RoutineHandle& current) = 0;

    /// Also empties the handle; an empty one is left alone.
    virtual void Stop(RoutineHandle& coroutine) = 0;

    DESCRIBE(ICoroutineManager, (IModule))
    ATTRIBUTES(ModuleGroupAttribute{"Core Modules"})
};

}  // namespace VantorFramework::Core
