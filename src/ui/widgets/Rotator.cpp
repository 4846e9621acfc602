/*
 * Turns a transform about its own z axis by one frame's share of the speed: at 360 degrees a
 * second, 0.01 s gives 3.6 degrees.
 */
#include "ui/widgets/Rotator.h"

#include "engine/runtime/Time.h"

namespace VantorFramework::Utils::UI {

void Rotator::Turn(Transform& transform, float speed) {
    const Quat step = FromEuler({0, 0, speed * Time::UnscaledDelta()});
    // Normalized, since rounding errors would otherwise build up over many small turns.
    transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * step));
}

}  // namespace VantorFramework::Utils::UI
