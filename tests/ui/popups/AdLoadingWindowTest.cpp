/*
 * Runs the ad-loading window against scripted ad outcomes and checks which callers hear true,
 * which hear false and which keep waiting. A request goes out through a helper that returns a bool
 * promise, then frames or seconds pass until the test awaits it. The shared ads object supplies
 * the outcomes and records placements and times, so it is scripted before the request that uses
 * it.
 */
#include "support/ScriptedAds.h"
#include "ui/UiTest.h"
#include "ui/popups/AdLoadingWindow.h"

namespace Testing {
namespace {

using enum RewardedShowResult;
using testing::ElementsAre;
using testing::IsEmpty;

class AdLoadingWindowTest : public UiTest {
protected:
    AdLoadingWindowTest() { Boot(); }

    IPromise<bool> Ask(const std::string& placement = "wheel") {
        return Manager().Show<AdLoadingWindow, AdLoadingWindow::Args, bool>(
            {.placementId = placement, .adsManager = ads});
    }

    ScriptedAds ads;
};

TEST_F(AdLoadingWindowTest, TriesSixTimesTwoRealSecondsApartThenApologises) {
    Time::SetScale(0);
    for (int show = 0; show < 2; ++show) {
        ads.times.clear();
        // An Error is retried just as NotReady is: stopping at the second outcome would leave two
        // recorded times, not six.
        ads.Answer({NotReady, RewardedShowResult::Error});
        const IPromise<bool> answer = Ask();
        Seconds(1);
        // Back pressed one second in falls between two attempts and must not cut the series short.
        user.PressBack();
        EXPECT_FALSE(Await(answer));
        ASSERT_EQ(ads.times.size(), 6u);
        for (int i = 1; i < 6; ++i) EXPECT_NEAR(ads.times[i] - ads.times[i - 1], 2, 2 * kFrame);
        Settle();
        EXPECT_THAT(Stack(), ElementsAre("PopUpWindow"));
        TapCaption("Okay");
    }
}

TEST_F(AdLoadingWindowTest, ASecondAdMayBeAskedForFromTheResultOfTheFirst) {
    // Placement "a" uses up NotReady, NotReady and Canceled. A cancel ends the retries with false,
    // which leaves Success for "b".
    ads.Answer({NotReady, NotReady, Canceled, Success});
    IPromise<bool> second;
    EXPECT_FALSE(Await(Ask("a").Done([&](bool) { second = Ask("b"); })));
    EXPECT_TRUE(Await(second));
    EXPECT_THAT(ads.placements, ElementsAre("a", "a", "a", "b"));
    Settle();
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(AdLoadingWindowTest, ARequestDuringTheHideTakesOverOneAskedFromTheResultThatWaitsBehindIt) {
    ads.Answer({Canceled, Success});
    IPromise<bool> second;
    const IPromise<bool> first = Ask("a").Done([&](bool) { second = Ask("b"); });
    EXPECT_FALSE(Await(first));
    // The window is still hiding and "b" waits behind that hide. "c" replaces it, so "b" hears
    // false without an ad of its own.
    const IPromise<bool> third = Ask("c");
    Seconds(5);
    EXPECT_FALSE(Await(second));
    EXPECT_TRUE(Await(third));
    EXPECT_THAT(ads.placements, ElementsAre("a", "c"));
}

TEST_F(AdLoadingWindowTest, ARequestWhileItIsBusyTakesItOverAndOneAdRewardsOneCaller) {
    const auto slowAd = Promise<RewardedShowResult>::Create();
    ads.script = {slowAd};
    const IPromise<bool> first = Ask("a");
    Seconds(1);
    const IPromise<bool> second = Ask("b");
    Seconds(1);
    EXPECT_TRUE(first.IsPending());
    slowAd.Resolve(Success);
    EXPECT_FALSE(Await(first));
    EXPECT_TRUE(Await(second));
    EXPECT_THAT(ads.placements, ElementsAre("a"));
    Settle();
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(AdLoadingWindowTest, HiddenByOthersItAnswersFalseAndTheLateAdRewardsNobody) {
    const auto slowAd = Promise<RewardedShowResult>::Create();
    ads.script = {slowAd};
    const IPromise<bool> first = Ask();
    Seconds(1);
    Manager().HideAll();
    EXPECT_FALSE(Await(first));

    const IPromise<bool> second = Ask();
    Seconds(1);
    // This success belongs to the show that was hidden, so the second caller must stay pending.
    slowAd.Resolve(Success);
    EXPECT_TRUE(second.IsPending());
    Manager().HideAll();
    Seconds(5);
    EXPECT_FALSE(Await(second));
    EXPECT_EQ(ads.placements.size(), 2u);
}

}  // namespace

}  // namespace Testing
