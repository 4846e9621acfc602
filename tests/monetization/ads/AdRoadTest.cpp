/*
 * Boots the ad services against a simulated network and follows shows, loads and banners from the
 * mediator through the Admob adapter to the events, analytics and backend calls they cause. Tests
 * set the network's faults, let time pass, and compare the order of events and the number of
 * requests. Loading begins during boot, so faults and configuration meant for the first loads have
 * to be set before Start. Many waits are placed just before or after a retry or time-out is due,
 * so changing a delay in the ad code shifts what these tests see.
 */
#include "core/services/device/ILocalizationManager.h"
#include "core/services/windows/IWindowsManager.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "monetization/ads/AdmobAdsManager.h"
#include "monetization/ads/AdsMediator.h"
#include "monetization/privacy/PrivacyPolicyProvider.h"
#include "support/AdsTest.h"
#include "support/JsonPath.h"
#include "support/ScriptedAds.h"
#include "ui/popups/PopUpWindow.h"
#include "ui/popups/PrivacyPolicyWindow.h"

namespace VantorFramework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::User;
using Result = RewardedShowResult;

/// Notes what the mediator and the boot raise from now on.
class AdRoadTest : public Testing::AdsTest {
protected:
    // The handlers are added once the boot is done, so events holds nothing from the boot itself.
    // An entry is the name and the placement, such as "attempt shop".
    void Start() {
        BootWithAds();
        const auto note = [this](const char* name) {
            return [this, name](const std::string& placement) { events.push_back(name + (" " + placement)); };
        };
        Ads().OnRewardedAttemptToShow.Add(note("attempt"));
        Ads().OnRewardedShowStarted.Add(note("started"));
        Ads().OnRewardedClosed.Add(note("closed"));
        Ads().OnRewardedSuccessfully.Add(note("success"));
        // Errors are noted by type alone, without a placement, so they can be told from entries
        // that end in one.
        Ads().OnRewardedError.Add([this](const RewardedAdErrorArgs& args) { events.push_back(args.errorType); });
        Ads().OnInterstitialWatched.Add([this] { events.push_back("interstitial"); });
        App().Boot()->OnPaused.Add([this] { events.push_back("paused"); });
        App().Boot()->OnResumed.Add([this] { events.push_back("resumed"); });
    }

    // The second of waiting gives a report that is still on its way time to arrive and fail the
    // check.
    void ExpectNothingReported() {
        Seconds(1);
        EXPECT_THAT(AnalyticsEvents(), IsEmpty());
        EXPECT_EQ(Traffic().Count("ReportRewardedAd"), 0);
    }

    static constexpr const char* kRewardedUnit = "5224354917";
    static constexpr const char* kInterstitialUnit = "1033173712";
    static constexpr const char* kBannerUnit = "6300978111";

    // Shows made through the adapter skip the mediator's choice of manager.
    static AdmobAdsManager::AdmobAdsManager& Adapter() { return Get<AdmobAdsManager::AdmobAdsManager>(); }

    // The count runs from the network's first request, so tests that look at one stretch of time
    // subtract an earlier count.
    static int Requests(const std::string& unit) {
        return std::ranges::count(Network().requestedUnits, "ca-app-pub-3940256099942544/" + unit);
    }

    std::vector<std::string> events;
};

// Runs each test twice, with the network's callbacks on the app's own thread and on another; the
// expected order of events is the same for both.
class AdRoadThreadTest : public AdRoadTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(CallbacksFromAnotherThread, AdRoadThreadTest, testing::Bool());

