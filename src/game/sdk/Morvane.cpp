/*
 * Forwards the game's requests for ads, banner, rating, quests and achievements to the SDK, and
 * turns events into analytics names. Ads that succeed feed back into the event log, where a
 * watched ad also advances its quest and a win its achievement. The only state kept here is
 * whether initialisation has been asked for, and it belongs to the run.
 */
#include "game/sdk/Morvane.h"

#include <utility>

#include "core/app/App.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "game/Game.h"
#include "platform/analytics/IAnalytics.h"
#include "rewards/sdk/Tovarin.h"

namespace Morvane {
namespace {

using TovarinSDK::Tovarin;
using VantorFramework::Core::App;
using VantorFramework::Core::AppState;
using VantorFramework::Core::IPromise;
using VantorFramework::Core::Promise;

constexpr char tovarinRewardQuestName[] = "grab_reward";

struct AdapterState {
    bool initialized = false;
};

std::string AnalyticsName(Event eventType, const std::string& eventName) {
    switch (eventType) {
        case Event::AdReward: return "ad_reward_tovarin";
        case Event::Buy: return "buy";
        case Event::BuyUpgrade: return "buy_upgrade";
        case Event::Lose: return "lose";
        case Event::Win: return "win";
        case Event::SecondChance: return "second_chance";
        case Event::Money2X: return "money_x2";
        case Event::Interstitial: return "interstitial";
        case Event::ClickToBanner: return "click_to_banner";
        case Event::ClickToGame: return "click_to_game_" + eventName;
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return "e_";
}

}  // namespace

void Init() {
    // The exchange sets the flag and tells whether it was set before, so a repeated call does not
    // register a second wait.
    if (std::exchange(RunState<AdapterState>().initialized, true)) return;
    App<>::WaitForState(AppState::ModulesInitialized, [] { SetBannerShown(true); });
}

void SetBannerShown(bool shown) {
    Tovarin::SetBannerShown(shown);
}

bool AdIntersitialReady() {
    // The order matters: the SDK is not asked before the app is initialised.
    return App<>::Initialized() && Tovarin::IsInterstitialReady();
}

bool AdRewardedReady() {
    return App<>::Initialized() && Tovarin::IsRewardedReady();
}

void ShowRewardedAds(bool showInterstitialAfter, std::function<void(bool)> onSuccess,
                     const std::string& rewardPlacement, Event eventType) {
    Tovarin::ShowRewardedAd(rewardPlacement, showInterstitialAfter)
        .Done([onSuccess = std::move(onSuccess), eventType](bool success) {
            // The caller hears the outcome first, a failure included; only a success goes on to
            // the log. A watched ad for `SecondChance` is reported as ad_reward_tovarin and then
            // as second_chance, while one for `AdReward` is reported once.
            if (onSuccess) onSuccess(success);
            if (!success) return;
            LogEvent(Event::AdReward);
            if (eventType != Event::AdReward) LogEvent(eventType);
        });
}

IPromise<> ShowInterstitialAds() {
    if (!AdIntersitialReady()) return Promise<>::Resolved();
    const IPromise<> shown = Tovarin::ShowInterstitialAfterRewardedAdRefused({});
    // Logs only an interstitial that the SDK resolved. The early return above resolves too, but
    // without an event, so callers cannot take a resolved promise as proof that an ad was shown.
    shown.Then([] { LogEvent(Event::Interstitial); });
    return shown;
}

void ShowRateUsWindow() {
    Tovarin::ShowRateUsWindow();
}

IPromise<> IncrementQuest(Quest quest) {
    return Tovarin::IncrementQuest(quest == Quest::AdReward ? tovarinRewardQuestName : "test_quest", 1);
}

IPromise<> IncrementAchievement(Achievement achievement) {
    const bool isKnown = achievement == Achievement::level_achievement;
    // The enumerator's own spelling is the name sent to the SDK, so renaming it changes which
    // achievement is advanced.
    return Tovarin::IncrementAchievement(isKnown ? EnumName(achievement) : "test_achievement", 1);
}

void LogEvent(Event eventType, const std::string& eventName) {
    // The promises of both increments are dropped: the report below neither waits for them nor
    // depends on their success.
    if (eventType == Event::Win) IncrementAchievement(Achievement::level_achievement);
    if (eventType == Event::AdReward) IncrementQuest(Quest::AdReward);
    LogEventSilent(eventType, eventName);
}

void LogEventSilent(Event eventType, const std::string& eventName) {
    const std::string name = AnalyticsName(eventType, eventName);
    Platform::Analytics().ReportEvent(name);
    Log::Info("[Morvane Logger]: Logged event - " + name);
}

}  // namespace Morvane
