#pragma once

#include <array>
#include <deque>

#include "core/modules/Module.h"
#include "core/services/ads/IAdsLogger.h"
#include "core/services/ads/IAdsManager.h"
#include "core/services/backend/ICloudScriptManager.h"

namespace VantorFramework::AdsLogger {

/// Counts the loads of rewarded ads and how many of them are slow, and now and then reports that to the backend. List
/// it after the ad module and the cloud-function module. Main thread only.
///
/// An answer, loaded or failed, closes the oldest request still open: an ad module answers its loads in turn, though it
/// may ask for the next before it tells of the last one loaded. A load unanswered for `kGivenUpSeconds` of the app's
/// running time is given up by the ad module, which never answers it; the next request closes it. Elapsed times are
/// taken from the real clock, which goes on in the background and which no change of the device's date moves.
class AdsLogger final : public Module, public IAdsLogger {
    /// As long as the ad adapter waits for a load.
    static constexpr double kGivenUpSeconds = 60;

    struct AdRequest {
        /// Of real time.
        double startTime = 0;
        /// Of unscaled time, which stands still while the app is paused, as the ad module's give-up does.
        double askedAt = 0;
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

    Ref<ICloudScriptManager> cloudScript_;
    Ref<IAdsManager> adsManager_;
    /// The least time between two reports, in seconds.
    const double reportFrequency_ = 125;
    /// Of real time.
    double lastReportTime_ = 0;

    /// What no report has delivered yet.
    int totalRequests_ = 0;
    int requestsAfter10Secs_ = 0;
    int requestsAfter20Secs_ = 0;
    int requestsAfter30Secs_ = 0;
    int requestsAfter60Secs_ = 0;
    /// Oldest first.
    std::deque<AdRequest> openRequests_;

    DESCRIBE(AdsLogger, (Module, IAdsLogger))
};

}  // namespace VantorFramework::AdsLogger