TEST_P(AdRoadThreadTest, AWatchedAdPausesTheAppPaysAndIsReported) {
    Network().faults.callbacksFromAnotherThread = GetParam();
    Start();
    // Three rewarded ads fill the cache, while interstitials start with a single one.
    EXPECT_EQ(Requests(kRewardedUnit), 3);
    EXPECT_EQ(Requests(kInterstitialUnit), 1);

    const auto rewarded = Ads().ShowRewardedWithLoadingWindow("shop");
    WaitForAd();
    // Read once the ad is up, so that an unchanged value 4.5 s later shows that game time stands
    // still while the ad's own countdown runs on.
    const double gameTime = Time::Now();
    Seconds(4.5);
    EXPECT_TRUE(User::SeesText("TEST AD"));
    EXPECT_FALSE(Network().HasCountedDown());
    EXPECT_EQ(Time::Now(), gameTime);
    WatchAd();
    EXPECT_TRUE(Await(rewarded));

    // Straight after, as the pacing of interstitials does it.
    const auto interstitial = Ads().ShowInterstitial("shop");
    WaitForAd();
    EXPECT_FALSE(Network().CloseButton());
    WatchAd();
    Await(interstitial);
    Seconds(2);

    // Neither "paused" nor "resumed" is listed, though the app was paused under both ads: an ad's
    // pause is not passed on as the app's.
    EXPECT_THAT(events, ElementsAre("attempt shop", "started shop", "closed shop", "success shop", "interstitial"));
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("rewarded_ad_success", "interstitial_watched"));
    ASSERT_EQ(Traffic().Count("ReportRewardedAd"), 1);
    // JsonAt gives back raw JSON, so the quotes belong to the expected value.
    EXPECT_EQ(Testing::JsonAt(Traffic().Calls("ReportRewardedAd")[0].argument, "placement"), "\"shop\"");
    EXPECT_EQ(Traffic().Count("ReportInterstitialAd"), 1);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_FALSE(User::SeesText("TEST AD"));

    // An ordinary pause shows that the handlers work, and so that their silence during the ads
    // meant something.
    PauseAndResume();
    EXPECT_EQ(events.back(), "resumed");
}

TEST_P(AdRoadThreadTest, AnAdClosedEarlyPaysNothing) {
    Network().faults.callbacksFromAnotherThread = GetParam();
    Start();
    const auto rewarded = Ads().ShowRewardedWithLoadingWindow("shop");
    CloseAd();
    EXPECT_FALSE(Await(rewarded));
    ExpectNothingReported();
    // A close is raised with or without a reward, so only the missing "success shop" tells this
    // from a watched ad.
    EXPECT_THAT(events, ElementsAre("attempt shop", "started shop", "closed shop"));
}

TEST_P(AdRoadThreadTest, TheWindowGivesUpWithoutFillAndLoadsGoOn) {
    // Assigning a whole set of faults puts those not named back to their defaults, which is why
    // the thread flag is repeated here.
    Network().faults = {.noFill = true, .callbacksFromAnotherThread = GetParam()};
    Start();
    EXPECT_EQ(Await(Ads().ShowRewarded("shop")), Result::NotReady);
    EXPECT_FALSE(Await(Ads().ShowRewardedWithLoadingWindow("shop")));
    ExpectNothingReported();
    // One attempt comes from ShowRewarded, so the window makes five before it gives up.
    EXPECT_EQ(std::ranges::count(events, "attempt shop"), 6);
    EXPECT_THAT(events, testing::Each(testing::AnyOf("attempt shop", "failed_to_load")));
    EXPECT_TRUE(User::SeesText(App().Local()->GetText("generic_error")));

    Network().faults.noFill = false;
    // A wait of 5 s and a load of 0.6 s fit into the 7 s if each kind still has its retry pending.
    EXPECT_TRUE(RunUntil([] { return Ads().IsRewardedReady() && Ads().IsInterstitialReady(); }, 7));
}

TEST_F(AdRoadTest, FailedShowsWithoutFillLeaveOneLoadOfEachKindGoing) {
    Network().faults.noFill = true;
    Start();
    // Counts requests of all kinds together, so an extra load of either kind raises the result.
    const auto loadsIn = [this](double seconds) {
        const std::size_t before = Network().requestedUnits.size();
        Seconds(seconds);
        return Network().requestedUnits.size() - before;
    };
    // The normal pace without shows: a load of 0.6 s and a wait of 5 s make a cycle of 5.6 s, so
    // at least 10 for each of the two kinds in a minute.
    const std::size_t alone = loadsIn(60);
    EXPECT_GE(alone, 20u) << "both kinds are retried every few seconds";

    for (int show = 0; show < 3; ++show) {
        EXPECT_FALSE(Await(Ads().ShowRewardedWithLoadingWindow("shop")));
        user.Tap(App().WindowsManager()->GetWindow<Utils::UI::PopUpWindow>()->okayButton);
        AwaitWindows();
        EXPECT_EQ(Await(Adapter().ShowRewarded("shop")), Result::NotReady);
    }
    Seconds(10);
    // Two minutes may hold twice the normal count, plus one for where the interval begins: 43 if
    // alone is 21. Had failed shows started retry chains of their own, the count would be well
    // above that.
    EXPECT_LE(loadsIn(120), 2 * alone + 1);
}

