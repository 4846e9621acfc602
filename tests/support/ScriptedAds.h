/*
 * Stands in for the ad service during a test: each request for a rewarded ad is logged, then
 * answered from a queue that the test fills beforehand. Answer queues promises that are already
 * settled, ShowRewarded takes them from the front, and IsRewardedReady tells whether any are left.
 * Interstitials and the loading-window variant are refused outright, and the banner is no more
 * than a flag with its event.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/modules/Module.h"
#include "core/services/ads/IAdsManager.h"
#include "engine/runtime/Time.h"

namespace Testing {

/// An ad manager that answers requests for a rewarded ad from a script, and has none ready once that has run out.
class ScriptedAds final : public VantorFramework::Core::Module, public VantorFramework::Core::IAdsManager {
public:
    template <class T = void>
    using IPromise = VantorFramework::Core::IPromise<T>;
    template <class T = void>
    using Promise = VantorFramework::Core::Promise<T>;
    using Result = VantorFramework::Core::RewardedShowResult;

    // The front is the next answer. A test may also push a promise of its own here, and the
    // request then stays pending until the test settles it.
    std::deque<IPromise<Result>> script;
    /// Of every request, with its real time.
    std::vector<std::string> placements;
    // Entry i belongs to placements[i], as ShowRewarded appends to both.
    std::vector<double> times;

    void Answer(std::initializer_list<Result> results) {
        for (const Result result : results) script.push_back(Promise<Result>::Resolved(result));
    }

    IPromise<Result> ShowRewarded(const std::string& placementId) override {
        placements.push_back(placementId);
        times.push_back(Engine::Time::Real());
        // Queues one NotReady when nothing is left, so front() and pop_front() below have an
        // element to work on. The request has been logged by then all the same.
        if (script.empty()) Answer({Result::NotReady});
        const IPromise<Result> answer = script.front();
        script.pop_front();
        return answer;
    }

    bool IsRewardedReady() override { return !script.empty(); }
    IPromise<bool> ShowRewardedWithLoadingWindow(const std::string&) override { return Promise<bool>::Resolved(false); }
    IPromise<> ShowInterstitial(const std::string&) override { return Promise<>::Rejected(Base::Error("Not ready")); }
    bool IsInterstitialReady() override { return false; }
    bool IsBannerEnabled() const override { return false; }
    void SetBannerShown(bool shown) override { bannerShown_.SetValue(shown); }
    VantorFramework::Core::IStatefulEvent<bool>& BannerShown() override { return bannerShown_; }

private:
    VantorFramework::Core::StatefulEvent<bool> bannerShown_;

    DESCRIBE(ScriptedAds, (Module, IAdsManager))
};

}  // namespace Testing
