/*
 * Checks the course of a level: which taps start it, what counts as losing, and what a restart or
 * a revival brings back. Crash() sets up a loss that several tests share. The tap tests send raw
 * input events to control the frame in which a tap arrives, while the others use the simulated
 * user. After a scene load, Refresh() has to succeed before the fixture's pointers are used again.
 */
#include "content/scenes/GameScenes.h"
#include "engine/canvas/pointer/Raycast.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "game/road/MovebleDeadBlock.h"
#include "game/save/SaveController.h"
#include "game/settings/SettingsController.h"
#include "support/LevelTest.h"

namespace {

using Testing::User;

class LevelControllerTest : public Testing::LevelTest {
protected:
    /// Runs with a stack into an obstacle that stands two metres into the first part.
    void Crash() {
        OpenWithParts(2);
        ClearRoad();
        Collect(10);
        SceneObject& obstacle = SceneObject::Create("Obstacle");
        obstacle.SetTag(Tags::kDead);
        obstacle.GetTransform().SetPosition(runner->closetPath->PointAt(1000) + Vec3(2, 0, 0));
        Collider::AddTrigger(obstacle, {0.5f, 4, 4}).SetLayers(~0u, ~0u);
        Start();
        ASSERT_TRUE(RunUntil([&] { return level->IsLose(); }));
        Seconds(1);
    }
};

TEST_F(LevelControllerTest, OnlyATapBesideTheButtonsStartsTheLevelAndOnlyOnce) {
    Open();
    int starts = 0;
    level->LevelStart.Add([&] { ++starts; });
    EXPECT_TRUE(User::SeesText("version 1.0"));
    user.Tap(Find("KickUpgrade"));
    const Vec3 start = RunnerPosition();
    Seconds(1);
    // The tap went to a button, so it must neither start the level nor move the runner.
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(RunnerPosition(), start);

    Start();
    // The second start must not raise LevelStart again.
    Start();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(User::Sees(ui->versionText));
    EXPECT_TRUE(User::Sees(ui->scoreText));
}

TEST_F(LevelControllerTest, ATapMadeBeforeTheLevelWasShownDoesNotStartIt) {
    Open();
    Scenes::Load(kLevelScene);
    // The second tap waits behind the first release, and comes in the new level's first frame.
    for (int tap = 0; tap < 2; ++tap) {
        Input::Send(Input::PointerPress{Testing::Driver::FreeSpot()});
        Input::Send(Input::PointerRelease{Testing::Driver::FreeSpot()});
    }
    Frames(3);
    ASSERT_TRUE(Refresh());
    EXPECT_FALSE(level->IsLevelStart());

    // Waits until the new level can be tapped, so that the next tap is one made at what is shown.
    ASSERT_TRUE(RunUntil([] { return User::CanTap(Find("SettingsButton")); }));
    Start();
    EXPECT_TRUE(level->IsLevelStart());
}

TEST_F(LevelControllerTest, ATapAimedAtAPanelThatHasClosedSinceDoesNotStartTheLevel) {
    Open();
    auto& settings = *Scenes::Find<SettingsController>();
    user.Tap(Find("SettingsButton"));
    Seconds(1);
    const Vec2 spot = Testing::Driver::FreeSpot();
    // Confirms that the panel really lies over the spot; without this the test would prove
    // nothing.
    ASSERT_TRUE(RaycastCanvases(spot)) << "the panel covers the spot";

    // The panel closes after the tap was made at it, and before the tap's frame.
    Input::Send(Input::PointerPress{spot});
    Input::Send(Input::PointerRelease{spot});
    settings.settingsObject->SetActive(false);
    Frames(2);
    EXPECT_FALSE(level->IsLevelStart());

    Start();
    EXPECT_TRUE(level->IsLevelStart()) << "once the spot has been seen free";
}

TEST_F(LevelControllerTest, OnAFirstStartNoTapGetsPastTheConsentWindowOrAheadOfIt) {
    Scenes::Load(Content::kLoadingScene);
    // Taps in each of 240 frames, so that some land before, during and after the change of scene.
    for (int frame = 0; frame < 240; ++frame) {
        const Vec2 spot{10, 400};
        Input::Send(Input::PointerPress{spot});
        Input::Send(Input::PointerRelease{spot});
        Frames();
    }
    ASSERT_TRUE(Refresh());
    EXPECT_TRUE(User::CanTap(Find("Accept")));
    EXPECT_FALSE(level->IsLevelStart());

    // The box starts unticked: accepting takes ticking it first.
    user.Tap(Find("Accept"));
    Frames(30);
    // The window is still open after the first Accept, which shows that the unticked box blocked
    // it.
    EXPECT_TRUE(User::CanTap(Find("Accept")));
    user.Tap(Find("Agree"));
    user.Tap(Find("Accept"));
    ASSERT_TRUE(RunUntil([] { return Tovarin::Initialized(); }));
    Seconds(2);
    Start();
    EXPECT_TRUE(level->IsLevelStart());
}

TEST_F(LevelControllerTest, TheProgressBarFillsOnTheWayToTheRunUp) {
    OpenWithParts(1);
    const float halfWay = (road->StartPosition().x + road->FinishPosition().x) / 2;
    ASSERT_TRUE(DriveUntil([&] { return RunnerPosition().x >= halfWay; }));
    EXPECT_NEAR(ui->levelProgressSlider->Value(), 0.5f, 0.02f);
    ASSERT_TRUE(DriveUntil([&] { return finish->IsFinishing(); }));
    EXPECT_EQ(ui->levelProgressSlider->Value(), 1);
}

TEST_F(LevelControllerTest, AMultipliedHalfGoesToTheEvenNeighbour) {
    OpenWithParts(0);
    // 15 × 1.5 = 22.5 goes down to 22, and 17 × 1.5 = 25.5 goes up to 26; always rounding up would
    // give 23.
    for (const auto& [score, shown] : {std::pair{15, "22"}, {17, "26"}}) {
        level->SetScore(score);
        level->MultiplyScore(1.5f);
        EXPECT_EQ(ui->scoreText->GetText(), shown);
    }
}

TEST_F(LevelControllerTest, AnObstacleStopsTheRunnerAndTopplesTheStackUntilTheRestart) {
    Crash();
    const Vec3 crash = RunnerPosition();
    Seconds(1);
    EXPECT_EQ(RunnerPosition(), crash);
    // A kinematic body is not moved by forces, so the blocks have to leave that state to fall.
    EXPECT_FALSE(board->CollectedBlocks().back()->GetComponent<PhysicsBody>()->IsKinematic());

    user.Tap(Find("Restart"));
    ASSERT_TRUE(RunUntil([&] { return Refresh(); }));
    EXPECT_FALSE(level->IsLevelStart());
    // Losing must not advance the saved level.
    EXPECT_EQ(SaveController::GetCurrentLevel(), 1);
}

TEST_F(LevelControllerTest, AMovingObstacleThatHitsARunnerStoppedByAWrongBlockIsNoSecondLoss) {
    OpenWithParts(2);
    ClearRoad();
    Start();
    // Outlasts the time after the start in which mistakes are forgiven, so that the wrong block
    // counts.
    Seconds(board->immortalTime + 0.5);
    int losses = 0;
    // The event also carries false, which adds 0; only real losses are counted.
    level->ChangeLose.Add([&](bool isLose) { losses += isLose; });
    Collect(1, false);
    ASSERT_TRUE(level->IsLose());

    SceneObject& obstacle = SceneObject::Create("Obstacle");
    obstacle.SetTag(Tags::kDead);
    obstacle.GetTransform().SetPosition(RunnerPosition() + Vec3(0, 0, 3));
    // The trigger is narrow and starts 3 to the side, so it does not touch the runner until it
    // sweeps across.
    Collider::AddTrigger(obstacle, {0.5f, 4, 0.5f}).SetLayers(~0u, ~0u);
    auto& sweep = obstacle.AddComponent<MovebleDeadBlock>();
    sweep.moveOffset = {0, 0, 6};
    sweep.moveTime = 1;
    Seconds(2);
    // Proves that the obstacle reached the runner; otherwise the single loss below would mean
    // nothing.
    ASSERT_FALSE(runner->live) << "the obstacle missed";

    EXPECT_EQ(losses, 1);
    EXPECT_EQ(std::ranges::count(AnalyticsEvents(), "lose"), 1);
    EXPECT_EQ(std::ranges::count(Phone().VibrationLengths(), 500), 1);
    EXPECT_TRUE(User::CanTap(Find("SecondChance")));
}

TEST_F(LevelControllerTest, AWatchedAdRevivesTheRunnerOnceAtTheStartOfItsPathWithAFullBattery) {
    Crash();
    user.Tap(Find("SecondChance"));
    CloseAd();
    Seconds(2);
    EXPECT_TRUE(level->IsLose());
    // An ad closed early does not use up the second chance, so the button can be tapped again.
    EXPECT_FALSE(level->IsSecondChanceGiven());

    user.Tap(Find("SecondChance"));
    WatchAd();
    ASSERT_TRUE(RunUntil([&] { return !level->IsLose(); }));
    EXPECT_LT(glm::distance(RunnerPosition(), runner->closetPath->PointAt(0)), 0.15f);
    Frames(2);
    EXPECT_TRUE(board->IsBonusBatteryActive());
    for (const Ref<SceneObject>& block : board->CollectedBlocks()) {
        // The toppled blocks must be back in line with their container, not where they fell.
        EXPECT_NEAR(block->GetTransform().Position().x, board->blockContainer->Position().x, 1e-4f);
    }
    EXPECT_THAT(AnalyticsEvents(), testing::IsSupersetOf({"lose", "second_chance", "ad_reward_tovarin"}));

    // The run is lost again, and this time no second chance is offered.
    ASSERT_TRUE(RunUntil([&] { return level->IsLose(); }));
    Seconds(1);
    EXPECT_TRUE(User::CanTap(Find("Restart")));
    EXPECT_FALSE(User::SeesText("Second chance"));
}

TEST_F(LevelControllerTest, TheSpeedUpAfterARevivalEndsAtFullSpeedAcrossALoad) {
    Crash();
    // Starts the slowed time of a revival directly, without going through the ad.
    runner->ResetPlayerPositionOnPathSegment();
    Frames(2);
    EXPECT_LT(Time::Scale(), 0.2f);
    Scenes::Load(kLevelScene);
    Seconds(runner->timeSpeedupDurationInSeconds);
    // The load falls in the middle of the speed-up. Had the speed-up ended with the old scene,
    // time would have stayed slow in the new one.
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