TEST_F(AdRoadTest, AnUnfilledNetworkIsAskedAtOnePaceForAsLongAsItLasts) {
    // The loaded configuration is changed in place, which has to happen before Start for the boot
    // to use it.
    Json::Overwrite(R"({"loadDelayAfterLoadingFailure": 2.4})",
                    *Resources::Load<AdmobAdsManager::AdmobConfig>("Configs/AdmobConfig"));
    Network().faults.noFill = true;
    Start();
    Ads().SetBannerShown(true);
    const auto loadsInAMinute = [this] {
        const auto loadsOfEachKind = [] {
            return std::array{Requests(kRewardedUnit), Requests(kInterstitialUnit), Requests(kBannerUnit)};
        };
        const auto before = loadsOfEachKind();
        Seconds(60);
        auto loads = loadsOfEachKind();
        for (std::size_t kind = 0; kind < loads.size(); ++kind) loads[kind] -= before[kind];
        return loads;
    };
    // A load fails 0.6 s after it starts, and is tried again 2.4 s later; a banner 3 s later.
    const auto pace =
        ElementsAre(testing::AllOf(testing::Ge(19), testing::Le(20)), testing::AllOf(testing::Ge(19), testing::Le(20)),
                    testing::AllOf(testing::Ge(16), testing::Le(17)));
    // 60 / (0.6 + 2.4) gives 20 loads a minute, and 60 / (0.6 + 3) gives 16.7 for the banner. The
    // lower bounds allow for the frames that each step is rounded up to.
    EXPECT_THAT(loadsInAMinute(), pace);
    // After an hour, waits that grow or retries that pile up would show as a different pace.
    Seconds(3600);
    EXPECT_THAT(loadsInAMinute(), pace);
}

TEST_F(AdRoadTest, TheWaitsBeforeARetryRunInRealTimeWhichGoesOnWhileTheAppIsAway) {
    Network().faults.noFill = true;
    Start();
    int failures = 0;
    Adapter().OnRewardedAdLoadingFailed.Add([&] { ++failures; });
    // Stops at the failure itself, from which the wait before the retry is measured.
    ASSERT_TRUE(RunUntil([&] { return failures > 0; }, 10));
    Ads().SetBannerShown(true);
    // The rewarded kind has 4 s of its wait left, the banner, whose load has just failed, 2.6 s.
    Seconds(1);
    const int rewarded = Requests(kRewardedUnit);
    const int banners = Requests(kBannerUnit);

    Application::SetPaused(Application::PauseReason::Minimised, true);
    // Thirty seconds outlast both waits, so both loads are due on return. Two frames are enough to
    // start them, and the time away does not lead to more than one each.
    Seconds(30);
    Application::SetPaused(Application::PauseReason::Minimised, false);
    Frames(2);
    EXPECT_EQ(Requests(kRewardedUnit), rewarded + 1);
    EXPECT_EQ(Requests(kBannerUnit), banners + 1);
}

TEST_F(AdRoadTest, AShowDuringALoadWaitsForThatLoadsAd) {
    Network().faults.noFill = true;
    Start();
    const int before = Requests(kRewardedUnit);
    Network().faults = {};
    // Stops as soon as the retry's load has been requested, so the show below falls in the middle
    // of it.
    ASSERT_TRUE(RunUntil([&] { return Requests(kRewardedUnit) > before; }, 10));
    // A second load would end well after the one in flight.
    Network().faults.loadSeconds = 5;
    // The show answers at once that nothing is ready, and must not request a load of its own,
    // since one is already running.
    EXPECT_EQ(Await(Adapter().ShowRewarded("a")), Result::NotReady);
    EXPECT_EQ(Requests(kRewardedUnit), before + 1);

    ASSERT_TRUE(RunUntil([] { return Ads().IsRewardedReady(); }));
    const auto shown = Adapter().ShowRewarded("b");
    WatchAd();
    EXPECT_EQ(Await(shown), Result::Success);
}

/// What a load that was given up says at last, and whether that comes while its kind waits to try again, or once the
/// retry's own load is in flight.
enum class LateReport { Nothing, Fill, Failure };

// The names are picked by the enum's value, so their order has to follow LateReport. Fill with
// true gives "FillDuringTheRetrysLoad".
std::string LateReportName(const testing::TestParamInfo<std::tuple<LateReport, bool>>& info) {
    const auto [late, duringRetryLoad] = info.param;
    const std::array<const char*, 3> names{"Nothing", "Fill", "Failure"};
    return names[static_cast<std::size_t>(late)] +
           std::string(duringRetryLoad ? "DuringTheRetrysLoad" : "WhileTheRetryWaits");
}

