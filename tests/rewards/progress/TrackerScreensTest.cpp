/*
 * Plays the progress tracker's screens the way a player does, through taps on named objects, and
 * compares the visible text with the backend's wallet. Progress comes either from playing or
 * watching ads, or directly from the Tovarin calls, which set up a finished reward in one line. A
 * finished reward raises a notification first, so tests wait it out or tap it before they look at
 * what lies behind. Time matters throughout: cooldowns, refresh limits and session age are crossed
 * with the test clock or with simulated seconds.
 */
#include "engine/scene/Scenes.h"
#include "rewards/progress/ui/AchievementView.h"
#include "rewards/progress/ui/NotificationWindow.h"
#include "rewards/progress/ui/ProgressTrackerWindow.h"
#include "support/LevelTest.h"
#include "ui/popups/PopUpWindow.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace VantorFramework::ProgressTracker::UI;
using Sandbox::Fault;
using VantorFramework::Utils::UI::PopUpWindow;

/// The game's start screen, with a short level behind it.
class TrackerScreensTest : public LevelTest {
protected:
    TrackerScreensTest() { OpenWithParts(0); }

    template <class W>
    static bool IsShown() {
        return Scenes::Find<W>() != nullptr;
    }

    // Name and visibility are tested together on each object, so a hidden namesake does not mask a
    // visible one. Nothing found simply gives false.
    static bool Sees(std::string_view name) {
        return Scenes::Search(Inactive::Skip, [&](SceneObject& it) { return it.Name() == name && User::Sees(it); });
    }

    // Goes through the button to its own child, so a badge elsewhere cannot be mistaken for it.
    // The button must exist when this is called.
    static bool SeesBadge() { return User::Sees(*Find("TrackerButton").FindChild("Badge")); }

    static std::string ShownBalance() { return Scenes::FindByName("KovitBalance")->GetComponent<Text>()->GetText(); }

    // Lets the pop-up close by itself, then waits for the windows again so that a tap can follow.
    // The assertion leaves only this helper on failure; the test that called it runs on.
    void WaitOutPopUp() {
        AwaitWindows();
        ASSERT_TRUE(RunUntil([] { return !IsShown<NotificationWindow>(); }, 5));
        AwaitWindows();
    }
};

TEST_F(TrackerScreensTest, AFirstWinIsAnnouncedBadgedAndClaimed) {
    EXPECT_FALSE(SeesBadge());
    Start();
    ASSERT_TRUE(DriveUntil(IsShown<NotificationWindow>));
    AwaitWindows();
    EXPECT_TRUE(User::SeesText("Achievement reached!") && User::SeesText("Win levels: 1"));
    WaitOutPopUp();
    // A pop-up that nobody taps must not open the tracker by itself.
    EXPECT_FALSE(IsShown<ProgressTrackerWindow>());

    Seconds(8);
    TapNamed("Continue");
    ASSERT_TRUE(RunUntil([] { return Sees("TrackerButton") && User::CanTap(Find("TrackerButton")); }));
    EXPECT_TRUE(SeesBadge());

    TapNamed("TrackerButton");
    EXPECT_EQ(ShownBalance(), "0");
    TapNamed("Claim");
    EXPECT_TRUE(RunUntil([] { return ShownBalance() == "20"; }));
    EXPECT_EQ(web.Balance(), 20);
    // The next step starts at "0/3": the win that finished the first step is not carried into the
    // second.
    EXPECT_TRUE(User::SeesText("Win levels: 3") && User::SeesText("0/3"));
    EXPECT_FALSE(Sees("Claim") || SeesBadge());
    const auto stars = Scenes::Find<AchievementView>()
                           ->starBar->starsSet->GetActiveElements<VantorFramework::Utils::UI::StarElement>();
    // Of six stars just the first is lit, for the one step claimed.
    EXPECT_TRUE(stars.size() == 6 && stars[0]->Value() && !stars[1]->Value());
}

TEST_F(TrackerScreensTest, ATapOnThePopUpOpensTheTabOfItsReward) {
    // Three increments finish this quest at once, so its pop-up is what the next lines find and
    // tap.
    Tovarin::IncrementQuest("grab_reward", 3);
    AwaitWindows();
    user.Tap(Scenes::Find<NotificationWindow>()->viewButton);
    AwaitWindows();
    EXPECT_TRUE(Sees("QuestView") && Sees("Claim"));
}

