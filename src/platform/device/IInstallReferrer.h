#pragma once

#include <string>

#include "base/events/Event.h"
#include "base/time/DateTime.h"
#include "platform/Plug.h"

namespace Platform {

struct ReferrerInfo {
    std::string referrer;
    bool isInstantApp = false;
    Base::DateTime installTime;
    Base::DateTime clickTime;
    bool isException = false;
    /// Empty unless the store could not tell.
    std::string error;
};

/// Asks the app store where this installation came from. Main thread only.
class IInstallReferrer {
public:
    /// Raised once for each `Fetch`, in a later frame.
    Base::Event<ReferrerInfo> Collected;

    virtual void Fetch() = 0;

protected:
    ~IInstallReferrer() = default;
};

}  // namespace Platform