class AdLoadTimeoutTest : public AdRoadTest, public testing::WithParamInterface<std::tuple<LateReport, bool>> {};
// Three kinds of late report, each at two moments, make six runs.
INSTANTIATE_TEST_SUITE_P(LateReports, AdLoadTimeoutTest,
                         testing::Combine(testing::Values(LateReport::Nothing, LateReport::Fill, LateReport::Failure),
                                          testing::Bool()),
                         LateReportName);

TEST_P(AdLoadTimeoutTest, ALoadThatNeverReportsIsGivenUpAndItsLateReportChangesNothing) {
    const auto [late, duringRetryLoad] = GetParam();
    // A load is given up a minute after it started, and tried again 5 s later. The first loads report 2 s before
    // that retry, or 2 s after it, while the retry's own load takes half a minute.
    const double reportAt = duringRetryLoad ? 67 : 62;
    Network().faults.loadSeconds = reportAt;
    // Later waits are worked out from this moment, so the time taken by the boot and the checks
    // does not add up and push them past a retry.
    const double started = Time::Real();
    Start();
    int loadedEvents = 0;
    Ads().OnRewardedAdLoaded.Add([&] { ++loadedEvents; });
    Seconds(50);
    // Rewarded loads run one after another, so one that hangs keeps the cache from asking for its
    // other two.
    EXPECT_EQ(Requests(kRewardedUnit), 1);

    // The first loads keep the length they started with, but whether they fill, fail or stay
    // silent is settled when they report. The new loadSeconds applies to the retry.
    Network().faults = {.noFill = late == LateReport::Failure,
                        .loadSeconds = duringRetryLoad ? 30 : 0.6,
                        .neverAnswers = late == LateReport::Nothing};
    // This is 1.5 s after the late report. At 63.5 s the retry due at 65 has not begun; at 68.5 s
    // it has, and its load of 30 s is still running.
    Seconds(started + reportAt + 1.5 - Time::Real());
    const int retries = duringRetryLoad ? 1 : 0;
    EXPECT_EQ(Requests(kRewardedUnit), 1 + retries);
    EXPECT_EQ(Requests(kInterstitialUnit), 1 + retries);
    EXPECT_FALSE(Ads().IsRewardedReady());
    EXPECT_FALSE(Ads().IsInterstitialReady());
    // A late fill must not be announced or cached as an ad, as the load it belongs to was given
    // up.
    EXPECT_EQ(loadedEvents, 0);
    EXPECT_THAT(events, IsEmpty());

    // One retry each, whose load fails: a second retry would have started by now.
    Network().faults = {.noFill = true, .loadSeconds = duringRetryLoad ? 30 : 0.6};
    // Had the late report begun a wait of its own, a load would have followed 5 s later, at 67 or
    // 72 s, before these checks at 69.5 and 74.5 s. The retry's rightful successor is not due yet:
    // its load fails at 65.6 or 95 s, and 5 s more have to pass.
    Seconds(started + 69.5 + (duringRetryLoad ? 5 : 0) - Time::Real());
    EXPECT_EQ(Requests(kRewardedUnit), 2);
    EXPECT_EQ(Requests(kInterstitialUnit), 2);
    EXPECT_EQ(loadedEvents, 0);

    Network().faults = {};
    ASSERT_TRUE(RunUntil([] { return Ads().IsRewardedReady() && Ads().IsInterstitialReady(); }, 80));
    const auto shown = Ads().ShowRewarded("shop");
    WatchAd();
    EXPECT_EQ(Await(shown), Result::Success);
}

TEST_F(AdRoadTest, AShowThatNeverReportsItsEndGivesUpOnceTheAppIsInFrontAgain) {
    Start();
    const auto rewarded = Ads().ShowRewardedWithLoadingWindow("shop");
    WaitForAd();
    // Set once the ad is up, so that its start is reported and only its end is lost.
    Network().faults.neverAnswers = true;
    // The ad is up, and the app paused, for longer than the wait: that time does not count.
    Seconds(100);
    CloseAd();
    Seconds(20);
    EXPECT_TRUE(rewarded.IsPending());
    // The wait ends between 20 and 35 s after the ad has gone. It gives false, as the ad was
    // closed before the reward was earned, and shows no error message.
    EXPECT_FALSE(Await(rewarded, 15));
    EXPECT_FALSE(User::SeesText(App().Local()->GetText("generic_error")));

    const auto interstitial = Ads().ShowInterstitial("shop");
    WatchAd();
    // An interstitial has no result value to carry the failure, so its promise is rejected with
    // the reason.
    EXPECT_EQ(AwaitError(interstitial, 40), "The interstitial never reported its end");

    Network().faults = {};
    // A new show has to work after both time-outs, so neither may leave the adapter believing that
    // an ad is still up.
    const auto next = Ads().ShowRewardedWithLoadingWindow("shop");
    WatchAd();
    EXPECT_TRUE(Await(next));
    EXPECT_THAT(events, ElementsAre("attempt shop", "started shop", "closed shop", "attempt shop", "started shop",
                                    "closed shop", "success shop"));
}

