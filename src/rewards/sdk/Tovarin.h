#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/async/Promise.h"
#include "core/observable/StatefulEvent.h"
#include "core/services/rewards/IProgressTracker.h"
#include "engine/runtime/SystemLanguage.h"
#include "rewards/sdk/TovarinConfig.h"

namespace TovarinSDK {

/// All that a game needs of the rewards SDK. Main thread only.
///
/// Unless it says otherwise, a member that reaches a module raises `InvalidOperationError` before `Init`. When the
/// manifest lacks that module it logs an error, and does nothing or answers "no".
class Tovarin final {
public:
    /// The place in the game that asks for an ad; "general_ad" when none is given.
    using Placement = std::optional<std::string>;

    static constexpr const char* NOT_INITIALIZED_ERROR =
        "Tovarin is not initialized. Call Tovarin.Init() and wait for promise resolve!";

    Tovarin() = delete;

    /// Boots the SDK, once a run. Later callers wait for that boot, or are answered at once when it is over; only the
    /// first can hear of a failure.
    static void Init(std::function<void()> successCallback = {},
                     std::function<void(const ErrorPtr&)> errorCallback = {});
    static bool Initialized();

    /// Those who called `Init` during the boot. Raised just before `Initialized` turns true.
    static Event<>& OnInitialize();
    static Event<>& OnAchievementOrQuestUpdated();

    /// Whether the backend can be reached; false until the boot is over.
    static IStatefulEvent<bool>& Connected();
    /// Raises an error until the boot is over.
    static void Reconnect();

    /// Whether this version of the app is released. A newer one keeps the rewards out of sight.
    static IStatefulEvent<bool>& IsLive();

    /// Null when the asset is missing.
    static std::shared_ptr<TovarinConfig> Config();

    /// While the predicate holds there is no banner and no interstitial. It is asked anew each time.
    static void SetAdsRemoved(std::function<bool()> adsAreRemoved);
    static bool AdsRemoved();
    static void SetBannerShown(bool shown);
    static IStatefulEvent<bool>& IsBannerShown();
    static bool IsRewardedReady();
    static bool IsInterstitialReady();

    /// True when the reward was earned; never rejects. With `showInterstitialAfter` the ad counts towards the next
    /// interstitial, and the promise waits for that when it is due.
    static IPromise<bool> ShowRewardedAd(const Placement& placement, bool showInterstitialAfter);
    static IPromise<> ShowInterstitial(const Placement& placement);

    /// Counts an ad that the player declined. Rejects, as a matter of course, unless an interstitial was due and shown.
    static IPromise<> ShowInterstitialAfterRewardedAdRefused(const Placement& placement);

    /// The pacing for this player's country.
    static TovarinConfig::InterstitialsConfig GetInterstitialsConfig();

    /// These five reject with `NOT_INITIALIZED_ERROR` until the app is ready.
    static IPromise<> IncrementQuest(const std::string& id, int amount);
    static IPromise<> IncrementAchievement(const std::string& id, int amount);
    static IPromise<> ClaimQuestReward(const std::string& id);
    static IPromise<> ClaimAchievementReward(const std::string& id);
    static IPromise<> CompleteOfferWallAction(const std::string& offerId);
    static IPromise<> GetNotInitializedReject();

    static TimeSpan GetQuestCooldown(const std::string& id);
    static VantorFramework::SharedData::Progress GetQuestProgress(const std::string& id);
    static AchievementProgress GetAchievementProgress(const std::string& id);

    /// Raises `InvalidOperationError` until the app is ready.
    static IStatefulEvent<int>& Kovits();
    static void RefreshKovitsAmount();

    /// Whether the backend took the amount, also when a reply went wrong: the spend is then sent again under its id,
    /// which the backend answers by whether it was made, and never charges twice. False only when it was refused, or
    /// when no reply came through at all. Never rejects.
    static IPromise<bool> SpendKovits(int amount);

    /// Whether the rewards are of use to this player: the app they are spent in is installed, or some are earned.
    static bool IsRobloxInstalled();

    /// The tracker's window and the rewards web page; neither opens unless `IsRobloxInstalled`, and the window not
    /// before the modules are ready.
    static void OpenInterface();
    static void OpenWebsite();

    /// Resolves when the pop-up is hidden.
    static IPromise<> ShowMessage(const std::string& localizationKey);
    static void ShowFortuneWheel();
    static void ShowRateUsWindow();

    static void SetLanguage(SystemLanguage language);
    static std::vector<SystemLanguage> GetAvailableLanguages();

    static void ScheduleNotification(const ILink& notificationLink, std::int64_t delayInSeconds);
    static void ScheduleNotification(const std::string& titleKey, const std::string& descKey,
                                     std::int64_t delayInSeconds);
};

}  // namespace TovarinSDK
