#pragma once

#include <string>

#include "core/modules/CompositeModule.h"
#include "core/services/ads/IAnalyticsManager.h"

namespace VantorFramework::AnalyticsHub {

/// Writes each event to the log and hands it to the adapters below its object, in their order. It reports the ads'
/// events by itself, so list it after the ad module. An adapter's error reaches the caller.
class AnalyticsHub final : public CompositeModule, public IAnalyticsManager {
public:
    /// Preference flags, set once this installation's first rewarded ad, or first purchase, has been reported.
    static constexpr const char* WATCHED_AD = "WatchedAd";
    static constexpr const char* MADE_PURCHASE = "MadePurchase";

    void LogEvent(const std::string& eventName, const AnalyticsArguments& args) override;
    void LogPurchase(const std::string& productId, const std::string& currencyCode, const Decimal& price,
                     const std::string& transactionId) override;
    void LogFirstPurchase(const std::string& productId) override;
    void LogRewardedVideoStarted(const std::string& placementId) override;
    void LogFirstAdWatched(const std::string& placementId) override;
    void LogRewardedVideoSuccess(const std::string& placementId) override;
    void LogRewardedVideoAttemptToShow(const std::string& placementId) override;
    void LogInterstitialWatched() override;
    void LogRewardedVideoError(const std::string& placementId, const std::string& errorType,
                               const std::string& errorCode) override;
    void LogLevelUp(int level) override;

private:
    void OnInit() override;

    template <class Operation, class... Args>
    void TellAdapters(Operation operation, const Args&... args);
    void LogFirstTime(const char* flag, void (AnalyticsHub::*operation)(const std::string&), const std::string& id);

    DESCRIBE(AnalyticsHub, (CompositeModule, IAnalyticsManager))
};

}  // namespace VantorFramework::AnalyticsHub