TEST_F(AdRoadTest, AShowWhoseCloseIsLostWaitsOnlyWhileInFrontAndKeepsTheRewardItEarned) {
    Start();
    const auto rewarded = Ads().ShowRewarded("shop");
    WaitForAd();
    // The reward is earned when the countdown ends. The two frames after it let that callback
    // through before the network falls silent, so only the close is lost.
    ASSERT_TRUE(RunUntil([] { return Network().HasCountedDown(); }));
    Frames(2);
    Network().faults.neverAnswers = true;
    CloseAd();
    Seconds(10);
    // Minimised for longer than the time-out, with the wait already running: that time does not count either.
    Application::SetPaused(Application::PauseReason::Minimised, true);
    Seconds(100);
    Application::SetPaused(Application::PauseReason::Minimised, false);
    // Only 10 + 15 = 25 s have counted so far, out of 125 s since the close, so the show is still
    // pending.
    Seconds(15);
    EXPECT_TRUE(rewarded.IsPending());

    // The time-out answers with what was earned, not with an error, even though the close was
    // never reported.
    EXPECT_EQ(Await(rewarded, 10), Result::Success);
    EXPECT_THAT(events,
                ElementsAre("attempt shop", "started shop", "paused", "resumed", "closed shop", "success shop"));
}

TEST_P(AdRoadThreadTest, TheWindowTriesAgainAfterAFailedShow) {
    Network().faults = {.failToShow = true, .callbacksFromAnotherThread = GetParam()};
    Start();
    const auto rewarded = Ads().ShowRewardedWithLoadingWindow("shop");
    Seconds(1);
    // A show that fails still raises its close, after the error. Within the first second the
    // window has made just one attempt, which leaves time to lift the fault before the next.
    EXPECT_THAT(events, ElementsAre("attempt shop", "started shop", "failed_showing", "closed shop"));
    EXPECT_THAT(AnalyticsEvents(), IsEmpty());

    Network().faults.failToShow = false;
    WatchAd();
    EXPECT_TRUE(Await(rewarded));
    EXPECT_THAT(events, testing::Not(testing::Contains("paused")));
}

TEST_P(AdRoadThreadTest, TheWindowPassesOverAdsThatHaveExpired) {
    Network().faults.callbacksFromAnotherThread = GetParam();
    Start();
    // Expires the whole cache of three, so the window has to pass over each of them before it
    // reaches a fresh ad.
    Network().ExpireLoadedAds();
    const auto rewarded = Ads().ShowRewardedWithLoadingWindow("shop");
    WatchAd();
    EXPECT_TRUE(Await(rewarded));
    Seconds(1);

    // Three closes for the expired ads and one for the ad that was watched.
    EXPECT_EQ(std::ranges::count(events, "closed shop"), 4);
    EXPECT_THAT(events, testing::Each(testing::EndsWith("shop"))) << "No error, pause or resume";
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("rewarded_ad_success"));
    EXPECT_EQ(Traffic().Count("ReportRewardedAd"), 1);
}

TEST_F(AdRoadTest, AShowThatCannotStartSaysWhy) {
    Start();
    Network().faults.failToShow = true;
    EXPECT_EQ(Await(Ads().ShowRewarded("a")), Result::Error);
    Network().faults = {.throwOnShow = true};
    EXPECT_EQ(Await(Ads().ShowRewarded("b")), Result::Error);
    EXPECT_EQ(AwaitError(Ads().ShowInterstitial("b")), "The ad cannot be started");
    // Two shows have thrown by now, one of each kind, and they leave one logged error between
    // them.
    EXPECT_EQ(log.TakeErrors().size(), 1u);

    // Gives both kinds time to load again, so that there are ads for the next step to expire.
    Seconds(3);
    Network().faults = {};
    Network().ExpireLoadedAds();
    // An expired ad counts as not ready, not as an error, and its close is still raised.
    EXPECT_EQ(Await(Ads().ShowRewarded("c")), Result::NotReady);
    EXPECT_EQ(events.back(), "closed c");
    EXPECT_EQ(AwaitError(Ads().ShowInterstitial("c")), "Interstitial not ready");
    ExpectNothingReported();
}

