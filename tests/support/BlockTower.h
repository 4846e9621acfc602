#pragma once

#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Transform.h"

namespace Testing {

/// The hardest thing that a level asks of physics: a tower of flat blocks on a carrier, which is driven down a road
/// full of still blocks and then kicked over. The road's top is at y 0; the still blocks lie behind x -10.
class BlockTower {
public:
    BlockTower(int towerBlocks, int stillBlocks);

    /// Each block gets more speed than the one below it.
    void Kick(float force) const;
    /// Whether all that is still on the road has stopped.
    bool IsAtRest() const;

    Engine::Transform& carrier;
    std::vector<Engine::PhysicsBody*> blocks;
};

}  // namespace Testing
