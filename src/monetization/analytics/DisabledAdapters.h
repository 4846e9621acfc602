#pragma once

// The adapters of services that are switched off in this app. They keep their settings, and send nothing.

#include <string>
#include <unordered_map>

#include "core/services/backend/ICloudConfigManager.h"
#include "core/services/device/ITimer.h"
#include "monetization/analytics/AnalyticsAdapter.h"

namespace VantorFramework::Appsflyer {

class AppsflyerManager final : public AnalyticsAdapter {
public:
    std::string devKey;
    std::string iOSAppId;
    bool trackCustomEvents = true;

private:
    IPromise<> GetInitPromise() override;

    DESCRIBE(AppsflyerManager, (AnalyticsAdapter), devKey, iOSAppId, trackCustomEvents)
};

}  // namespace VantorFramework::Appsflyer

namespace VantorFramework::Facebook {

class FacebookAnalytics final : public AnalyticsAdapter {
public:
    bool logCustomEvents = true;

private:
    std::unordered_map<std::string, FormatArgument> paramsBuffer_{10};

    DESCRIBE(FacebookAnalytics, (AnalyticsAdapter), logCustomEvents)
    ATTRIBUTES(DependsOn<ITimer>())
};

}  // namespace VantorFramework::Facebook

namespace VantorFramework::TenjinManager {

class TenjinManager final : public AnalyticsAdapter {
public:
    struct TenjinConfig {
        bool logRewardedAds = false;
        bool enabled = true;
        DESCRIBE(TenjinConfig, (), logRewardedAds, enabled)
    };

    std::string apiKey;
    bool logCustomEvents = false;
    /// Disabled from the start until the backend's record has come.
    TenjinConfig config;

private:
    IPromise<> GetInitPromise() override;
    void LoadRemoteConfig();
    void Connect();

    Ref<ICloudConfigManager> cloudConfig_;

    DESCRIBE(TenjinManager, (AnalyticsAdapter), apiKey, logCustomEvents, config)
};

}  // namespace VantorFramework::TenjinManager
