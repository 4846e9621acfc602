#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "rewards/Rewards.h"

namespace TovarinSDK {

/// How often interstitials come, by the country that the backend reports with the wallet.
class TovarinConfig final : public Asset {
public:
    /// An interstitial follows every so many occasions of each kind; none for 0 or less.
    struct InterstitialsConfig {
        int adFrequencyAfterRewardedAdRefused = 1;
        int adFrequencyAfterRewardedAd = 1;

        DESCRIBE(InterstitialsConfig, (), adFrequencyAfterRewardedAdRefused, adFrequencyAfterRewardedAd)
    };

    std::vector<std::string> customCountries;
    InterstitialsConfig customInterstitialsConfig;
    InterstitialsConfig defaultInterstitialsConfig;

    DESCRIBE(TovarinConfig, (Asset), customCountries, customInterstitialsConfig, defaultInterstitialsConfig)
};

}  // namespace TovarinSDK
