#pragma once

#include <functional>

#include "base/events/Event.h"
#include "core/async/Promise.h"
#include "core/modules/IModule.h"

namespace VantorFramework::Core {

/// Waits as promises. Any thread may ask for one; it resolves on the main thread, never inside the call that asked for
/// it, and never rejects.
class ITimer : public virtual IModule {
public:
    /// Raised once a frame.
    Event<> OnUpdate;

    /// In game time, which stands still while the time scale is 0.
    virtual IPromise<> WaitFor(float seconds) = 0;
    virtual IPromise<> WaitForUnscaled(float seconds) = 0;
    virtual IPromise<> WaitForNextFrame() = 0;

    /// Tests `condition` when the wait starts and then once a frame.
    virtual IPromise<> WaitUntil(std::function<bool()> condition) = 0;

    /// Calls back once a frame with the fraction of `duration` that has passed in game time: first 0, last exactly 1.
    virtual IPromise<> Evaluate(float duration, std::function<void(float)> callback) = 0;

    /// Stops a running wait, which then never settles. False when there is no such wait. Main thread only.
    virtual bool Cancel(const IPromise<>& promise) = 0;
    virtual IPromise<> WaitForMainThread() = 0;

    DESCRIBE(ITimer, (IModule))
    ATTRIBUTES(ModuleGroupAttribute{"Core Modules"})
};

}  // namespace VantorFramework::Core
