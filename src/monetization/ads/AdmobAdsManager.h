#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/modules/Module.h"
#include "core/services/device/ITimer.h"
#include "engine/runtime/Application.h"
#include "monetization/ads/AdmobConfig.h"
#include "platform/ads/IAdNetwork.h"

namespace VantorFramework::AdmobAdsManager {

/// The ad module over the ad network. It keeps a few ads of each kind loaded, shows the oldest, and has one banner.
/// The network's callbacks are brought to the main thread first, so all state and every event belong to that thread.
/// Nothing reaches the network before the player has consented to the privacy policy, if the app asks for consent.
/// A network loses a callback now and then, so loads and shows have time-outs: a load, a banner's too, that has not
/// reported within a minute is given up and tried again, and a show that has not ended half a minute after the app is
/// back in front ends as `Canceled` (a rewarded ad) or is rejected (an interstitial).
class AdmobAdsManager final : public Module, public IAdsManager {
public:
    /// In real seconds: the wait before a banner whose load failed is made again, the same after every failure.
    static constexpr float kBannerRetrySeconds = 3;

    AdmobAdsManager();

    Event<> OnBannerStateChanged;

    IStatefulEvent<bool>& BannerShown() override { return bannerShown_; }
    bool IsRewardedReady() override;
    void SetBannerShown(bool shown) override;
    /// A show that is still pending ends as `Error`, unless its reward is earned already.
    IPromise<RewardedShowResult> ShowRewarded(const std::string& placementId) override;
    IPromise<bool> ShowRewardedWithLoadingWindow(const std::string& placementId) override;
    /// A show that is still pending is rejected.
    IPromise<> ShowInterstitial(const std::string& placementId) override;
    bool IsInterstitialReady() override { return !loadedInterstitialAds_.empty(); }
    bool IsBannerEnabled() const override { return Settings()->showBanner; }

private:
    /// Tells the callbacks of the ad on show from the late ones of an ad that it displaced, and those of the load in
    /// flight from the late ones of a load that was given up.
    using AdNumber = unsigned;

    /// Generous: a load that takes longer has most likely lost its callback.
    static constexpr float kLoadTimeoutSeconds = 60;
    /// After the app is back in front, where an ad reports its end within a frame or two.
    static constexpr float kShowTimeoutSeconds = 30;

    struct Ad {
        std::shared_ptr<Platform::IFullScreenAd> handle;
        AdNumber number = 0;
    };

    /// The time-out of one ad's load or show. It counts only the time that the app is in front: a full-screen ad
    /// pauses the app while it is up, and no callback can arrive while the app is paused anyway.
    struct Deadline {
        /// 0 while none is set.
        AdNumber ad = 0;
        /// In unscaled time.
        double at = 0;
        IPromise<> wait;
    };

    IPromise<> GetInitPromise() override;
    /// Whether the player lets ads be asked for: the privacy provider's answer, once it has started.
    IPromise<bool> AskConsent();
    /// Initialises the network and fills the caches, once the player has consented.
    void StartNetwork();

    std::shared_ptr<AdmobConfig> Settings() const;
    /// The ad units in use.
    AdmobConfig::AdsConfig GetConfig() const;

    /// Makes a callback that any thread may call: `handler` then runs on the main thread, if this module still lives.
    template <class Handler>
    auto OnMainThread(Handler handler) {
        return
            [bound = Bind(handler)](const auto&... args) { Application::Post([bound, args...] { bound(args...); }); };
    }

    /// Refills once `seconds` of real time have passed. One wait a kind: failures that come meanwhile share it.
    void RetryAfterFailure(bool& waiting, float seconds, void (AdmobAdsManager::*refill)());

    /// `expire` runs once the app has been in front for `seconds`, unless the deadline is cleared or set anew first.
    void SetDeadline(Deadline& deadline, AdNumber ad, float seconds, std::function<void()> expire);
    void AwaitDeadline(Deadline& deadline, std::function<void()> expire);
    void ClearDeadline(Deadline& deadline);
    /// Empties the load slot when it still holds `ad`, and gives back what it held. Nothing for the late report of a
    /// load that was given up.
    std::optional<Ad> EndLoad(Ad& slot, Deadline& deadline, AdNumber ad);
    /// Starts a load into the empty slot, with its time-out.
    void StartLoad(Ad& slot, Deadline& deadline, Ad ad, bool& retryWaiting, void (AdmobAdsManager::*refill)());

    /// Each refill starts at most one load, and none while one is in flight.
    void TryAddRewardedToCache();
    void HandleRewardedAdLoaded(AdNumber ad);
    void HandleRewardedAdFailedToLoad(AdNumber ad, const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(AdNumber ad, const std::string& message);
    void HandleUserEarnedReward(AdNumber ad);
    void HandleRewardedAdClosed(AdNumber ad);
    void LoadingRewardedAd_OnAdFailedToLoad(const std::string& message);
    void LoadingRewardedAd_OnAdFailedToShow(const std::string& message);
    /// Ends the ad's show in the next frame, if it is still pending then.
    void TryResolveRewardedPromise(AdNumber ad, RewardedShowResult result);
    void EndRewardedShow(RewardedShowResult result);

    void TryAddInterstitialToCache();
    void HandleInterstitialAdLoaded(AdNumber ad);
    void HandleInterstitialAdFailedToLoad(AdNumber ad, const std::string& message);
    void HandleInterstitialAdClosed(AdNumber ad);

    void TryInitBanner();
    static Platform::BannerEdge GetBannerPosition(AdBannerPosition position);
    /// Clears the time-out of the banner's load, when that load is still in flight; nothing for the late report of a
    /// banner that was given up or replaced.
    bool EndBannerLoad(AdNumber banner);
    void Banner_OnAdLoaded(AdNumber banner);
    void Banner_OnAdFailedToLoad(AdNumber banner, const std::string& message);
    void Banner_OnAdOpening();

    const AdmobConfig::AdsConfig androidTestConfig_;
    const AdmobConfig::AdsConfig iOSTestConfig_;
    AdNumber adsCreated_ = 0;
    /// Until then nothing is asked of the network.
    bool consented_ = false;

    /// Both caches are oldest first. A load slot holds the ad in flight, and is empty once it has reported.
    std::deque<Ad> readyRewardedAds_;
    Ad loadingRewardedAd_;
    Deadline rewardedLoadDeadline_;
    bool rewardedRetryWaiting_ = false;
    std::deque<Ad> loadedInterstitialAds_;
    Ad loadingInterstitialAd_;
    Deadline interstitialLoadDeadline_;
    bool interstitialRetryWaiting_ = false;

    Promise<RewardedShowResult> rewardedShowPromise_;
    AdNumber shownRewardedAd_ = 0;
    Deadline rewardedShowDeadline_;
    std::string currentPlacementId_;
    bool rewardEarned_ = false;

    Promise<> interstitialPromise_;
    AdNumber shownInterstitialAd_ = 0;
    Deadline interstitialShowDeadline_;

    StatefulEvent<bool> bannerShown_;
    std::shared_ptr<Platform::IBannerAd> banner_;
    Deadline bannerLoadDeadline_;
    bool bannerRetryWaiting_ = false;

    DESCRIBE(AdmobAdsManager, (Module, IAdsManager))
    ATTRIBUTES(DependsOn<ITimer>(), Configurable<AdmobConfig>())
};

}  // namespace VantorFramework::AdmobAdsManager
