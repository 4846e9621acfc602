// The adapter's interstitials.

#include <utility>

#include "base/text/Format.h"
#include "engine/runtime/Log.h"
#include "monetization/ads/AdmobAdsManager.h"

namespace VantorFramework::AdmobAdsManager {
namespace {

// Rejects instead of resolving, so the caller gets an error; a rewarded show with no ad resolves
// with NotReady.
IPromise<> NotReady() {
    return Promise<>::Rejected(Error("Interstitial not ready"));
}

}  // namespace

// Runs at most one load at a time, and none before consent. The sizes are compared as signed
// numbers, so a cache size of 0 or below turns loading off. With a size of 3, two ready ads let a
// load start and three do not.
void AdmobAdsManager::TryAddInterstitialToCache() {
    if (!consented_ || loadingInterstitialAd_.handle ||
        std::ssize(loadedInterstitialAds_) >= Settings()->interstitialCacheSize) {
        return;
    }
    // The number ties each callback to its own ad, so that a late report about an ad given up or
    // displaced is not taken for one about the current ad.
    const AdNumber ad = ++adsCreated_;
    Platform::AdCallbacks callbacks{.loaded = OnMainThread([this, ad] { HandleInterstitialAdLoaded(ad); }),
                                    .failedToLoad = OnMainThread([this, ad](const std::string& message) {
                                        HandleInterstitialAdFailedToLoad(ad, message);
                                    }),
                                    .closed = OnMainThread([this, ad] { HandleInterstitialAdClosed(ad); })};
    StartLoad(loadingInterstitialAd_, interstitialLoadDeadline_,
              {Platform::AdNetwork().CreateInterstitial(GetConfig().interstitialUnitId, std::move(callbacks)), ad},
              interstitialRetryWaiting_, &AdmobAdsManager::TryAddInterstitialToCache);
    Log(Format("Admob Ads Manager: Adding interstitial ad to the cache... Current cache size: {0}",
               loadedInterstitialAds_.size()));
}

void AdmobAdsManager::HandleInterstitialAdLoaded(AdNumber ad) {
    std::optional<Ad> loaded = EndLoad(loadingInterstitialAd_, interstitialLoadDeadline_, ad);
    if (!loaded) return Log("Admob Ads Manager: An interstitial loaded after its load was given up");
    loadedInterstitialAds_.push_back(std::move(*loaded));
    Log(Format("Admob Ads Manager: Loaded interstitial. Cache size: {0}", loadedInterstitialAds_.size()));
}

void AdmobAdsManager::HandleInterstitialAdFailedToLoad(AdNumber ad, const std::string& message) {
    Log("Admob Ads Manager: Failed to load interstitial ad: " + message);
    // Only the load still awaited leads to a retry. Without this return, a late failure would
    // schedule another one for a load that is already over.
    if (!EndLoad(loadingInterstitialAd_, interstitialLoadDeadline_, ad)) return;
    RetryAfterFailure(interstitialRetryWaiting_, Settings()->loadDelayAfterLoadingFailure,
                      &AdmobAdsManager::TryAddInterstitialToCache);
}

IPromise<> AdmobAdsManager::ShowInterstitial(const std::string&) {
    if (loadedInterstitialAds_.empty()) return NotReady();
    App().Boot()->IgnoreNextPauseEvent();
    // The ad leaves the cache before it is tried, so one that is not loaded or throws is not
    // offered again.
    const Ad ad = loadedInterstitialAds_.front();
    loadedInterstitialAds_.pop_front();

    try {
        if (!ad.handle->IsLoaded()) {
            Engine::Log::Info("interstitial not yet loaded!");
            TryAddInterstitialToCache();
            return NotReady();
        }
        ad.handle->Show();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
        TryAddInterstitialToCache();
        return Promise<>::Rejected(ShareError(error));
    }

    const auto show = Promise<>::Create();
    // The earlier show is touched only after Show has returned, so an exception above leaves its
    // promise waiting.
    const Promise<> displaced = std::exchange(interstitialPromise_, show);
    shownInterstitialAd_ = ad.number;
    SetDeadline(interstitialShowDeadline_, ad.number, kShowTimeoutSeconds, [this] {
        std::exchange(interstitialPromise_, {}).Reject(Error("The interstitial never reported its end"));
        TryAddInterstitialToCache();
    });
    TryAddInterstitialToCache();
    // Rejected last: its handlers may start another show at once, and by now this one's promise,
    // number and deadline are in place.
    if (displaced) displaced.Reject(Error("Another interstitial took its place"));
    return show;
}

void AdmobAdsManager::HandleInterstitialAdClosed(AdNumber ad) {
    // By the next frame ShowInterstitial has returned, so the promise and the number are stored
    // even if the ad closes during Show.
    App().Timer()->WaitForNextFrame().Done(Bind([this, ad] {
        if (interstitialPromise_ && ad == shownInterstitialAd_) {
            ClearDeadline(interstitialShowDeadline_);
            std::exchange(interstitialPromise_, {}).Resolve();
        }
        // Raised for each reported close, even when the promise has been displaced or has timed
        // out.
        OnInterstitialWatched.Raise();
        TryAddInterstitialToCache();
    }));
}

}  // namespace VantorFramework::AdmobAdsManager
