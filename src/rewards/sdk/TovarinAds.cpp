// The facade's ads, and the pacing of interstitials.

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/numbers/Saturating.h"
#include "rewards/sdk/Tovarin.h"
#include "rewards/sdk/TovarinState.h"

namespace TovarinSDK {
namespace {

// Only a missing placement falls back to this; an empty string given by a caller is passed on as
// it is.
constexpr const char* kDefaultPlacement = "general_ad";

/// Counts one more occasion, and tells whether an interstitial is due.
bool Count(int& counter, int frequency) {
    // The counter goes back to zero only after an interstitial that succeeded, so while they keep
    // failing it climbs on, and a plain increment could overflow.
    counter = SaturatingAdd(counter, 1);
    // With a frequency of 3, occasions 1 and 2 answer false and the third true. If that
    // interstitial fails, the count of 4 is still due.
    return counter >= frequency;
}

}  // namespace

// The predicate is kept and asked anew at each use. A banner already on screen is hidden here only
// if the answer is yes now.
void Tovarin::SetAdsRemoved(std::function<bool()> adsAreRemoved) {
    State().adsAreRemoved = std::move(adsAreRemoved);
    if (AdsRemoved()) SetBannerShown(false);
}

bool Tovarin::AdsRemoved() {
    // Calling an empty std::function throws, so an unset predicate has to be tested first; it
    // counts as ads not removed.
    return State().adsAreRemoved && State().adsAreRemoved();
}

void Tovarin::SetBannerShown(bool shown) {
    if (const auto ads = Sdk().Ads()) ads->SetBannerShown(!AdsRemoved() && shown);
}

IStatefulEvent<bool>& Tovarin::IsBannerShown() {
    const auto ads = Sdk().Ads();
    return ads ? ads->BannerShown() : Absent<bool>();
}

bool Tovarin::IsRewardedReady() {
    const auto ads = Sdk().Ads();
    return ads && ads->IsRewardedReady();
}

bool Tovarin::IsInterstitialReady() {
    const auto ads = Sdk().Ads();
    return ads && ads->IsInterstitialReady();
}

TovarinConfig::InterstitialsConfig Tovarin::GetInterstitialsConfig() {
    const auto wallet = Sdk().Wallet();
    const auto config = Config();
    // Without a config the struct's own defaults hold: a frequency of 1 for both kinds, so every
    // counted occasion is due.
    if (!config) return {};
    const bool custom = wallet && std::ranges::count(config->customCountries, wallet->Country()) > 0;
    return custom ? config->customInterstitialsConfig : config->defaultInterstitialsConfig;
}

// The promise tells how the rewarded ad went, but when an interstitial follows, it resolves only
// once that has ended or failed.
IPromise<bool> Tovarin::ShowRewardedAd(const Placement& placement, bool showInterstitialAfter) {
    const auto ads = Sdk().Ads();
    if (!ads) return Promise<bool>::Resolved(false);

    const auto result = Promise<bool>::Create();
    const int frequency = GetInterstitialsConfig().adFrequencyAfterRewardedAd;
    ads->ShowRewardedWithLoadingWindow(placement.value_or(kDefaultPlacement)).Done([=](bool success) {
        const bool counts = showInterstitialAfter && frequency > 0;
        // The order matters: an occasion that does not count leaves the counter untouched, because
        // Count is then never called.
        if (!counts || !Count(State().interstitialAfterRewardWatchedCounter, frequency)) return result.Resolve(success);
        ShowInterstitial(placement)
            .Then([] { State().interstitialAfterRewardWatchedCounter = 0; })
            .Always([result, success] { result.Resolve(success); });
    });
    return result;
}

IPromise<> Tovarin::ShowInterstitial(const Placement& placement) {
    if (AdsRemoved()) return Promise<>::Rejected(Error("Ads are removed!"));
    const auto ads = Sdk().Ads();
    if (!ads) return Promise<>::Rejected(Error("There is no ads module"));
    return ads->ShowInterstitial(placement.value_or(kDefaultPlacement));
}

IPromise<> Tovarin::ShowInterstitialAfterRewardedAdRefused(const Placement& placement) {
    const int frequency = GetInterstitialsConfig().adFrequencyAfterRewardedAdRefused;
    if (frequency <= 0) return Promise<>::Rejected(Error("Frequency counter is zero. Skipping..."));

    // A reference, so the message below shows the count after this occasion, such as 1/3.
    int& counter = State().interstitialAfterRewardRefusedCounter;
    if (!Count(counter, frequency)) {
        return Promise<>::Rejected(
            Error(fmt::format("Frequency counter is in progress. {}/{}. Skipping...", counter, frequency)));
    }
    return ShowInterstitial(placement).Then([] { State().interstitialAfterRewardRefusedCounter = 0; });
}

}  // namespace TovarinSDK
