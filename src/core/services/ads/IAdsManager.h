#pragma once

#include <string>

#include "base/events/Event.h"
#include "core/async/Promise.h"
#include "core/modules/IModule.h"
#include "core/observable/StatefulEvent.h"

namespace VantorFramework::Core {

/// `Success` means that the reward is earned; `Canceled` that the player closed the ad before that.
enum class RewardedShowResult { Success, NotReady, Canceled, Error };
DESCRIBE_ENUM(RewardedShowResult, Success, NotReady, Canceled, Error)

enum class AdBannerPosition { Top, Bottom };
DESCRIBE_ENUM(AdBannerPosition, Top, Bottom)

struct RewardedAdErrorArgs {
    std::string placementId;
    std::string errorType;
    std::string errorMessage;
};

/// Rewarded, interstitial and banner ads. A placement names the place in the game that asks for an ad, and is the text
/// that the events carry.
class IAdsManager : public virtual IModule {
public:
    /// Whether the banner is wanted on screen.
    virtual IStatefulEvent<bool>& BannerShown() = 0;

    Event<std::string> OnRewardedShowStarted;
    Event<> OnRewardedAdLoaded;
    Event<std::string> OnRewardedSuccessfully;

    /// Whatever the show's result.
    Event<std::string> OnRewardedClosed;

    /// Raised first on every request to show one.
    Event<std::string> OnRewardedAttemptToShow;

    /// A load has started.
    Event<> OnRewardedAdRequested;
    Event<> OnRewardedAdLoadingFailed;

    /// A load or a show has failed.
    Event<RewardedAdErrorArgs> OnRewardedError;
    Event<> OnInterstitialWatched;

    virtual bool IsRewardedReady() = 0;
    virtual void SetBannerShown(bool shown) = 0;

    /// Resolves once the ad has closed, or at once with `NotReady`.
    virtual IPromise<RewardedShowResult> ShowRewarded(const std::string& placementId) = 0;

    /// Behind the window that waits for an ad and tries again. True when the reward was earned.
    virtual IPromise<bool> ShowRewardedWithLoadingWindow(const std::string& placementId) = 0;

    /// Resolves when the ad closes; rejects when none is ready.
    virtual IPromise<> ShowInterstitial(const std::string& placementId) = 0;
    virtual bool IsInterstitialReady() = 0;

    /// Whether the configuration allows a banner at all.
    virtual bool IsBannerEnabled() const = 0;

    DESCRIBE(IAdsManager, (IModule))
};

}  // namespace VantorFramework::Core
