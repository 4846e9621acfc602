#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/types/Describe.h"
#include "core/async/Promise.h"

/// The game's one gateway to the rewards SDK and to analytics. Main thread only.
namespace Morvane {

enum class Event : std::int32_t {
    AdReward,
    Buy,
    BuyUpgrade,
    Lose,
    Win,
    SecondChance,
    Money2X,
    Interstitial,
    ClickToBanner,
    ClickToGame,
};

enum class Quest : std::int32_t { AdReward };

enum class Achievement : std::int32_t { level_achievement };
DESCRIBE_ENUM(Achievement, level_achievement)

/// Has the banner shown once the app is ready. Only the first call of a run acts.
void Init();
void SetBannerShown(bool shown);

/// False until the app is initialised.
bool AdIntersitialReady();
bool AdRewardedReady();

/// `onSuccess`, which may be empty, hears whether the ad was watched to its end; it hears nothing when the SDK rejects
/// the request. A watched ad is then logged as `AdReward`, and as `eventType` too when that is another event.
void ShowRewardedAds(bool showInterstitialAfter, std::function<void(bool)> onSuccess,
                     const std::string& rewardPlacement, Event eventType);

/// Resolves at once when no interstitial is ready, and is rejected when the SDK's pacing holds it back.
VantorFramework::Core::IPromise<> ShowInterstitialAds();

void ShowRateUsWindow();

VantorFramework::Core::IPromise<> IncrementQuest(Quest quest);
VantorFramework::Core::IPromise<> IncrementAchievement(Achievement achievement);

/// Reports the event, after a win has advanced its achievement or a watched ad its quest.
void LogEvent(Event eventType, const std::string& eventName = {});
/// Only reports it. `eventName` counts for `ClickToGame` alone.
void LogEventSilent(Event eventType, const std::string& eventName = {});

}  // namespace Morvane
