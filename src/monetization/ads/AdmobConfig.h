#pragma once

#include <string>

#include "core/modules/ModuleConfig.h"
#include "core/services/ads/IAdsManager.h"

namespace VantorFramework::AdmobAdsManager {

class AdmobConfig final : public ModuleConfig {
public:
    /// The ad units of one platform.
    struct AdsConfig {
        std::string appId;
        std::string rewardedAdUnitId;
        std::string interstitialUnitId;
        std::string bannerUnitId;
        AdBannerPosition bannerPosition = AdBannerPosition::Top;

        DESCRIBE(AdsConfig, (), appId, rewardedAdUnitId, interstitialUnitId, bannerUnitId, bannerPosition)
    };

    int rewardedCacheSize = 3;
    int interstitialCacheSize = 3;
    /// In real seconds: the wait before a failed rewarded or interstitial load is tried again, the same after every
    /// failure for as long as they last. A banner waits 3 s.
    float loadDelayAfterLoadingFailure = 5;
    /// The network's sample units take the place of those below.
    bool useTestAds = true;
    bool showBanner = false;
    AdsConfig androidConfig;
    AdsConfig iOSConfig;

    DESCRIBE(AdmobConfig, (ModuleConfig), rewardedCacheSize, interstitialCacheSize, loadDelayAfterLoadingFailure,
             useTestAds, showBanner, androidConfig, iOSConfig)
};

}  // namespace VantorFramework::AdmobAdsManager
