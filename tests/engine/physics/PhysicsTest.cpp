/*
 * Places boxes and spheres in a scene, moves them by hand or lets them fall, and compares the
 * contacts they report and where they end up. Each object made by Add carries a Feeler, which
 * writes down its contacts by name, so the order and number of contacts can be checked as a list.
 * Drop turns an object into a simulated body; Move is for objects placed by hand. Tests that try
 * several cases restart the engine before each one. The last tests use a tower of blocks to check
 * that a pile settles and that its outcome can be repeated.
 */
#include <cmath>

#include "base/errors/Error.h"
#include "engine/physics/Collider.h"
#include "engine/physics/IContactListener.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Instantiate.h"
#include "support/BlockTower.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Feeler final : Component, IContactListener {
    void OnEnter(Collider& other) override { Note("enter ", other); }
    void OnHit(Collider& other) override { Note("hit ", other); }
    void Note(const std::string& kind, Collider& other) {
        // Noted before reacting, so the contact is on the list even if the reaction throws or
        // destroys something.
        felt.push_back(kind + other.Owner().Name());
        if (react) react(other);
    }

    std::vector<std::string> felt;
    std::function<void(Collider&)> react;

    DESCRIBE(Feeler, (Component))
};

struct PhysicsTest : Testing::EngineTest {
    static Feeler& Add(std::string name, Vec3 position, Vec3 scale = Vec3(1), bool isTrigger = false,
                       Collider::Shape shape = Collider::Shape::Box) {
        // The collider is one unit across, so the scale is also the object's size. No PhysicsBody
        // is added: a test that wants one adds it itself.
        SceneObject& object = SceneObject::Create(std::move(name));
        (isTrigger ? Collider::AddTrigger : Collider::AddSolid)(object, Vec3(1), {}, shape);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(scale);
        return object.AddComponent<Feeler>();
    }
    static PhysicsBody& Drop(const Component& component) {
        auto& body = component.Owner().AddComponent<PhysicsBody>();
        // A body made kinematic is placed by its transform; this hands it over to the simulation.
        body.SetKinematic(false);
        return body;
    }
    void Move(const Component& component, Vec3 position) {
        // Frames run on both sides of the change, so that contacts at the old place are settled
        // before the move and those at the new place are found before the caller looks.
        Frames(2);
        component.GetTransform().SetPosition(position);
        Frames(2);
    }
};

TEST_F(PhysicsTest, AMovingColliderMeetsSolidsAndTriggersOncePerTouchAndStillOnesMeetNothing) {
    Feeler& wall = Add("wall", {5, 0, 0});
    Feeler& gate = Add("gate", {5, 0.5f, 0}, Vec3(1), true);
    Feeler& runner = Add("runner", {});
    runner.Owner().AddComponent<PhysicsBody>();

    // The wall spans y from -0.5 to 0.5 and the gate from 0 to 1. At -0.9 the runner touches the
    // wall alone, at 0 it enters the gate too, and at 1.3 it has left the wall but not the gate.
    // The last step therefore hits the wall again without a second entry.
    for (const float y : {-0.9f, -0.8f, 0.0f, 0.1f, 1.3f, 0.0f}) Move(runner, {5, y, 0});

    EXPECT_THAT(runner.felt, ElementsAre("hit wall", "enter gate", "hit wall"));
    EXPECT_THAT(wall.felt, ElementsAre("hit runner", "hit runner"));
    // The gate overlaps the wall from the start, but neither of them moves, so neither lists the
    // other.
    EXPECT_THAT(gate.felt, ElementsAre("enter runner"));
}

TEST_F(PhysicsTest, ShapesFollowScaleAndRotationAndAreNotTheirBounds) {
    using enum Collider::Shape;
    // Each miss lies where the bounding boxes overlap but the shapes do not. For the two spheres,
    // with radii 1 and 0.5, the centres at (1.1, 1.1) are 1.56 apart and miss, while at (1, 1)
    // they are 1.41 apart and touch.
    const struct {
        Collider::Shape still, moving;
        float yaw;
        Vec3 miss, hit;
    } cases[] = {{Box, Box, 45, {1.4f, 0, 1.4f}, {1.8f, 0, 0}},
                 {Box, Sphere, 0, {1.4f, 1.4f, 0}, {1.4f, 0.9f, 0}},
                 {Sphere, Box, 0, {1.3f, 1.3f, 0}, {1.4f, 0, 0}},
                 {Sphere, Sphere, 0, {1.1f, 1.1f, 0}, {1, 1, 0}}};
    for (const auto& test : cases) {
        Restart();
        Feeler& zone = Add("zone", {}, Vec3(2), true, test.still);
        zone.GetTransform().SetEulerAngles({0, test.yaw, 0});
        Feeler& probe = Add("probe", {9, 0, 0}, Vec3(1), true, test.moving);
        Move(probe, test.miss);
        EXPECT_THAT(zone.felt, IsEmpty());
        Move(probe, test.hit);
        EXPECT_THAT(zone.felt, ElementsAre("enter probe"));
    }
}

