#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/modules/Module.h"
#include "core/services/ads/IAdsLogger.h"
#include "core/services/ads/IAdsManager.h"
#include "core/services/backend/ICloudScriptManager.h"

namespace VantorFramework::AdsLogger {

/// Counts the loads of rewarded ads and how many of them are slow, and now and then reports that to the backend. Only
/// the latest request is watched. List it after the ad module and the cloud-function module.
class AdsLogger final : public Module, public IAdsLogger {
    struct AdRequest {
        std::int64_t startTime = 0;
        int id = 0;
        /// The highest threshold, in seconds, that it has been counted for.
        int countedUpTo = 0;
    };

    struct Threshold {
        int seconds;
        int AdsLogger::*count;
    };
    /// Lowest first.
    static const std::array<Threshold, 4> kThresholds;

    IPromise<> GetInitPromise() override;

    void AdsManagerOnOnRewardedAdRequested();
    void AdsManagerOnOnRewardedAdLoaded();
    void AdsManagerOnOnRewardedAdLoadingFailed() { AdsManagerOnOnRewardedAdLoaded(); }
    void CheckTimeout(int id, int seconds);
    void TryReportAds();
    std::int64_t Now() const;

    Ref<ICloudScriptManager> cloudScript_;
    Ref<IAdsManager> adsManager_;
    /// The least time between two reports, in seconds.
    const std::int64_t reportFrequency_ = 125;
    std::int64_t lastReportTime_ = 0;

    /// What no report has delivered yet.
    int totalRequests_ = 0;
    int requestsAfter10Secs_ = 0;
    int requestsAfter20Secs_ = 0;
    int requestsAfter30Secs_ = 0;
    int requestsAfter60Secs_ = 0;
    std::optional<AdRequest> currentRequest_;

    DESCRIBE(AdsLogger, (Module, IAdsLogger))
};

}  // namespace VantorFramework::AdsLogger
