#include "engine/scene/Instantiate.h"
#include "game/runner/Follower.h"
#include "support/EngineTest.h"

namespace {

using FollowerTest = Testing::EngineTest;

TEST_F(FollowerTest, KeepsItsOffsetFromTheTargetEveryFrame) {
    SceneObject& leader = SceneObject::Create("Leader");
    SceneObject& tail = SceneObject::Create("Tail");
    auto& follower = tail.AddComponent<Follower>();
    EXPECT_EQ(follower.offset, Vec3(0, 0, 0));
    follower.target = leader.GetTransform();
    follower.offset = {0, 2, -1};

    leader.GetTransform().SetPosition({5, 0, 3});
    Frames(1);
    EXPECT_EQ(tail.GetTransform().Position(), Vec3(5, 2, 2));
    leader.GetTransform().SetPosition({6, 1, 3});
    Frames(1);
    EXPECT_EQ(tail.GetTransform().Position(), Vec3(6, 3, 2));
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
    EXPECT_NE(copied->target.Get(), &leader.GetTransform());
    copied->target->SetPosition({0, 0, 4});
    Frames(1);
    EXPECT_EQ(copied->GetTransform().Position(), Vec3(1, 0, 4));
}

}  // namespace
