/*
 * Starts and stops routines for callers that have no object of their own to run them on; the
 * caller keeps the handle.
 */
#pragma once

#include <utility>

#include "core/modules/BehaviourModule.h"
#include "core/services/device/ICoroutineManager.h"

namespace VantorFramework::CoroutineManager {

/// Runs other code's routines on an object that lasts for the whole run.
class CoroutineManager final : public BehaviourModule, public ICoroutineManager {
public:
    RoutineHandle Begin(Routine coroutine) override { return StartRoutine(std::move(coroutine)); }
    void Begin(Routine coroutine, RoutineHandle& current) override { current = Begin(std::move(coroutine)); }
    // The caller's handle is emptied before the routine stops, so code that runs during the stop
    // already finds it empty.
    void Stop(RoutineHandle& coroutine) override { std::exchange(coroutine, {}).Stop(); }

private:
    DESCRIBE(CoroutineManager, (BehaviourModule, ICoroutineManager))
    ATTRIBUTES(DefaultModuleAttribute{}, DisallowCustomModuleBehavioursAttribute{})
};

}  // namespace VantorFramework::CoroutineManager
