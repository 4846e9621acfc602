#pragma once

#include <string>

#include "monetization/analytics/AnalyticsAdapter.h"
#include "platform/analytics/IAnalytics.h"

namespace VantorFramework::AppMetricaManager {

/// Tells the analytics service of the ads that were watched.
class AppMetricaManager final : public AnalyticsAdapter {
public:
    /// The object that stands for the service in the template. Reports go through `Platform::Analytics`.
    Ref<SceneObject> appMetrica;

    /// For whoever builds the template.
    void OnValidate() { appMetrica = Owner(); }

    void LogRewardedVideoSuccess(const std::string&) override {
        Platform::Analytics().ReportEvent("rewarded_ad_success");
    }
    void LogInterstitialWatched() override { Platform::Analytics().ReportEvent("interstitial_watched"); }

    DESCRIBE(AppMetricaManager, (AnalyticsAdapter), appMetrica)
};

}  // namespace VantorFramework::AppMetricaManager
