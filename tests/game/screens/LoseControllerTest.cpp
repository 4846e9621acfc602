#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/screens/LoseController.h"
#include "game/sdk/Morvane.h"
#include "support/LevelTest.h"
#include "ui/popups/PrivacyPolicyWindow.h"

namespace {

using Testing::User;
using LoseControllerTest = Testing::LevelTest;

TEST_F(LoseControllerTest, TheSecondChanceCountsDownForTenSecondsAndGoes) {
    Open();
    ASSERT_TRUE(RunUntil(Morvane::AdRewardedReady));
    Start();
    level->Lose();
    EXPECT_EQ(lose->secondChangeTimerText->GetText(), "10");

    Seconds(3.25);
    level->Lose();
    EXPECT_EQ(lose->secondChangeTimerText->GetText(), "7") << "a repeated loss started a rival countdown";

    Seconds(6.25);
    EXPECT_EQ(lose->secondChangeTimerText->GetText(), "1");
    EXPECT_FLOAT_EQ(lose->timerImage->fillAmount, 0.1f);
    EXPECT_TRUE(User::CanTap(Find("SecondChance")));

    Seconds(1);
    EXPECT_FALSE(lose->secondChangeButtonObject->ActiveSelf());
    EXPECT_TRUE(User::CanTap(Find("Restart")));
}

TEST_F(LoseControllerTest, AfterASecondChanceOnlyThePulsingRestartIsOffered) {
    Open();
    ASSERT_TRUE(RunUntil(Morvane::AdRewardedReady));
    level->SetIsSecondChanceGiven(true);
    Start();
    level->Lose();
    EXPECT_FALSE(lose->secondChangeButtonObject->ActiveSelf());

    Seconds(1);
    EXPECT_NEAR(lose->restartButtonGroup->alpha, 0, 0.05f);
    user.Tap(Find("Restart"));
    Seconds(1);
    EXPECT_TRUE(Refresh());
}

TEST_F(LoseControllerTest, WithNoAdReadyThereIsNoSecondChance) {
    Network().faults.noFill = true;
    Open();
    Start();
    level->Lose();
    EXPECT_TRUE(lose->loseContainer->ActiveSelf());
    EXPECT_FALSE(lose->secondChangeButtonObject->ActiveSelf());
}

}  // namespace

namespace {

using namespace Engine;

using Testing::User;
using VantorFramework::Utils::UI::PrivacyPolicyWindow;

class SecondLaunchTest : public Testing::LevelTest {
protected:
    /// Whether the lose screen offers the second chance with its whole countdown.
    bool Offered() const {
        return lose->secondChangeButtonObject->ActiveInHierarchy() && lose->secondChangeTimerText->GetText() == "10";
    }
    void TakeSecondChance() {
        if (!RunUntil([] { return User::CanTap(Find("SecondChance")); })) throw Error("No second chance to take");
        user.Tap(Find("SecondChance"));
        WatchAd();
        if (!RunUntil([&] { return !level->IsLose(); })) throw Error("The second chance never came");
    }
    /// Closes the ads that come, and any window on top, until the start screen takes taps again.
    void BackToStart() {
        const bool back = RunUntil([&] {
            if (Network().IsShowingAd() && Network().CloseButton()) user.Tap(*Network().CloseButton());
            if (auto* close = Scenes::Search(Inactive::Skip, [](SceneObject& object) {
                    return object.Name() == "Close" && User::CanTap(object);
                }))
                user.Tap(*close);
            return !Network().IsShowingAd() && User::CanTap(Find("SettingsButton"));
        });
        if (!back) throw Error("The start screen stays covered");
    }
};

TEST_F(SecondLaunchTest, EveryLossWithAnAdReadyOffersTheSecondChanceAfterShopAndWheelAds) {
    // The first launch: consent, and a second chance taken on the lose screen.
    Open();
    ASSERT_TRUE(RunUntil(Morvane::AdRewardedReady));
    Start();
    level->Lose();
    ASSERT_TRUE(Offered());
    TakeSecondChance();

    // The player closes the app, and starts it again on the same data folder.
    Application::SetPaused(Application::PauseReason::Minimised, true);
    Frames();
    Application::Quit();
    Frames();
    Restart();
    Preferences::SetInt("kick_level", 2);
    Preferences::SetInt("speed_level", 2);
    Open(2);
    ASSERT_TRUE(RunUntil(Morvane::AdRewardedReady));
    EXPECT_EQ(Scenes::Find<PrivacyPolicyWindow>(Inactive::Include)->IsShown(), false);

    // A free upgrade for an ad, then a turn of the wheel for another, and a loss straight after. The shop decides on
    // its offer as the scene starts, so it is loaded again now that ads are there.
    Open(2);
    ASSERT_EQ(ui->kickUpgradePriceText->GetText(), "Free");
    user.Tap(*ui->kickUpgradeButton);
    WatchAd();
    BackToStart();
    TapNamed("WheelButton");
    TapNamed("Spin");
    WatchAd();
    BackToStart();
    ASSERT_TRUE(Morvane::AdRewardedReady());
    Start();
    level->Lose();
    EXPECT_TRUE(Offered()) << "a loss just after ads offers no second chance";

    // Once taken, the level offers it no more; the next try does again.
    TakeSecondChance();
    Seconds(1);
    level->Lose();
    EXPECT_FALSE(lose->secondChangeButtonObject->ActiveSelf());
    ASSERT_TRUE(RunUntil([] { return User::CanTap(Find("Restart")); }));
    user.Tap(Find("Restart"));
    ASSERT_TRUE(RunUntil([&] { return Refresh(); }));
    ASSERT_TRUE(RunUntil([] { return User::CanTap(Find("SettingsButton")); }));
    Start();
    level->Lose();
    EXPECT_TRUE(Offered()) << "the next try offers no second chance";
}

}  // namespace