TEST_F(PhysicsTest, AParentsStretchAndAChangeOfLayersBothBringContacts) {
    Add("side", {0, 0, 1.2f});
    Collider& ghost = Add("ghost", {0, 0, -1.2f}).GetComponent<Collider>()->SetLayers(2, 2);
    Transform& parent = SceneObject::Create("parent").GetTransform();
    Feeler& board = Add("board", {}, Vec3(1), true);
    board.GetTransform().SetParent(&parent);
    Frames(2);

    // The side begins at z = 0.7. The board reaches 0.5 at first and 0.5 * 1.5 = 0.75 once its
    // parent is stretched, though its own transform is not touched.
    parent.SetLocalScale({1, 1, 1.5f});
    Frames(2);
    EXPECT_THAT(board.felt, ElementsAre("enter side"));

    // The ghost lies just as close on the other side, and its layers alone have kept it out.
    // Changing them must bring the contact without any movement.
    ghost.SetLayers(2, 1);
    Frames(2);
    EXPECT_THAT(board.felt, ElementsAre("enter side", "enter ghost"));
}

TEST_F(PhysicsTest, WhatAListenerRemovesGetsNoMoreContactsAndItsErrorIsOnlyLogged) {
    for (const bool destroys : {true, false}) {
        Restart();
        Feeler& coin = Add("coin", {5, 0, 0}, Vec3(1), true);
        int collected = 0;
        // Both blocks stand in the same place, so the coin reaches them together. Whichever reacts
        // first removes it, and the other must not be told of it.
        for (Feeler* block : {&Add("low", {}), &Add("high", {})}) {
            block->react = [&](Collider& other) {
                if (!other.IsTrigger()) return;
                ++collected;
                destroys ? Destroy(other.Owner()) : other.Owner().SetActive(false);
                throw Error("Dropped it");
            };
        }
        Move(coin, {});
        EXPECT_EQ(collected, 1);
        // The exception ends up in the log once, and does not stop the simulation.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Dropped it")));
    }
}

TEST_F(PhysicsTest, ABodyLandsSleepsHoldsWhatIsPushedOntoItAndWakesWhenItsFloorGoes) {
    for (const auto shape : {Collider::Shape::Box, Collider::Shape::Sphere}) {
        Restart();
        Feeler& floor = Add("floor", {0, -0.5f, 0}, {9, 1, 9});
        Feeler& thing = Add("thing", {0, 2, 0}, Vec3(0.5f), false, shape);
        const PhysicsBody& body = Drop(thing);
        // Sleeps on the thing, which alone meets the floor, and must not be left hanging when that falls.
        Feeler& lid = Add("lid", {0, 3, 0}, {0.5f, 0.1f, 0.5f});
        PhysicsBody& lidBody = Drop(lid);
        Seconds(2);
        EXPECT_EQ(body.Speed(), 0);
        EXPECT_EQ(lidBody.Speed(), 0);
        // The floor's top is at y = 0, and half of the thing's size of 0.5 is 0.25.
        EXPECT_NEAR(thing.GetTransform().Position().y, 0.25f, 0.04f);
        EXPECT_THAT(thing.felt, ElementsAre("hit floor", "hit lid"));

        // The push wakes the lid alone, which the sleeping thing must still hold up.
        lidBody.AddVelocity({0, -20, 0});
        Seconds(0.5);
        // The lid rests on the thing's top at 0.5, plus half its own thickness of 0.1, which makes
        // 0.55.
        EXPECT_NEAR(lid.GetTransform().Position().y, 0.55f, 0.04f);

        Destroy(floor.Owner());
        Seconds(1);
        EXPECT_LT(thing.GetTransform().Position().y, -3);
        EXPECT_LT(lid.GetTransform().Position().y, -3);
    }
}

