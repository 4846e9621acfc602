#pragma once

#include <string>
#include <vector>

#include "platform/analytics/IAnalytics.h"

namespace Sandbox {

/// The analytics service, reached with `RunState<AnalyticsSink>()`. Nothing leaves the process.
class AnalyticsSink final : public Platform::IAnalytics {
public:
    /// The names reported in this run, oldest first.
    std::vector<std::string> events;

    void ReportEvent(const std::string& name) override { events.push_back(name); }
};

}  // namespace Sandbox
