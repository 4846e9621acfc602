/*
 * Covers event logging, the banner and the ads that go through Morvane. Some tests run before the
 * boot, when no ad can be shown, the others after BootWithAds. Most compare the logged names in
 * order, because the order shows when an ad's outcome was reported.
 */
#include <string>
#include <vector>

#include "game/sdk/Morvane.h"
#include "support/AdsTest.h"

namespace {

using Morvane::Event;
using testing::ElementsAre;

class MorvaneTest : public Testing::AdsTest {
protected:
    /// What the game has logged, which leaves out the SDK's own reports.
    std::vector<std::string> Logged() const {
        const std::string prefix = "[Morvane Logger]: Logged event - ";
        std::vector<std::string> names;
        for (const std::string& line : log.Lines()) {
            if (line.starts_with(prefix)) names.push_back(line.substr(prefix.size()));
        }
        return names;
    }

    // The quest's progress serves as the count of rewarded ads watched to the end.
    static int AdsWatched() { return Tovarin::GetQuestProgress("grab_reward").current; }
};

TEST_F(MorvaneTest, BeforeTheBootEventsAreStillReportedAndNoAdIsReady) {
    // Runs through the event values 0 to 10 with the same extra text. Only value 9 puts it in its
    // name, as click_to_game_Chess.
    for (int event = 0; event <= 10; ++event) Morvane::LogEvent(static_cast<Event>(event), "Chess");
    EXPECT_THAT(AnalyticsEvents(),
                ElementsAre("ad_reward_tovarin", "buy", "buy_upgrade", "lose", "win", "second_chance", "money_x2",
                            "interstitial", "click_to_banner", "click_to_game_Chess", "e_"));
    EXPECT_EQ(Logged(), AnalyticsEvents());
    EXPECT_FALSE(Morvane::AdRewardedReady());
    // The request is finished at once instead of waiting for the boot.
    EXPECT_FALSE(Morvane::ShowInterstitialAds().IsPending());
}

TEST_F(MorvaneTest, AsksForTheBannerOnceARun) {
    Morvane::Init();
    BootWithAds();
    EXPECT_TRUE(Tovarin::IsBannerShown().Value());
    Morvane::SetBannerShown(false);
    // A second Init must not bring back the banner that was hidden just before.
    Morvane::Init();
    Seconds(2);
    EXPECT_FALSE(Tovarin::IsBannerShown().Value());
}

TEST_F(MorvaneTest, TheCallerHearsOfAnAdBeforeItIsLoggedAndOnlyAWatchedOneCounts) {
    BootWithAds();
    // The callback logs an event itself, so its place in the log shows when it ran. A closed ad
    // gives just "lose"; a watched one gives "win" first, then "ad_reward_tovarin" and "buy".
    const auto onOutcome = [](bool watched) { Morvane::LogEventSilent(watched ? Event::Win : Event::Lose); };
    Morvane::ShowRewardedAds(false, onOutcome, "test", Event::Buy);
    CloseAd();
    Seconds(3);
    EXPECT_EQ(AdsWatched(), 0);

    Morvane::ShowRewardedAds(false, onOutcome, "test", Event::Buy);
    WatchAd();
    Seconds(3);
    EXPECT_THAT(Logged(), ElementsAre("lose", "win", "ad_reward_tovarin", "buy"));
    EXPECT_EQ(AdsWatched(), 1);
    // The silent win from the callback leaves the achievement at 0, while LogEvent with the same
    // event below raises it to 1.
    EXPECT_EQ(Tovarin::GetAchievementProgress("level_achievement").current, 0);

    Morvane::LogEvent(Event::Win);
    Seconds(1);
    EXPECT_EQ(Tovarin::GetAchievementProgress("level_achievement").current, 1);
}

TEST_F(MorvaneTest, LogsAnInterstitialOnlyWhenThePacingLetsItShow) {
    BootWithAds();
    // Requests before the configured one are refused with an error. With a frequency of 3, for
    // example, calls 1 and 2 fail and the third shows the ad.
    for (int i = 1; i < Tovarin::GetInterstitialsConfig().adFrequencyAfterRewardedAdRefused; ++i) {
        EXPECT_NE(AwaitError(Morvane::ShowInterstitialAds()), "");
    }
    Morvane::ShowInterstitialAds();
    // Neither the refusals nor the ad now on screen are logged; the event comes after the ad has
    // been watched.
    EXPECT_THAT(Logged(), testing::IsEmpty());
    WatchAd();
    Seconds(1);
    EXPECT_THAT(Logged(), ElementsAre("interstitial"));
}

}  // namespace
