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
    /// In real seconds.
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
