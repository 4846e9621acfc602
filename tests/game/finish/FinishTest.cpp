/*
 * Plays the end of a level, from the run-up through the kick to the win screen, and checks the
 * force bar, the multiplier, the payout and what is saved. RunUpWith prepares an exact stack, Kick
 * drives on to the result and AwaitWinScreen waits for the screen, in that order. The disk test
 * repeats this with a failure at each disk call in turn.
 */
#include <climits>
#include <cmath>
#include <tuple>
#include <vector>

#include "base/text/Format.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/finish/FinishDonePart.h"
#include "game/save/SaveController.h"
#include "sandbox/phone/Phone.h"
#include "support/FailingDisk.h"
#include "support/LevelTest.h"

namespace {

using Testing::User;

class FinishTest : public Testing::LevelTest {
protected:
    /// Comes to the run-up with exactly this stack.
    void RunUpWith(int blocks, int kickLevel = 0) {
        // Set before the level opens, so that the level is built with this upgrade.
        Preferences::SetInt("kick_level", kickLevel);
        OpenWithParts(0);
        ClearRoad();
        // With the road cleared and no battery bonus, the blocks collected below are the whole
        // stack.
        board->batteryBonus = 0;
        Collect(blocks);
        ASSERT_TRUE(DriveUntil([&] { return finish->IsFinishing(); }));
    }

    /// Gives the multiplier reached.
    float Kick() {
        // A timeout is recorded as a failure but does not stop the test, because a function that
        // returns a value cannot use ASSERT.
        EXPECT_TRUE(DriveUntil([&] { return finish->IsFinishDone(); }));
        return finish->MaxFinishScore();
    }

    void AwaitWinScreen() {
        ASSERT_TRUE(RunUntil([&] { return ShowsWin(); }));
        Seconds(5);
    }
};

TEST_F(FinishTest, TapsChargeTheForceBarAndAHeldFingerDoesNot) {
    RunUpWith(1);
    user.Release();
    user.Press({200, 400});
    // The tolerance of one decrease allows for a frame of decay around the tap.
    EXPECT_NEAR(finish->ForceOnFinishing(), finish->increaseForceOnFinishing, finish->decreaseForceOnFinishing);
    const float force = finish->ForceOnFinishing();
    Frames(3);
    // The finger is still down, so the force only decays, by one step in each of the three frames.
    EXPECT_NEAR(finish->ForceOnFinishing(), force - 3 * finish->decreaseForceOnFinishing, 1e-5f);

    driver.tapsPerSecond = 5;
    EXPECT_TRUE(DriveUntil([&] { return finish->ForceOnFinishing() >= 1 || finish->IsFinish(); }));
    EXPECT_FALSE(finish->IsFinish()) << "five taps a second fill the bar within the run-up";
}

TEST_F(FinishTest, TheKickLooksForItsImpactATenthOfASecondAfterThePunch) {
    RunUpWith(3);
    StateAnimator& animator = *runner->animator;
    ASSERT_TRUE(RunUntil([&] { return animator.StateName() == "Kick"; }));
    // Already past the moment of impact, so the first look finds it.
    animator.Play("Kick", 0, 0.5f);
    const double punched = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return finish->IsFinish(); }));
    EXPECT_NEAR(Time::Now() - punched, 0.1, 0.02);
}

TEST_F(FinishTest, UpgradesAndTappingKickFurther) {
    std::vector<float> multipliers;
    for (const auto& [kickLevel, taps] : {std::pair{0, 6}, {4, 0}, {4, 6}, {8, 6}}) {
        driver.tapsPerSecond = taps;
        RunUpWith(60, kickLevel);
        multipliers.push_back(Kick());
    }
    // Compares kick level 4 without taps to level 0 with six taps a second. The tolerance is just
    // over 0.2, the step between neighbouring finish segments.
    EXPECT_NEAR(multipliers[1], multipliers[0], 0.21f) << "without taps the upgrade adds nothing";
    EXPECT_GT(multipliers[2], multipliers[1]);
    EXPECT_GT(multipliers[3], multipliers[2]);
}

TEST_F(FinishTest, AWinPaysTheMultipliedScoreAndLeadsToTheNextLevel) {
    SaveController::SetMoney(7);
    RunUpWith(40);
    const float multiplier = Kick();
    // Rounds a half to the even neighbour, as the level's own score does.
    const int won = static_cast<int>(std::nearbyint(40 * multiplier));
    EXPECT_GT(multiplier, 1);
    EXPECT_EQ(finish->preFinishComboObject->GetComponent<Text>()->GetText(), Format("x{0:0.#}", multiplier));
    EXPECT_THAT(RunState<Sandbox::Phone>().VibrationLengths(), testing::ElementsAre(500, 1000));

    AwaitWinScreen();
    for (const std::string& text :
         {Format("+{0}", won), ToText(7 + won), ToText("level 1 complete"), ToText("New best score!")}) {
        EXPECT_TRUE(User::SeesText(text)) << text;
    }
    EXPECT_EQ(SaveController::GetMoney(), 7 + won);
    EXPECT_EQ(SaveController::GetBestScore(), won);

    user.Tap(Find("Continue"));
    ASSERT_TRUE(RunUntil([&] { return Refresh(); }));
    Frames();
    EXPECT_EQ(ui->currentLevelText->GetText(), "2");
}

