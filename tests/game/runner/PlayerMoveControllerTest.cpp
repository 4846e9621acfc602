/*
 * Drives the runner through a real level with simulated drags and checks how far it goes sideways
 * and forwards. Expected values come from the runner's own tuning fields, so the tests hold when
 * those are changed. Sideways movement is read from currentRoadMove, which changes with the drag,
 * and from the runner's world position, which is checked after time has passed.
 */
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "support/LevelTest.h"

namespace {

class PlayerMoveControllerTest : public Testing::LevelTest {
protected:
    /// How many pixels of drag move the runner this far to the side.
    float Pixels(float metres) const { return metres / runner->moveSpeed * runner->screenSizeMove * Screen::Size().x; }
};

TEST_F(PlayerMoveControllerTest, TheDragThatStartsTheLevelSteersRightAndStopsShortOfTheEdge) {
    Open();
    ClearRoad();
    const float limit = runner->possibleMoveDistance;
    const Vec2 press = Testing::Driver::FreeSpot() - Vec2(60, 0);
    user.Press(press);
    Frames();
    EXPECT_EQ(runner->currentRoadMove, 0);

    user.MoveTo(press + Vec2(Pixels(0.6f * limit), 100));
    EXPECT_NEAR(runner->currentRoadMove, 0.6f * limit, 1e-4f);
    // Each move counts from the pointer's last place. This one adds 0.5 of the limit to 0.6, which
    // makes 1.1, so it is dropped and not clamped to 1.
    user.MoveTo(press + Vec2(Pixels(1.1f * limit), 0));
    EXPECT_NEAR(runner->currentRoadMove, 0.6f * limit, 1e-4f) << "a step past the edge is dropped whole";
    // The dropped step still moved the point that drags are measured from: 1.3 - 1.1 adds 0.2 to
    // 0.6 and gives 0.8.
    user.MoveTo(press + Vec2(Pixels(1.3f * limit), 0));
    EXPECT_NEAR(runner->currentRoadMove, 0.8f * limit, 1e-4f);

    Seconds(1.5);
    const Vec3 middle = runner->closetPath->PointAt(runner->lastDistance) + runner->pathOffset;
    // Steering right lowers z here, hence middle minus runner. The check on screen positions below
    // confirms that this is right as the player sees it.
    EXPECT_NEAR(middle.z - RunnerPosition().z, 0.8f * limit, 0.02f);
    EXPECT_GT(Camera::Main()->WorldToScreenPoint(RunnerPosition()).x, Camera::Main()->WorldToScreenPoint(middle).x);
}

TEST_F(PlayerMoveControllerTest, TheSpeedUpgradeMakesItFaster) {
    Preferences::SetInt("speed_level", 5);
    Open();
    Start();
    const float from = RunnerPosition().x;
    Seconds(1);
    EXPECT_NEAR(RunnerPosition().x - from, runner->forwardSpeed + 5 * runner->upgradeForwardSpeed, 0.01f);
}

TEST_F(PlayerMoveControllerTest, InTheRunUpItCannotBeSteeredAndStopsAtTheEnd) {
    OpenWithParts(0);
    Start();
    ASSERT_TRUE(RunUntil([&] { return finish->IsFinishing(); }));
    user.Drag({200, 400}, {260, 400});
    EXPECT_EQ(runner->currentRoadMove, 0);

    ASSERT_TRUE(RunUntil([&] { return finish->IsFinish(); }));
    Seconds(1);
    EXPECT_GT(RunnerPosition().x, road->FinishPosition().x);
    // The distance 1000 stands for the end of the path, which lies beyond the finish position.
    EXPECT_EQ(RunnerPosition().x, (runner->closetPath->PointAt(1000) + runner->pathOffset).x);
}

}  // namespace
