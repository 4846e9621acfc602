/*
 * An abstract interface through which game code reports analytics: one open-ended call takes an
 * event name with its values, while the others fix the kind of event and take only its details.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/reflection/Decimal.h"
#include "base/text/Format.h"
#include "core/modules/IModule.h"

namespace VantorFramework::Core {

/// An event's named values, in order: `{{"level", 3}, {"won", true}}`.
using AnalyticsArguments = std::vector<std::pair<std::string, FormatArgument>>;

/// Each operation reports one event, and gives no answer.
class IAnalyticsManager : public virtual IModule {
public:
    // The arguments are a vector of pairs and not a map, so their order is kept and a repeated
    // name stays as two entries.
    virtual void LogEvent(const std::string& eventName, const AnalyticsArguments& args) = 0;
    virtual void LogPurchase(const std::string& productId, const std::string& currencyCode, const Decimal& price,
                             const std::string& transactionId) = 0;
    virtual void LogFirstPurchase(const std::string& productId) = 0;
    virtual void LogRewardedVideoStarted(const std::string& placementId) = 0;
    virtual void LogFirstAdWatched(const std::string& placementId) = 0;
    virtual void LogRewardedVideoSuccess(const std::string& placementId) = 0;
    virtual void LogRewardedVideoAttemptToShow(const std::string& placementId) = 0;
    virtual void LogInterstitialWatched() = 0;
    // All three parameters are strings, so swapped arguments still compile; keep to placement,
    // type, code.
    virtual void LogRewardedVideoError(const std::string& placementId, const std::string& errorType,
                                       const std::string& errorCode) = 0;
    virtual void LogLevelUp(int level) = 0;

    DESCRIBE(IAnalyticsManager, (IModule))
};

}  // namespace VantorFramework::Core