TEST_F(FinishTest, AKillAtAnyDiskCallOfAWinKeepsItsMoneyLevelAndBestScoreTogetherOrNone) {
    int cut = 0;
    for (int call = 1, failed = true; failed; ++call) {
        SCOPED_TRACE(call);
        Restart();
        {
            // With the limit this high nothing fails during the preparation; the real countdown
            // starts at FailFromNow.
            Testing::FailingDisk disk(INT_MAX, false);
            SaveController::SetMoney(7);
            SaveController::SetBestScore(0);
            RunUpWith(40);
            Kick();
            // Writes out everything still pending, so the calls counted from here belong to the
            // win.
            Preferences::Save();
            disk.FailFromNow(call);
            ASSERT_TRUE(RunUntil([] { return SaveController::GetCurrentLevel() == 2; }));
            failed = disk.HasFailed();
            // Shuts the game down while the disk is still failing, so nothing can be saved late
            // and hide the cut.
            runtime.reset();
        }
        // Drops the errors that the failed disk calls may have logged, which are expected here.
        log.TakeErrors();
        Restart();
        const int money = SaveController::GetMoney();
        const int best = SaveController::GetBestScore();
        if (SaveController::GetCurrentLevel() == 1) {
            ++cut;
            EXPECT_EQ(money, 7);
            EXPECT_EQ(best, 0);
        } else {
            EXPECT_GT(best, 0);
            // The best score started at 0, so it equals what the win paid, and the 7 is the money
            // from before.
            EXPECT_EQ(money, 7 + best) << "the money that the win paid";
        }
    }
    // Shows that at least one failure came early enough to lose the win as a whole.
    EXPECT_GT(cut, 0);
}

TEST_F(FinishTest, OnlyAnAdWatchedToItsEndPaysTheWinningsAgainAndOnlyOnce) {
    RunUpWith(40);
    Kick();
    AwaitWinScreen();
    const int won = SaveController::GetMoney();
    user.Tap(finish->rewardButton);
    CloseAd();
    Seconds(2);
    // An ad that was closed early pays nothing and leaves the button usable for the second try.
    EXPECT_EQ(SaveController::GetMoney(), won);

    user.Tap(finish->rewardButton);
    WatchAd();
    Seconds(3);
    // The balance started at zero, so paying the winnings again doubles it.
    EXPECT_EQ(SaveController::GetMoney(), 2 * won);
    EXPECT_EQ(ui->moneySection->CurrentMoney(), 2 * won);
    EXPECT_FALSE(finish->rewardButton->AcceptsInput());
}

TEST_F(FinishTest, AnEmptyStackWinsNothingAndLeavesTheBestScore) {
    SaveController::SetBestScore(12);
    SaveController::SetVibrationState(false);
    RunUpWith(0);
    // A score without blocks must not count: the multiplier is 0, so the 30 neither pays money nor
    // beats the best score of 12.
    level->SetScore(30);
    EXPECT_EQ(Kick(), 0);
    AwaitWinScreen();
    EXPECT_TRUE(User::SeesText("Best score - 12"));
    EXPECT_EQ(SaveController::GetMoney(), 0);
    EXPECT_EQ(SaveController::GetCurrentLevel(), 2);
    EXPECT_THAT(RunState<Sandbox::Phone>().VibrationLengths(), testing::IsEmpty());
}

TEST_F(FinishTest, AKickedBlockThatIsDestroyedNoLongerCounts) {
    RunUpWith(3);
    ASSERT_TRUE(DriveUntil([&] { return finish->IsFinish(); }));
    Seconds(0.5);
    ASSERT_TRUE(finish->LeadBlock());
    Destroy(finish->LeadBlock()->Owner());
    EXPECT_GE(Kick(), 1);
    // Another block has to take the lead, since the destroyed one can no longer be followed.
    EXPECT_TRUE(finish->LeadBlock());
}

TEST_F(FinishTest, EachBlockThatHitsTheEndWallScoresOnce) {
    RunUpWith(20, 40);
    EXPECT_EQ(Kick(), 4.8f);
    const auto wall = Ref(Scenes::Find<FinishDonePart>());
    EXPECT_GT(level->Score(), 20);
    EXPECT_TRUE(wall->finishDoneParticles->IsPlaying());

    for (const Ref<SceneObject>& block : board->CollectedBlocks()) wall->OnHit(*block->GetComponent<Collider>());
    // Blocks that already hit the wall add nothing on the second hit and the others score now, so
    // the total is exact however many arrived by themselves.
    EXPECT_EQ(level->Score(), 20 + 20 * wall->countBonus);
}

/// By the size of the stack and the level of the kick upgrade, whose force bar is filled.
class KickTest : public FinishTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(KickTest, TheResultFollowsWithinEightSeconds) {
    RunUpWith(std::get<0>(GetParam()), std::get<1>(GetParam()));
    ASSERT_TRUE(DriveUntil([&] { return finish->IsFinish(); }));
    const double kicked = Time::Now();
    EXPECT_GE(Kick(), 1);
    RecordProperty("seconds", ToText(Time::Now() - kicked));
    EXPECT_LE(Time::Now() - kicked, 8);
}

// Five stack sizes by three upgrade levels give 15 runs, from a single block to 300.
INSTANTIATE_TEST_SUITE_P(Stacks, KickTest,
                         testing::Combine(testing::Values(1, 10, 60, 150, 300), testing::Values(0, 10, 40)));

}  // namespace