TEST_F(AdRoadTest, ASecondShowDisplacesTheFirstAndIgnoresItsClose) {
    Start();
    const auto first = Ads().ShowRewarded("first");
    const auto second = Ads().ShowRewarded("second");
    // The displaced show is answered at once. The single WatchAd that follows belongs to the
    // second, whose result the first one's close must not touch.
    EXPECT_EQ(Await(first), Result::Error);
    WatchAd();
    EXPECT_EQ(Await(second), Result::Success);

    // A show and a close each start a load, so the cache now grows to two.
    const auto warmUp = Ads().ShowInterstitial("");
    WatchAd();
    Await(warmUp);
    Seconds(2);
    // Both shows need an ad of their own: with only one cached, the second would be refused as not
    // ready and would displace nothing.
    const auto one = Ads().ShowInterstitial("");
    const auto two = Ads().ShowInterstitial("");
    EXPECT_EQ(AwaitError(one), "Another interstitial took its place");
    WatchAd();
    Await(two);
}

TEST_F(AdRoadTest, AShowStartedFromTheLastOnesAnswerKeepsItsOwnOutcome) {
    Start();
    IPromise<Result> second;
    // Starts the next show from inside the answer to the last, while the first show is still being
    // wound up.
    Ads().ShowRewarded("first").Done([&] { second = Ads().ShowRewarded("second"); });
    WatchAd();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(second); }));
    CloseAd();
    // The second ad is closed early, so Success here would mean that it had taken over the first
    // one's reward.
    EXPECT_EQ(Await(second), Result::Canceled);
    // The second show's start comes before "closed first", because the promise is answered before
    // the mediator raises the close.
    EXPECT_THAT(events, ElementsAre("attempt first", "started first", "attempt second", "started second",
                                    "closed first", "success first", "closed second"));
}

TEST_F(AdRoadTest, TheBannerIsRetriedAndStaysHiddenWhenItWasHiddenMeanwhile) {
    Start();
    Network().faults.noFill = true;
    Ads().SetBannerShown(true);
    // BannerShown tells what was asked for, not whether a banner has loaded: the load made here
    // fails.
    EXPECT_TRUE(Ads().BannerShown().Value());
    Seconds(1);
    Ads().SetBannerShown(false);
    Network().faults.noFill = false;
    // The load failed at 0.6 s and is retried 3 s later, at 3.6 s, although the banner was hidden
    // at 1 s. By 5 s the retry has filled, and must stay out of sight.
    Seconds(4);
    EXPECT_EQ(Requests(kBannerUnit), 2);
    EXPECT_FALSE(User::SeesText("TEST AD"));

    Ads().SetBannerShown(true);
    Frames();
    EXPECT_TRUE(User::SeesText("TEST AD"));
}

TEST_F(AdRoadTest, ABannerLoadThatNeverReportsIsGivenUpAndMadeAgain) {
    Start();
    Network().faults.neverAnswers = true;
    Ads().SetBannerShown(true);
    Seconds(50);
    EXPECT_EQ(Requests(kBannerUnit), 1);
    EXPECT_FALSE(User::SeesText("TEST AD"));

    // Given up a minute after it started, and made again 3 s later.
    Network().faults = {};
    // At 61 s the load has been given up but its successor is not due until 63 s. The next 3 s
    // take the test past that and past the 0.6 s that the new load needs.
    Seconds(11);
    EXPECT_EQ(Requests(kBannerUnit), 1);
    Seconds(3);
    EXPECT_EQ(Requests(kBannerUnit), 2);
    EXPECT_TRUE(User::SeesText("TEST AD"));
    // A banner that has reported its load keeps its place.
    Seconds(120);
    EXPECT_EQ(Requests(kBannerUnit), 2);
}

TEST_F(AdRoadTest, TheLateFailureOfABannerThatWasGivenUpLeavesItsSuccessorUp) {
    Start();
    // Longer than the minute a load is given, so the first banner is still loading when its
    // successor is requested at 63 s.
    Network().faults.loadSeconds = 70;
    Ads().SetBannerShown(true);
    Seconds(62);
    Network().faults = {};
    Seconds(3);
    EXPECT_EQ(Requests(kBannerUnit), 2);
    EXPECT_TRUE(User::SeesText("TEST AD"));

    // The first banner's load fails at last.
    Network().faults.noFill = true;
    // Runs from 65 to 125 s, past the first load's end at 70 s. A late failure taken for the
    // current banner's would remove it and bring a third request.
    Seconds(60);
    EXPECT_EQ(Requests(kBannerUnit), 2);
    EXPECT_TRUE(User::SeesText("TEST AD"));
}

