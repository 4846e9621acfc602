/*
 * Checks that a Follower holds its object at its target's world position plus an offset. The tests
 * build small object trees, set target and offset by hand, let frames run and read the position
 * back, since the follower moves its object during a frame and not when the fields are set. They
 * also cover a missing target, a destroyed one, and a copied tree.
 */
#include "engine/scene/Instantiate.h"
#include "game/runner/Follower.h"
#include "support/EngineTest.h"

namespace {

using FollowerTest = Testing::EngineTest;

TEST_F(FollowerTest, KeepsItsOffsetFromTheTargetEveryFrame) {
    // Both under parents that are moved and turned, so that only world positions add up.
    SceneObject& left = SceneObject::Create("Left");
    left.GetTransform().SetPosition({10, 0, 0});
    left.GetTransform().SetLocalRotation(Quat(glm::radians(Vec3(0, 90, 0))));
    SceneObject& right = SceneObject::Create("Right");
    right.GetTransform().SetPosition({0, -4, 0});
    SceneObject& leader = SceneObject::Create("Leader", &left.GetTransform());
    SceneObject& tail = SceneObject::Create("Tail", &right.GetTransform());
    auto& follower = tail.AddComponent<Follower>();
    EXPECT_EQ(follower.offset, Vec3(0, 0, 0));
    follower.target = leader.GetTransform();
    follower.offset = {0, 2, -1};

    // With the offset (0, 2, -1) the tail must reach (5, 2, 2), then (6, 3, 2). The second place
    // shows that the target is read again each frame. The tolerance leaves room for rounding, as
    // world positions are converted through the turned parent.
    for (const Vec3& place : {Vec3(5, 0, 3), Vec3(6, 1, 3)}) {
        leader.GetTransform().SetPosition(place);
        Frames(1);
        EXPECT_LT(glm::distance(tail.GetTransform().Position(), place + follower.offset), 1e-4f);
    }
}

TEST_F(FollowerTest, StaysPutWithoutATargetOrOnceTheTargetIsGone) {
    SceneObject& tail = SceneObject::Create("Tail");
    tail.GetTransform().SetPosition({1, 2, 3});
    auto& follower = tail.AddComponent<Follower>();
    Frames(1);
    EXPECT_EQ(tail.GetTransform().Position(), Vec3(1, 2, 3));

    SceneObject& leader = SceneObject::Create("Leader");
    follower.target = leader.GetTransform();
    Frames(1);
    // The leader stands at the origin and the offset is still zero, so one frame takes the tail
    // from (1, 2, 3) to (0, 0, 0).
    EXPECT_EQ(tail.GetTransform().Position(), Vec3(0, 0, 0));
    Destroy(leader);
    Frames(2);
    EXPECT_FALSE(follower.target);
    EXPECT_EQ(tail.GetTransform().Position(), Vec3(0, 0, 0));
}

TEST_F(FollowerTest, ACopyFollowsTheCopiedTarget) {
    SceneObject& pair = SceneObject::Create("Pair");
    SceneObject& leader = SceneObject::Create("Leader", &pair.GetTransform());
    auto& follower = SceneObject::Create("Tail", &pair.GetTransform()).AddComponent<Follower>();
    follower.target = leader.GetTransform();
    follower.offset = {1, 0, 0};

    SceneObject& copy = Instantiate(pair);
    auto* copied = copy.GetComponentInChildren<Follower>();
    ASSERT_TRUE(copied);
    // The target lies inside the copied tree, so the copy must point at its own leader and not at
    // the original one.
    EXPECT_NE(copied->target.Get(), &leader.GetTransform());
    // Moving just the copied leader to (0, 0, 4) gives (1, 0, 4), which also shows that the offset
    // (1, 0, 0) was copied.
    copied->target->SetPosition({0, 0, 4});
    Frames(1);
    EXPECT_EQ(copied->GetTransform().Position(), Vec3(1, 0, 4));
}

}  // namespace