TEST_F(TrackerScreensTest, AQuestAdvancesForWholeAdsAndCountsItsCooldownDown) {
    std::vector<std::string> placements;
    Ads().OnRewardedShowStarted.Add([&](const std::string& placement) { placements.push_back(placement); });
    TapNamed("TrackerButton");
    TapNamed("QuestsTab");
    const auto askForAd = [this] {
        Seconds(2);
        user.Tap(Find("WatchAd"));
    };
    askForAd();
    // A second tap straight after the first must not start another ad; the list of placements
    // below still holds a single entry.
    user.Tap(Find("WatchAd"));
    CloseAd();
    Seconds(2);
    // The ad was closed before its end, so the quest has not advanced.
    EXPECT_TRUE(User::SeesText("0/3"));
    EXPECT_THAT(placements, testing::ElementsAre("quests_window"));

    // The ad that was cut short counted towards the interstitial, which follows the third.
    for (const auto& [ads, progress] : {std::pair{1, "1/3"}, {2, "2/3"}, {1, "3/3"}}) {
        // One tap asks for one rewarded ad, but the player may sit through more. Counting the ad
        // cut short, the second round brings the third rewarded ad, so its interstitial makes two
        // ads to watch there, while the quest still advances by one.
        askForAd();
        for (int ad = 0; ad < ads; ++ad) WatchAd();
        EXPECT_TRUE(RunUntil([&] { return User::SeesText(progress); }, 3)) << progress;
    }
    WaitOutPopUp();
    EXPECT_FALSE(Sees("WatchAd"));
    TapNamed("Claim");
    EXPECT_TRUE(RunUntil([] { return User::SeesText("03:59:58"); }, 4));
    EXPECT_EQ(ShownBalance(), "30");

    // The cooldown is four hours, 14400 seconds. With about 14398 left on the display, jumping
    // 14395 leaves some three seconds, enough to see the last of the countdown run in simulated
    // time.
    clock->Advance(4 * 3600 - 5);
    EXPECT_TRUE(RunUntil([] { return User::SeesText("00:01"); }, 4));
    EXPECT_FALSE(Sees("WatchAd"));
    // The ad button has to come back while the window stays open, without reopening it.
    EXPECT_TRUE(RunUntil([] { return Sees("WatchAd") && !User::SeesText("Back in"); }, 4));
}

TEST_F(TrackerScreensTest, ItOpensOnTheLastTabUnlessARewardWaitsOnAnother) {
    TapNamed("TrackerButton");
    EXPECT_TRUE(Sees("AchievementView") && !Sees("QuestView"));
    TapNamed("QuestsTab");
    TapNamed("Close");
    TapNamed("TrackerButton");
    EXPECT_TRUE(Sees("QuestView") && !Sees("AchievementView"));

    // The reward arrives while the window is open on the other tab. It must not pull the player
    // away; the tab changes only after the app was paused and resumed.
    Tovarin::IncrementAchievement("level_achievement", 1);
    WaitOutPopUp();
    EXPECT_TRUE(Sees("QuestView"));
    PauseAndResume();
    EXPECT_TRUE(Sees("AchievementView"));
}

TEST_F(TrackerScreensTest, OpeningRefreshesTheBalanceAtMostEveryFiveSeconds) {
    // Puts any refresh made at the start more than five seconds into the past, so that the first
    // opening is free to refresh.
    Seconds(6);
    Traffic().ForgetCalls();
    // The counts are running totals, since the calls are forgotten only once. Openings come at
    // about 0, 2.5 and 5 seconds: the first refreshes, the second is too soon, the third refreshes
    // again.
    for (const int refreshes : {1, 1, 2}) {
        TapNamed("TrackerButton");
        EXPECT_EQ(Traffic().Count("GetWallet"), refreshes);
        TapNamed("Close");
        Seconds(2.5);
    }
}

TEST_F(TrackerScreensTest, AClaimWhoseReplyIsLostIsRetriedAfterReconnectingAndPaysOnce) {
    Tovarin::IncrementAchievement("level_achievement", 1);
    WaitOutPopUp();
    TapNamed("TrackerButton");
    // Both the claim and the repeat that would tell whether it was made.
    Traffic().Inject("ClaimAchievementReward", Fault::ReplyLost(), 2);
    TapNamed("Claim");
    ASSERT_TRUE(RunUntil(IsShown<PopUpWindow>));
    AwaitWindows();
    TapNamed("Close");

    EXPECT_THROW(TapNamed("Claim"), Error) << "covered while there is no connection";
    TapNamed("Reconnect");
    Seconds(0.5);
    // The server has already served the claim whose reply was lost, so this tap has to end with
    // the reward shown and the balance still at 20, not 40.
    TapNamed("Claim");
    EXPECT_TRUE(RunUntil([] { return !Sees("Claim"); }));
    EXPECT_EQ(ShownBalance(), "20");
    EXPECT_EQ(web.Balance(), 20);
}

TEST_F(TrackerScreensTest, AClaimThatIsTheFirstToMeetAnEndedSessionPaysOnceWithoutAnError) {
    Tovarin::IncrementAchievement("level_achievement", 1);
    WaitOutPopUp();
    TapNamed("TrackerButton");
    // A ticket refused within a minute of the login that gave it logs in again only once that minute is over.
    clock->Advance(60);
    web.EndTheSessionAt("ClaimAchievementReward");
    Traffic().ForgetCalls();
    TapNamed("Claim");
    EXPECT_TRUE(RunUntil([] { return !Sees("Claim"); }));
    EXPECT_FALSE(IsShown<PopUpWindow>());
    EXPECT_EQ(ShownBalance(), "20");
    EXPECT_EQ(web.Backend().LedgerOf(web.Player()).size(), 1u);
    EXPECT_EQ(web.Balance(), 20);
    // The claim goes out twice, once refused for the ended session and once after the single new
    // login, yet the ledger gets one entry.
    EXPECT_EQ(Traffic().Count("ClaimAchievementReward"), 2);
    EXPECT_EQ(Traffic().Count("LoginWithCustomID"), 1);
}

// The promise stands for the player's closing of the message: it stays pending while the text is
// on screen and settles with the tap on "Close".
TEST_F(TrackerScreensTest, AMessageIsAwaitedUntilThePlayerClosesIt) {
    const auto closed = Tovarin::ShowMessage("quest_completed");
    AwaitWindows();
    EXPECT_TRUE(User::SeesText("Quest completed!") && closed.IsPending());
    TapNamed("Close");
    EXPECT_FALSE(closed.IsPending());
}

}  // namespace
}  // namespace Testing
