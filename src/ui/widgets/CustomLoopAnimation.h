#pragma once

#include "core/Framework.h"
#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace VantorFramework::Utils::UI {

/// Pulses its object's scale along a curve over 0 to 1, whatever the time scale.
class CustomLoopAnimation final : public Component {
public:
    Curve curve = Curve::Linear();
    /// Of one loop, in seconds.
    float duration = 1;

    /// Rests at scale 1, and keeps its place in the loop.
    void Pause();
    void Resume() { SetEnabled(true); }

    void OnFrame() override;

private:
    float time_ = 0;

    DESCRIBE(CustomLoopAnimation, (Component), curve, duration)
};

}  // namespace VantorFramework::Utils::UI
