#pragma once

#include "engine/scene/Transform.h"
#include "game/Game.h"

/// Keeps its object at a fixed offset from another, along the world's axes.
class Follower final : public Component {
public:
    Ref<Transform> target;
    Vec3 offset;

    void OnFrame() override { GetTransform().SetPosition(target->Position() + offset); }

    DESCRIBE(Follower, (Component), target, offset)
};
