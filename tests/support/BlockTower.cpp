/*
 * Builds a road with still blocks and a tower parented to the carrier; `blocks` holds the tower
 * alone, bottom first, an order that Kick relies on.
 */
#include "support/BlockTower.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace Testing {

using namespace Engine;

namespace {

PhysicsBody& AddBlock(Vec3 position, Transform* parent) {
    SceneObject& block = SceneObject::Create("Block", parent);
    block.GetTransform().SetLocalPosition(position);
    block.GetTransform().SetLocalScale({0.4f, 0.06f, 0.8f});
    Collider::AddSolid(block);
    return block.AddComponent<PhysicsBody>();
}

}  // namespace

BlockTower::BlockTower(int towerBlocks, int stillBlocks) : carrier(SceneObject::Create("Carrier").GetTransform()) {
    SceneObject& road = SceneObject::Create("Road");
    for (int i = -110; i < 25; ++i) Collider::AddSolid(road, {4, 1, 4}, {i * 4, -0.5f, 0});
    // Integer division makes rows of three: block 7 is in row 2, at x -11 and z 0.
    for (int i = 0; i < stillBlocks; ++i) AddBlock({-10 - i / 3 * 0.5f, 0.03f, i % 3 - 1}, nullptr);
    for (int i = 0; i < towerBlocks; ++i) blocks.push_back(&AddBlock({0, 0.2f + i * 0.07f, 0}, &carrier));
}

void BlockTower::Kick(float force) const {
    float strength = 0.2f * force;
    for (PhysicsBody* block : blocks) {
        block->SetKinematic(false);
        block->AddVelocity(Vec3(2, 0.5f, 0) * strength);
        // With force 1 and five blocks the strengths run 0.2, 0.4, 0.6, 0.8 and 1.
        strength += force / static_cast<float>(blocks.size());
    }
}

bool BlockTower::IsAtRest() const {
    return std::ranges::all_of(blocks, [](const PhysicsBody* block) {
        // The speed must be exactly 0, but a block below y -10 has left the road and may go on
        // falling.
        return block->Speed() == 0 || block->GetTransform().Position().y < -10;
    });
}

}  // namespace Testing
