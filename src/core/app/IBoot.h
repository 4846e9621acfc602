#pragma once

#include "base/events/Event.h"
#include "core/async/Promise.h"

namespace VantorFramework::Core {

/// The object that started the app, and through which modules hear of the device's pauses. Its events are raised only
/// once the app is initialised.
class IBoot {
public:
    virtual ~IBoot() = default;

    /// Keeps pauses and resumes from being raised for a second of game time, or until just after the next resume.
    virtual void IgnoreNextPauseEvent() = 0;

    /// Unloads the app and creates it again; resolves when the new one is ready.
    virtual IPromise<> Restart() = 0;

    /// Also raised for a quit.
    Event<> OnPaused;
    /// One frame after the device resumed.
    Event<> OnResumed;
    Event<> OnInitialized;
    Event<bool> OnFocused;

    DESCRIBE(IBoot, ())
};

}  // namespace VantorFramework::Core
