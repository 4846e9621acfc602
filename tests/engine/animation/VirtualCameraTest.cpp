/*
 * Checks how virtual cameras steer the real one: offset, aim, easing and the blend between views.
 * Each test adds views that follow and look at one runner, moves something and reads the camera's
 * place after some frames. The runner starts at the origin, so the camera's x equals the offset's
 * x until a target moves.
 */
#include "engine/animation/VirtualCamera.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

struct VirtualCameraTest : Testing::EngineTest {
    VirtualCamera& Add(Vec3 offset) {
        auto& view = SceneObject::Create("View").AddComponent<VirtualCamera>();
        view.follow = view.lookAt = runner;
        view.mount.offset = offset;
        return view;
    }
    float X() const { return camera.GetTransform().Position().x; }

    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    Transform& runner = SceneObject::Create("Runner").GetTransform();
};

TEST_F(VirtualCameraTest, KeepsAMovingTargetAtItsScreenPositionWithALevelHorizon) {
    const Vec3 offset(-3.58f, 1.53f, -1.32f);
    Add(offset).aim.screenPosition = {0.31f, 0.71f};
    // The jump of 30 units must be followed within one frame; only a changed offset or target is
    // eased.
    for (const float x : {0.0f, 30.0f}) {
        runner.SetPosition({x, 0, 0});
        Frames();
        const Vec2 seen = Vec2(camera.WorldToScreenPoint(runner.Position())) / Vec2(Screen::Size());
        // The aim counts down from the top of the screen, while screen points count up from the
        // bottom.
        EXPECT_LT(glm::distance(seen, Vec2(0.31f, 1 - 0.71f)), 0.001f);
        EXPECT_LT(glm::distance(camera.GetTransform().Position(), runner.Position() + offset), 0.001f);
        EXPECT_NEAR(camera.GetTransform().Right().y, 0, 0.001f);
    }
}

TEST_F(VirtualCameraTest, EasesIntoANewOffsetAndOverToANewTarget) {
    VirtualCamera& view = Add({-4, 2, 0});
    Frames();
    view.mount.offset.x = -5;
    Frames(9);
    // Nine frames cover about 63% of the way: 0.63 of 1 here, and below 6.32 of the 10 units from
    // -5 to 5.
    EXPECT_NEAR(X(), -4.63f, 0.01f);
    Seconds(2);

    Transform& block = SceneObject::Create("Block").GetTransform();
    block.SetPosition({10, 0, 0});
    view.follow = block;
    Frames(9);
    EXPECT_NEAR(X(), 1.32f, 0.01f);

    Destroy(block.Owner());
    Frames(2);
    // Losing the target must neither stop the camera nor throw it back.
    EXPECT_GT(X(), 1.32f);
}

TEST_F(VirtualCameraTest, GlidesToTheNextWhenTheLeaderIsSwitchedOff) {
    VirtualCamera& leader = Add({-4, 2, 0});
    leader.priority = 1;
    Add({-24, 2, 0}).blendSeconds = 1;
    Frames();
    EXPECT_EQ(X(), -4);

    leader.Owner().SetActive(false);
    Frames(30);
    // The blend time comes from the view being entered. Half of it leads halfway from -4 to -24.
    EXPECT_NEAR(X(), -14, 0.01f);
    Frames(31);
    EXPECT_EQ(X(), -24);
}

}  // namespace
}  // namespace Engine