TEST_F(AdRoadTest, NothingReachesTheNetworkUntilThePlayerConsents) {
    // Used after a first start and again after declining, as a refusal must not be remembered as
    // an answer. An ASSERT that fails in here leaves only the lambda, and the test goes on.
    const auto awaitConsentWindow = [this] {
        Tovarin::Init();
        Seconds(3);
        const auto* consent = Scenes::Find<Utils::UI::PrivacyPolicyWindow>();
        ASSERT_TRUE(consent && User::CanTap(consent->acceptButton));
        // The window opens with nothing agreed to, and the accept button stays locked until the
        // toggle is on.
        EXPECT_FALSE(consent->agreementToggle->IsOn());
        EXPECT_FALSE(consent->acceptButton->interactable);
        // Asking for ads meanwhile asks nothing of the network either.
        EXPECT_EQ(Await(Ads().ShowRewarded("shop")), Result::NotReady);
        Ads().SetBannerShown(true);
        Seconds(1);
        EXPECT_FALSE(Network().initialized);
        EXPECT_THAT(Network().requestedUnits, IsEmpty());
    };

    awaitConsentWindow();
    for (Text* text : Scenes::FindAll<Text>()) {
        if (text->GetText() == "Decline and quit" && User::Sees(*text)) user.Tap(*text);
    }
    ASSERT_TRUE(RunUntil([] { return Application::HasQuit(); }));
    Seconds(3);
    EXPECT_FALSE(Network().initialized);
    EXPECT_THAT(Network().requestedUnits, IsEmpty());

    Restart();
    awaitConsentWindow();
    // "Agree" has to come first, as it unlocks "Accept".
    TapNamed("Agree");
    TapNamed("Accept");
    ASSERT_TRUE(RunUntil([] { return Tovarin::Initialized(); }));
    Seconds(3);
    EXPECT_TRUE(Network().initialized);
    EXPECT_THAT((std::vector{Requests("5224354917"), Requests("1033173712"), Requests(kBannerUnit)}),
                ElementsAre(3, 1, 1));

    // A consent given before holds nothing back.
    Restart();
    Tovarin::Init();
    // Nothing is tapped this time, so a consent window would hold up the start and fail this wait.
    ASSERT_TRUE(RunUntil([] { return Tovarin::Initialized(); }));
    EXPECT_TRUE(Network().initialized);
    // Looked at as soon as the start is over, when only the first of the three rewarded loads has
    // been requested.
    EXPECT_EQ(Requests("5224354917"), 1);
}

TEST_F(AdRoadTest, AnAdapterListedBeforeThePrivacyProviderWaitsForItsAnswer) {
    ListDeviceModules();
    ListWindowsManager();
    // The adapter is listed ahead of the provider on purpose: it has to wait for the consent by
    // itself, not by its place in the list.
    List<IAdsManager, AdmobAdsManager::AdmobAdsManager>("Configs/AdmobConfig");
    List<IPrivacyPolicyProvider, Privacy::PrivacyPolicyProvider>("Configs/PrivacyPolicyConfig");
    // The boot cannot finish before the consent is given, so it is only begun here and awaited
    // after the taps.
    const auto booted = BeginBoot();
    Seconds(3);
    EXPECT_TRUE(User::SeesText("Privacy Policy"));
    EXPECT_FALSE(Network().initialized);
    EXPECT_THAT(Network().requestedUnits, IsEmpty());

    TapNamed("Agree");
    TapNamed("Accept");
    Await(booted);
    Seconds(3);
    EXPECT_TRUE(Network().initialized);
    // Three loads in a row at 0.6 s each take 1.8 s, within the 3 s waited.
    EXPECT_EQ(Requests(kRewardedUnit), 3);
}

TEST_F(AdRoadTest, TheConfigurationChoosesTheUnitsAndWhetherThereIsABanner) {
    Json::Overwrite(R"({"useTestAds": false, "showBanner": false, "rewardedCacheSize": 1,
                        "androidConfig": {"rewardedAdUnitId": "r", "interstitialUnitId": "i", "bannerUnitId": "b"}})",
                    *Resources::Load<AdmobAdsManager::AdmobConfig>("Configs/AdmobConfig"));
    Start();
    Ads().SetBannerShown(true);
    EXPECT_TRUE(Ads().BannerShown().Value());
    EXPECT_FALSE(Ads().IsBannerEnabled());
    // The exact list shows three settings at once: the configured units are used, a cache size of
    // 1 makes one rewarded request, and no banner is requested although it was asked for.
    EXPECT_THAT(Network().requestedUnits, ElementsAre("r", "i"));
}

