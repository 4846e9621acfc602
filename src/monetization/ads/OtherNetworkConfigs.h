/*
 * Declares configs that only hold default values and list their fields in DESCRIBE; they have no
 * logic of their own.
 */
#pragma once

// The settings of ad networks that have no module in this app.

#include <string>

#include "core/modules/ModuleConfig.h"

namespace VantorFramework::AppLovin {

// One set of ad unit ids serves all platforms here, unlike AdmobConfig, which keeps a set for
// each.
class AppLovinMaxConfig final : public ModuleConfig {
public:
    std::string key;
    bool useBanner = false;
    std::string rewardedId;
    std::string interstitialId;
    std::string bannerId;
    bool showMediationDebugger = true;
    float minTimeBetweenLoadingAttempts = 3;

    DESCRIBE(AppLovinMaxConfig, (ModuleConfig), key, useBanner, rewardedId, interstitialId, bannerId,
             showMediationDebugger, minTimeBetweenLoadingAttempts)
};

}  // namespace VantorFramework::AppLovin

namespace VantorFramework::IronSourceManager {

class IronSourceConfig final : public ModuleConfig {
public:
    std::string appKey;
    bool validateIntegration = false;
    bool useBanner = false;

    DESCRIBE(IronSourceConfig, (ModuleConfig), appKey, validateIntegration, useBanner)
};

}  // namespace VantorFramework::IronSourceManager
