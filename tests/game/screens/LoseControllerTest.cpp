#include "game/screens/LoseController.h"
#include "game/sdk/Morvane.h"
#include "support/LevelTest.h"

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
