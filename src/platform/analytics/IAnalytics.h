#pragma once

#include <string>

#include "platform/Plug.h"

namespace Platform {

/// The analytics service. Main thread only.
class IAnalytics {
public:
    /// Never fails and gives no answer.
    virtual void ReportEvent(const std::string& name) = 0;

protected:
    ~IAnalytics() = default;
};

inline IAnalytics& Analytics() {
    return Get<IAnalytics>();
}

}  // namespace Platform
