#pragma once

#include "engine/scene/Transform.h"
#include "game/Game.h"

/// Keeps its object at a fixed offset from another, along the world's axes. Without a target it stays where it is.
class Follower final : public Component {
public:
    Ref<Transform> target;
    Vec3 offset{0, 0, 0};

    void OnFrame() override {
        if (const Transform* followed = target.Get()) GetTransform().SetPosition(followed->Position() + offset);
    }

    DESCRIBE(Follower, (Component), target, offset)
};