TEST_F(AdRoadTest, AnIosPhoneAsksForItsOwnUnits) {
    // Set before Start, since the first loads already pick their units by platform.
    Phone().settings.platform = "iOS";
    Start();
    Ads().SetBannerShown(true);
    EXPECT_THAT((std::vector{Requests("1712485313"), Requests("4411468910"), Requests("2934735716")}),
                ElementsAre(3, 1, 1));
}

TEST_F(AdRoadTest, InTheEditorEveryAdSucceedsWithoutTheNetwork) {
    Phone().settings.editor = true;
    Start();
    EXPECT_EQ(Await(Ads().ShowRewarded("a")), Result::Success);
    EXPECT_TRUE(Await(Ads().ShowRewardedWithLoadingWindow("a")));
    Await(Ads().ShowInterstitial("a"));
    // Shows through the mediator are answered in the editor without any event. The adapter's own
    // show below still raises the attempt and the success, but no start or close.
    EXPECT_THAT(events, IsEmpty());

    EXPECT_EQ(Await(Adapter().ShowRewarded("b")), Result::Success);
    EXPECT_THAT(events, ElementsAre("attempt b", "success b"));
    EXPECT_THAT(Network().requestedUnits, IsEmpty());
}

TEST_F(AdRoadTest, TheMediatorSkipsABrokenLinkAndAsksTheFirstManagerThatIsReady) {
    TypeRegistry::Add<Testing::ScriptedAds>("Tests");
    auto& links = Resources::Load<AdsMediator::AdsMediatorConfig>("Configs/AdsMediatorConfig")->adManagers;
    // An empty link and a scripted manager go ahead of the configured ones, so the order of asking
    // is scripted first, then Admob.
    links.insert(links.begin(), {ModuleLink(), ModuleLink::Create<IAdsManager>(TypeOf<Testing::ScriptedAds>())});
    Start();
    // The empty link costs one logged error and does not stop the managers after it from booting.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("is skipped")));

    auto& first = Get<Testing::ScriptedAds>();
    // One answer is scripted, which "a" uses up. The first manager then has nothing ready, so "b"
    // passes to Admob and does not appear in its placements.
    first.Answer({Result::Canceled});
    EXPECT_EQ(Await(Ads().ShowRewarded("a")), Result::Canceled);
    const auto fromSecond = Ads().ShowRewarded("b");
    WatchAd();
    EXPECT_EQ(Await(fromSecond), Result::Success);
    EXPECT_THAT(first.placements, ElementsAre("a"));

    Ads().SetBannerShown(true);
    // The banner goes to the first manager alone, so Admob is not asked to load one.
    EXPECT_TRUE(first.BannerShown().Value());
    EXPECT_EQ(Requests(kBannerUnit), 0);
}

TEST_F(AdRoadTest, AMediatorWithoutManagersHasNothingToShow) {
    Resources::Load<AdsMediator::AdsMediatorConfig>("Configs/AdsMediatorConfig")->adManagers.clear();
    Start();
    EXPECT_EQ(Await(Ads().ShowRewarded("a")), Result::NotReady);
    EXPECT_FALSE(Await(Ads().ShowRewardedWithLoadingWindow("a")));
    // The state is read without waiting: with nobody to ask, the promise is already rejected when
    // it is returned.
    EXPECT_EQ(Ads().ShowInterstitial("a").CurrentState(), PromiseState::Rejected);
    Ads().SetBannerShown(true);
    EXPECT_FALSE(Ads().BannerShown().Value());
}

using AdapterAloneTest = Testing::AdsTest;

TEST_F(AdapterAloneTest, ShowsDirectlyWhenThereIsNoWindowManager) {
    ListDeviceModules();
    List<IAdsManager, AdmobAdsManager::AdmobAdsManager>("Configs/AdmobConfig");
    Boot();
    // Right after the boot no ad has loaded yet, and without a window there is nothing to wait in,
    // so the answer is false.
    EXPECT_FALSE(Await(Ads().ShowRewardedWithLoadingWindow("a")));
    Seconds(3);
    const auto rewarded = Ads().ShowRewardedWithLoadingWindow("a");
    WatchAd();
    EXPECT_TRUE(Await(rewarded));
    // Each of the two calls logs the message, including the one that went on to show an ad.
    EXPECT_EQ(log.Count("Cannot show rewarded with loading window"), 2);
}

}  // namespace
}  // namespace VantorFramework
