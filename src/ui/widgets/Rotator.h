#pragma once

#include "core/Framework.h"
#include "engine/scene/Transform.h"

namespace VantorFramework::Utils::UI {

/// Spins its object about the forward axis, whatever the time scale.
class Rotator final : public Component {
public:
    static constexpr float kOneTurnASecond = 360;

    /// Degrees a second.
    float speed = kOneTurnASecond;

    /// One frame's worth of that, for whoever turns a spinner themselves.
    static void Turn(Transform& transform, float speed = kOneTurnASecond);

    void OnFrame() override { Turn(GetTransform(), speed); }

    DESCRIBE(Rotator, (Component), speed)
};

}  // namespace VantorFramework::Utils::UI