TEST_F(PhysicsTest, AFastThinBodyPassesATriggerButNotAThinWall) {
    Add("zone", {5, 0, 0}, {4, 9, 9}, true);
    Add("wall", {10.3f, 0, 0}, {0.1f, 50, 9});
    Feeler& slab = Add("slab", {}, Vec3(0.1f));
    // At 60 units a second the slab moves one unit per frame, while slab and wall together are 0.2
    // thick. Looking for overlaps only at the end of each frame could miss the wall.
    Drop(slab).AddVelocity({60, 0, 0});
    Seconds(0.5);
    EXPECT_THAT(slab.felt, ElementsAre("enter zone", "hit wall"));
    EXPECT_LT(slab.GetTransform().Position().x, 10.3f);
}

TEST_F(PhysicsTest, ASimulatedBodyMovesEvenlyEachFrameWhateverItsParentDoesUntilItIsTakenBack) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    Feeler& original = Add("block", {});
    // Damping would slow the block and spoil the even steps measured below. The copy takes this
    // setting over from the original.
    original.Owner().AddComponent<PhysicsBody>().settings.linearDamping = 0;
    Transform& block = Instantiate(original.Owner(), {0, 0, 5}, {}, &parent).GetTransform();
    PhysicsBody& body = *block.GetComponent<PhysicsBody>();
    // Velocity given to a kinematic body is dropped. Were it kept, the steps below would be far
    // longer than 0.1.
    body.AddVelocity({99, 0, 0});
    body.SetKinematic(false);
    body.AddVelocity({6, 0, 0});
    Frames(3);

    for (int frame = 0; frame < 12; ++frame) {
        const float before = block.Position().x;
        // The parent jumps a whole unit each frame, but the block keeps its own 6 / 60 = 0.1 in
        // world space.
        parent.SetPosition({frame, 0, 0});
        Frames();
        EXPECT_NEAR(block.Position().x - before, 0.1f, 0.001f);
    }

    body.SetKinematic(true);
    // Once kinematic again, the block stays exactly where it is put. Here it overlaps the original
    // at the origin, which gives the single hit checked at the end.
    block.SetPosition({0, 0, 0.5f});
    Frames(5);
    EXPECT_EQ(body.Speed(), 0);
    EXPECT_EQ(block.Position(), Vec3(0, 0, 0.5f));
    EXPECT_THAT(original.felt, ElementsAre("hit block"));
}

TEST_F(PhysicsTest, AColliderOutlivesANaNInItsTransform) {
    Add("wall", {5, 0, 0});
    Feeler& runner = Add("runner", {});
    // A position that is not a number must not spoil the collider for good: once moved to a real
    // place, it meets the wall as usual.
    Move(runner, {NAN, 0, 0});
    Move(runner, {5, 0, 0});
    EXPECT_THAT(runner.felt, ElementsAre("hit wall"));
}

TEST_F(PhysicsTest, AKickedTowerRestsWithinSecondsAndNothingSinksIntoTheRoad) {
    for (const auto& [blocks, force] : {std::pair{1, 2.0f}, {300, 2.0f}, {300, 12.0f}}) {
        Restart();
        const Testing::BlockTower tower(blocks, 0);
        tower.Kick(force);
        EXPECT_TRUE(RunUntil([&] { return tower.IsAtRest(); }, 5)) << blocks << " blocks, force " << force;
        for (const PhysicsBody* block : tower.blocks) {
            const float height = block->GetTransform().Position().y;
            // A block either lies on the road, above 0, or has dropped well past it. A height in
            // between would mean that it had sunk in.
            EXPECT_TRUE(height > 0 || height < -5) << height;
        }
    }
}

TEST_F(PhysicsTest, TheSameKickEndsTheSameWayWhereverItsBodiesLieInMemory) {
    std::vector<Vec3> outcomes[2];
    std::vector<std::string> clutter;
    for (std::vector<Vec3>& outcome : outcomes) {
        Restart();
        const Testing::BlockTower tower(60, 30);
        tower.Kick(2);
        Seconds(2);
        for (const PhysicsBody* block : tower.blocks) outcome.push_back(block->GetTransform().Position());
        // These strings stay allocated through the second run, so its bodies are likely to get
        // other addresses than in the first.
        for (int size = 20; size < 2000; size += 7) clutter.emplace_back(size, ' ');
    }
    // Compared for exact equality, without tolerance: an order of work that depended on addresses
    // could show up as a difference in the last digits.
    EXPECT_EQ(outcomes[0], outcomes[1]);
}

}  // namespace
}  // namespace Engine
