/*
 * Checks where the cinematic camera stands and looks: before and after the start, as the stack
 * grows, and after the kick. The expected offsets come from CinematicCamera's own settings.
 */
#include "game/camera/CinematicCamera.h"
#include "support/LevelTest.h"

namespace {

class CinematicCameraTest : public Testing::LevelTest {
protected:
    static VirtualCamera& View() { return *CinematicCamera::Instance()->GetComponent<VirtualCamera>(); }
};

TEST_F(CinematicCameraTest, BacksAwayFromATallStackOnceThatIsLeftAlone) {
    Open(1, [&] { runner->forwardSpeed = 0; });
    CinematicCamera::Instance()->pickupTimerCount = 0.4f;
    EXPECT_EQ(View().mount.offset, CinematicCamera::startCamFollowOffset);
    Start();
    Seconds(3);
    EXPECT_NEAR(View().aim.screenPosition.x, 0.345f, 0.006f);

    const Vec3 before = View().mount.offset;
    for (int change = 0; change < 5; ++change) {
        // Each call restarts the wait: the calls are 0.3 s apart and the timer is 0.4 s, so the
        // offset holds still for all 1.5 s.
        CinematicCamera::Instance()->UpdateYCamOffsetByStackSize(1000);
        Seconds(0.3);
    }
    EXPECT_EQ(View().mount.offset, before);
    Seconds(6);
    const Vec2 shift = CinematicCamera::Instance()->maxOffsetByStackSize;
    EXPECT_LE(glm::distance(View().mount.offset, CinematicCamera::playCamFollowOffset + Vec3(-shift.x, shift.y, 0)),
              0.5f);
}

TEST_F(CinematicCameraTest, TrailsTheLeadBlockAfterTheKick) {
    OpenWithParts(0);
    Collect(40);
    ASSERT_TRUE(DriveUntil([&] { return finish->IsFinishDone(); }));
    Seconds(2);
    EXPECT_EQ(View().mount.offset, CinematicCamera::waitToSpectateBlocksCamFollowOffset);
    const Vec3 target = View().lookAt->Position();
    // The target follows the lead block along x, 10 behind it, but takes its height from the
    // player.
    EXPECT_NEAR(target.x, finish->LeadBlock()->GetTransform().Position().x - 10, 0.1f);
    EXPECT_NEAR(target.y, CinematicCamera::Instance()->Player->Position().y, 0.01f);
}

}  // namespace
