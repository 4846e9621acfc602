#pragma once

namespace Content {

inline constexpr const char* kAnalyticsHubTemplate = "Modules/AnalyticsHub";

/// Adds the analytics hub's template, with its adapters, to the resources.
void AddAnalyticsTemplate();

}  // namespace Content
