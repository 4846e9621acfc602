// The adapter's rewarded ads.

#include <utility>

#include "base/text/Format.h"
#include "core/async/MapResult.h"
#include "core/services/windows/IWindowsManager.h"
#include "engine/runtime/Log.h"
#include "monetization/ads/AdmobAdsManager.h"
#include "platform/device/IDevice.h"
#include "ui/popups/AdLoadingWindow.h"

namespace VantorFramework::AdmobAdsManager {

using Result = RewardedShowResult;
using Utils::UI::AdLoadingWindow;

// In the editor this is true with an empty cache, because ShowRewarded succeeds there without an
// ad.
bool AdmobAdsManager::IsRewardedReady() {
    return Platform::Device().IsEditor() || !readyRewardedAds_.empty();
}

void AdmobAdsManager::TryAddRewardedToCache() {
    if (!consented_ || loadingRewardedAd_.handle || std::ssize(readyRewardedAds_) >= Settings()->rewardedCacheSize) {
        return;
    }
    const AdNumber ad = ++adsCreated_;
    Platform::AdCallbacks callbacks;
    callbacks.loaded = OnMainThread([this, ad] { HandleRewardedAdLoaded(ad); });
    callbacks.failedToLoad =
        OnMainThread([this, ad](const std::string& message) { HandleRewardedAdFailedToLoad(ad, message); });
    callbacks.opening = OnMainThread(&AdmobAdsManager::HandleRewardedAdOpening);
    // The end of the show is put off to the next frame, so the error event goes out before the
    // promise settles.
    callbacks.failedToShow = OnMainThread([this, ad](const std::string& message) {
        HandleRewardedAdFailedToShow(ad, message);
        LoadingRewardedAd_OnAdFailedToShow(message);
    });
    callbacks.earnedReward = OnMainThread([this, ad] { HandleUserEarnedReward(ad); });
    callbacks.closed = OnMainThread([this, ad] { HandleRewardedAdClosed(ad); });

    StartLoad(loadingRewardedAd_, rewardedLoadDeadline_,
              {Platform::AdNetwork().CreateRewarded(GetConfig().rewardedAdUnitId, std::move(callbacks)), ad},
              rewardedRetryWaiting_, &AdmobAdsManager::TryAddRewardedToCache);
    OnRewardedAdRequested.Raise();
    Log(Format("Adding rewarded ad to the cache... Current ready ads amount: {0}", readyRewardedAds_.size()));
}

void AdmobAdsManager::HandleRewardedAdLoaded(AdNumber ad) {
    std::optional<Ad> loaded = EndLoad(loadingRewardedAd_, rewardedLoadDeadline_, ad);
    if (!loaded) return Log("Admob Ads Manager: A rewarded ad loaded after its load was given up");
    readyRewardedAds_.push_back(std::move(*loaded));
    // Fills the cache as a chain: with a size of 3, each loaded ad asks for the next until three
    // are ready. The request event for the next ad is therefore raised before the loaded event for
    // this one.
    TryAddRewardedToCache();
    App().Timer()->WaitForMainThread().Done(Bind([this] { OnRewardedAdLoaded.Raise(); }));
}

void AdmobAdsManager::HandleRewardedAdFailedToLoad(AdNumber ad, const std::string& message) {
    Log("Admob Ads Manager: Rewarded ad failed to load: " + message);
    // A load that was given up has had its retry already.
    if (!EndLoad(loadingRewardedAd_, rewardedLoadDeadline_, ad)) return;
    RetryAfterFailure(rewardedRetryWaiting_, Settings()->loadDelayAfterLoadingFailure,
                      &AdmobAdsManager::TryAddRewardedToCache);
    LoadingRewardedAd_OnAdFailedToLoad(message);
}

void AdmobAdsManager::LoadingRewardedAd_OnAdFailedToLoad(const std::string& message) {
    // A load belongs to no placement, so the error names that of the latest show.
    OnRewardedError.Raise({currentPlacementId_, "failed_to_load", message});
    OnRewardedAdLoadingFailed.Raise();
}

IPromise<Result> AdmobAdsManager::ShowRewarded(const std::string& placementId) {
    // Raised before any check, so attempts with no ad ready count too.
    OnRewardedAttemptToShow.Raise(placementId);
    if (Platform::Device().IsEditor()) {
        OnRewardedSuccessfully.Raise(placementId);
        return Promise<Result>::Resolved(Result::Success);
    }
    // A loop, because whoever hears of a displaced show may start yet another.
    while (rewardedShowPromise_ && !readyRewardedAds_.empty()) EndRewardedShow(Result::Error);
    // With nothing ready, a show still running is left alone; it is ended early only when an ad
    // can take its place.
    if (readyRewardedAds_.empty()) {
        TryAddRewardedToCache();
        return Promise<Result>::Resolved(Result::NotReady);
    }

    const Ad ad = readyRewardedAds_.front();
    readyRewardedAds_.pop_front();
    const auto show = Promise<Result>::Create();
    show.Done(Bind([this](Result result) { Log(Format("Rewarded ad resolved. Reward earned: {0}", result)); }));
    // The show's state is set before listeners or the ad's callbacks can use it. A reward flag
    // left over from the last show would turn a cancelled one into a success.
    rewardedShowPromise_ = show;
    shownRewardedAd_ = ad.number;
    currentPlacementId_ = placementId;
    rewardEarned_ = false;
    OnRewardedShowStarted.Raise(placementId);

    try {
        if (!ad.handle->IsLoaded()) {
            // No refill is needed here: EndRewardedShow asks for one when it settles the promise
            // in the next frame.
            TryResolveRewardedPromise(ad.number, Result::NotReady);
            return show;
        }
        // Has to come before Show, because a full-screen ad can pause the app.
        App().Boot()->IgnoreNextPauseEvent();
        ad.handle->Show();
        // Without a deadline, a show whose end is never reported would keep its promise open until
        // another show displaced it. It ends as Canceled, or as Success if the reward was earned.
        SetDeadline(rewardedShowDeadline_, ad.number, kShowTimeoutSeconds, [this] {
            Log("Admob Ads Manager: The rewarded ad never reported its end");
            EndRewardedShow(Result::Canceled);
        });
        Log(Format("Admob Ads Manager: Showing rewarded from cache. Remaining ready ads amount: {0}",
                   readyRewardedAds_.size()));
    } catch (const std::exception& error) {
        Log(std::string("Error while trying to show rewarded ad. ") + error.what());
        TryResolveRewardedPromise(ad.number, Result::Error);
    }
    TryAddRewardedToCache();
    return show;
}

IPromise<bool> AdmobAdsManager::ShowRewardedWithLoadingWindow(const std::string& placementId) {
    if (const auto windows = App().GetModule<IWindowsManager>()) {
        return windows->Show<AdLoadingWindow, AdLoadingWindow::Args, bool>(
            {.placementId = placementId, .adsManager = this});
    }
    Engine::Log::Info("Cannot show rewarded with loading window. IWindowsManager or AdLoadingWindow not found");
    // NotReady, Canceled and Error all become false, so the caller cannot tell them apart.
    return MapResult(ShowRewarded(placementId), [](Result result) { return result == Result::Success; });
}

void AdmobAdsManager::HandleRewardedAdOpening() {
    Log("Rewarded ad is opening...");
}

void AdmobAdsManager::HandleUserEarnedReward(AdNumber ad) {
    Log("Reward earned...");
    // The reward is only noted here and takes effect when the show ends. One from an ad that is no
    // longer the shown one is ignored.
    if (ad == shownRewardedAd_) rewardEarned_ = true;
}

void AdmobAdsManager::HandleRewardedAdClosed(AdNumber ad) {
    Log(Format("Reward ad closed. Reward earned: {0}", rewardEarned_));
    // A close in frame 10 gets here in frame 11 and to EndRewardedShow in frame 12. A reward
    // reported in between still counts, because EndRewardedShow reads the flag again.
    App().Timer()->WaitForNextFrame().Done(Bind([this, ad] {
        if (!rewardedShowPromise_) Log("Reward ad closed, but promise is null!");
        TryResolveRewardedPromise(ad, rewardEarned_ ? Result::Success : Result::Canceled);
    }));
}

void AdmobAdsManager::HandleRewardedAdFailedToShow(AdNumber ad, const std::string& message) {
    Log("Rewarded ad failed to show! " + message);
    TryResolveRewardedPromise(ad, Result::Error);
}

void AdmobAdsManager::LoadingRewardedAd_OnAdFailedToShow(const std::string& message) {
    OnRewardedError.Raise({currentPlacementId_, "failed_showing", message});
}

// The number is compared after the wait, as another show may have begun by then: if ad 4 closed
// but ad 5 is now shown, nothing is ended. A second report for a finished show finds no promise
// and does nothing.
void AdmobAdsManager::TryResolveRewardedPromise(AdNumber ad, Result result) {
    App().Timer()->WaitForNextFrame().Done(Bind([this, ad, result] {
        if (rewardedShowPromise_ && ad == shownRewardedAd_) EndRewardedShow(result);
    }));
}

void AdmobAdsManager::EndRewardedShow(Result result) {
    // Taken first: the caller's callback may start the next show.
    const Promise<Result> show = std::exchange(rewardedShowPromise_, {});
    // Cleared before Resolve, whose callbacks may start the next show and set this deadline anew.
    ClearDeadline(rewardedShowDeadline_);
    // Copied, since a show started by those callbacks overwrites both fields.
    const std::string placementId = currentPlacementId_;
    const bool earned = rewardEarned_;

    // An earned reward outweighs the result passed in, so a timeout or an error after it still
    // gives Success. Listeners then hear of the close before the success.
    show.Resolve(earned ? Result::Success : result);
    OnRewardedClosed.Raise(placementId);
    TryAddRewardedToCache();
    if (earned) OnRewardedSuccessfully.Raise(placementId);
}

}  // namespace VantorFramework::AdmobAdsManager
