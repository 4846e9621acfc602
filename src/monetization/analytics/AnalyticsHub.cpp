/*
 * Turns ad events and direct calls into a log line and one call for each analytics adapter among
 * its submodules. OnInit subscribes the hub's own methods to the ad module, so both routes run
 * through the same code. For purchases and rewarded ads, a saved flag adds a first-time event
 * ahead of the ordinary one.
 */
#include "monetization/analytics/AnalyticsHub.h"

#include "core/services/ads/IAdsManager.h"
#include "engine/runtime/Log.h"
#include "engine/storage/Preferences.h"

namespace VantorFramework::AnalyticsHub {

void AnalyticsHub::OnInit() {
    const auto ads = App().GetModule<IAdsManager>();
    // Without an ad module the hub still passes on direct calls.
    if (!ads) return;
    ads->OnRewardedShowStarted.Add(this, &AnalyticsHub::LogRewardedVideoStarted);
    ads->OnRewardedSuccessfully.Add(this, &AnalyticsHub::LogRewardedVideoSuccess);
    ads->OnRewardedAttemptToShow.Add(this, &AnalyticsHub::LogRewardedVideoAttemptToShow);
    ads->OnInterstitialWatched.Add(this, &AnalyticsHub::LogInterstitialWatched);
    // The event carries one struct while the method takes three strings, so a lambda unpacks it.
    ads->OnRewardedError.Add(this, [this](const RewardedAdErrorArgs& args) {
        LogRewardedVideoError(args.placementId, args.errorType, args.errorMessage);
    });
}

// The arguments are passed by const reference and not forwarded, since the same values serve every
// adapter. With no adapters the loop does nothing.
template <class Operation, class... Args>
void AnalyticsHub::TellAdapters(Operation operation, const Args&... args) {
    for (const Ref<IAnalyticsManager>& adapter : GetSubmodules<IAnalyticsManager>()) ((*adapter).*operation)(args...);
}

void AnalyticsHub::LogFirstTime(const char* flag, void (AnalyticsHub::*operation)(const std::string&),
                                const std::string& id) {
    // The flag belongs to the hub and not to an adapter: once it is set, an adapter added later
    // does not get the first-time event.
    if (Preferences::HasKey(flag)) return;
    (this->*operation)(id);
    // Set after the event and saved at once. If the app ends in between, the event is sent again
    // on the next occasion instead of being lost.
    Preferences::SetInt(flag, 1);
    Preferences::Save();
}

void AnalyticsHub::LogEvent(const std::string& eventName, const AnalyticsArguments& args) {
    Log::Info("ANALYTICS EVENT: " + eventName);
    TellAdapters(&IAnalyticsManager::LogEvent, eventName, args);
}

void AnalyticsHub::LogPurchase(const std::string& productId, const std::string& currencyCode, const Decimal& price,
                               const std::string& transactionId) {
    Log::Info("ANALYTICS PURCHASE EVENT: " + productId);
    LogFirstTime(MADE_PURCHASE, &AnalyticsHub::LogFirstPurchase, productId);
    TellAdapters(&IAnalyticsManager::LogPurchase, productId, currencyCode, price, transactionId);
}

void AnalyticsHub::LogFirstPurchase(const std::string& productId) {
    Log::Info("ANALYTICS FIRST PURCHASE EVENT: " + productId);
    TellAdapters(&IAnalyticsManager::LogFirstPurchase, productId);
}

void AnalyticsHub::LogRewardedVideoStarted(const std::string& placementId) {
    Log::Info("ANALYTICS REWARDED STARTED: " + placementId);
    TellAdapters(&IAnalyticsManager::LogRewardedVideoStarted, placementId);
}

void AnalyticsHub::LogFirstAdWatched(const std::string& placementId) {
    Log::Info("ANALYTICS FIRST REWARDED SUCCESS: " + placementId);
    TellAdapters(&IAnalyticsManager::LogFirstAdWatched, placementId);
}

void AnalyticsHub::LogRewardedVideoSuccess(const std::string& placementId) {
    Log::Info("ANALYTICS REWARDED SUCCESS: " + placementId);
    // The first success sends LogFirstAdWatched and then LogRewardedVideoSuccess; later ones send
    // only the second.
    LogFirstTime(WATCHED_AD, &AnalyticsHub::LogFirstAdWatched, placementId);
    TellAdapters(&IAnalyticsManager::LogRewardedVideoSuccess, placementId);
}

void AnalyticsHub::LogRewardedVideoAttemptToShow(const std::string& placementId) {
    Log::Info("ANALYTICS REWARDED ATTEMPT: " + placementId);
    TellAdapters(&IAnalyticsManager::LogRewardedVideoAttemptToShow, placementId);
}

void AnalyticsHub::LogInterstitialWatched() {
    Log::Info("ANALYTICS INTERSTITIAL WATCHED");
    TellAdapters(&IAnalyticsManager::LogInterstitialWatched);
}

// For errors from the ad module, errorCode holds the errorMessage text. The log line names only
// the placement; the type and the text go to the adapters.
void AnalyticsHub::LogRewardedVideoError(const std::string& placementId, const std::string& errorType,
                                         const std::string& errorCode) {
    Log::Info("ANALYTICS REWARDED ERROR: " + placementId);
    TellAdapters(&IAnalyticsManager::LogRewardedVideoError, placementId, errorType, errorCode);
}

// No flag is kept here, so a level reported twice goes out twice.
void AnalyticsHub::LogLevelUp(int level) {
    Log::Info(Format("ANALYTICS LEVEL UP: {0}", level));
    TellAdapters(&IAnalyticsManager::LogLevelUp, level);
}

}  // namespace VantorFramework::AnalyticsHub
