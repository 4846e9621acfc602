// The adapter's start, its ad units and its banner.

#include "monetization/ads/AdmobAdsManager.h"

#include <utility>

#include "monetization/RequiredConfig.h"
#include "platform/device/IDevice.h"

namespace VantorFramework::AdmobAdsManager {
namespace {

constexpr float kBannerRetrySeconds = 3;

/// Units that the network publishes for development: they always fill, and earn nothing.
AdmobConfig::AdsConfig SampleUnits(const char* rewarded, const char* interstitial, const char* banner) {
    const std::string publisher = "ca-app-pub-3940256099942544/";
    return {.rewardedAdUnitId = publisher + rewarded,
            .interstitialUnitId = publisher + interstitial,
            .bannerUnitId = publisher + banner,
            .bannerPosition = AdBannerPosition::Bottom};
}

}  // namespace

AdmobAdsManager::AdmobAdsManager()
    : androidTestConfig_(SampleUnits("5224354917", "1033173712", "6300978111")),
      iOSTestConfig_(SampleUnits("1712485313", "4411468910", "2934735716")) {}

IPromise<> AdmobAdsManager::GetInitPromise() {
    if (!Platform::Device().IsEditor()) {
        Platform::AdNetwork().Initialize(OnMainThread([this] { Log("Admob adapters fully initialized"); }));
        TryAddRewardedToCache();
        TryAddInterstitialToCache();
    }
    return Promise<>::Resolved();
}

std::shared_ptr<AdmobConfig> AdmobAdsManager::Settings() const {
    return RequiredConfig<AdmobConfig>(*this);
}

AdmobConfig::AdsConfig AdmobAdsManager::GetConfig() const {
    const auto settings = Settings();
    if (Platform::Device().IsIOS()) return settings->useTestAds ? iOSTestConfig_ : settings->iOSConfig;
    return settings->useTestAds ? androidTestConfig_ : settings->androidConfig;
}

void AdmobAdsManager::RetryAfterFailure(bool& waiting, void (AdmobAdsManager::*refill)()) {
    if (std::exchange(waiting, true)) return;
    App().Timer()->WaitForUnscaled(Settings()->loadDelayAfterLoadingFailure).Done(Bind([this, &waiting, refill] {
        waiting = false;
        (this->*refill)();
    }));
}

void AdmobAdsManager::SetBannerShown(bool shown) {
    bannerShown_.SetValue(shown);
    if (banner_) return shown ? banner_->Show() : banner_->Hide();
    if (shown) TryInitBanner();
}

void AdmobAdsManager::TryInitBanner() {
    if (!IsBannerEnabled()) return;
    banner_.reset();
    const AdmobConfig::AdsConfig units = GetConfig();
    banner_ =
        Platform::AdNetwork().CreateBanner(units.bannerUnitId, GetBannerPosition(units.bannerPosition),
                                           {.failedToLoad = OnMainThread(&AdmobAdsManager::Banner_OnAdFailedToLoad),
                                            .opening = OnMainThread(&AdmobAdsManager::Banner_OnAdOpening)});
    // A retry must not bring back a banner that was hidden in the meantime.
    if (!bannerShown_.Value()) banner_->Hide();
    banner_->Load();
    OnBannerStateChanged.Raise();
}

Platform::BannerEdge AdmobAdsManager::GetBannerPosition(AdBannerPosition position) {
    return position == AdBannerPosition::Top ? Platform::BannerEdge::Top : Platform::BannerEdge::Bottom;
}

void AdmobAdsManager::Banner_OnAdFailedToLoad(const std::string&) {
    App().Timer()->WaitForUnscaled(kBannerRetrySeconds).Done(Bind(&AdmobAdsManager::TryInitBanner));
}

void AdmobAdsManager::Banner_OnAdOpening() {
    OnBannerStateChanged.Raise();
    if (bannerShown_.Value()) SetBannerShown(true);
}

}  // namespace VantorFramework::AdmobAdsManager
