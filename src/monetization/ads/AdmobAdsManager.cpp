// The adapter's start, its ad units and its banner.

#include "monetization/ads/AdmobAdsManager.h"

#include <utility>

#include "core/services/ads/IPrivacyPolicyProvider.h"
#include "engine/runtime/Time.h"
#include "monetization/RequiredConfig.h"
#include "platform/device/IDevice.h"

namespace VantorFramework::AdmobAdsManager {
namespace {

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
    if (Platform::Device().IsEditor()) {
        // The editor asks nothing of the network and has nobody to ask for consent.
        consented_ = true;
    } else {
        // Every request carries the player's advertising identifier, so none leaves before they consent. A consent
        // given on an earlier start is known at once.
        AskConsent().Done(Bind([this](bool consented) {
            if (consented) StartNetwork();
        }));
    }
    return Promise<>::Resolved();
}

IPromise<bool> AdmobAdsManager::AskConsent() {
    if (const auto privacy = App().GetModule<IPrivacyPolicyProvider>()) return privacy->Comply();
    // The provider may come after this module in the manifest: wait for its start rather than take it for a yes. Only
    // an app that has none asks nobody.
    const ModuleLink link = App().GetModuleLink<IPrivacyPolicyProvider>();
    if (!link) return Promise<bool>::Resolved(true);
    const auto answer = Promise<bool>::Create();
    App().CreateModule(link).Always(Bind([answer](const Ref<IModule>& module) {
        auto* privacy = dynamic_cast<IPrivacyPolicyProvider*>(module.Get());
        if (!privacy) return answer.Resolve(false);
        privacy->Comply().Done([answer](bool consented) { answer.Resolve(consented); });
    }));
    return answer;
}

void AdmobAdsManager::StartNetwork() {
    consented_ = true;
    Platform::AdNetwork().Initialize(OnMainThread([this] { Log("Admob adapters fully initialized"); }));
    TryAddRewardedToCache();
    TryAddInterstitialToCache();
    if (bannerShown_.Value() && !banner_) TryInitBanner();
}

std::shared_ptr<AdmobConfig> AdmobAdsManager::Settings() const {
    return RequiredConfig<AdmobConfig>(*this);
}

AdmobConfig::AdsConfig AdmobAdsManager::GetConfig() const {
    const auto settings = Settings();
    if (Platform::Device().IsIOS()) return settings->useTestAds ? iOSTestConfig_ : settings->iOSConfig;
    return settings->useTestAds ? androidTestConfig_ : settings->androidConfig;
}

void AdmobAdsManager::RetryAfterFailure(bool& waiting, float seconds, void (AdmobAdsManager::*refill)()) {
    if (std::exchange(waiting, true)) return;
    App().Timer()->WaitForUnscaled(seconds).Done(Bind([this, &waiting, refill] {
        waiting = false;
        (this->*refill)();
    }));
}

void AdmobAdsManager::SetDeadline(Deadline& deadline, AdNumber ad, float seconds, std::function<void()> expire) {
    ClearDeadline(deadline);
    deadline.ad = ad;
    deadline.at = Engine::Time::Unscaled() + seconds;
    AwaitDeadline(deadline, std::move(expire));
}

void AdmobAdsManager::AwaitDeadline(Deadline& deadline, std::function<void()> expire) {
    // The timer waits in real time, which goes on while the app is paused: what a pause took is waited for again.
    const AdNumber ad = deadline.ad;
    deadline.wait = App().Timer()->WaitForUnscaled(static_cast<float>(deadline.at - Engine::Time::Unscaled()));
    deadline.wait.Done(Bind([this, &deadline, ad, expire = std::move(expire)] {
        // A wait that had not started yet when its deadline was cleared cannot be cancelled.
        if (deadline.ad != ad) return;
        if (Engine::Time::Unscaled() < deadline.at) return AwaitDeadline(deadline, expire);
        deadline = {};
        expire();
    }));
}

void AdmobAdsManager::ClearDeadline(Deadline& deadline) {
    if (deadline.wait) App().Timer()->Cancel(deadline.wait);
    deadline = {};
}

void AdmobAdsManager::StartLoad(Ad& slot, Deadline& deadline, Ad ad, bool& retryWaiting,
                                void (AdmobAdsManager::*refill)()) {
    slot = std::move(ad);
    SetDeadline(deadline, slot.number, kLoadTimeoutSeconds,
                [this, &slot, &deadline, &retryWaiting, refill, number = slot.number] {
                    if (!EndLoad(slot, deadline, number)) return;
                    Log("Admob Ads Manager: A load never reported back, and is tried again");
                    RetryAfterFailure(retryWaiting, Settings()->loadDelayAfterLoadingFailure, refill);
                });
    slot.handle->Load();
}

std::optional<AdmobAdsManager::Ad> AdmobAdsManager::EndLoad(Ad& slot, Deadline& deadline, AdNumber ad) {
    if (!slot.handle || slot.number != ad) return std::nullopt;
    ClearDeadline(deadline);
    return std::exchange(slot, {});
}

void AdmobAdsManager::SetBannerShown(bool shown) {
    bannerShown_.SetValue(shown);
    if (banner_) return shown ? banner_->Show() : banner_->Hide();
    if (shown) TryInitBanner();
}

void AdmobAdsManager::TryInitBanner() {
    if (!consented_ || !IsBannerEnabled()) return;
    banner_.reset();
    const AdmobConfig::AdsConfig units = GetConfig();
    const AdNumber banner = ++adsCreated_;
    banner_ = Platform::AdNetwork().CreateBanner(
        units.bannerUnitId, GetBannerPosition(units.bannerPosition),
        {.loaded = OnMainThread([this, banner] { Banner_OnAdLoaded(banner); }),
         .failedToLoad =
             OnMainThread([this, banner](const std::string& message) { Banner_OnAdFailedToLoad(banner, message); }),
         .opening = OnMainThread(&AdmobAdsManager::Banner_OnAdOpening)});
    // A retry must not bring back a banner that was hidden in the meantime.
    if (!bannerShown_.Value()) banner_->Hide();
    SetDeadline(bannerLoadDeadline_, banner, kLoadTimeoutSeconds, [this] {
        Log("Admob Ads Manager: The banner never reported its load, and is made again");
        RetryAfterFailure(bannerRetryWaiting_, kBannerRetrySeconds, &AdmobAdsManager::TryInitBanner);
    });
    banner_->Load();
    OnBannerStateChanged.Raise();
}

bool AdmobAdsManager::EndBannerLoad(AdNumber banner) {
    // The deadline runs for exactly as long as the load is in flight.
    if (bannerLoadDeadline_.ad != banner) return false;
    ClearDeadline(bannerLoadDeadline_);
    return true;
}

Platform::BannerEdge AdmobAdsManager::GetBannerPosition(AdBannerPosition position) {
    return position == AdBannerPosition::Top ? Platform::BannerEdge::Top : Platform::BannerEdge::Bottom;
}

void AdmobAdsManager::Banner_OnAdLoaded(AdNumber banner) {
    if (!EndBannerLoad(banner)) Log("Admob Ads Manager: A banner loaded after its load was given up");
}

void AdmobAdsManager::Banner_OnAdFailedToLoad(AdNumber banner, const std::string& message) {
    Log("Admob Ads Manager: Banner failed to load: " + message);
    // A banner that was given up has had its retry already.
    if (!EndBannerLoad(banner)) return;
    RetryAfterFailure(bannerRetryWaiting_, kBannerRetrySeconds, &AdmobAdsManager::TryInitBanner);
}

void AdmobAdsManager::Banner_OnAdOpening() {
    OnBannerStateChanged.Raise();
    if (bannerShown_.Value()) SetBannerShown(true);
}

}  // namespace VantorFramework::AdmobAdsManager
