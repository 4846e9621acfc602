#pragma once

#include "engine/scene/Transform.h"
#include "game/Game.h"

/// Spins a coin about the z axis of its visible object, from a random angle. Its object is tagged `Tags::kCoin`.
class Coin final : public Component {
public:
    Ref<Transform> visibleObject;
    /// Degrees a second.
    float rotationSpeed = 0;

    void OnStart() override;
    void OnFrame() override;

    DESCRIBE(Coin, (Component), visibleObject, rotationSpeed)
};
