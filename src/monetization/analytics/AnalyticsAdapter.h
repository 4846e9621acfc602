/*
 * Gives the analytics events empty implementations, so that a derived adapter needs only the
 * overrides it has a use for.
 */
#pragma once

#include <string>

#include "core/modules/BehaviourModule.h"
#include "core/services/ads/IAnalyticsManager.h"

namespace VantorFramework {

/// The base of the hub's children. It sends nothing: an adapter overrides the events that its service gets.
class AnalyticsAdapter : public BehaviourModule, public IAnalyticsManager {
public:
    // An event added to IAnalyticsManager needs an empty body here as well; if it is pure virtual
    // there, adapters that do not override it cannot be created.
    void LogEvent(const std::string&, const AnalyticsArguments&) override {}
    void LogPurchase(const std::string&, const std::string&, const Decimal&, const std::string&) override {}
    void LogFirstPurchase(const std::string&) override {}
    void LogRewardedVideoStarted(const std::string&) override {}
    void LogFirstAdWatched(const std::string&) override {}
    void LogRewardedVideoSuccess(const std::string&) override {}
    void LogRewardedVideoAttemptToShow(const std::string&) override {}
    void LogInterstitialWatched() override {}
    void LogRewardedVideoError(const std::string&, const std::string&, const std::string&) override {}
    void LogLevelUp(int) override {}

protected:
    // Protected, so the class is built only as the base of an adapter.
    AnalyticsAdapter() = default;

    DESCRIBE(AnalyticsAdapter, (BehaviourModule, IAnalyticsManager))
};

}  // namespace VantorFramework
