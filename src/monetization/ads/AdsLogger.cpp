/*
 * Measures how long rewarded ads take to load, using the events of the ad module. Each request
 * enters a queue and gets four timed checks; an answer first catches up on checks the timers
 * missed, then takes the oldest request off the queue. Reports go out only on an answer, and the
 * counters go down only once the backend call has succeeded.
 */
#include "monetization/ads/AdsLogger.h"

#include "core/app/BootConfig.h"
#include "core/services/device/ITimer.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Time.h"

namespace VantorFramework::AdsLogger {
namespace {

struct RequestIds {
    int autoId = 0;
};

// The thresholds overlap: a load that takes 35 s counts under 10, 20 and 30.
struct RequestReport {
    int requests = 0;
    int timeout10Sec = 0;
    int timeout20Sec = 0;
    int timeout30Sec = 0;
    int timeout60Sec = 0;
    int buildNumber = 0;
    DESCRIBE(RequestReport, (), requests, timeout10Sec, timeout20Sec, timeout30Sec, timeout60Sec, buildNumber)
};

}  // namespace

// The order matters, since CheckTimeout passes over a threshold at or below the highest one
// counted: were 60 tried first for a slow load, the others would be skipped.
const std::array<AdsLogger::Threshold, 4> AdsLogger::kThresholds{{{10, &AdsLogger::requestsAfter10Secs_},
                                                                  {20, &AdsLogger::requestsAfter20Secs_},
                                                                  {30, &AdsLogger::requestsAfter30Secs_},
                                                                  {60, &AdsLogger::requestsAfter60Secs_}}};

IPromise<> AdsLogger::GetInitPromise() {
    cloudScript_ = App().GetModule<ICloudScriptManager>();
    adsManager_ = App().GetModule<IAdsManager>();
    adsManager_->OnRewardedAdRequested.Add(this, &AdsLogger::AdsManagerOnOnRewardedAdRequested);
    adsManager_->OnRewardedAdLoaded.Add(this, &AdsLogger::AdsManagerOnOnRewardedAdLoaded);
    adsManager_->OnRewardedAdLoadingFailed.Add(this, &AdsLogger::AdsManagerOnOnRewardedAdLoadingFailed);
    lastReportTime_ = Time::Real();
    return Module::GetInitPromise();
}

void AdsLogger::AdsManagerOnOnRewardedAdRequested() {
    const int id = RunState<RequestIds>().autoId++;
    // Without this, the next answer would close a given-up request in place of its own. One asked
    // at 100 s is dropped by a request at 163 s, as 63 is not below 60.
    std::erase_if(openRequests_, [now = Time::Unscaled()](const AdRequest& request) {
        return now - request.askedAt >= kGivenUpSeconds;
    });
    openRequests_.push_back({.startTime = Time::Real(), .askedAt = Time::Unscaled(), .id = id});
    ++totalRequests_;
    for (const Threshold& threshold : kThresholds) {
        const int seconds = threshold.seconds;
        // The waits are not cancelled; one that ends after the answer finds no request with its
        // id.
        App().Timer()->WaitForUnscaled(static_cast<float>(seconds)).Done(Bind([this, id, seconds] {
            CheckTimeout(id, seconds);
        }));
    }
}

void AdsLogger::CheckTimeout(int id, int seconds) {
    const auto request = std::ranges::find(openRequests_, id, &AdRequest::id);
    // Both the timers and the answer come here, so countedUpTo keeps a threshold from counting
    // twice. If a timer has counted 10 and the answer comes after 25 s, 10 is skipped, 20 is
    // counted and 30 is not reached.
    if (request == openRequests_.end() || seconds <= request->countedUpTo) return;
    for (const Threshold& threshold : kThresholds) {
        if (threshold.seconds != seconds) continue;
        ++(this->*threshold.count);
        request->countedUpTo = seconds;
    }
}

void AdsLogger::AdsManagerOnOnRewardedAdLoaded() {
    if (openRequests_.empty()) return;
    // The waits are looked at only when frames run; the clock goes on while the app is paused.
    const AdRequest& answered = openRequests_.front();
    const double elapsed = Time::Real() - answered.startTime;
    for (const Threshold& threshold : kThresholds) {
        if (elapsed > threshold.seconds) CheckTimeout(answered.id, threshold.seconds);
    }
    openRequests_.pop_front();
    TryReportAds();
}

void AdsLogger::TryReportAds() {
    const double now = Time::Real();
    if (now - lastReportTime_ < reportFrequency_ || totalRequests_ == 0) return;
    // Set before the outcome is known, so after a failed call the next try comes no sooner than
    // 125 s later.
    lastReportTime_ = now;

    const RequestReport sent{totalRequests_,       requestsAfter10Secs_, requestsAfter20Secs_,
                             requestsAfter30Secs_, requestsAfter60Secs_, BootConfig::Main()->buildNumber};
    const auto takeOff = [this, sent](const CloudScriptResult<CloudScriptResponse>& result) {
        if (!result.Ok()) return;
        // Subtracted, not set to zero, because requests may arrive during the call: 7 sent and 2
        // added since leave 2.
        totalRequests_ -= sent.requests;
        requestsAfter10Secs_ -= sent.timeout10Sec;
        requestsAfter20Secs_ -= sent.timeout20Sec;
        requestsAfter30Secs_ -= sent.timeout30Sec;
        requestsAfter60Secs_ -= sent.timeout60Sec;
    };
    cloudScript_->ExecuteCloudScript<CloudScriptResponse>("ReportRewardedAdRequest", sent).Done(Bind(takeOff));
}

}  // namespace VantorFramework::AdsLogger
